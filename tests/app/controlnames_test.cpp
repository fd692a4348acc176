// The object name of each control: a member of a control array is named by
// its array and index, so that the window and its tests find it by name.
#include <gtest/gtest.h>

#include "ui/designer.h"

namespace xev {
namespace {

struct ControlNameCase {
  const char* name;
  int index;
  const char* objectName;
};

TEST(ControlNames, AnArrayMemberIsNamedByItsArrayAndIndex) {
  const ControlNameCase cases[] = {
      {"NavButton", 6, "NavButton_6"},    {"Text1", 17, "Text1_17"},  {"AlphaButton", 0, "AlphaButton_0"},
      {"TCondition", 19, "TCondition_19"}, {"Warning", -1, "Warning"}, {"Cell", 2147483647, "Cell_2147483647"},
  };
  for (const ControlNameCase& c : cases)
    EXPECT_EQ(controlObjectName(QString::fromLatin1(c.name), c.index), QString::fromLatin1(c.objectName)) << c.name;
}

}  // namespace
}  // namespace xev
