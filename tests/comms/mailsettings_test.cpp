// The mail settings file and the rules of its values: the record read back
// as written, a short or missing record, the operator's service file, the
// built-in account's domain and the ports a crew may save.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "comms/mailsettings.h"
#include "comms/mailsettingsfile.h"
#include "datafiles/channel.h"
#include "datafiles/datafiles.h"
#include "platform/qstring_print.h"

namespace xev {
namespace {

// Field order is server, user, password, sender, receiver, copy, GMT offset, port. The comma
// inside the password checks that quoting keeps it in one item.
MailSettings sample() {
  return {"smtp.crew.example", "pilot@crew.example", "s3cret, with comma", "pilot@crew.example",
          "ops@crew.example",  "chief@crew.example", "-5",                 "587"};
}

class MailSettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // Both folders point at the temporary directory, so files looked up through DataFiles are
    // found there too.
    files.folders.programFolder = dir.path();
    files.folders.BaseFolder = dir.path();
  }
  // Writes raw bytes under the settings file's name by default, or under the given name, so a case
  // can plant any content. The file is closed when f goes out of scope.
  void write(const QByteArray& bytes, const QString& name = kMailSettingsFileName) {
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  QTemporaryDir dir;
  DataFiles files;
};

TEST_F(MailSettingsFile, IsWrittenAsOneRecordOfTenQuotedItemsAndReadBackWhole) {
  writeMailSettingsFile(dir.path(), sample());
  QFile f(dir.filePath(kMailSettingsFileName));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The record holds two fixed leading items and then the eight settings in sample() order, each
  // quoted, ended by CRLF.
  EXPECT_EQ(f.readAll(),
            "\"0x00000000\",\"0x0000\",\"smtp.crew.example\",\"pilot@crew.example\",\"s3cret, with comma\","
            "\"pilot@crew.example\",\"ops@crew.example\",\"chief@crew.example\",\"-5\",\"587\"\r\n");
  // The account password is in it: owner-only.
  EXPECT_EQ(f.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther), 0);
  MailSettings back;
  // Reading back what was written must give every field exactly, including the quoted comma.
  ASSERT_TRUE(loadMailSettingsFile(files, dir.path(), back));
  EXPECT_EQ(back, sample());
}

struct ShortRecordCase {
  const char* name;
  QByteArray bytes;
  MailSettings expected;
  const char* damage;  // "" for a whole record; else why it is damaged
};

class MailSettingsRecord : public MailSettingsFile, public ::testing::WithParamInterface<ShortRecordCase> {};

// The program writes all ten items: a record with fewer, or with junk in
// it, is a damaged file, named and not used (the settings keep what they
// held until the crew saves them again).
TEST_P(MailSettingsRecord, IsReadWholeOrNamedAsDamaged) {
  write(GetParam().bytes);
  MailSettings s = sample();  // what the program held before
  QString damage;
  // The loader returns true whenever the file exists, damaged or not; damage is reported only
  // through the message.
  ASSERT_TRUE(loadMailSettingsFile(files, dir.path(), s, &damage));
  // The first character of damage is 0 only for "", which marks the cases where the record is
  // whole.
  const bool damaged = *GetParam().damage != 0;
  EXPECT_EQ(s, damaged ? sample() : GetParam().expected);
  if (damaged) {
    // The message starts with the full path, then "is damaged:", then the reason, so the crew can
    // find the file.
    EXPECT_TRUE(damage.startsWith("The mail settings file " + dir.filePath(kMailSettingsFileName) + " is damaged: " +
                                  GetParam().damage))
        << damage.toStdString();
  } else {
    EXPECT_EQ(damage, "");
  }
}

