// The item reader of a file channel. The whole file is held in memory (data
// files are a few kilobytes), so positions are plain byte offsets into it and
// a step back or a seek to a recorded position costs nothing. A file far
// larger than any data file is refused before it is read, so that a damaged
// or misplaced file cannot stall the window.
#include "datafiles/channel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/valbytes.h"
#include "platform/vberror.h"

namespace xev {

namespace {

// The runtime's "path/file access error": the name is a folder, or the file
// cannot be opened for another reason than rights.
constexpr int kErrPathFileAccess = 75;

constexpr char kQuote = '"';
constexpr char kComma = ',';
constexpr char kCR = '\r';
constexpr char kLF = '\n';

// A zero-width no-break space (U+FEFF) in UTF-8. At the very start of a file
// it is a byte order mark; inside an item it is text like any other.
constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";
constexpr qsizetype kUtf8BomLength = 3;

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == kCR || c == kLF; }

// Files written by editors on other systems may carry a UTF-8 byte order
// mark; it is not part of the first item.
qsizetype byteOrderMarkLength(const QByteArray& data) {
  return data.startsWith(kUtf8Bom) ? kUtf8BomLength : 0;
}

bool isAscii(QByteArrayView bytes) {
  for (char c : bytes)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

bool isValidUtf8(QByteArrayView data) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString ignored = decoder.decode(data);
  return !decoder.hasError();
}

// The length of a UTF-8 character begun by a lead byte; 0 for a byte that
// begins none (ASCII and continuation bytes are not counted here).
int utf8SequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  if (lead >= 0xE0) return lead <= 0xEF ? 3 : 0;
  if (lead >= 0xC2) return 2;
  return 0;
}

// The start of a UTF-8 character the file's last bytes begin and do not
// finish (a file cut inside "\xC3\xAB"); -1 when they end no such character.
qsizetype cutCharacterStart(QByteArrayView data) {
  const qsizetype size = data.size();
  for (qsizetype back = 1; back <= 3 && back <= size; ++back) {
    const auto b = static_cast<unsigned char>(data[size - back]);
    if ((b & 0xC0) == 0x80) continue;  // a continuation byte: its lead lies further back
    const int length = utf8SequenceLength(b);
    return length > back ? size - back : -1;
  }
  return -1;
}

// Where an unquoted item that begins at `p` ends: at the next comma or line end.
std::int64_t unquotedEnd(const QByteArray& data, std::int64_t p) {
  const char* bytes = data.constData();
  const std::int64_t size = data.size();
  while (p < size && bytes[p] != kComma && !isLineEnd(bytes[p])) ++p;
  return p;
}

// The end of the item [from, to) without its trailing blanks.
std::int64_t trimmedEnd(const QByteArray& data, std::int64_t from, std::int64_t to) {
  while (to > from && isBlank(data.constData()[to - 1])) --to;
  return to;
}

// Names and paths of the data files are written with "\" separators.
QString withForwardSeparators(QString path) { return path.replace(QLatin1Char('\\'), QLatin1Char('/')); }

// The bytes of a regular file within the size cap, read through a single
// descriptor: opened without waiting (a pipe opened for reading would wait
// for a writer), looked at through the descriptor, read whole. Charts are
// read dozens at a time, and a file looked up by name before it is opened
// costs as many trips to the system as the reading itself. False, with
// `data` untouched, for anything else: the caller then names what is wrong.
bool readRegularFile(const QString& name, QByteArray& data) {
  const int fd = ::open(QFile::encodeName(name).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return false;
  bool whole = false;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kMaxDataFileBytes) {
    // One byte more than its size: a file that grew since is left to the
    // reading that applies the cap.
    const qint64 room = qint64(st.st_size) + 1;
    QByteArray bytes(room, Qt::Uninitialized);
    qint64 got = 0;
    for (;;) {
      const ssize_t n = ::read(fd, bytes.data() + got, std::size_t(room - got));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        whole = n == 0;
        break;
      }
      got += n;
      if (got == st.st_size) {
        whole = true;  // a regular file read to the size it had when looked at
        break;
      }
      if (got == room) break;
    }
    if (whole) {
      bytes.truncate(got);
      data = std::move(bytes);
    }
  }
  ::close(fd);
  return whole;
}

std::function<bool(const QString&)>& openRefusal() {
  static std::function<bool(const QString&)> refuse;
  return refuse;
}

}  // namespace

void setOpenRefusalForTests(std::function<bool(const QString&)> refuse) { openRefusal() = std::move(refuse); }

bool Channel::openFailedOnExistingFile() const {
  return openError_ == kErrPermission || openError_ == kErrPathFileAccess;
}

