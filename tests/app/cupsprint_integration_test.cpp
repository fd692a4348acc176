// Printing through a real CUPS: a scheduler of the tests' own (the cups
// fixture) with a queue that writes each job it prints to a file. The crew
// prints the takeoff card, the load sheet and the risk leg as they do, on
// the demo; a queue that refuses jobs is named and gets nothing, a stopped
// queue gets the job and the crew is told it waits there, and the page is
// the queue's default paper.
#include <cups/cups.h>

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include "app/crewkeys.h"
#include "app/loadingroad.h"
#include "comms/printing/printjob.h"
#include "platform/printersurface.h"
#include "risk/riskpage.h"
#include "support/fixtures.h"
#include "support/pdfread.h"

namespace xev {
namespace {

constexpr int kJobWaitMs = 30000;

class CupsPrinting : public testing::LoadingRoad {
 protected:
  void SetUp() override {
    port = testfixtures::port("cups");
    if (port == 0) GTEST_SKIP() << "the cups fixture is not running (run the test through ctest)";
    LoadingRoad::SetUp();
    // The program's own road to the printer: CUPS, no PDF folder, the
    // system's printer list, here the test scheduler's.
    setPrintToPdfFolder({});
    setPrinters(nullptr);
    cupsSetServer(server().toUtf8().constData());
    queue = QStringLiteral("XEV%1").arg(QRandomGenerator::global()->bounded(1000000));
    ASSERT_TRUE(QDir().mkpath(out()));
    ASSERT_EQ(cups("lpadmin", {"-p", queue, "-E", "-v", "xevfile:" + out()}), 0) << said.toStdString();
    ASSERT_TRUE(selectProgramPrinter(queue));
    queueMade = true;
  }
  void TearDown() override {
    if (queueMade) cups("lpadmin", {"-x", queue});
    if (port) {
      cupsSetServer(nullptr);
      LoadingRoad::TearDown();
    }
  }

  QString server() const { return QStringLiteral("127.0.0.1:%1").arg(port); }
  QString out() const { return program.path() + "/cups-out"; }

  // A CUPS command on the test scheduler; its exit code, its output in `said`.
  int cups(const QString& command, const QStringList& args) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(command, QStringList{"-h", server()} + args);
    if (!p.waitForFinished(30000)) return -1;
    said = QString::fromLocal8Bit(p.readAll());
    return p.exitCode();
  }
  // Every job the queue was given, printed or not.
  QStringList jobsGiven() {
    cups("lpstat", {"-W", "all", "-o", queue});
    return said.split('\n', Qt::SkipEmptyParts);
  }
  QStringList jobsWaiting() {
    cups("lpstat", {"-W", "not-completed", "-o", queue});
    return said.split('\n', Qt::SkipEmptyParts);
  }
  QStringList printedFiles() const { return QDir(out()).entryList({"job-*.pdf"}, QDir::Files); }
  bool waitForPrinted(int files) {
    return QTest::qWaitFor([&] { return printedFiles().size() >= files; }, kJobWaitMs);
  }
  testing::PdfDocument printed() {
    const QStringList files = printedFiles();
    return files.isEmpty() ? testing::PdfDocument{} : testing::readPdf(QDir(out()).filePath(files.last()));
  }
  // The size of the first page of the last file printed, in points.
  QSizeF printedPageSize() {
    const QStringList files = printedFiles();
    if (files.isEmpty()) return {};
    QProcess p;
    p.start("pdfinfo", {QDir(out()).filePath(files.last())});
    p.waitForFinished(30000);
    const auto m = QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)")
                       .match(QString::fromLocal8Bit(p.readAllStandardOutput()));
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
  }

  // The risk page of a leg typed on the trip page, offline.
  void riskLeg() {
    toMainMenu();
    click(form->RiskButton);
    ASSERT_TRUE(isShown(form->risk.tripPage->Risk));
    const QString trip[] = {"P100", "2", "KDEN", "KASE", "KGJT"};
    for (int i = 0; i < kTripFieldCount; ++i) testing::typeInto(form->risk.tripPage->Text9[std::size_t(i)], trip[i]);
    key(testing::kRoadNext);
  }

  int port = 0;
  bool queueMade = false;
  QString queue;
  QString said;
};

// One document the crew prints, from the page it is printed on.
enum class Page { Results, Summary, Risk };
struct Document {
  const char* name;
  const char* what;         // as the messages name it
  Page page;                // where the crew presses Print
  const char* printedText;  // a text the printed page holds
};
void PrintTo(const Document& d, std::ostream* os) { *os << d.name; }

const Document kDocuments[] = {
    {"TakeoffCard", "takeoff/landing card", Page::Results, "Fold bottom half behind top half"},
    {"LoadSheet", "load sheet", Page::Summary, "Weight and Balance for"},
    {"RiskLeg", "risk report", Page::Risk, "Timestamp"},
};

