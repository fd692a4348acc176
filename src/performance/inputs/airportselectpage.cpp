// The airport page: its design, the airport and runway handlers, and leaving
// the page. The METAR fetch of the page lives in airportmetar.cpp.
#include "performance/inputs/airportselectpage.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "ui/designer.h"
#include "datafiles/datafiles.h"
#include "datafiles/webaddresssettings.h"
#include "performance/inputs/perfpagecontext.h"
#include "performance/inputs/performancefeature.h"
#include "ui/services.h"
#include "ui/shell.h"
#include "ui/navprofile.h"
#include "performance/inputs/metardecode.h"
#include "performance/inputs/metarfetch.h"
#include "performance/inputs/weatherpage.h"
#include "platform/messagebox.h"
#include "platform/vberror.h"
#include "platform/webpane.h"

namespace xev {

namespace {
constexpr int kPageWidth = 5550, kPageHeight = 3780;  // twips
constexpr double kPageFontPoints = 9.75;
constexpr int kAirportIdLength = 4;

// Columns: the airports, the runways, the lengths and the time.
constexpr int kAirportLeft = 120, kRunwayLeft = 1500, kInfoLeft = 2700;
constexpr int kCaptionTop = 60, kBoxTop = 330, kListTop = 780;
constexpr int kBoxHeight = 405, kListHeight = 1440;
constexpr int kAirportWidth = 1260, kRunwayWidth = 1080, kInfoWidth = 2730;
constexpr int kMetarTop = 2310, kMetarHeight = 1380;

// Key profiles of the page.
constexpr const char* kKeysNoAirport = "A1B6B7C2C3";          // Main, Close, Next, Make Default, Test
constexpr const char* kKeysAirport = "A1A6B6B7C2C3";          // the same with NOS
constexpr const char* kKeysAirportRunway = "A1A6B6B7C1C2C3";  // the same with ENTER (Accept)
constexpr const char* kKeysAfterLeaving = "A1A2B7C1C3";       // Main, Rwy, Next, ENTER, Test

// Raises AirportID_KeyPress for each typed character and types the character
// it leaves instead of the one pressed.
class AirportIdKeyPress : public QObject {
 public:
  AirportIdKeyPress(AirportSelectPage* page, QLineEdit* box) : QObject(box), page_(page), box_(box) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* ke = static_cast<QKeyEvent*>(event);
    if (ke->text().size() != 1) return false;
    QChar c = ke->text().at(0);
    page_->AirportID_KeyPress(c);
    if (c == ke->text().at(0)) return false;
    QKeyEvent changed(QEvent::KeyPress, ke->key(), ke->modifiers(), QString(c), ke->isAutoRepeat(), ke->count());
    QCoreApplication::sendEvent(box_, &changed);
    return true;
  }

 private:
  AirportSelectPage* page_;
  QLineEdit* box_;
};

}  // namespace

