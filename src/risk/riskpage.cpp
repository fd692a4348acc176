// The trip-entry page: its design and its handlers.
#include "risk/riskpage.h"

#include "ui/designer.h"
#include "ui/focusevents.h"
#include "ui/forecolor.h"
#include "platform/textentry.h"
#include "risk/fratpage.h"
#include "risk/riskpagecontext.h"

namespace xev {

namespace {
constexpr int kPageWidth = 5550, kPageHeight = 3855;  // twips, the standard page
constexpr VbColor kPageBack = RGB(0, 0, 0);
constexpr VbColor kCaptionColour = RGB(255, 255, 255);
constexpr double kCaptionPoints = 9.75, kBoxPoints = 12;
constexpr int kCaptionHeight = 285, kBoxHeight = 450, kCaptionGap = 30;
// Two rows: trip and leg side by side, then the three airports.
constexpr int kTripRowTop = 360, kAirportRowTop = 1710;
constexpr int kTripBoxWidth = 2316, kAirportBoxWidth = 1236;
constexpr int kTripLefts[] = {300, 2934};
constexpr int kAirportLefts[] = {300, 2157, 4014};
constexpr const char* kCaptions[kTripFieldCount] = {"Trip Number", "Leg Number", "Departure", "Destination",
                                                     "Alternate"};
const QString kTripEntryProfile = QStringLiteral("A1B7");
}  // namespace

RiskPage::RiskPage(RiskPages& pages, Designer& d, int left, int top) : pages_(pages) {
  Risk = d.frame(&pages_.shell.mainWindow(), "Risk", designCaption(), left, top, kPageWidth, kPageHeight);
  setBackColor(Risk, kPageBack);
  for (int i = 0; i < kTripFieldCount; ++i) {
    const bool tripRow = i <= kLegNumber;
    const int boxLeft = tripRow ? kTripLefts[i] : kAirportLefts[i - kDeparture];
    const int width = tripRow ? kTripBoxWidth : kAirportBoxWidth;
    const int rowTop = tripRow ? kTripRowTop : kAirportRowTop;
    QLabel* caption = d.label(Risk, "TripLabel", i, kCaptions[i], boxLeft, rowTop, width, kCaptionHeight,
                              kCaptionPoints);
    setForeColor(caption, kCaptionColour);
    setBackColor(caption, kPageBack);
    TripLabel[std::size_t(i)] = caption;
    QLineEdit* box = d.textBox(Risk, "Text9", i, "", boxLeft, rowTop + kCaptionHeight + kCaptionGap, width,
                               kBoxHeight, kBoxPoints);
    Text9[std::size_t(i)] = box;
    // The fields go into the leg's file name and its rows on the server: a
    // control character there would be stored whole and read back cut short.
    refuseControlCharacters(box);
    onKeyPress(box, [this, i](QChar& KeyAscii) { Text9_KeyPress(i, KeyAscii); });
    QObject::connect(box, &QLineEdit::textChanged, Risk, [this, i] { Text9_Change(i); });
  }
}

void RiskPage::Text9_KeyPress(int, QChar& KeyAscii) {
  if (KeyAscii >= QLatin1Char('a') && KeyAscii <= QLatin1Char('z')) KeyAscii = QChar(KeyAscii.unicode() - 32);
}

void RiskPage::Text9_Change(int) {
  FRATPage* frat = pages_.frat;
  if (!frat || !isShown(frat->FRATFrame)) return;
  frat->FRATFrame->hide();
  if (pages_.common().layout.NormalWidth > 0) pages_.shell.setWindowWidthTwips(pages_.common().layout.NormalWidth);
  pages_.shell.SetNavButton(kTripEntryProfile);
}

}  // namespace xev
