#include "comms/printing/printjob.h"

#include <QPrinter>

#include "ui/programprinter.h"
#include "platform/messagebox.h"
#include "platform/printersurface.h"

namespace xev {

QString printFailureText(const QString& what, const QString& why) {
  return QStringLiteral("The %1 was not printed: %2.").arg(what, why);
}

bool runPrintJob(const QString& what, const std::function<bool(PrinterSurface&)>& draw) {
  QString why;
  const std::unique_ptr<QPrinter> printer = openProgramPrinter(&why);
  if (!printer) {
    MsgBox(printFailureText(what, why), kOkOnly, kPrintFailureTitle);
    return false;
  }
  PrinterSurface surface(*printer);
  if (surface.ok()) draw(surface);
  if (!surface.EndDoc()) {
    MsgBox(printFailureText(what, surface.errorText()), kOkOnly, kPrintFailureTitle);
    return false;
  }
  return true;
}

}  // namespace xev
