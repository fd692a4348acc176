// A set-up value refused at Save stays in the station table while the crew
// has not saved nor opened Setup again (each keystroke is kept; the weights
// of pounds refuse a keystroke that is no weight, so only arms, the MAC and
// the engine count get there). The
// performance reads some of those values (the weights the search starts from,
// the number of engines of the takeoff path, the LEMAC and MAC of a CG in
// %MAC): no performance figure is computed while one of them is refused; the
// crew is told which, and opening Setup again brings the saved set-up back.
#include "loadingroad.h"

namespace xev::testing {
namespace {

class RefusedSetUp : public LoadingRoad {};

struct RefusedSetUpCase {
  const char* name;
  int nexts;  // Next presses from the first Setup page
  SetUpColumn column;
  int row;
  const char* text;
  const char* named;  // how the message names the value
};

TEST_F(RefusedSetUp, NoPerformanceFigureFromARefusedSetUpValue) {
  const RefusedSetUpCase cases[] = {
      {"LEMAC of letters", 2, SetUpColumn::Arm, 2, "abc", "LEMAC"},
      {"MAC of 0", 2, SetUpColumn::Arm, 3, "0", "MAC length"},
      {"engine count of letters", 3, SetUpColumn::Weight, 1, "abc", "Number of engines"},
  };
  for (const RefusedSetUpCase& c : cases) {
    SCOPED_TRACE(c.name);
    const QByteArray saved = read(programFile("XEV_AC_" + form->st.aircraft.currentName() + ".qtz"));
    messages.shown.clear();
    setUpEntry(form->AccessButton1, c.nexts, c.column, c.row, c.text);
    // Save refuses it and keeps the saved definition.
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(read(programFile("XEV_AC_" + form->st.aircraft.currentName() + ".qtz")), saved);

    // The crew goes to the performance with the refused value still typed.
    messages.shown.clear();
    toMainMenu();
    click(form->AccessButton10);
    WeatherPage& w = *form->performance->weatherPage;
    const QStringList field = fieldEntries();
    int i = 0;
    for (QLineEdit* box : {w.WindDirection, w.WindSpeed, w.OAT, w.DP, w.Barometric, w.Elevation, w.Slope, w.RLength,
                           w.RNumber})
      box->setText(field[i++]);
    for (int page = 0; page < 4; ++page) key(kRoadNext);
    EXPECT_FALSE(isShown(results().PerfFrame)) << "results computed from \"" << c.text << "\"";
    EXPECT_TRUE(messages.texts().join(" | ").contains(QString::fromLatin1(c.named)))
        << messages.texts().join(" | ").toStdString();

    // Setup opened again reads the saved set-up: the performance computes.
    toMainMenu();
    click(form->AccessButton1);
    toMainMenu();
    performanceAgain();
    EXPECT_TRUE(isShown(results().PerfFrame));
  }
}

}  // namespace
}  // namespace xev::testing
