#include "server/tunnel.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTcpServer>
#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

#include "platform/filelock.h"

namespace xev {

namespace {

// ssh is running or has failed within this time; a start that takes longer
// is no start.
constexpr int kStartWaitMs = 5000;
// ssh ends at once on SIGTERM; one that does not is killed.
constexpr int kTerminateWaitMs = 2000;
constexpr int kGracefulEndMs = 250;
// What ssh says on its error output is a few lines; keep no more than this.
constexpr qsizetype kMaxErrorBytes = 16 * 1024;
// Older builds handed the password to the helper in ssh's environment under
// this name; it is kept out of ssh's environment should the program's own
// environment carry it.
const char* const kOldSecretVariable = "XEV_TUNNEL_SECRET";
// ssh asks the helper once for every prompt of one login: a key's
// passphrase, a keyboard-interactive and a password prompt. The helper
// takes one line per asking; a line no prompt took stays in the pipe, which
// only ssh and the helper can read, and goes with ssh.
constexpr int kSecretLines = 3;
// The helper's folder, made owner-only in the temporary folder; the name
// lets a later start find the folders of a program that was killed.
const char* const kHelperFolderPrefix = "xevpro-askpass-";
const char* const kHelperName = "askpass";
// A helper folder is locked a moment after it is made; one nobody holds
// that is older than this is a killed program's.
constexpr double kUnlockedHelperFreshSeconds = 60;
// A server that stops answering after the login is noticed after this many
// keep-alives left unanswered, this many seconds apart.
constexpr int kKeepAliveSeconds = 5;
constexpr int kKeepAliveCount = 3;
constexpr int kMsPerSecond = 1000;

// Something listens on the forward's local port: it cannot be bound.
bool listening(int port) {
  QTcpServer probe;
  if (probe.listen(QHostAddress::LocalHost, quint16(port))) return false;
  return probe.serverError() == QAbstractSocket::AddressInUseError;
}

// ssh reads an argument that begins with "-" as an option, and blanks or
// control characters have no place in a host or user name.
bool usableName(const QString& s) {
  if (s.isEmpty() || s.startsWith(QLatin1Char('-'))) return false;
  for (QChar c : s)
    if (c.isSpace() || c.category() == QChar::Other_Control) return false;
  return true;
}

// ssh expands "%" tokens in file settings; a literal one is doubled.
QString literalPath(const QString& path) {
  QString p = path;
  return p.replace(QLatin1Char('%'), QLatin1String("%%"));
}

// What keeps these settings from starting a tunnel, in the crew's words;
// empty when they can be used. Each setting is named by its key in the
// server settings file, so an operator knows what to mend.
QString settingsProblem(const TunnelSettings& s) {
  if (s.host.isEmpty()) return QStringLiteral("The server settings name no company server (no Host).");
  const std::pair<const char*, const QString*> names[] = {{"Host", &s.host}, {"User", &s.user}, {"RemoteHost", &s.remoteHost}};
  for (const auto& [key, value] : names)
    if (!usableName(*value))
      return QStringLiteral("The server settings' %1 \"%2\" cannot be used.").arg(QLatin1String(key), *value);
  if (s.program.isEmpty()) return QStringLiteral("The server settings name no SSH client (Program).");
  if (s.knownHosts.contains(QLatin1Char('"')))
    return QStringLiteral("The server settings' KnownHosts file name cannot hold a double quote.");
  return {};
}

// The askpass helper: ssh runs it with its own standard input, a pipe the
// program wrote the password into, and reads the line it prints. The
// password is in no environment, no argument and no file.
const char* const kAskpassScript =
    "#!/bin/sh\n"
    "# Hands the tunnel's password to ssh: one line of ssh's standard input,\n"
    "# a pipe from the program, printed for the prompt that asked.\n"
    "IFS= read -r secret\n"
    "printf '%s\\n' \"$secret\"\n";

}  // namespace

QStringList tunnelArguments(const TunnelSettings& s) {
  if (!usableName(s.host) || !usableName(s.user) || !usableName(s.remoteHost)) return {};
  QStringList args = {
      QStringLiteral("-N"),
      QStringLiteral("-L"),
      QStringLiteral("127.0.0.1:%1:%2:%3").arg(s.localPort).arg(s.remoteHost).arg(s.remotePort),
      QStringLiteral("-p"),
      QString::number(s.port),
      QStringLiteral("-o"),
      QStringLiteral("ExitOnForwardFailure=yes"),
      QStringLiteral("-o"),
      QStringLiteral("StrictHostKeyChecking=yes"),
      QStringLiteral("-o"),
      QStringLiteral("ConnectTimeout=%1").arg(s.connectTimeout),
      QStringLiteral("-o"),
      QStringLiteral("ServerAliveInterval=%1").arg(kKeepAliveSeconds),
      QStringLiteral("-o"),
      QStringLiteral("ServerAliveCountMax=%1").arg(kKeepAliveCount),
  };
  if (s.password.isEmpty()) {
    args << QStringLiteral("-o") << QStringLiteral("BatchMode=yes");
  } else {
    // One try: a wrong password is refused at once instead of asked again.
    args << QStringLiteral("-o") << QStringLiteral("BatchMode=no") << QStringLiteral("-o")
         << QStringLiteral("NumberOfPasswordPrompts=1");
  }
  if (!s.knownHosts.isEmpty())
    args << QStringLiteral("-o") << QStringLiteral("UserKnownHostsFile=\"%1\"").arg(literalPath(s.knownHosts));
  if (!s.keyFile.isEmpty())
    args << QStringLiteral("-i") << literalPath(s.keyFile) << QStringLiteral("-o")
         << QStringLiteral("IdentitiesOnly=yes");
  args << s.user + QLatin1Char('@') + s.host;
  return args;
}

Tunnel::~Tunnel() { close(); }

bool Tunnel::stuck() {
  // Probed only once its time is up: binding the port earlier could take it
  // from an ssh about to listen there.
  return started_.isValid() && started_.elapsed() >= upWithinMs_ && !listening(localPort_);
}

TunnelStart Tunnel::open(const TunnelSettings& s) {
  if (running() && !stuck()) return TunnelStart::AlreadyRunning;
  // A client that ended by itself says why the server was lost (stopped,
  // login refused); that comes first in what the crew is told, whatever
  // else keeps a new client from starting.
  const QString ended = hasEnded() ? failureReason() : QString();
  close();
  errors_.clear();
  failure_.clear();
  const QStringList args = tunnelArguments(s);
  if (const QString problem = settingsProblem(s); args.isEmpty() || !problem.isEmpty()) {
    const QString why = problem.isEmpty() ? QStringLiteral("The server settings cannot be used.") : problem;
    failure_ = ended.isEmpty() ? why : QStringLiteral("The tunnel to the company server ended: %1\n%2").arg(ended, why);
    return TunnelStart::Failed;
  }
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QString::fromLatin1(kOldSecretVariable));
  if (!s.password.isEmpty()) {
    if (!writeAskpassHelper()) {
      failure_ = QStringLiteral("The password helper for ssh could not be written.");
      return TunnelStart::Failed;
    }
    env.insert(QStringLiteral("SSH_ASKPASS"), helperDir_->filePath(QLatin1String(kHelperName)));
    env.insert(QStringLiteral("SSH_ASKPASS_REQUIRE"), QStringLiteral("force"));
  }
  process_ = std::make_unique<QProcess>();
  process_->setProcessEnvironment(env);
  // Without a password ssh's input is empty; with one it is the pipe the
  // helper reads the password from (ssh itself reads nothing there: it
  // runs no command).
  if (s.password.isEmpty()) process_->setStandardInputFile(QProcess::nullDevice());
  process_->setStandardOutputFile(QProcess::nullDevice());
  // ssh ends with the program even when the program is killed outright and
  // closes nothing: left running, it would keep the local port, and the next
  // start's tunnel could not listen there. (Asked in the child between fork
  // and exec, where only such system calls are safe.)
  const pid_t program = ::getpid();
  process_->setChildProcessModifier([program] {
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != program) ::_exit(1);  // the program ended before the line above
  });
  process_->start(s.program, args);
  started_.start();
  localPort_ = s.localPort;
  upWithinMs_ = s.connectTimeout * kMsPerSecond;
  if (!process_->waitForStarted(kStartWaitMs)) {
    failure_ = QStringLiteral("%1 could not be started: %2").arg(s.program, process_->errorString());
    process_.reset();
    dropHelper();
    return TunnelStart::Failed;
  }
  if (!s.password.isEmpty()) {
    // A few dozen bytes: the pipe takes them at once, whoever reads them.
    const QByteArray line = s.password.toUtf8() + '\n';
    for (int i = 0; i < kSecretLines; ++i) process_->write(line);
    // Written now, not when the window next runs its events: ssh may ask
    // before then.
    process_->waitForBytesWritten(kStartWaitMs);
    process_->closeWriteChannel();
  }
  return TunnelStart::Started;
}

