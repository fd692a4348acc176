#include "ui/programprinter.h"

#include <QDir>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

namespace xev {

QStringList PrinterSystem::deviceNames() const { return QPrinterInfo::availablePrinterNames(); }
QString PrinterSystem::defaultDeviceName() const { return QPrinterInfo::defaultPrinterName(); }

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

std::unique_ptr<QPrinter> openProgramPrinter(QString* why) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  if (!g_pdfFolder.isEmpty()) {
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QDir(g_pdfFolder).filePath(QStringLiteral("job-%1.pdf").arg(++g_pdfJobs)));
    printer->setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    return printer;
  }
  const QString name = programPrinterName();
  if (name.isEmpty()) {
    if (why) *why = QStringLiteral("no printer is installed");
    return nullptr;
  }
  printer->setPrinterName(name);
  if (!printer->isValid()) {
    if (why) *why = QStringLiteral("the printer \"%1\" cannot be used").arg(name);
    return nullptr;
  }
  return printer;
}

}  // namespace xev
