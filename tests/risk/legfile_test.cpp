// The leg answer file: its name, its records, reading it back by row number,
// and trip or leg texts that cannot name a file.
#include <gtest/gtest.h>

#include <QFile>

#include "platform/vberror.h"
#include "risk/fratdefinition.h"
#include "risk/legfile.h"
#include "riskfiles.h"

namespace xev {
namespace {

// Each test gets its own temporary data folder and an empty line table, so files written by one
// test are never read by another. path() is always the leg file for trip "T12", leg "3" in that
// folder.
class LegFileTest : public ::testing::Test {
 protected:
  QString path() const { return legFilePath(folder.path(), "T12", "3"); }
  // A file that cannot be opened yields "<missing>" rather than an empty string, so a write that
  // made no file fails the text checks instead of passing as empty.
  QString fileText() const {
    QFile f(path());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString("<missing>");
  }
  // The result carries the record count, the damaged flag and the reason; a fresh Channel is used
  // for each read.
  LegFileRead readBack(RiskLineTable& into) {
    Channel ch;
    return readLegFile(ch, path(), into);
  }
  testing::RiskDataFolder folder;
  RiskLineTable table;
};

// The count passed to writeLegFile, not the rows that hold data, decides how many records are
// written. Here 14 records come out, and rows 11 to 14 have no code. Each record is the unquoted
// row number followed by the quoted code, time and answer, in that order.
TEST_F(LegFileTest, OneRecordPerGridRowWithoutPrefix) {
  for (int i = 1; i <= 10; ++i) table[i].FRATCode = i == 1 ? "G" : "Q";
  table[2].FRATAnswer = "1";
  table[2].FRATTime = "2024/03/05 02:07:09 PM";
  // Row 12 has no code, yet its time is still written because it lies within the 14 rows.
  table[12].FRATTime = "2024/03/05 02:08:00 PM";  // a blank row whose answer cell was clicked
  writeLegFile(path(), table, 14);
  EXPECT_EQ(path(), folder.path() + "/RA-T12-3.qtz");
  // SkipEmptyParts drops the empty piece after the final CRLF, so 14 records split into exactly 14
  // strings.
  const QStringList records = fileText().split("\r\n", Qt::SkipEmptyParts);
  ASSERT_EQ(records.size(), 14);
  EXPECT_EQ(records[0], R"(1,"G","","")");
  EXPECT_EQ(records[1], R"(2,"Q","2024/03/05 02:07:09 PM","1")");
  EXPECT_EQ(records[10], R"(11,"","","")");
  EXPECT_EQ(records[11], R"(12,"","2024/03/05 02:08:00 PM","")");
  EXPECT_EQ(records[13], R"(14,"","","")");
}

// Quoted fields must come back exactly as written: an embedded comma, a lone "0" and leading or
// trailing blanks all survive. Row 6 was never set and reads back empty.
TEST_F(LegFileTest, AnswersAndTimesComeBackWhole) {
  table[4].FRATAnswer = "1,5";  // a typed value with a comma
  table[4].FRATTime = "t4";
  table[5].FRATAnswer = "0";
  table[7].FRATAnswer = "  spaced  ";
  writeLegFile(path(), table, 14);
  RiskLineTable back;
  const LegFileRead r = readBack(back);
  EXPECT_EQ(r.records, 14);
  EXPECT_FALSE(r.damaged);
  EXPECT_EQ(back[4].FRATAnswer, "1,5");
  EXPECT_EQ(back[4].FRATTime, "t4");
  EXPECT_EQ(back[5].FRATAnswer, "0");
  EXPECT_EQ(back[7].FRATAnswer, "  spaced  ");
  EXPECT_TRUE(back[6].FRATAnswer.isEmpty());
}

// A questionnaire whose type codes hold control characters (a hand edit,
// an export from another program) is answered, the leg saved and opened
// again: every answer and time comes back, whatever the codes held. The
// program never writes a leg file its own reader calls damaged.
TEST_F(LegFileTest, ALegOfAQuestionnaireWithControlCharactersInItsCodesComesBackWithItsAnswers) {
  // The codes are every character from 1 to 0x1F except CR and LF (29 codes), then DEL, 0x85 and
  // ESC followed by "2", which makes 32 in all.
  QStringList records;
  std::vector<QString> codes;
  for (char16_t c = 1; c < 0x20; ++c)
    if (c != u'\r' && c != u'\n') codes.push_back(QString("Q") + QChar(c));
  codes.push_back(QString("Q") + QChar(0x7F));
  codes.push_back(QString("Q") + QChar(0x85));
  codes.push_back(QString("Q") + QChar(0x1B) + "2");
  // Rows only run from 1 to 60 (see the damaged-row cases below), so the questionnaire has to fit
  // in them.
  ASSERT_LE(codes.size(), 60u);
  // Line i+1 gets code codes[i] and 2 yes points, written as a data-file record.
  for (std::size_t i = 0; i < codes.size(); ++i)
    records << testing::recordLine({QString::number(i + 1), codes[i], "Question " + QString::number(i + 1), "2"});
  testing::writeDataFile(folder.path(), "FRAT.qtz", records);
  const FratDefinitionRead def = readFratDefinition(folder.files, "FRAT", table);
  ASSERT_EQ(def.lines.size(), codes.size());
  ASSERT_EQ(table[1].FRATCode, codes[0]);  // kept as the questionnaire holds it
  const int last = int(codes.size());
  for (int i = 1; i <= last; ++i) {
    // Odd rows are answered "1" and even rows stay empty, so both empty and non-empty answers must
    // come back.
    table[i].FRATAnswer = i % 2 ? "1" : "";
    // The minutes are zero-padded to two digits: row 5 gives "2026/03/05 02:05:00 PM" and row 32
    // gives "2026/03/05 02:32:00 PM".
    table[i].FRATTime = QString("2026/03/05 02:%1:00 PM").arg(i, 2, 10, QLatin1Char('0'));
  }
  // last is 32 here, so exactly 32 records are written, one for each questionnaire line.
  writeLegFile(path(), table, last);
  RiskLineTable back;
  const LegFileRead r = readBack(back);
  // If the read fails, the reason the reader gave is printed.
  EXPECT_FALSE(r.damaged) << r.why.toStdString();
  EXPECT_EQ(r.records, last);
  for (int i = 1; i <= last; ++i) {
    EXPECT_EQ(back[i].FRATAnswer, table[i].FRATAnswer) << i;
    EXPECT_EQ(back[i].FRATTime, table[i].FRATTime) << i;
  }
}

// The second write has fewer rows (14 against 20). The file must be replaced, not overwritten in
// place, so no leftover records from rows 15 to 20 remain; that is why the count of CRLFs is
// exactly 14.
TEST_F(LegFileTest, SavingTwiceReplacesTheFile) {
  table[1].FRATAnswer = "1";
  writeLegFile(path(), table, 20);
  table[1].FRATAnswer = "0";
  writeLegFile(path(), table, 14);
  EXPECT_EQ(fileText().count("\r\n"), 14);
  RiskLineTable back;
  readBack(back);
  EXPECT_EQ(back[1].FRATAnswer, "0");
}

TEST_F(LegFileTest, AnOlderFileLandsByRowNumber) {
  // Saved when the questionnaire had other lines: answers go by row.
  QFile f(path());
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The file holds only two records, for rows 3 and 9, with a gap between them. Row 9's code "R2"
  // appears nowhere in the table.
  f.write("3,\"Q\",\"old time\",\"1\"\r\n9,\"R2\",\"\",\"1\"\r\n");
  f.close();
  table[3].FRATCode = "G";
  // Row 2 has no record in the file, so its preset answer shows that the read leaves such rows
  // alone.
  table[2].FRATAnswer = "kept";
  const LegFileRead r = readBack(table);
  EXPECT_FALSE(r.damaged);
  EXPECT_EQ(r.records, 2);
  EXPECT_EQ(table[3].FRATAnswer, "1");
  EXPECT_EQ(table[3].FRATTime, "old time");
  EXPECT_EQ(table[3].FRATCode, "G");  // the saved code is not used
  EXPECT_EQ(table[9].FRATAnswer, "1");
  EXPECT_EQ(table[2].FRATAnswer, "kept");  // no record: left as it was
}

// A file the program cannot have written gives no answer at all, not even
// those of the records before the damage: they would stand beside lines
// left unanswered, which count as answered "no".
struct DamagedLegCase {
  // name becomes the test name, bytes is the whole file content, and why is the exact reason text
  // the reader must give.
  const char* name;
  QByteArray bytes;
  const char* why;
};

// Lets gtest print a failing case by its name instead of dumping the raw bytes of the struct.
void PrintTo(const DamagedLegCase& c, std::ostream* os) { *os << c.name; }

class DamagedLegFile : public LegFileTest, public ::testing::WithParamInterface<DamagedLegCase> {};

// A damaged file applies no records at all. Row 1 stays empty even though record 1 is valid, row 3
// is not set, and row 2 keeps its preset value.
TEST_P(DamagedLegFile, GivesNoAnswer) {
  QFile f(path());
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(GetParam().bytes);
  f.close();
  table[2].FRATAnswer = "kept";
  const LegFileRead r = readBack(table);
  EXPECT_TRUE(r.damaged);
  EXPECT_EQ(r.why, GetParam().why);
  EXPECT_EQ(r.records, 0);
  EXPECT_EQ(table[1].FRATAnswer, "");
  EXPECT_EQ(table[1].FRATTime, "");
  EXPECT_EQ(table[2].FRATAnswer, "kept");
  EXPECT_EQ(table[3].FRATAnswer, "");
}

// A valid first record puts the damage of every case in record 2, which is why each reason names
// "record 2".
const QByteArray kFirstRecord = "1,\"Q\",\"t1\",\"1\"\r\n";

// Cut records, extra fields and a data-file prefix are all reported as the four-field fault. A row
// number of 0 or 61, letters, or a quoted number is reported as a bad row, quoting the text found.
// A control byte inside a field gets its own reason.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedLegFile,
    ::testing::Values(
        DamagedLegCase{"Empty", "", "it holds no record"},
        DamagedLegCase{"CutInsideARecord", kFirstRecord + "3,\"Q\"", "record 2 is cut short or does not have its four fields"},
        DamagedLegCase{"CutInsideAQuote", kFirstRecord + "3,\"Q\",\"t3\",\"1", "record 2 is cut short or does not have its four fields"},
        DamagedLegCase{"TooManyFields", kFirstRecord + "3,\"Q\",\"t3\",\"1\",\"x\"\r\n",
                       "record 2 is cut short or does not have its four fields"},
        DamagedLegCase{"RowZero", kFirstRecord + "0,\"Q\",\"\",\"1\"\r\n", "record 2 names no row 1 to 60 (\"0\")"},
        DamagedLegCase{"RowBeyondTheLast", kFirstRecord + "61,\"Q\",\"\",\"1\"\r\n", "record 2 names no row 1 to 60 (\"61\")"},
        DamagedLegCase{"RowOfLetters", kFirstRecord + "junk,\"Q\",\"\",\"1\"\r\n", "record 2 names no row 1 to 60 (\"junk\")"},
        DamagedLegCase{"RowQuoted", kFirstRecord + "\"3\",\"Q\",\"\",\"1\"\r\n", "record 2 names no row 1 to 60 (\"3\")"},
        DamagedLegCase{"ControlCharacter", kFirstRecord + "3,\"Q\",\"\",\"1\x01\"\r\n",
                       "record 2 holds a control character"},
        DamagedLegCase{"RecordPrefixedAsADataFile", kFirstRecord + "\"0x00000000\",\"0x0000\",3,\"Q\",\"\",\"1\"\r\n",
                       "record 2 is cut short or does not have its four fields"}),
    [](const auto& info) { return std::string(info.param.name); });

// Writing into a folder that does not exist throws VbError and must not leave a file behind.
TEST_F(LegFileTest, AMissingFolderIsAnErrorAndWritesNothing) {
  const QString missing = legFilePath(folder.path() + "/no-such-aircraft", "T12", "3");
  EXPECT_THROW(writeLegFile(missing, table, 14), VbError);
  EXPECT_FALSE(QFile::exists(missing));
}

// named says whether legFilePath is expected to return a path (true) or an empty string (false).
struct LegNameCase {
  const char* name;
  QString trip, leg;
  bool named;
};

// Only path text is built here, so no data folder or table fixture is needed.
class LegFileName : public ::testing::TestWithParam<LegNameCase> {};

// An accepted name is the folder, "/RA-", the trip, "-", the leg and ".qtz", with the texts left
// unchanged.
TEST_P(LegFileName, AllowsOnlyPlainNames) {
  const QString path = legFilePath("/data/N101XJ", GetParam().trip, GetParam().leg);
  EXPECT_EQ(!path.isEmpty(), GetParam().named) << path.toStdString();
  if (GetParam().named) {
    EXPECT_EQ(path, "/data/N101XJ/RA-" + GetParam().trip + "-" + GetParam().leg + ".qtz");
  }
}

// Blanks, dashes, underscores and inner single dots are accepted. Slashes, backslashes, "..",
// quotes, empty parts, a leading dot and a colon all give an empty path.
INSTANTIATE_TEST_SUITE_P(
    Texts, LegFileName,
    ::testing::Values(LegNameCase{"Plain", "T12", "3", true}, LegNameCase{"BlankDashUnderscoreDot", "A 1-2_3", "4.5", true},
                      LegNameCase{"Slash", "A/B", "1", false}, LegNameCase{"Backslash", "A\\B", "1", false},
                      LegNameCase{"ClimbsOut", "..", "1", false}, LegNameCase{"DotsInside", "A..B", "1", false},
                      LegNameCase{"Quote", "A\"B", "1", false}, LegNameCase{"SingleQuote", "O'HARE", "1", false},
                      LegNameCase{"EmptyLeg", "T12", "", false}, LegNameCase{"EmptyTrip", "", "1", false},
                      LegNameCase{"LeadingDot", ".hidden", "1", false}, LegNameCase{"Colon", "C:", "1", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace xev