AirportSelectPage::AirportSelectPage(PerfPages& pages, Designer& d, int left, int top) : pages_(pages) {
  AirportSelect = d.frame(&pages.shell.mainWindow(), "AirportSelect", "", left, top, kPageWidth, kPageHeight);
  auto label = [&](const char* name, int index, const char* text, int l, int t, int w, int h) {
    return d.label(AirportSelect, name, index, text, l, t, w, h, kPageFontPoints);
  };
  Label5[0] = label("Label5", 0, "Departure", kAirportLeft, kCaptionTop, kAirportWidth, 255);
  Label5[1] = label("Label5", 1, "Runway", kRunwayLeft, kCaptionTop, kRunwayWidth, 255);

  // Start-up fills the airport box and list before the page is first shown.
  AirportID = d.textBox(AirportSelect, "AirportID", -1, "", kAirportLeft, kBoxTop, kAirportWidth, kBoxHeight);
  List3 = d.listBox(AirportSelect, "List3", kAirportLeft, kListTop, kAirportWidth, kListHeight);
  for (QWidget* w : {static_cast<QWidget*>(AirportID), static_cast<QWidget*>(List3)}) {
    QFont font = w->font();
    font.setFamily("Liberation Sans");
    font.setPointSizeF(kPageFontPoints);
    w->setFont(font);
    w->show();
  }

  RunwayID = d.textBox(AirportSelect, "RunwayID", -1, "", kRunwayLeft, kBoxTop, kRunwayWidth, kBoxHeight,
                       kPageFontPoints);
  List1 = d.listBox(AirportSelect, "List1", kRunwayLeft, kListTop, kRunwayWidth, kListHeight);
  List1->setFont(List3->font());

  Frame5 = d.frame(AirportSelect, "Frame5", "Available Rwy (ft)", kInfoLeft, kCaptionTop, kInfoWidth, 1020);
  Frame5->setFrameShape(QFrame::Box);
  Label10[2] = d.label(Frame5, "Label10", 2, "Takeoff", 180, 360, 1100, 285, kPageFontPoints);
  Label10[3] = d.label(Frame5, "Label10", 3, "Landing", 180, 660, 1100, 285, kPageFontPoints);
  Label10[4] = d.label(Frame5, "Label10", 4, "12500", 1440, 360, 1100, 285, kPageFontPoints);
  Label10[5] = d.label(Frame5, "Label10", 5, "12500", 1440, 660, 1100, 285, kPageFontPoints);
  Frame5->show();

  Label5[2] = label("Label5", 2, "Zulu Time", kInfoLeft, 1170, 1260, 285);
  Label17 = label("Label17", -1, "", kInfoLeft + 1320, 1170, 1080, 285);
  // The two key hints, each on two lines.
  Label10[0] = d.label(AirportSelect, "Label10", 0, "Press ACCEPT to use data or CLOSE to cancel", kInfoLeft, 1470,
                       kInfoWidth, 420);
  Label10[1] = d.label(AirportSelect, "Label10", 1, "Press MAKE DEFAULT to set default airport.", kInfoLeft, 1875,
                       kInfoWidth, 420);
  for (int i : {0, 1}) Label10[std::size_t(i)]->setWordWrap(true);

  Label9 = label("Label9", -1, "METAR", kAirportLeft, kMetarTop, kPageWidth - 2 * kAirportLeft, kMetarHeight);
  Label9->setWordWrap(true);
  Label9->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label9->setFrameShape(QFrame::Box);
  // A report is text the crew reads, never markup.
  Label9->setTextFormat(Qt::PlainText);

  // The browser is small and shows only while it loads a page for reading.
  WebBrowser2 = new WebPane(AirportSelect);
  WebBrowser2->setObjectName("WebBrowser2");
  // Reports come only from pages whose address the settings' rule takes:
  // a redirect or a page moving itself elsewhere is not followed.
  WebBrowser2->SetAddressRule(isTrustedWebAddress);
  WebBrowser2->setGeometry(Designer::designRect(kPageWidth - 720, kMetarTop - 420, 600, 360));
  pages.shell.addControl(WebBrowser2, ControlKind::Browser, "WebBrowser2");
  WebBrowser2->hide();

  AirportID->installEventFilter(new AirportIdKeyPress(this, AirportID));
  connectEvents();
}

void AirportSelectPage::connectEvents() {
  QObject::connect(AirportID, &QLineEdit::textChanged, AirportSelect, [this] { AirportID_Change(); });
  QObject::connect(RunwayID, &QLineEdit::textChanged, AirportSelect, [this] { RunwayID_Change(); });
  // A selection made by code is a click too (start-up's selection of the
  // home airport loads its runways).
  QObject::connect(List3, &QListWidget::currentRowChanged, AirportSelect, [this] { List3_Click(); });
  QObject::connect(List1, &QListWidget::currentRowChanged, AirportSelect, [this](int row) {
    if (row >= 0) List1_Click();
  });
}

void AirportSelectPage::setKeys(const char* profile) { pages_.shell.SetNavButton(QString::fromLatin1(profile)); }

void AirportSelectPage::FetchMetar() {
  // Hiding every page hides this page's inner frame too; it belongs on screen
  // whenever the page is.
  Frame5->show();
  // Lengths show only for a runway picked from the file, never the design
  // text as if it were one.
  if (List1->currentRow() < 0) {
    Label10[4]->clear();
    Label10[5]->clear();
  }
  // A damaged airport list or runway file is named each time the page
  // opens: nothing is listed from it, and the crew is told where to enter
  // the runway instead.
  const DepartureFileState& dp = pages_.departure;
  QStringList problems;
  for (const QString& p : {dp.airportListProblem, dp.runwayFileProblem})
    if (!p.isEmpty()) problems << p;
  if (!problems.isEmpty()) MsgBox(problems.join(QStringLiteral("\n\n")));
  requestMetar();
  if (AirportID->text().size() > kAirportIdLength - 1) {
    List3_Click();
    setKeys(RunwayID->text().isEmpty() ? kKeysAirport : kKeysAirportRunway);
  } else {
    setKeys(kKeysNoAirport);
  }
  pages_.shell.setKeyCaption(kNavKeyEnter, acceptCaption());
  AirportID->setFocus();
  pages_.feature.weatherPage->FirstFrame->setEnabled(false);
  if (Label9->text().contains(metarDesignText()) && AirportID->text().size() > kAirportIdLength - 1) FillMetar();
}

