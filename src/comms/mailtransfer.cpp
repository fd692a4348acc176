#include "comms/mailtransfer.h"

#include <curl/curl.h>

#include <QDeadlineTimer>
#include <QSslSocket>
#include <algorithm>
#include <memory>

#include "platform/wait.h"

namespace xev {

namespace {

// How often the wait lets libcurl go on with the transfer.
constexpr int kAdvanceEveryMs = 20;
// A TLS server answers a handshake within this long (a fraction of a
// second even far away); the question is never given more than half the
// transfer's own time limit.
constexpr int kTlsQuestionMs = 2000;

void initialiseCurlOnce() {
  static const bool initialised = [] {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return true;
  }();
  (void)initialised;
}

struct SListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using SList = std::unique_ptr<curl_slist, SListDeleter>;

SList slistOf(const QList<QByteArray>& lines) {
  curl_slist* list = nullptr;
  for (const QByteArray& line : lines) list = curl_slist_append(list, line.constData());
  return SList(list);
}

QList<QByteArray> utf8Lines(const QStringList& texts) {
  QList<QByteArray> out;
  for (const QString& t : texts) out << t.toUtf8();
  return out;
}

struct EasyDeleter {
  void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct MultiDeleter {
  void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};
struct MimeDeleter {
  void operator()(curl_mime* mime) const { curl_mime_free(mime); }
};

// Counts what the server sent (its greeting and answers), so that a server
// that took the connection and said nothing can be told apart from one that
// stopped half-way.
int countServerBytes(CURL*, curl_infotype type, char*, size_t size, void* received) {
  if (type == CURLINFO_HEADER_IN || type == CURLINFO_DATA_IN || type == CURLINFO_SSL_DATA_IN)
    *static_cast<size_t*>(received) += size;
  return 0;
}

// Everything libcurl reads during the transfer lives here until it ends.
// Members end in the reverse order: the easy handle first, while the texts,
// lists and MIME part it points to still exist.
struct TransferHandles {
  char error[CURL_ERROR_SIZE] = {};
  size_t received = 0;  // bytes the server sent
  QByteArray url, user, password, mailFrom, caFile;
  SList recipients, headers, connectTo;
  std::unique_ptr<curl_mime, MimeDeleter> mime;
  std::unique_ptr<CURLM, MultiDeleter> multi{curl_multi_init()};
  std::unique_ptr<CURL, EasyDeleter> easy{curl_easy_init()};
};

void configure(TransferHandles& h, const SmtpTransfer& t, const MailService& s) {
  CURL* e = h.easy.get();
  h.url = smtpUrl(t.host, t.port).toUtf8();
  h.user = t.user.toUtf8();
  h.password = t.password.toUtf8();
  h.mailFrom = t.mailFrom.toUtf8();
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, h.error);
  curl_easy_setopt(e, CURLOPT_URL, h.url.constData());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  // The conversation goes to the counter above only, never to an output.
  curl_easy_setopt(e, CURLOPT_DEBUGFUNCTION, countServerBytes);
  curl_easy_setopt(e, CURLOPT_DEBUGDATA, &h.received);
  curl_easy_setopt(e, CURLOPT_VERBOSE, 1L);
  // TLS for all of the conversation or no conversation: on a plain port the
  // server must offer STARTTLS before the login is sent.
  curl_easy_setopt(e, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!s.caFile.isEmpty()) {
    h.caFile = s.caFile.toUtf8();
    curl_easy_setopt(e, CURLOPT_CAINFO, h.caFile.constData());
  }
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, long(s.connectTimeoutMs));
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, long(s.totalTimeoutMs));
  if (!s.connectTo.isEmpty()) {
    h.connectTo = slistOf(utf8Lines(s.connectTo));
    curl_easy_setopt(e, CURLOPT_CONNECT_TO, h.connectTo.get());
  }
  // Taken as given: no part of the user name is read as login options.
  curl_easy_setopt(e, CURLOPT_USERNAME, h.user.constData());
  curl_easy_setopt(e, CURLOPT_PASSWORD, h.password.constData());
  curl_easy_setopt(e, CURLOPT_MAIL_FROM, h.mailFrom.constData());
  h.recipients = slistOf(utf8Lines(t.recipients));
  curl_easy_setopt(e, CURLOPT_MAIL_RCPT, h.recipients.get());

