// The program's printer: the device the cards and reports go to, chosen by
// device name from the printers installed on the system (CUPS queues). The
// list of installed printers goes through one seam so that tests can set it.
#pragma once
#include <QString>
#include <QStringList>
#include <memory>

class QPrinter;

namespace xev {

class PrinterSystem {
 public:
  virtual ~PrinterSystem() = default;
  virtual QStringList deviceNames() const;  // installed printers, system order
  virtual QString defaultDeviceName() const;  // "" when there is none
};

// A fixed list of printers, for tests.
class FixedPrinterSystem : public PrinterSystem {
 public:
  FixedPrinterSystem(QStringList names, QString defaultName)
      : names_(std::move(names)), default_(std::move(defaultName)) {}
  QStringList deviceNames() const override { return names_; }
  QString defaultDeviceName() const override { return default_; }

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

// A printer set up for one job on the program's printer; null, with the
// reason in `why`, when there is no printer to print to. While a PDF folder
// is set (tests, and machines without a printer) each job becomes the next
// file "job-1.pdf", "job-2.pdf", ... of that folder, on Letter paper whose
// whole sheet is printable.
std::unique_ptr<QPrinter> openProgramPrinter(QString* why);
void setPrintToPdfFolder(const QString& folder);  // "" prints to the printer again

}  // namespace xev
