#include "platform/browsersandbox.h"

#include <unistd.h>

#include <QRegularExpression>
#include <cstdio>

namespace xev {

bool sandboxAlreadyOff(const SandboxEnvironment& env) {
  if (!env.disableSandbox.trimmed().isEmpty()) return true;
  static const QRegularExpression kNoSandboxFlag(QStringLiteral("(^|\\s)--no-sandbox(\\s|$)"));
  return kNoSandboxFlag.match(env.engineFlags).hasMatch();
}

bool mustTurnSandboxOff(bool runningAsRoot, const SandboxEnvironment& env) {
  return runningAsRoot && !sandboxAlreadyOff(env);
}

QString sandboxOffNotice() {
  return QStringLiteral(
      "XEV-Pro runs as root: the browser panes' sandbox is turned off (QTWEBENGINE_DISABLE_SANDBOX=1).");
}

bool turnOffBrowserSandboxWhenRoot() {
  const SandboxEnvironment env{qEnvironmentVariable(kDisableSandboxVariable),
                               qEnvironmentVariable(kEngineFlagsVariable)};
  if (!mustTurnSandboxOff(::geteuid() == 0, env)) return false;
  qputenv(kDisableSandboxVariable, "1");
  std::fprintf(stderr, "%s\n", sandboxOffNotice().toLocal8Bit().constData());
  std::fflush(stderr);
  return true;
}

}  // namespace xev
