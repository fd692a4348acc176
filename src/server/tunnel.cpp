#include "server/tunnel.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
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
// passphrase, a keyboard-interactive and a password prompt. Each asking is
// answered with one line, written only when the helper asks for it, so no
// copy of the password waits unread in ssh's input; a login that asks more
// often than this gets an empty line.
constexpr int kSecretLines = 3;
// What the helper writes on ssh's error output when ssh asks it.
const char* const kPasswordAsked = "xevpro-askpass: password asked";
// The tunnel's folder, made owner-only in the temporary folder: the
// forward's socket, the password helper and the lock that tells a later
// start the folder is in use. The name lets a later start find the folders
// of a program that was killed. Older builds made folders of the helper
// alone, held by the helper itself.
const char* const kFolderPrefix = "xevpro-tunnel-";
const char* const kOldFolderPrefix = "xevpro-askpass-";
const char* const kLockName = "lock";
const char* const kHelperName = "askpass";
const char* const kSocketName = "db.sock";
// A socket's path holds at most this many bytes (the system's 108, less the
// ending NUL); a temporary folder too deep for it gives way to /tmp.
constexpr qsizetype kLongestSocketPath = 107;
// A tunnel folder is locked a moment after it is made; one nobody holds
// that is older than this is a killed program's.
constexpr double kUnlockedHelperFreshSeconds = 60;
// Another copy's start-up asks whether a tunnel folder is held by taking
// its lock for an instant: the lock of a new folder is taken again for this
// long, as a save's is, before the folder is given up.
constexpr std::chrono::milliseconds kFolderLockPatience{150};
// The temporary folder the tunnel falls back to.
const char* const kSystemTemporaryFolder = "/tmp";
// A server that stops answering after the login is noticed after this many
// keep-alives left unanswered, this many seconds apart.
constexpr int kKeepAliveSeconds = 5;
constexpr int kKeepAliveCount = 3;
constexpr int kMsPerSecond = 1000;
constexpr int kStandardSshPort = 22;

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

// A folder ssh can be handed in its forward: ssh splits the forward at ":"
// and expands "%" and "~" in a socket's path, so the folder's path holds
// none of them (nor blanks), and the socket's path fits.
bool socketFolderFits(const QString& folder) {
  for (QChar c : folder)
    if (!(c.isLetterOrNumber() && c.unicode() < 128) && !QStringLiteral("/._-").contains(c)) return false;
  const QString socket = folder + QLatin1Char('/') + QLatin1String(kFolderPrefix) + QStringLiteral("XXXXXX/") +
                         QLatin1String(kSocketName);
  return QFile::encodeName(socket).size() <= kLongestSocketPath;
}

std::function<void(const QString&)> g_onFolderLock;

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

// The askpass helper: ssh runs it for each prompt, with ssh's own standard
// input and error output. It asks the program for the password on the
// error output and reads the one line the program then writes into the
// input, a pipe only ssh and the helper read, and prints it for the prompt.
// The password is in no environment, no argument and no file.
const char* const kAskpassScript =
    "#!/bin/sh\n"
    "# Hands the tunnel's password to ssh: asks the program for it on ssh's\n"
    "# error output, reads the one line the program writes to ssh's input\n"
    "# and prints it for the prompt that asked.\n"
    "printf '%s\\n' '%1' >&2\n"
    "IFS= read -r secret\n"
    "printf '%s\\n' \"$secret\"\n";

}  // namespace

