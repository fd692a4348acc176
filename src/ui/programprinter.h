// The program's printer: the device the cards, reports and load sheets go
// to, chosen by device name from the printers installed on the system (CUPS
// queues). The list of installed printers and what CUPS says of a queue go
// through one seam so that tests can set them.
#pragma once
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QPrinter;

namespace xev {

// What the print system says of one queue before a job is sent to it.
struct PrinterQueue {
  bool known = false;      // the print system answered for this queue
  bool accepting = true;   // takes new jobs (a rejecting queue refuses them)
  bool stopped = false;    // holds the jobs it takes until it is started
  std::optional<QPageSize> defaultPage;  // the queue's default paper, when it names one
};

class PrinterSystem {
 public:
  virtual ~PrinterSystem() = default;
  virtual QStringList deviceNames() const;  // installed printers, system order
  virtual QString defaultDeviceName() const;  // "" when there is none
  // Asked of CUPS (the server libcups is pointed at, CUPS_SERVER or the
  // system's); an unknown queue when CUPS cannot be asked.
  virtual PrinterQueue queue(const QString& deviceName) const;
};

// A fixed list of printers, for tests; nothing is known of their queues.
class FixedPrinterSystem : public PrinterSystem {
 public:
  FixedPrinterSystem(QStringList names, QString defaultName)
      : names_(std::move(names)), default_(std::move(defaultName)) {}
  QStringList deviceNames() const override { return names_; }
  QString defaultDeviceName() const override { return default_; }
  PrinterQueue queue(const QString&) const override { return {}; }

 private:
  QStringList names_;
  QString default_;
};

PrinterSystem& printers();
// Installs a printer list (nullptr restores the system's) and forgets the
// program's choice, so that the program starts on the default printer again.
void setPrinters(PrinterSystem* system);

// The device name of the program's printer: the one last chosen, else the
// system default ("" when the system has no printer).
QString programPrinterName();
// Makes the first installed printer named `deviceName` (exact comparison)
// the program's printer; false, and the choice unchanged, when none is.
bool selectProgramPrinter(const QString& deviceName);

// A printer set up for one job on the program's printer.
struct ProgramPrinterJob {
  std::unique_ptr<QPrinter> printer;  // null: nothing may be sent, for `why`
  QString why;
  QString stoppedQueue;  // the job will wait in this queue, which is stopped
};

// The program's printer for one job. A queue that CUPS says refuses jobs
// gives no printer (nothing is sent to it); on a CUPS queue the page is the
// queue's default paper. While a PDF folder is set (tests, and machines
// without a printer) each job becomes the next file "job-1.pdf",
// "job-2.pdf", ... of that folder, on Letter paper whose whole sheet is
// printable.
ProgramPrinterJob openProgramPrinter();
void setPrintToPdfFolder(const QString& folder);  // "" prints to the printer again

// Prints one document on the program's printer: `send` draws it on the
// printer and ends the job, returning "" when the printer took it, else why
// not. The crew is told, in one message titled "Print", when the document
// was not printed ("The load sheet was not printed: ...") and when it waits
// in a stopped queue. True when the job was sent.
bool printOnProgramPrinter(const QString& what, const std::function<QString(QPrinter&)>& send);

// The message for a document that did not print, and for one that waits.
QString printFailureText(const QString& what, const QString& why);
QString printWaitsText(const QString& what, const QString& queue);
inline const QString kPrintFailureTitle = QStringLiteral("Print");

}  // namespace xev
