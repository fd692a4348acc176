// The shared controls of the summary page and the load sheet, at their
// design places.
#include "weightbalance/summarycontrols.h"

#include "ui/controls.h"
#include "ui/designer.h"
#include "ui/forecolor.h"
#include "platform/twips.h"
#include "weightbalance/plotpicture.h"

namespace xev {

namespace {
// Row tops in twips inside each column, about 405 apart. A row's caption, value and limit share
// the same top, so the three columns line up row by row.
constexpr int kRowTops[kSummaryRows] = {405, 810, 1230, 1635, 2040, 2445, 2850, 3255, 3660, 4065};
constexpr int kRowHeight = 300;
// The signs in the captions read down the sheet as a sum: BOW plus passengers plus baggage gives
// the zero fuel weight, and so on down to the landing weight.
constexpr const char* kRowCaptions[kSummaryRows] = {
    "BOW",           "+  Pax ",      "+  Baggage", "=Zero Fuel Weight",  "+Fuel On Board",
    "=Ramp Weight", "-Taxi Burn",   "=Takeoff Weight", "-Enroute Fuel Burn", "=Landing weight"};
// Only the totals that have a maximum get a limit label: zero fuel (3), ramp (5), takeoff (7) and
// landing (9). These match W3, W4, W2 and W5 of the station table.
constexpr int kLimitRows[] = {3, 5, 7, 9};

// A design rectangle in twips, which Designer::designRect turns into pixels.
struct Place {
  int left, top, width, height;
};

// The places and control indexes that differ between the page and the load sheet; the row,
// box-line and CG-box offsets below are shared by both forms.
struct FormDesign {
  Place frame, crew, flight, picture, captions, values, limits, cgBox;
  int crewIndex, flightIndex;  // Frame2 members
  int takeoffTitle, landingTitle;  // Label5 members of the row titles
  const char* cgBoxCaption;
  const char* burnText;
};

// On the page the crew box is Frame2(2) and the flight box is Frame2(1). The row titles are
// Label5(9) for takeoff and Label5(8) for landing, and the CG box has no caption.
constexpr FormDesign kPage = {{6588, -36, 9675, 9705}, {450, 510, 3705, 1575}, {4692, 510, 3924, 1575},
                              {480, 2370, 2520, 6450},  {3375, 2370, 2055, 4380}, {5595, 2370, 1245, 4365},
                              {7245, 2370, 1350, 4365}, {3330, 7260, 4710, 1905}, 2, 1, 9, 8, "", kPageBurnDesignText};
// The sheet uses Frame2(0) for crew and Label5(0) and (1) for the titles, captions its CG box
// "CG", and starts the burn box at "NA". On both forms the title indexes stay clear of cgblock's 2
// to 7.
constexpr FormDesign kSheet = {{60, -15, 9675, 9705},   {450, 510, 3705, 1575},   {5775, 510, 3705, 1575},
                               {1995, 2370, 990, 6450}, {3375, 2370, 2055, 4380}, {5595, 2370, 1245, 4365},
                               {7230, 2370, 1200, 4365}, {3330, 7260, 4710, 1905}, 0, 1, 0, 1, "CG", kSheetBurnDesignText};

// Inside a crew or flight box: three captioned lines.
constexpr int kBoxCaptionLeft = 120, kBoxCaptionWidth = 600, kBoxTextLeft = 780, kBoxLineHeight = 330;
// Lines are 420 twips apart. Each caption sits 45 twips lower and 45 twips shorter than the text
// box beside it, so both end at the same bottom: for example, 300 + 45 + 285 = 300 + 330.
constexpr int kBoxLineTops[3] = {300, 720, 1140};
constexpr int kBoxTitleTop = 0, kBoxTitleHeight = 255;
// Text1 member on each line: crew PIC, SIC, FA; flight Route, Date, #.
constexpr int kCrewMembers[3] = {0, 1, 2};
// The flight lines run Route, Date, # down the box, which are Text1(5), (4) and (3): the members
// go in the reverse order of the lines.
constexpr int kFlightMembers[3] = {5, 4, 3};
constexpr const char* kCrewCaptions[3] = {"PIC", "SIC", "FA"};
constexpr const char* kFlightCaptions[3] = {"Route", "Date", "#"};

// In the CG box: a heading line and a line each for takeoff and landing.
constexpr int kCGTitleLeft = 120, kCGTitleWidth = 1300, kCGValueLeft = 1500, kCGValueWidth = 1200;
// The limits column ends at 2800 + 1800 = 4600 twips, inside the CG box's width of 4710. The
// titles (120 to 1420) and values (1500 to 2700) do not overlap it.
constexpr int kCGLimitsLeft = 2800, kCGLimitsWidth = 1800;
constexpr int kCGHeadingTop = 300, kCGTakeoffTop = 780, kCGLandingTop = 1260, kCGLineHeight = 330;
// The trip note starts where the landing line ends (1260 + 330 = 1590) and spans the box apart
// from the left margin.
constexpr int kCGNoteTop = 1590, kCGNoteWidth = 4470, kCGNoteHeight = 285;

// An inner frame of a control array, shown with its page. It is kept in the
// collection as a container, not a page: the page switch hides pages, and the
// boxes inside the summary must stay as they are for when it shows again.
QFrame* box(ControlAdder controls, QWidget* parent, const char* name, int index, const Place& p,
            const char* caption) {
  // The caption is stored as the frame's accessible name, not as a visible title; setCaption and
  // caption() use the same place for WBFrame.
  auto* f = new QFrame(parent);
  f->setFrameShape(QFrame::Box);
  f->setAccessibleName(caption);
  f->setObjectName(controlObjectName(name, index));
  f->setGeometry(Designer::designRect(p.left, p.top, p.width, p.height));
  // The frame is registered in the collection as a PictureBox under its array name and index.
  controls.add(f, ControlKind::PictureBox, name, index);
  return f;
}

// A bold title label, 2000 twips wide, across the top of the crew or flight box.
QLabel* boxTitle(Designer& d, QFrame* f, const QString& caption) {
  QLabel* t = d.label(f, QStringLiteral("BoxTitle"), -1, caption, kBoxCaptionLeft, kBoxTitleTop, 2000, kBoxTitleHeight);
  QFont font = t->font();
  font.setBold(true);
  t->setFont(font);
  return t;
}
}  // namespace

// The frame draws its caption itself, as every page does.
void SummaryControls::setCaption(const QString& caption) {
  // The caption lives in the frame's accessible name, so the frame is repainted to draw the new
  // text.
  WBFrame->setAccessibleName(caption);
  WBFrame->update();
}

QString SummaryControls::caption() const { return WBFrame->accessibleName(); }

SummaryControls buildSummaryControls(Designer& d, ControlAdder controls, QWidget* parent, SummaryForm form) {
  // Every form-specific place below is read from this one FormDesign.
  const FormDesign& g = form == SummaryForm::Page ? kPage : kSheet;
  SummaryControls c;
  c.WBFrame = d.frame(parent, "WBFrame", "Weight and Balance", g.frame.left, g.frame.top, g.frame.width, g.frame.height);
  QFont bold = c.WBFrame->font();
  bold.setBold(true);

  // Each box is both a named pointer and a slot in Frame2, so code that uses crewBox and code that
  // indexes Frame2 reach the same frame. Slot 0 stays null on the page and slot 2 stays null on
  // the sheet.
  c.crewBox = c.Frame2[std::size_t(g.crewIndex)] = box(controls, c.WBFrame, "Frame2", g.crewIndex, g.crew, "CREW");
  c.flightBox = c.Frame2[std::size_t(g.flightIndex)] = box(controls, c.WBFrame, "Frame2", g.flightIndex, g.flight, "FLIGHT");
  boxTitle(d, c.crewBox, "CREW");
  boxTitle(d, c.flightBox, "FLIGHT");
  for (int line = 0; line < 3; ++line) {
    // Crew and flight captions share the crewCaptions array, indexed by their Text1 member: crew
    // uses 0 to 2 and flight uses 3 to 5, so the Route caption lands at index 5.
    c.crewCaptions[std::size_t(kCrewMembers[line])] =
        d.label(c.crewBox, "CrewCaption", kCrewMembers[line], kCrewCaptions[line], kBoxCaptionLeft,
                kBoxLineTops[line] + 45, kBoxCaptionWidth, kBoxLineHeight - 45);
    c.crewCaptions[std::size_t(kFlightMembers[line])] =
        d.label(c.flightBox, "CrewCaption", kFlightMembers[line], kFlightCaptions[line], kBoxCaptionLeft,
                kBoxLineTops[line] + 45, kBoxCaptionWidth, kBoxLineHeight - 45);
  }

  c.Picture1 = new PlotPicture(c.WBFrame);
  c.Picture1->setObjectName("Picture1");
  c.Picture1->setGeometry(Designer::designRect(g.picture.left, g.picture.top, g.picture.width, g.picture.height));
  controls.add(c.Picture1, ControlKind::PictureBox, "Picture1");

  c.Frame1[0] = box(controls, c.WBFrame, "Frame1", 0, g.captions, "");
  c.Frame1[1] = box(controls, c.WBFrame, "Frame1", 1, g.values, "");
  c.Frame1[2] = box(controls, c.WBFrame, "Frame1", 2, g.limits, "");
  c.Frame1[3] = box(controls, c.WBFrame, "Frame1", 3, g.cgBox, g.cgBoxCaption);
  // The loop takes the border off all four column frames. Only the CG box gets its Box outline
  // back, so the next line must come after the loop.
  for (QFrame* f : c.Frame1) f->setFrameShape(QFrame::NoFrame);
  c.Frame1[3]->setFrameShape(QFrame::Box);

  // The weights are pounds in either unit system. The printed sheet says
  // so in its column heads: away from the screen, a crew flying in metric
  // units would read bare figures as kilograms.
  const bool sheet = form == SummaryForm::LoadSheet;
  c.Label3[0] = d.label(c.Frame1[1], "Label3", 0, sheet ? "Actual lb" : "Actual ", 0, 60, g.values.width, kRowHeight);
  c.Label3[1] = d.label(c.Frame1[2], "Label3", 1, sheet ? "Max lb" : "Max ", 0, 60, g.limits.width, kRowHeight);
  for (QLabel* head : c.Label3) {
    head->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    head->setFont(bold);
  }
  for (int r = 0; r < kSummaryRows; ++r) {
    const auto i = std::size_t(r);
    c.Label2[i] = d.label(c.Frame1[0], "Label2", r, kRowCaptions[r], 0, kRowTops[r], g.captions.width, kRowHeight);
    // On the page Label4(8) stays null because Text3 takes its place. Any code that walks Label4
    // on the page must skip row 8.
    if (r != kBurnRow || form == SummaryForm::LoadSheet) {
      c.Label4[i] = d.label(c.Frame1[1], "Label4", r, "", 0, kRowTops[r], g.values.width, kRowHeight);
      c.Label4[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
  }
  // The burn box lies over row 8 (on the load sheet it covers its Label4(8)).
  c.Text3 = d.textBox(c.Frame1[1], "Text3", -1, g.burnText, 0, 3645, 1125, 360);
  c.Text3->setAlignment(Qt::AlignRight);
  // Raised so the box lies above the sheet's Label4(8), which was made earlier in the same frame.
  c.Text3->raise();
  // Limit labels exist only for rows 3, 5, 7 and 9; every other Label7 slot stays null.
  for (int r : kLimitRows) {
    c.Label7[std::size_t(r)] = d.label(c.Frame1[2], "Label7", r, "", 0, kRowTops[r], g.limits.width, kRowHeight);
    c.Label7[std::size_t(r)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }

  // Every CG label goes into the CG box (Frame1(3)) with the same line height.
  auto cgLabel = [&](int index, const char* caption, int left, int top, int width) {
    c.Label5[std::size_t(index)] = d.label(c.Frame1[3], "Label5", index, caption, left, top, width, kCGLineHeight);
  };
  cgLabel(cgblock::Heading, "CG", kCGValueLeft, kCGHeadingTop, kCGValueWidth);
  cgLabel(cgblock::LimitsHeading, "Limits", kCGLimitsLeft, kCGHeadingTop, kCGLimitsWidth);
  // The titles take the form's own indexes (page 9 and 8, sheet 0 and 1). The values and limits
  // use the shared cgblock indexes, which both forms fill the same way.
  cgLabel(g.takeoffTitle, "Takeoff", kCGTitleLeft, kCGTakeoffTop, kCGTitleWidth);
  cgLabel(g.landingTitle, "Landing", kCGTitleLeft, kCGLandingTop, kCGTitleWidth);
  cgLabel(cgblock::TakeoffCG, "", kCGValueLeft, kCGTakeoffTop, kCGValueWidth);
  cgLabel(cgblock::LandingCG, "", kCGValueLeft, kCGLandingTop, kCGValueWidth);
  cgLabel(cgblock::TakeoffLimits, "", kCGLimitsLeft, kCGTakeoffTop, kCGLimitsWidth);
  cgLabel(cgblock::LandingLimits, "", kCGLimitsLeft, kCGLandingTop, kCGLimitsWidth);
  for (int i : {cgblock::Heading, cgblock::LimitsHeading}) c.Label5[std::size_t(i)]->setFont(bold);
  c.tripNote = d.label(c.Frame1[3], "TripNote", -1, "", kCGTitleLeft, kCGNoteTop, kCGNoteWidth, kCGNoteHeight);
  // The note is always drawn in red.
  setForeColor(c.tripNote, RGB(255, 0, 0));
  return c;
}

// Converts left and width at the horizontal density, and top and height at the vertical one.
QRect toPixels(const QRect& t) {
  const int tx = TwipsPerPixelX(), ty = TwipsPerPixelY();
  return {twipsToPixels(t.left(), tx), twipsToPixels(t.top(), ty), twipsToPixels(t.width(), tx),
          twipsToPixels(t.height(), ty)};
}

// Gives the frame, picture and three columns a white background; the CG, crew and flight boxes
// keep theirs. Every place comes in twips and is converted here. Labels and Text3 move with their
// parent frames.
void placeSummary(const SummaryControls& c, const SummaryPlaces& p) {
  for (QWidget* w : std::initializer_list<QWidget*>{c.WBFrame, c.Picture1, c.Frame1[0], c.Frame1[1], c.Frame1[2]}) {
    w->setAutoFillBackground(true);
    setBackColor(w, RGB(255, 255, 255));
  }
  const std::pair<QWidget*, QRect> places[] = {
      {c.WBFrame, p.frame},         {c.Picture1, p.picture},  {c.Frame1[0], p.captions},
      {c.Frame1[1], p.values},      {c.Frame1[2], p.limits},  {c.Frame1[3], p.cgBox},
      {c.crewBox, p.crewBox},       {c.flightBox, p.flightBox},
  };
  for (const auto& [w, r] : places) w->setGeometry(toPixels(r));
}

// Reparents each Text1 box into its crew or flight box, so it moves and hides with that box. Its
// width is the box width in design twips minus the text's left edge and a right margin equal to
// the caption's left, for example 3705 − 780 − 120 = 2805.
void placeCrewBoxes(const SummaryControls& c, const std::array<QLineEdit*, 6>& Text1) {
  for (int line = 0; line < 3; ++line) {
    const std::pair<QFrame*, int> boxes[] = {{c.crewBox, kCrewMembers[line]}, {c.flightBox, kFlightMembers[line]}};
    for (const auto& [frame, member] : boxes) {
      QLineEdit* t = Text1[std::size_t(member)];
      t->setParent(frame);
      const int width = int(pixelsToTwips(frame->width(), kDesignTwipsPerPixel)) - kBoxTextLeft - kBoxCaptionLeft;
      t->setGeometry(Designer::designRect(kBoxTextLeft, kBoxLineTops[line], width, kBoxLineHeight));
      t->show();
    }
  }
}

}  // namespace xev