void AirportSelectPage::AirportID_KeyPress(QChar& KeyAscii) {
  if (KeyAscii >= QLatin1Char('a') && KeyAscii <= QLatin1Char('z')) KeyAscii = KeyAscii.toUpper();
}

void AirportSelectPage::AirportID_Change() {
  RunwayID->clear();
  MetarFound = 0;
  List1->clear();
  const QString id = AirportID->text();
  if (id.size() < kAirportIdLength) {
    Label9->setText(metarDesignText());
    setKeys(kKeysNoAirport);
  } else if (isShown(AirportSelect)) {
    if (List3->currentItem() == nullptr || List3->currentItem()->text() != id) {
      const auto found = List3->findItems(id, Qt::MatchExactly);
      List3->setCurrentRow(found.isEmpty() ? -1 : List3->row(found.first()));
    }
    Label9->setText(metarProcessingText());
    requestMetar();
    FillMetar();
  }
  setKeys(RunwayID->text().isEmpty() ? kKeysNoAirport : kKeysAirportRunway);
}

void AirportSelectPage::List3_Click() {
  const QString id = AirportID->text();
  if (id.size() != kAirportIdLength) return;
  const QString listed = List3->currentItem() ? List3->currentItem()->text() : QString();
  if (!listed.isEmpty() && listed != id) {
    AirportID->setText(listed);  // its change handler fetches that airport's METAR
    loadRunways();
    return;
  }
  if (listed == id && List1->count() > 0) return;  // already loaded
  loadRunways();
}

void AirportSelectPage::loadRunways() {
  const DepartureFileState& dp = pages_.departure;
  if (dp.DPStart <= 0) return;
  runways.clear();
  Label10[4]->clear();
  Label10[5]->clear();
  List1->clear();
  if (!dp.runwaysUsable()) return;  // named when the page opened
  // A file that cannot be read lists what was read before the failure.
  resumeNext([&] { runways = readAirportRunways(pages_.files.channel(dp.DPFNum), dp.DPStart, AirportID->text()); });
  for (const RunwayRecord& r : runways) List1->addItem(r.id);
}

void AirportSelectPage::List1_Click() {
  const int i = List1->currentRow();
  if (i < 0 || i >= int(runways.size())) return;
  RunwayID->setText(List1->currentItem()->text());
  Label10[4]->setText(runways[std::size_t(i)].takeoffLength);
  Label10[5]->setText(runways[std::size_t(i)].landingLength);
}

void AirportSelectPage::RunwayID_Change() { setKeys(RunwayID->text().isEmpty() ? kKeysAirport : kKeysAirportRunway); }

void AirportSelectPage::ExitArptSelect(int Index) {
  WeatherPage& weather = *pages_.feature.weatherPage;
  weather.FirstFrame->setEnabled(true);
  AirportSelect->hide();
  setKeys(kKeysAfterLeaving);
  pages_.shell.setKeyCaption(kNavKeyEnter, "ENTER");

  if (Index == 0) {
    for (QLineEdit* box : {weather.Elevation, weather.Slope, weather.RLength, weather.RNumber}) box->clear();
  } else if (Index == 2) {
    pages_.userInformation.saveCompanySettings();
  } else if (Index == 1) {
    const int i = List1->currentRow();
    if (i >= 0 && i < int(runways.size())) {
      const RunwayRecord& r = runways[std::size_t(i)];
      // The file gives feet; in metric units the weather page reads its
      // elevation and length boxes as metres.
      const bool metric = pages_.shell.common().settings.MetricUnits == 1;
      weather.Elevation->setText(metric ? elevationInMetres(r.elevation) : r.elevation);
      weather.Slope->setText(slopeShown(r.slope));
      weather.RLength->setText(metric ? runwayLengthInMetres(r.takeoffLength) : r.takeoffLength);
      weather.RNumber->setText(runwayNumberText(r.id));
    } else {
      // Emptied boxes would throw away the field the crew gave and leave a
      // runway of no length: the boxes keep what they hold and the crew is
      // told.
      MsgBox(noRunwayPickedMessage(AirportID->text(), !runways.empty()));
    }
    // A label without a report (a fetch message, the design text) leaves
    // the weather boxes as they are. The altimeter comes last: writing it
    // converts and labels it.
    if (const auto w = decodeMetar(Label9->text())) {
      weather.WindDirection->setText(w->WindDirection);
      weather.WindSpeed->setText(w->WindSpeed);
      weather.OAT->setText(w->OAT);
      weather.DP->setText(w->DP);
      weather.Barometric->setText(w->Barometric);
    }
  }
}

}  // namespace xev
