// The portal password taken out of the main-menu page's excerpt, and the
// update notice of the version page.
#include <gtest/gtest.h>

#include <optional>

#include "performance/inputs/portalreading.h"
#include "platform/qstring_print.h"

namespace {

// Each case pairs an input-tag excerpt with the password expected from it; std::nullopt means no
// password can be read.
struct PasswordCase {
  const char* name;
  const char* excerpt;
  std::optional<QString> password;
};

class PortalPassword : public ::testing::TestWithParam<PasswordCase> {};

TEST_P(PortalPassword, IsTheValueUpToTheBlankBeforeTheNextAttribute) {
  // The cases show the value is taken only when another attribute follows it in the same tag and
  // when it comes before the name; an empty value yields an empty string, not nullopt.
  EXPECT_EQ(xev::portalPasswordFrom(GetParam().excerpt), GetParam().password);
}

// The last argument names each generated test after its case, so a failure reads as
// Excerpts/PortalPassword.NoValue.
INSTANTIATE_TEST_SUITE_P(
    Excerpts, PortalPassword,
    ::testing::Values(
        PasswordCase{"TypeFirstValueThenName", "<input type=hidden value=Xk9#pw name=PASSWORD>", "Xk9#pw"},
        PasswordCase{"AsTheBrowserWritesIt", "<input type=\"hidden\" value=\"Xk9#pw\" name=\"PASSWORD\">", "Xk9#pw"},
        PasswordCase{"ValueFirstThenType", "<input value=Xk9 type=hidden name=PASSWORD>", "Xk9"},
        PasswordCase{"CharacterReferencesUndone", "<input type=\"hidden\" value=\"a&amp;b&quot;c\" name=\"p\">",
                     "a&b\"c"},
        PasswordCase{"EmptyValue", "<input type=hidden value= name=PASSWORD>", ""},
        PasswordCase{"NoValue", "<input type=hidden name=PASSWORD>", std::nullopt},
        PasswordCase{"NoAttributeAfterTheValue", "<input value=Xk9>", std::nullopt},
        PasswordCase{"NameBeforeTheValue", "<input type=hidden name=PASSWORD value=Xk9>", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PortalExcerpt, IsTheHundredCharactersFromCharacter1150) {
  // 1149 'x's put the first 'p' at index 1149, the 1150th character; the trailing "tail" shows the
  // excerpt stops after 100.
  const QString html = QString(1149, 'x') + QString(100, 'p') + "tail";
  EXPECT_EQ(xev::portalExcerpt(html), QString(100, 'p'));
  // A page shorter than the start position gives an empty excerpt.
  EXPECT_EQ(xev::portalExcerpt("short"), "");
}

TEST(UpdateNotice, NamesThePublishedVersion) {
  // The notice is the product name, 40 spaces, then the published version between asterisks.
  EXPECT_EQ(xev::updateNotice("5.2.0.0"), "XEV-Pro" + QString(40, ' ') + "***Update 5.2.0.0 Available***");
  EXPECT_EQ(xev::buildVersion(), "5.1.2.0");
}

}  // namespace