void Tunnel::close() {
  if (process_ && process_->state() != QProcess::NotRunning) {
    // The window waits here: ssh gets a moment to end cleanly, then is
    // killed, so a busy ssh never holds the crew's input for seconds.
    process_->terminate();
    if (!process_->waitForFinished(kGracefulEndMs)) {
      process_->kill();
      process_->waitForFinished(kTerminateWaitMs);
    }
  }
  process_.reset();
  dropHelper();
  started_.invalidate();
}

bool Tunnel::running() {
  if (!process_) return false;
  // Notices an ended client even when no event has been processed since.
  process_->waitForFinished(0);
  return process_->state() != QProcess::NotRunning;
}

bool Tunnel::hasEnded() { return process_ && !running(); }

void Tunnel::collectErrors() {
  if (!process_) return;
  errors_ += process_->readAllStandardError();
  if (errors_.size() > kMaxErrorBytes) errors_ = errors_.right(kMaxErrorBytes);
}

QString Tunnel::failureReason() {
  if (!hasEnded()) return failure_;
  collectErrors();
  const QStringList lines = QString::fromLocal8Bit(errors_).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  for (auto line = lines.rbegin(); line != lines.rend(); ++line)
    if (!line->trimmed().isEmpty()) return line->trimmed();
  return QStringLiteral("ssh ended with exit code %1").arg(process_->exitCode());
}

