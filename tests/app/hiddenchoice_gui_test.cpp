// A choice the crew cannot see is never computed. On a copy of the demo whose
// XJ100 landing charts have option rows (a landing factor on the landing
// distance, spoilers on Vref), through the window: a landing computed with
// choices ticked, then the 80 % landing rule switched in User Information
// and the inputs page built again. A tick comes back only onto a member the
// rebuilt row shows; "80%" with the rule off gives way to the row's default,
// 115 % box and all, and the crew is told. Ticks on members shown under
// both rules stay.
#include <QFile>

#include "app/loadingroad.h"

namespace xev::testing {
namespace {

class ChoicesShown : public LoadingRoad {
 protected:
  void SetUp() override {
    LoadingRoad::SetUp();
    ASSERT_NO_FATAL_FAILURE(addOptionRows());
    selectAircraft("N303XJ");
    weightAndBalance(n303xjTrip());
    takeoffResults();
    messages.shown.clear();
  }

  // The demo's XJ100 directory with "FACTOR" on the landing distance and
  // "SPOILERS" on Vref, each in the record's first free input.
  void addOptionRows() {
    QFile f(program.path() + "/XEVCharts_XJ100.qtz");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
    f.close();
    int added = 0;
    for (QString& line : lines) {
      for (const auto& [title, option] : {std::pair{"\"Landing Distance\"", "FACTOR"}, std::pair{"\"Vref\"", "SPOILERS"}}) {
        if (!line.contains(title)) continue;
        line.replace(line.indexOf("\"<none>\""), 8, QStringLiteral("\"%1\"").arg(option));
        ++added;
      }
    }
    ASSERT_EQ(added, 2);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(lines.join('\n').toUtf8());
  }

  // User Information: "Landing 80% Rule" ticked or cleared, and saved.
  void landing80(bool on) {
    toMainMenu();
    click(form->AccessButton0);
    QCheckBox* rule = form->companyInfoPage->Check1[2];
    if (rule->isChecked() != on) click(rule);
    key(kRoadSave);
    ASSERT_EQ(form->st.settings.Landing80, on ? 1 : 0);
    messages.shown.clear();
  }

  void computed() {
    key(kRoadNext);
    ASSERT_TRUE(isShown(results().PerfFrame)) << messages.texts().join(" | ").toStdString();
  }

  PerfInputsPage& inputs() { return *form->performance->perfInputsPage; }
  const OptionSelections& options() { return form->st.perf.options; }
  // A member, clicked where the row shows it.
  void tick(QCheckBox* member) {
    ASSERT_TRUE(isShown(member)) << member->text().toStdString();
    click(member, QPoint(8, member->height() / 2));
  }
};

TEST_F(ChoicesShown, EightyPerCentTickedThenTheRuleOffGivesTheDefaultNamed) {
  landing80(true);
  inputsFor("Landing");
  ASSERT_EQ(inputs().AP_[2]->text(), "80%");
  computed();
  const QString noFactor = gridValue("Landing Distance");
  key(kRoadBack);
  tick(inputs().AP_[2]);
  ASSERT_TRUE(inputs().AP_[2]->isChecked());
  computed();
  const QString eighty = gridValue("Landing Distance");
  EXPECT_NE(eighty, noFactor) << "the factor is computed";

  landing80(false);
  inputsFor("Landing");
  EXPECT_EQ(messages.texts(), QStringList({"A choice ticked is no longer offered: the inputs page now offers FACTOR 0% "
                                           "in place of the 80% ticked (the 80 % landing rule is off)."}));
  EXPECT_TRUE(inputs().AP_[0]->isChecked());
  EXPECT_FALSE(inputs().AP_[1]->isChecked());
  EXPECT_FALSE(inputs().AP_[2]->isChecked()) << "no hidden member stays ticked";
  EXPECT_TRUE(inputs().AP_[2]->isHidden());
  EXPECT_FALSE(inputs().AI115->isChecked());
  EXPECT_EQ(options().APSel, 0);
  computed();
  EXPECT_EQ(form->st.perfComputation.basis.options.APSel, 0);
  EXPECT_EQ(gridValue("Landing Distance"), noFactor);
  EXPECT_EQ(results().currencyText(), "Landing weight 13420 lb, the loading's");
}

// "80%" is computed as ticked whichever page of rows is on view when Next
// is pressed: the factor row's member is shown on its row, though the
// crew paged on to type a row of the second page.
TEST_F(ChoicesShown, EightyPerCentTickedCountsWhateverPageOfRowsIsOnView) {
  landing80(true);
  inputsFor("Landing");
  tick(inputs().AP_[2]);
  computed();
  const QString eighty = gridValue("Landing Distance");
  key(kRoadBack);
  QLineEdit* pressure = inputRow("Pressure Altitude");
  ASSERT_NE(pressure, nullptr);
  ASSERT_NO_FATAL_FAILURE(showInputRow(pressure));
  ASSERT_FALSE(isShown(inputs().AP_[2])) << "the factor row lies on the other page";
  typeOver(pressure, pressure->text());  // the same figure, typed again
  computed();
  EXPECT_EQ(gridValue("Landing Distance"), eighty);
}

// "60%", the 115 % box and another row's "Manual", ticked with the rule off:
// the rule switched on, then off again, each rebuild keeps every tick, and
// the figures stay those of the choices.
TEST_F(ChoicesShown, TicksShownUnderBothRulesStayThroughTheRuleSwitchedOnAndOff) {
  inputsFor("Landing");
  tick(inputs().AP_[1]);
  tick(inputs().AI115);
  tick(inputs().FF_[0]);
  ASSERT_EQ(inputs().FF_[0]->text(), "Manual");
  computed();
  const QString distance = gridValue("Landing Distance");
  const QString vref = gridValue("Vref");
  for (const bool rule : {true, false}) {
    SCOPED_TRACE(rule ? "rule on" : "rule off");
    landing80(rule);
    inputsFor("Landing");
    EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
    EXPECT_TRUE(inputs().AP_[1]->isChecked());
    EXPECT_FALSE(inputs().AP_[0]->isChecked());
    EXPECT_FALSE(inputs().AP_[2]->isChecked());
    EXPECT_TRUE(inputs().AI115->isChecked());
    EXPECT_TRUE(inputs().FF_[0]->isChecked());
    EXPECT_EQ(options().APSel, 1);
    EXPECT_EQ(options().FFSel, 0);
    computed();
    EXPECT_EQ(gridValue("Landing Distance"), distance);
    EXPECT_EQ(gridValue("Vref"), vref);
  }
}

}  // namespace
}  // namespace xev::testing