void Channel::open(const QString& path) {
  openError_ = 0;
  openErrorReason_.clear();
  try {
    openFile(path);
  } catch (const VbError& e) {
    openError_ = e.code();
    openErrorReason_ = e.description();
    throw;
  }
}

void Channel::openFile(const QString& path) {
  close();
  const QString name = withForwardSeparators(path);
  if (name.isEmpty()) throw VbError(kErrBadFileNumber, QStringLiteral("Bad file name or number"));
  if (openRefusal() && openRefusal()(name)) throw VbError(kErrPermission, QStringLiteral("Permission denied"));
  if (readRegularFile(name, data_)) {
    opened(name);
    return;
  }
  const QFileInfo info(name);
  if (!info.absoluteDir().exists()) throw VbError(kErrPathNotFound, QStringLiteral("Path not found"));
  if (!info.exists()) throw VbError(kErrFileNotFound, QStringLiteral("File not found"));
  // Folders, pipes and devices are no data files (a pipe would block the
  // window until something writes to it). A folder is named as the system
  // names it, for the message that says why the file cannot be read.
  if (info.isDir()) throw VbError(kErrPathFileAccess, QStringLiteral("Is a directory"));
  if (!info.isFile()) throw VbError(kErrPathFileAccess, QStringLiteral("Path/File access error"));
  if (info.size() > kMaxDataFileBytes) throw VbError(kErrPathFileAccess, QStringLiteral("File too large"));
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) {
    const bool denied = file.error() == QFileDevice::OpenError && !info.isReadable();
    throw VbError(denied ? kErrPermission : kErrPathFileAccess,
                  denied ? QStringLiteral("Permission denied") : QStringLiteral("Path/File access error"));
  }
  // Read no more than the cap allows, in case the file grew since it was looked at.
  data_ = file.read(kMaxDataFileBytes + 1);
  if (file.error() != QFileDevice::NoError || data_.size() > kMaxDataFileBytes) {
    const bool tooLarge = data_.size() > kMaxDataFileBytes;
    data_.clear();
    throw VbError(kErrPathFileAccess, tooLarge ? QStringLiteral("File too large") : QStringLiteral("Path/File access error"));
  }
  opened(name);
}

void Channel::opened(const QString& name) {
  utf8Known_ = false;
  opener_ = openerAlone_ = false;
  start_ = byteOrderMarkLength(data_);
  pos_ = 0;
  path_ = name;
  open_ = true;
}

void Channel::close() {
  data_.clear();
  data_.squeeze();
  pos_ = 0;
  start_ = 0;
  open_ = false;
  opener_ = openerAlone_ = false;
  path_.clear();
}

void Channel::markOpenerItem() {
  opener_ = true;
  openerStart_ = lastItemStart_;
  openerEnd_ = pos_;
  openerAlone_ = !(pos_ > 0 && byteAt(pos_ - 1) == kComma);
}

std::int64_t Channel::firstRecordStart() const {
  if (!opener_) return pos_;
  return openerAlone_ ? openerStart_ : openerEnd_ - 1;
}

void Channel::requireOpen() const {
  if (!open_) throw VbError(kErrBadFileNumber, QStringLiteral("Bad file name or number"));
}

bool Channel::utf8() const {
  if (!utf8Known_) {
    utf8_ = isValidUtf8(data_);
    // A UTF-8 file cut inside its last character is still UTF-8: read as
    // Latin-1 every character before the cut would change ("Zo\u00eb" into
    // "Zo\u00c3\u00ab"). The cut itself is damage its readers see.
    cutInsideCharacter_ = false;
    if (!utf8_) {
      const qsizetype cut = cutCharacterStart(data_);
      if (cut >= 0 && isValidUtf8(QByteArrayView(data_).first(cut))) utf8_ = cutInsideCharacter_ = true;
    }
    utf8Known_ = true;
  }
  return utf8_;
}

bool Channel::endsInsideCharacter() const {
  (void)utf8();
  return cutInsideCharacter_;
}

QString Channel::decode(std::int64_t from, std::int64_t to) const {
  QByteArrayView bytes(data_.constData() + from, to - from);
  // ASCII reads the same in UTF-8 and in Latin-1: most items never need the
  // file's encoding, and the file is not read a second time to learn it.
  if (isAscii(bytes) || !utf8()) return QString::fromLatin1(bytes);
  if (!bytes.startsWith(kUtf8Bom)) return QString::fromUtf8(bytes);
  // The UTF-8 decoder would take a U+FEFF that begins an item for a byte
  // order mark and drop it; it belongs to the text.
  QString text;
  while (bytes.startsWith(kUtf8Bom)) {
    text += QChar(0xFEFF);
    bytes = bytes.sliced(kUtf8BomLength);
  }
  return text + QString::fromUtf8(bytes);
}

