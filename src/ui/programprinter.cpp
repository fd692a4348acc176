#include "ui/programprinter.h"

#include <cups/cups.h>

#include <QDir>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/messagebox.h"

namespace xev {

QStringList PrinterSystem::deviceNames() const { return QPrinterInfo::availablePrinterNames(); }
QString PrinterSystem::defaultDeviceName() const { return QPrinterInfo::defaultPrinterName(); }

namespace {
// The paper a CUPS media name stands for ("na_letter_8.5x11in", or a legacy
// or PPD name such as "letter" or "A4"); none for a name CUPS does not know.
std::optional<QPageSize> pageOfMedia(const char* media) {
  if (!media || !*media) return std::nullopt;
  const pwg_media_t* m = pwgMediaForPWG(media);
  if (!m) m = pwgMediaForLegacy(media);
  if (!m) m = pwgMediaForPPD(media);
  if (!m || m->width <= 0 || m->length <= 0) return std::nullopt;
  // CUPS gives sizes in hundredths of a millimetre; a size within a
  // rounding of a standard one is that standard size.
  return QPageSize(QSizeF(m->width / 100.0, m->length / 100.0), QPageSize::Millimeter, QString(),
                   QPageSize::FuzzyMatch);
}
}  // namespace

PrinterQueue PrinterSystem::queue(const QString& deviceName) const {
  PrinterQueue q;
  // A device name may name an instance of a queue: "queue/instance".
  const QByteArray name = deviceName.section(QLatin1Char('/'), 0, 0).toUtf8();
  const QByteArray instance = deviceName.section(QLatin1Char('/'), 1).toUtf8();
  cups_dest_t* dest =
      cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), instance.isEmpty() ? nullptr : instance.constData());
  if (!dest) return q;
  q.known = true;
  const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
  q.accepting = !accepting || qstrcmp(accepting, "false") != 0;
  const char* state = cupsGetOption("printer-state", dest->num_options, dest->options);
  q.stopped = state && qstrcmp(state, "5") == 0;  // IPP_PSTATE_STOPPED
  q.defaultPage = pageOfMedia(cupsGetOption("media", dest->num_options, dest->options));
  cupsFreeDests(1, dest);
  return q;
}

namespace {
PrinterSystem* g_printers = nullptr;
QString g_chosen;  // empty until a printer is chosen by name
QString g_pdfFolder;
int g_pdfJobs = 0;
}  // namespace

PrinterSystem& printers() {
  static PrinterSystem system;
  return g_printers ? *g_printers : system;
}

void setPrinters(PrinterSystem* system) {
  g_printers = system;
  g_chosen.clear();
}

QString programPrinterName() { return g_chosen.isEmpty() ? printers().defaultDeviceName() : g_chosen; }

bool selectProgramPrinter(const QString& deviceName) {
  for (const QString& name : printers().deviceNames()) {
    if (name == deviceName) {
      g_chosen = name;
      return !name.isEmpty();
    }
  }
  return false;
}

void setPrintToPdfFolder(const QString& folder) {
  g_pdfFolder = folder;
  g_pdfJobs = 0;
}

ProgramPrinterJob openProgramPrinter() {
  ProgramPrinterJob job;
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  if (!g_pdfFolder.isEmpty()) {
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QDir(g_pdfFolder).filePath(QStringLiteral("job-%1.pdf").arg(++g_pdfJobs)));
    printer->setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    job.printer = std::move(printer);
    return job;
  }
  const QString name = programPrinterName();
  if (name.isEmpty()) {
    job.why = QStringLiteral("no printer is installed");
    return job;
  }
  // Asked before anything is sent: the printing system takes a job for a
  // queue that refuses it without a word, and one for a stopped queue keeps
  // it unseen.
  const PrinterQueue queue = printers().queue(name);
  if (queue.known && !queue.accepting) {
    job.why = QStringLiteral("the printer \"%1\" does not accept jobs").arg(name);
    return job;
  }
  printer->setPrinterName(name);
  if (!printer->isValid()) {
    job.why = QStringLiteral("the printer \"%1\" cannot be used").arg(name);
    return job;
  }
  // The queue's own paper, not whatever this machine's locale would pick.
  if (queue.defaultPage) printer->setPageSize(*queue.defaultPage);
  if (queue.known && queue.stopped) job.stoppedQueue = name;
  job.printer = std::move(printer);
  return job;
}

QString printFailureText(const QString& what, const QString& why) {
  return QStringLiteral("The %1 was not printed: %2.").arg(what, why);
}

QString printWaitsText(const QString& what, const QString& queue) {
  return QStringLiteral("The %1 was sent to the printer \"%2\", whose queue is stopped: it waits there until the "
                        "queue is started again.")
      .arg(what, queue);
}

bool printOnProgramPrinter(const QString& what, const std::function<QString(QPrinter&)>& send) {
  const ProgramPrinterJob job = openProgramPrinter();
  if (!job.printer) {
    MsgBox(printFailureText(what, job.why), kOkOnly, kPrintFailureTitle);
    return false;
  }
  const QString failed = send(*job.printer);
  if (!failed.isEmpty()) {
    MsgBox(printFailureText(what, failed), kOkOnly, kPrintFailureTitle);
    return false;
  }
  if (!job.stoppedQueue.isEmpty()) MsgBox(printWaitsText(what, job.stoppedQueue), kOkOnly, kPrintFailureTitle);
  return true;
}

}  // namespace xev