QStringList tunnelArguments(const TunnelSettings& s, const QString& socketPath) {
  if (!tunnelNamesUsable(s)) return {};
  QStringList args = {
      QStringLiteral("-N"),
      QStringLiteral("-L"),
      QStringLiteral("%1:%2:%3").arg(socketPath, s.remoteHost).arg(s.remotePort),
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

bool tunnelNamesUsable(const TunnelSettings& s) {
  return usableName(s.host) && usableName(s.user) && usableName(s.remoteHost);
}

TunnelSocket::TunnelSocket(const QString& folder)
    : fd_(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)) {}

TunnelSocket::~TunnelSocket() {
  if (fd_ >= 0) ::close(fd_);
}

QString TunnelSocket::path() const {
  return QStringLiteral("/proc/self/fd/%1/%2").arg(fd_).arg(QLatin1String(kSocketName));
}

Tunnel::~Tunnel() { close(); }

bool Tunnel::forwardUp() const {
  if (!folder_ || !socket_) return false;
  struct stat st {};
  const QByteArray socket = QFile::encodeName(folder_->filePath(QLatin1String(kSocketName)));
  return ::lstat(socket.constData(), &st) == 0 && S_ISSOCK(st.st_mode);
}

std::shared_ptr<TunnelSocket> Tunnel::socket() const { return process_ ? socket_ : nullptr; }

bool Tunnel::stuck() {
  return started_.isValid() && started_.elapsed() >= upWithinMs_ && !forwardUp();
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
  lastLine_.clear();
  auto fail = [&](const QString& why) {
    failure_ = ended.isEmpty() ? why : QStringLiteral("The tunnel to the company server ended: %1\n%2").arg(ended, why);
    dropFolder();
    return TunnelStart::Failed;
  };
  if (const QString problem = settingsProblem(s); !tunnelNamesUsable(s) || !problem.isEmpty())
    return fail(problem.isEmpty() ? QStringLiteral("The server settings cannot be used.") : problem);
  if (const QString why = makeFolder(); !why.isEmpty()) return fail(why + QStringLiteral(" No tunnel was opened."));
  const QStringList args = tunnelArguments(s, folder_->filePath(QLatin1String(kSocketName)));
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QString::fromLatin1(kOldSecretVariable));
  if (!s.password.isEmpty()) {
    if (!writeAskpassHelper()) return fail(QStringLiteral("The password helper for ssh could not be written."));
    env.insert(QStringLiteral("SSH_ASKPASS"), folder_->filePath(QLatin1String(kHelperName)));
    env.insert(QStringLiteral("SSH_ASKPASS_REQUIRE"), QStringLiteral("force"));
    secret_ = s.password.toUtf8() + '\n';
  }
  process_ = std::make_unique<QProcess>();
  process_->setProcessEnvironment(env);
  // Without a password ssh's input is empty; with one it is the pipe the
  // helper reads each answer from (ssh itself reads nothing there: it runs
  // no command).
  if (s.password.isEmpty()) process_->setStandardInputFile(QProcess::nullDevice());
  process_->setStandardOutputFile(QProcess::nullDevice());
  QObject::connect(process_.get(), &QProcess::readyReadStandardError, process_.get(), [this] { collectErrors(); });
  // ssh ends with the program even when the program is killed outright and
  // closes nothing: left running, it would hold its login to the server.
  // (Asked in the child between fork and exec, where only such system
  // calls are safe.)
  const pid_t program = ::getpid();
  process_->setChildProcessModifier([program] {
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != program) ::_exit(1);  // the program ended before the line above
  });
  serverName_ = s.port == kStandardSshPort ? s.host : QStringLiteral("%1 (port %2)").arg(s.host).arg(s.port);
  process_->start(s.program, args);
  started_.start();
  upWithinMs_ = s.connectTimeout * kMsPerSecond;
  if (!process_->waitForStarted(kStartWaitMs)) {
    const QString why = QStringLiteral("%1 could not be started: %2").arg(s.program, process_->errorString());
    process_.reset();
    started_.invalidate();
    forgetSecret();
    return fail(why);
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
  if (process_) process_->disconnect();
  process_.reset();
  dropFolder();
  forgetSecret();
  secretsGiven_ = 0;
  errorLine_.clear();
  started_.invalidate();
}

bool Tunnel::running() {
  if (!process_) return false;
  // Notices an ended client even when no event has been processed since.
  process_->waitForFinished(0);
  return process_->state() != QProcess::NotRunning;
}

bool Tunnel::hasEnded() { return process_ && !running(); }

void Tunnel::forgetSecret() {
  // Overwritten first: the bytes freed hold no copy of the password.
  secret_.fill('\0');
  secret_.clear();
}

void Tunnel::answerPasswordPrompt() {
  if (!process_) return;
  if (secretsGiven_ < kSecretLines && !secret_.isEmpty()) {
    process_->write(secret_);
    // Written now: the helper, and ssh with it, waits for it.
    process_->waitForBytesWritten(kStartWaitMs);
    ++secretsGiven_;
  }
  // Nothing more will be given: a helper that asks again reads the end of
  // the input and answers with an empty line.
  if (secretsGiven_ >= kSecretLines || secret_.isEmpty()) {
    forgetSecret();
    process_->closeWriteChannel();
  }
}

void Tunnel::collectErrors() {
  if (!process_) return;
  errorLine_ += process_->readAllStandardError();
  for (qsizetype end = errorLine_.indexOf('\n'); end >= 0; end = errorLine_.indexOf('\n')) {
    const QByteArray line = errorLine_.left(end);
    errorLine_.remove(0, end + 1);
    if (line.trimmed() == kPasswordAsked) {
      answerPasswordPrompt();
    } else {
      errors_ += line + '\n';
      if (!line.trimmed().isEmpty()) {
        ++linesWritten_;
        lastLine_ = QString::fromLocal8Bit(line.trimmed());
      }
    }
  }
  // A line that never ends is kept as it came, within the same bound.
  if (errorLine_.size() > kMaxErrorBytes) {
    errors_ += errorLine_;
    errorLine_.clear();
  }
  if (errors_.size() > kMaxErrorBytes) errors_ = errors_.right(kMaxErrorBytes);
}