class CupsDocument : public CupsPrinting, public ::testing::WithParamInterface<Document> {
 protected:
  // The crew's road to the page, then Print.
  void print() {
    switch (GetParam().page) {
      case Page::Results: ASSERT_NO_FATAL_FAILURE(takeoffResults()); break;
      case Page::Summary: ASSERT_NO_FATAL_FAILURE(weightAndBalance(testing::n303xjTrip())); break;
      case Page::Risk: ASSERT_NO_FATAL_FAILURE(riskLeg()); break;
    }
    messages.shown.clear();
    key(testing::kRoadPrint);
  }
};

TEST_P(CupsDocument, PrintedOnAQueueThatTakesIt) {
  print();
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
  ASSERT_TRUE(waitForPrinted(1)) << jobsGiven().join(" | ").toStdString();
  const testing::PdfDocument doc = printed();
  ASSERT_TRUE(doc.read);
  EXPECT_TRUE(doc.text.contains(QString::fromLatin1(GetParam().printedText))) << doc.text.toStdString();
}

TEST_P(CupsDocument, AQueueRefusingJobsIsNamedAndGetsNothing) {
  ASSERT_EQ(cups("cupsreject", {queue}), 0) << said.toStdString();
  print();
  EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("The %1 was not printed: the printer \"%2\" does not accept jobs.")
                                              .arg(QString::fromLatin1(GetParam().what), queue)});
  ASSERT_FALSE(messages.shown.empty());
  EXPECT_EQ(messages.shown[0].title, "Print");
  EXPECT_EQ(jobsGiven(), QStringList());
  QTest::qWait(500);
  EXPECT_EQ(printedFiles(), QStringList());
}

TEST_P(CupsDocument, AStoppedQueueGetsTheJobAndTheCrewIsToldItWaits) {
  ASSERT_EQ(cups("cupsdisable", {queue}), 0) << said.toStdString();
  print();
  EXPECT_EQ(messages.texts(),
            QStringList{QStringLiteral("The %1 was sent to the printer \"%2\", whose queue is stopped: it waits there "
                                       "until the queue is started again.")
                            .arg(QString::fromLatin1(GetParam().what), queue)});
  EXPECT_EQ(jobsWaiting().size(), 1) << said.toStdString();
  EXPECT_EQ(printedFiles(), QStringList());
  // Started again, the queue prints the job it held.
  ASSERT_EQ(cups("cupsenable", {queue}), 0) << said.toStdString();
  ASSERT_TRUE(waitForPrinted(1));
  EXPECT_TRUE(printed().text.contains(QString::fromLatin1(GetParam().printedText)));
}

INSTANTIATE_TEST_SUITE_P(Documents, CupsDocument, ::testing::ValuesIn(kDocuments),
                         [](const auto& info) { return std::string(info.param.name); });

// The route weather of a risk leg goes as a job of its own through the same
// road: refused by a rejecting queue, held and said by a stopped one.
TEST_F(CupsPrinting, TheRouteWeatherIsRefusedOrHeldAsTheReportIs) {
  const auto weather = [](PrinterSurface& p) {
    p.Print("KDEN 051453Z 24010KT 10SM FEW080 15/05 A2992");
    return p.EndDoc();
  };
  ASSERT_EQ(cups("cupsreject", {queue}), 0);
  EXPECT_FALSE(runPrintJob("route weather", weather));
  ASSERT_EQ(cups("cupsaccept", {queue}), 0);
  ASSERT_EQ(cups("cupsdisable", {queue}), 0);
  EXPECT_TRUE(runPrintJob("route weather", weather));
  EXPECT_EQ(messages.texts(),
            (QStringList{QStringLiteral("The route weather was not printed: the printer \"%1\" does not accept jobs.")
                             .arg(queue),
                         QStringLiteral("The route weather was sent to the printer \"%1\", whose queue is stopped: it "
                                        "waits there until the queue is started again.")
                             .arg(queue)}));
  EXPECT_EQ(jobsGiven().size(), 1);
}

// The page is the queue's default paper, whatever this machine's own
// default: Letter on a queue set to Letter, A4 on one set to A4.
struct Paper {
  const char* name;
  const char* media;
  QSizeF points;
};
void PrintTo(const Paper& p, std::ostream* os) { *os << p.name; }

class CupsPaper : public CupsPrinting, public ::testing::WithParamInterface<Paper> {};

TEST_P(CupsPaper, TheCardIsOnTheQueuesDefaultPaper) {
  ASSERT_EQ(cups("lpadmin", {"-p", queue, "-o", QStringLiteral("media-default=") + GetParam().media}), 0)
      << said.toStdString();
  takeoffResults();
  messages.shown.clear();
  key(testing::kRoadPrint);
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
  ASSERT_TRUE(waitForPrinted(1));
  const QSizeF page = printedPageSize();
  EXPECT_NEAR(page.width(), GetParam().points.width(), 1);
  EXPECT_NEAR(page.height(), GetParam().points.height(), 1);
  // The whole card is on it: the folding line at its foot.
  EXPECT_TRUE(printed().text.contains("Fold bottom half behind top half"));
}

INSTANTIATE_TEST_SUITE_P(Papers, CupsPaper,
                         ::testing::Values(Paper{"Letter", "na_letter_8.5x11in", QSizeF(612, 792)},
                                           Paper{"A4", "iso_a4_210x297mm", QSizeF(595.3, 841.9)}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace xev