std::int64_t Channel::blanksEnd(std::int64_t p) const {
  const std::int64_t size = data_.size();
  while (p < size && isBlank(byteAt(p))) ++p;
  return p;
}

std::int64_t Channel::separatorEnd(std::int64_t p) const {
  const std::int64_t size = data_.size();
  if (p >= size) return p;
  const char c = byteAt(p);
  if (c == kComma || c == kLF) return p + 1;
  if (c == kCR) return p + 1 < size && byteAt(p + 1) == kLF ? p + 2 : p + 1;
  return p;
}

void Channel::consumeSeparator() { pos_ = separatorEnd(pos_); }

// Where the item read from `p` begins. Shared by readItem and atEnd, so that
// atEnd is true exactly when readItem would fail past the end.
Channel::ItemStart Channel::locateItem(std::int64_t p) const {
  const std::int64_t size = data_.size();
  for (;;) {
    const std::int64_t itemStart = p;
    p = blanksEnd(std::max(p, start_));
    if (p >= size) return {size, ItemStart::End};
    const char c = byteAt(p);
    if (c == kComma) return {p + 1, ItemStart::Empty};  // two separators in a row
    if (!isLineEnd(c)) return {p, ItemStart::Text};
    // A line end right after a comma closes an empty last field; a line end
    // at the start of a line is a blank line, which holds no item.
    const bool afterComma = itemStart > start_ && byteAt(itemStart - 1) == kComma;
    p = separatorEnd(p);
    if (afterComma) return {p, ItemStart::Empty};
  }
}

Channel::ItemBytes Channel::nextItem() {
  requireOpen();
  const ItemStart item = locateItem(pos_);
  pos_ = item.pos;
  lastItemStart_ = item.pos;
  lastQuoted_ = false;
  lastUnclosed_ = false;
  switch (item.kind) {
    case ItemStart::End:
      throw VbError(kErrPastEnd, QStringLiteral("Input past end of file"));
    case ItemStart::Empty:
      return {pos_, pos_, true};
    case ItemStart::Text:
      break;
  }
  lastQuoted_ = byteAt(pos_) == kQuote;
  return lastQuoted_ ? nextQuoted() : nextUnquoted();
}

Channel::ItemBytes Channel::nextQuoted() {
  const std::int64_t size = data_.size();
  const std::int64_t from = ++pos_;
  // A record is one line, so a quote left open by a damaged line ends with
  // that line instead of swallowing the records after it.
  while (pos_ < size && byteAt(pos_) != kQuote && !isLineEnd(byteAt(pos_))) ++pos_;
  const std::int64_t to = pos_;
  if (pos_ < size && byteAt(pos_) == kQuote)
    ++pos_;
  else
    lastUnclosed_ = true;
  // Whatever follows the closing quote up to the separator is not part of
  // the item.
  while (pos_ < size && byteAt(pos_) != kComma && !isLineEnd(byteAt(pos_))) ++pos_;
  consumeSeparator();
  return {from, to, false};
}

Channel::ItemBytes Channel::nextUnquoted() {
  const std::int64_t from = pos_;
  pos_ = unquotedEnd(data_, pos_);
  const std::int64_t to = trimmedEnd(data_, from, pos_);
  consumeSeparator();
  return {from, to, false};
}

QString Channel::readItem() {
  const ItemBytes item = nextItem();
  return item.empty ? QString() : decode(item.from, item.to);
}

void Channel::skipItem() { nextItem(); }

double Channel::readNumber() {
  const ItemBytes item = nextItem();
  if (item.empty) return Val(QString());
  if (lastQuoted_) return Val(decode(item.from, item.to));
  // The numbers of a chart file are thousands of unquoted items: read
  // without a string made of each.
  return ValBytes(data_.constData() + item.from, item.to - item.from);
}

bool Channel::atEnd() const { return !open_ || locateItem(pos_).kind == ItemStart::End; }

void Channel::seek(std::int64_t pos) {
  requireOpen();
  pos_ = std::clamp<std::int64_t>(pos, 0, data_.size());
}

QString Channel::readLine() {
  requireOpen();
  if (pos_ < start_) pos_ = start_;
  const std::int64_t size = data_.size();
  if (pos_ >= size) throw VbError(kErrPastEnd, QStringLiteral("Input past end of file"));
  const std::int64_t from = pos_;
  while (pos_ < size && !isLineEnd(byteAt(pos_))) ++pos_;
  const QString line = decode(from, pos_);
  consumeSeparator();
  return line;
}

}  // namespace xev