  h.mime.reset(curl_mime_init(e));
  curl_mimepart* part = curl_mime_addpart(h.mime.get());
  curl_mime_data(part, t.body.constData(), size_t(t.body.size()));
  curl_mime_type(part, t.contentType.constData());
  curl_mime_encoder(part, "quoted-printable");
  h.headers = slistOf(t.headers);
  curl_easy_setopt(e, CURLOPT_HTTPHEADER, h.headers.get());
  curl_easy_setopt(e, CURLOPT_MIMEPOST, h.mime.get());
}

// Lets libcurl do what it can without blocking; true once the transfer has
// ended, with its result.
bool advance(TransferHandles& h, CURLcode& result) {
  int running = 0;
  curl_multi_perform(h.multi.get(), &running);
  if (running) return false;
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(h.multi.get(), &left))
    if (msg->msg == CURLMSG_DONE) result = msg->data.result;
  return true;
}

QString describe(CURLcode result, const char* detail) {
  return mailFailureSentence(int(result), QString::fromUtf8(curl_easy_strerror(result)), QString::fromUtf8(detail));
}

// What failed, for the failures a crew meets; the component's own words
// for the code otherwise.
QString failureLead(int code, const QString& strerror) {
  switch (CURLcode(code)) {
    case CURLE_COULDNT_RESOLVE_HOST: return QStringLiteral("The mail server's name could not be found");
    case CURLE_COULDNT_CONNECT: return QStringLiteral("The mail server could not be reached");
    case CURLE_OPERATION_TIMEDOUT: return QStringLiteral("The mail server did not answer in time");
    case CURLE_SSL_CONNECT_ERROR: return QStringLiteral("The secure connection to the mail server failed");
    case CURLE_PEER_FAILED_VERIFICATION: return QStringLiteral("The mail server's certificate cannot be trusted");
    case CURLE_SSL_CACERT_BADFILE:
      return QStringLiteral("The file of certificate authorities in the mail settings could not be read");
    case CURLE_LOGIN_DENIED: return QStringLiteral("The mail server refused the account's login");
    case CURLE_USE_SSL_FAILED: return QStringLiteral("The mail server offers no secure connection (STARTTLS)");
    case CURLE_GOT_NOTHING: return QStringLiteral("The mail server closed the connection without an answer");
    default: break;
  }
  QString lead = strerror.trimmed();
  while (lead.endsWith(QLatin1Char('.'))) lead.chop(1);
  return lead.isEmpty() ? QStringLiteral("The mail could not be sent") : lead;
}

// Waits in an event loop of the transfer's own: the window goes on, and no
// other wait running meanwhile can refuse this one.
bool waitInOwnLoop(const std::function<bool()>& ended) { return waitInEventLoop(ended, kAdvanceEveryMs); }

// Whether `ip`:`port` answers a TLS handshake within `limitMs`. Nothing but
// the handshake is sent (no name, no password), so the server's
// certificate need not be judged: only whether it speaks TLS at once.
bool answersTls(const QString& ip, int port, int limitMs, const TransferWait& wait) {
  if (!QSslSocket::supportsSsl()) return false;
  QSslSocket socket;
  socket.setPeerVerifyMode(QSslSocket::VerifyNone);
  bool finished = false, tls = false;
  QObject::connect(&socket, &QSslSocket::encrypted, [&] { finished = tls = true; });
  QObject::connect(&socket, &QAbstractSocket::errorOccurred, [&] { finished = true; });
  socket.connectToHostEncrypted(ip, quint16(port));
  const QDeadlineTimer deadline(limitMs);
  wait([&] { return finished || deadline.hasExpired(); });
  socket.abort();
  return tls;
}

// The address libcurl really connected to (after any connect-to setting),
// and whether the connection was made at all.
struct ConnectedTo {
  QString ip;
  int port = 0;
};
std::optional<ConnectedTo> connectedTo(CURL* easy) {
  curl_off_t connectUs = 0;
  char* ip = nullptr;
  long port = 0;
  if (curl_easy_getinfo(easy, CURLINFO_CONNECT_TIME_T, &connectUs) != CURLE_OK || connectUs <= 0) return std::nullopt;
  if (curl_easy_getinfo(easy, CURLINFO_PRIMARY_IP, &ip) != CURLE_OK || !ip || !*ip) return std::nullopt;
  curl_easy_getinfo(easy, CURLINFO_PRIMARY_PORT, &port);
  return ConnectedTo{QString::fromLatin1(ip), int(port)};
}

