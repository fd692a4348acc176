#include "comms/mailtransfer.h"

#include <curl/curl.h>

#include <memory>

#include "platform/wait.h"

namespace xev {

namespace {

// Time granted beyond libcurl's own total limit before the event-loop wait
// hands over to a plain wait on the transfer (libcurl's limit ends it).
constexpr int kWaitGraceMs = 2000;
constexpr long kPlainWaitSliceMs = 100;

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

// Everything libcurl reads during the transfer lives here until it ends.
// Members end in the reverse order: the easy handle first, while the texts,
// lists and MIME part it points to still exist.
struct TransferHandles {
  char error[CURL_ERROR_SIZE] = {};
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
  const QString d = QString::fromUtf8(detail).trimmed();
  return d.isEmpty() ? QString::fromUtf8(curl_easy_strerror(result)) : d;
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

QString smtpUrl(const QString& host, int port) {
  const QString scheme = port == kImplicitTlsPort ? QStringLiteral("smtps") : QStringLiteral("smtp");
  // An IPv6 address is written in brackets, as every address with a port is.
  const QString h = host.contains(QLatin1Char(':')) && !host.startsWith(QLatin1Char('['))
                        ? QLatin1Char('[') + host + QLatin1Char(']')
                        : host;
  return scheme + QStringLiteral("://") + h + QLatin1Char(':') + QString::number(port);
}

std::optional<QString> runSmtpTransfer(const SmtpTransfer& transfer, const MailService& service) {
  if (g_transferRunning) return QStringLiteral("Another mail is still being sent. Try again when it has gone.");
  RunningFlag running;
  initialiseCurlOnce();
  TransferHandles h;
  if (!h.easy || !h.multi) return QStringLiteral("The mail component could not be started.");
  configure(h, transfer, service);
  curl_multi_add_handle(h.multi.get(), h.easy.get());

  CURLcode result = CURLE_OK;
  bool ended = waitFor(service.totalTimeoutMs + kWaitGraceMs, [&] { return advance(h, result); });
  // Another wait was running (which refuses this one) or the clock ran out
  // first: the transfer still ends within libcurl's own time limit.
  while (!ended) {
    curl_multi_poll(h.multi.get(), nullptr, 0, int(kPlainWaitSliceMs), nullptr);
    ended = advance(h, result);
  }
  curl_multi_remove_handle(h.multi.get(), h.easy.get());
  if (result == CURLE_OK) return std::nullopt;
  return describe(result, h.error);
}

}  // namespace xev