// A quoted line starting with "#" before the record is skipped. A record of ten empty items is
// whole and gives empty settings. Items after the tenth are ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, MailSettingsRecord,
    ::testing::Values(
        ShortRecordCase{"ThreeFields", "\"0x00000000\",\"0x0000\",\"host\",\"user\",\"pw\"\r\n", {},
                        "its record is cut short"},
        ShortRecordCase{"PrefixOnly", "\"0x00000000\",\"0x0000\"\r\n", {}, "its record is cut short"},
        ShortRecordCase{"Empty", "", {}, "it holds no record"},
        ShortRecordCase{"CutInsideAField", "\"0x00000000\",\"0x0000\",\"h\",\"u\",\"p\",\"s\",\"r\",\"c\",\"g\",\"2", {},
                        "its record is cut inside a field"},
        ShortRecordCase{"RandomBytes", "\x13\x88,\x01\x02\xff,\"\x05\"\r\n", {},
                        "its record does not begin as the program writes it"},
        ShortRecordCase{"ControlCharacter",
                        "\"0x00000000\",\"0x0000\",\"h\x01\",\"u\",\"p\",\"s\",\"r\",\"c\",\"g\",\"25\"\r\n", {},
                        "a field holds a control character"},
        ShortRecordCase{"PortNoPort",
                        "\"0x00000000\",\"0x0000\",\"h\",\"u\",\"p\",\"s\",\"r\",\"c\",\"g\",\"abc\"\r\n", {},
                        "its port \"abc\" is no port"},
        ShortRecordCase{"CommentsThenRecord",
                        "\"# mail settings\"\r\n\"0x00000000\",\"0x0000\",\"h\",\"u\",\"p\",\"s\",\"r\",\"c\",\"g\",\"25\"\r\n",
                        {"h", "u", "p", "s", "r", "c", "g", "25"}, ""},
        ShortRecordCase{"EmptyPortAndFields",
                        "\"0x00000000\",\"0x0000\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n", {}, ""},
        ShortRecordCase{"ExtraItemsIgnored",
                        "\"0x00000000\",\"0x0000\",\"h\",\"u\",\"p\",\"s\",\"r\",\"c\",\"g\",\"25\",\"more\"\r\n",
                        {"h", "u", "p", "s", "r", "c", "g", "25"}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MailSettingsFile, WithoutAFileTheSettingsKeepWhatTheyHold) {
  MailSettings s = sample();
  // Without a file the loader returns false and leaves the settings as they were.
  EXPECT_FALSE(loadMailSettingsFile(files, dir.path(), s));
  EXPECT_EQ(s, sample());
}

TEST_F(MailSettingsFile, TheServiceFileReplacesOnlyTheValuesItGives) {
  MailService s;
  const MailService defaults;
  // With no service file, s keeps its defaults.
  loadMailServiceFile(files, s);  // no file
  EXPECT_EQ(s.server, defaults.server);
  // After the two leading items come the server, the account and the password. Here the account is
  // empty and there is no sender item.
  write("\"# operator's mail service\"\r\n\"0x00000000\",\"0x0000\",\"smtp.operator.example\",\"\",\"pw2\"\r\n",
        kMailServiceFileName);
  loadMailServiceFile(files, s);
  EXPECT_EQ(s.server, "smtp.operator.example");
  // An empty item keeps the default instead of blanking it.
  EXPECT_EQ(s.account, defaults.account);
  EXPECT_EQ(s.password, "pw2");
  // An item that is not there keeps the default as well.
  EXPECT_EQ(s.sender, defaults.sender);
  // The file gives no CA file, so caFile stays empty.
  EXPECT_EQ(s.caFile, "");
}

struct DomainCase {
  const char* name;
  const char* account;
  const char* user;
  bool inDomain;
};

class BuiltInDomain : public ::testing::TestWithParam<DomainCase> {};

TEST_P(BuiltInDomain, IsRecognisedInAnyLetterCase) {
  MailService s;
  s.account = GetParam().account;
  // Only the part after the '@' counts, compared in any letter case. A user or an account without
  // an '@' never matches, so "crewmail" against itself is false.
  EXPECT_EQ(inBuiltInAccountDomain(GetParam().user, s), GetParam().inDomain);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BuiltInDomain,
    ::testing::Values(DomainCase{"SameCase", "crewmail@xevpro.example", "pilot@xevpro.example", true},
                      DomainCase{"OtherCase", "crewmail@xevpro.example", "Pilot@XEVPRO.Example", true},
                      DomainCase{"OtherDomain", "crewmail@xevpro.example", "pilot@crew.example", false},
                      DomainCase{"DomainWithoutAt", "crewmail@xevpro.example", "pilotxevpro.example", false},
                      DomainCase{"AccountWithoutDomain", "crewmail", "crewmail", false},
                      DomainCase{"EmptyUser", "crewmail@xevpro.example", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

struct PortCase {
  const char* name;
  const char* text;
  std::optional<int> port;
};

class PortText : public ::testing::TestWithParam<PortCase> {};

TEST_P(PortText, IsAWholeNumberInRangeOrEmpty) {
  // The text is trimmed and must then be a whole decimal number from 0 to 65535; empty text reads
  // as 0.
  EXPECT_EQ(portFromText(GetParam().text), GetParam().port);
  // portRefusal gives its message exactly when portFromText gives no number.
  EXPECT_EQ(portRefusal(GetParam().text).has_value(), !GetParam().port.has_value());
}

INSTANTIATE_TEST_SUITE_P(Cases, PortText,
                         ::testing::Values(PortCase{"Submission", "587", 587}, PortCase{"Implicit", "465", 465},
                                           PortCase{"Blanks", " 25 ", 25}, PortCase{"Empty", "", 0},
                                           PortCase{"Zero", "0", 0}, PortCase{"Highest", "65535", 65535},
                                           PortCase{"TooHigh", "65536", std::nullopt},
                                           PortCase{"Negative", "-1", std::nullopt},
                                           PortCase{"Decimal", "587.5", std::nullopt},
                                           PortCase{"DesignText", "Port", std::nullopt},
                                           PortCase{"Letters", "58x", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BuiltInAccountStandIn, IsAUserIdEndingInAStar) {
  // The masked value itself is taken for the built-in account, and so is any ID that ends in '*'.
  // An empty ID is not.
  EXPECT_TRUE(standsForBuiltInAccount(maskedMailValue()));
  EXPECT_TRUE(standsForBuiltInAccount("pilot*"));
  EXPECT_FALSE(standsForBuiltInAccount("pilot@crew.example"));
  EXPECT_FALSE(standsForBuiltInAccount(""));
}

}  // namespace
}  // namespace xev