bool g_transferRunning = false;

class RunningFlag {
 public:
  RunningFlag() { g_transferRunning = true; }
  ~RunningFlag() { g_transferRunning = false; }
  RunningFlag(const RunningFlag&) = delete;
  RunningFlag& operator=(const RunningFlag&) = delete;
};

}  // namespace

QString mailFailureSentence(int code, const QString& strerror, const QString& detail) {
  QString lead = failureLead(code, strerror);
  lead[0] = lead[0].toUpper();
  // The component's words may run over lines or end with their own stop.
  QString words = detail.simplified();
  while (words.endsWith(QLatin1Char('.'))) words.chop(1);
  if (words.isEmpty() || words.compare(lead, Qt::CaseInsensitive) == 0) return lead + QLatin1Char('.');
  return lead + QStringLiteral(" (") + words + QStringLiteral(").");
}

QString smtpUrl(const QString& host, int port) {
  const QString scheme = port == kImplicitTlsPort ? QStringLiteral("smtps") : QStringLiteral("smtp");
  // An IPv6 address is written in brackets, as every address with a port is.
  const QString h = host.contains(QLatin1Char(':')) && !host.startsWith(QLatin1Char('['))
                        ? QLatin1Char('[') + host + QLatin1Char(']')
                        : host;
  return scheme + QStringLiteral("://") + h + QLatin1Char(':') + QString::number(port);
}

QString silentStarttlsText(const QString& description, const QString& host, int port, bool answersTls) {
  const QString tried = QStringLiteral("Port %1 of %2 was tried with STARTTLS (a plain start, then TLS), as every "
                                       "port but %3 is, and the server took the connection but sent nothing, not "
                                       "even its greeting.")
                            .arg(port)
                            .arg(host)
                            .arg(kImplicitTlsPort);
  const QString cause =
      answersTls
          ? QStringLiteral("It answers TLS at once instead, so the port most likely expects implicit TLS. Mail "
                           "goes over implicit TLS on port %1 only: set the port to %1 when the server takes "
                           "implicit TLS there, or to its STARTTLS port (often 587).")
                .arg(kImplicitTlsPort)
          : QStringLiteral("It does not answer TLS either: the mail server is most likely stopped or overloaded, "
                           "or the port belongs to another service.");
  return description + QLatin1Char('\n') + tried + QLatin1Char(' ') + cause;
}

std::optional<QString> runSmtpTransfer(const SmtpTransfer& transfer, const MailService& service,
                                       const TransferWait& wait) {
  if (g_transferRunning) return QStringLiteral("Another mail is still being sent. Try again when it has gone.");
  RunningFlag running;
  initialiseCurlOnce();
  const TransferWait waitHere = wait ? wait : TransferWait(waitInOwnLoop);
  TransferHandles h;
  if (!h.easy || !h.multi) return QStringLiteral("The mail component could not be started.");
  configure(h, transfer, service);
  curl_multi_add_handle(h.multi.get(), h.easy.get());

  // libcurl's own time limits end the transfer; the wait only lets it run.
  CURLcode result = CURLE_OK;
  const bool ended = waitHere([&] { return advance(h, result); });
  curl_multi_remove_handle(h.multi.get(), h.easy.get());
  if (!ended) return QStringLiteral("The program is closing: the mail was not sent.");
  if (result == CURLE_OK) return std::nullopt;
  const QString description = describe(result, h.error);
  // Silence on a STARTTLS port is most often an implicit-TLS port: asked
  // once, briefly, so the crew is told what to change.
  if (transfer.port != kImplicitTlsPort && result == CURLE_OPERATION_TIMEDOUT && h.received == 0) {
    if (const std::optional<ConnectedTo> peer = connectedTo(h.easy.get())) {
      const int limitMs = std::min(kTlsQuestionMs, service.totalTimeoutMs / 2);
      return silentStarttlsText(description, transfer.host, transfer.port,
                                answersTls(peer->ip, peer->port, limitMs, waitHere));
    }
  }
  return description;
}

}  // namespace xev