int Tunnel::linesWritten() {
  collectErrors();  // what ssh wrote since the window last looked
  return linesWritten_;
}

QString Tunnel::failureReason() {
  if (!hasEnded()) return failure_;
  collectErrors();
  const QStringList lines =
      QString::fromLocal8Bit(errors_ + errorLine_).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  for (auto line = lines.rbegin(); line != lines.rend(); ++line)
    if (!line->trimmed().isEmpty()) return line->trimmed();
  return QStringLiteral("ssh ended with exit code %1").arg(process_->exitCode());
}

QString tunnelFolderBase() {
  // The temporary folder as the environment names it, when it is one: an
  // empty or relative answer (TMPDIR naming a folder that does not exist)
  // would put the socket and the password helper in the current folder,
  // which others may be able to write.
  const QString temp = QDir::tempPath();
  const QFileInfo info(temp);
  if (!temp.isEmpty() && QDir::isAbsolutePath(temp) && info.isDir() && socketFolderFits(temp)) return temp;
  return QString::fromLatin1(kSystemTemporaryFolder);
}

void setOnTunnelFolderLockForTests(std::function<void(const QString&)> hook) { g_onFolderLock = std::move(hook); }

QString Tunnel::makeFolder() {
  dropFolder();
  // Made for the owner only.
  const QString base = tunnelFolderBase();
  const QString notMade = QStringLiteral("The tunnel's folder could not be made in the temporary folder %1.").arg(base);
  folder_ = std::make_unique<QTemporaryDir>(QDir(base).filePath(QLatin1String(kFolderPrefix) + QStringLiteral("XXXXXX")));
  if (!folder_->isValid()) return notMade;
  // Held open and locked while this program uses the folder: a later start
  // removes only the folders of programs that have ended.
  const QString lockPath = folder_->filePath(QLatin1String(kLockName));
  folderLock_ = ::open(QFile::encodeName(lockPath).constData(), O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (folderLock_ < 0) return notMade;
  if (g_onFolderLock) g_onFolderLock(lockPath);
  // A folder this program cannot hold would be taken for a killed program's
  // by the next start-up and removed under the running tunnel: it is not
  // used. (A file system that keeps no locks leaves it to its age.)
  if (takeFileLockBy(folderLock_, std::chrono::steady_clock::now() + kFolderLockPatience) ==
      FileLockTake::HeldElsewhere)
    return QStringLiteral("The tunnel's folder %1 could not be held for this program: another program holds its lock.")
        .arg(folder_->path());
  socket_ = std::make_shared<TunnelSocket>(folder_->path());
  return socket_->valid() ? QString() : notMade;
}

bool Tunnel::writeAskpassHelper() {
  const QString path = folder_->filePath(QLatin1String(kHelperName));
  QFile helper(path);
  if (!helper.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
  const QByteArray script = QString::fromLatin1(kAskpassScript).arg(QLatin1String(kPasswordAsked)).toUtf8();
  if (helper.write(script) != script.size()) return false;
  helper.close();
  return helper.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void Tunnel::dropFolder() {
  // A work still holding the socket keeps a folder that is gone: nothing
  // can be made in it any more.
  socket_.reset();
  folder_.reset();
  if (folderLock_ >= 0) ::close(folderLock_);
  folderLock_ = -1;
}

void removeStaleTunnelHelpers(const QString& folder) {
  const QString where = folder.isEmpty() ? tunnelFolderBase() : folder;
  // Each kind of folder by the file its program holds locked.
  const std::pair<const char*, const char*> kinds[] = {{kFolderPrefix, kLockName}, {kOldFolderPrefix, kHelperName}};
  for (const auto& [prefix, heldFile] : kinds) {
    QDirIterator it(where, {QLatin1String(prefix) + QLatin1Char('*')}, QDir::Dirs | QDir::Hidden);
    while (it.hasNext()) {
      const QString dir = it.next();
      // Only a real folder of this user's, never a link someone planted.
      struct stat st {};
      if (::lstat(QFile::encodeName(dir).constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        continue;
      const QString held = QDir(dir).filePath(QLatin1String(heldFile));
      // A folder without its held file was killed while it was being made.
      const FileLockState state = QFileInfo::exists(held) ? fileLockState(held) : FileLockState::Free;
      if (state == FileLockState::Free && secondsSinceModified(dir) >= kUnlockedHelperFreshSeconds)
        QDir(dir).removeRecursively();
    }
  }
}

}  // namespace xev