bool Tunnel::writeAskpassHelper() {
  dropHelper();
  // Made for the owner only.
  helperDir_ = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QLatin1String(kHelperFolderPrefix) +
                                                                     QStringLiteral("XXXXXX")));
  if (!helperDir_->isValid()) return false;
  const QString path = helperDir_->filePath(QLatin1String(kHelperName));
  QFile helper(path);
  if (!helper.open(QIODevice::WriteOnly)) return false;
  const QByteArray script(kAskpassScript);
  if (helper.write(script) != script.size()) return false;
  helper.close();
  if (!helper.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)) return false;
  // Held open and locked while this program runs: a later start removes
  // only the folders of programs that have ended.
  helperLock_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  holdFileLock(helperLock_);
  return true;
}

void Tunnel::dropHelper() {
  if (helperLock_ >= 0) ::close(helperLock_);
  helperLock_ = -1;
  helperDir_.reset();
}

void removeStaleTunnelHelpers(const QString& folder) {
  const QString where = folder.isEmpty() ? QDir::tempPath() : folder;
  QDirIterator it(where, {QLatin1String(kHelperFolderPrefix) + QLatin1Char('*')}, QDir::Dirs | QDir::Hidden);
  while (it.hasNext()) {
    const QString dir = it.next();
    // Only a real folder of this user's, never a link someone planted.
    struct stat st {};
    if (::lstat(QFile::encodeName(dir).constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
      continue;
    const QString helper = QDir(dir).filePath(QLatin1String(kHelperName));
    // A folder without its helper was killed while it was being made.
    const FileLockState state = QFileInfo::exists(helper) ? fileLockState(helper) : FileLockState::Free;
    if (state == FileLockState::Free && secondsSinceModified(dir) >= kUnlockedHelperFreshSeconds)
      QDir(dir).removeRecursively();
  }
}

}  // namespace xev
