// Reading a data file of many records through the data-file layer: open past
// the comment items, step back onto the separator, read whole records to the
// end. A record cut short or holding an unreadable number ends the reading
// and marks the file damaged; the records before it are kept. The charts,
// the fuel files and the weight-and-balance files are all read this way.
#pragma once
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <cstddef>
#include <functional>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "datafiles/datafiles.h"
#include "platform/vberror.h"
#include "platform/vbtext.h"

namespace xev {

// Throws unless the channel stands at the start of a line or the end of the
// file, as it does after the last field of a record of one line: a line of
// too few or too many fields, or one cut inside a quote, would otherwise
// shift every field after it.
inline void requireRecordLineEnd(const Channel& ch) {
  const QByteArrayView bytes = ch.bytes();
  const std::int64_t p = ch.position();
  const bool lineStart = p >= bytes.size() || p == 0 || bytes[p - 1] == '\n' || bytes[p - 1] == '\r';
  if (!lineStart || ch.lastItemUnclosed()) throw VbError(kErrTypeMismatch, QStringLiteral("Type mismatch"));
}

// True when the file's last byte ends no line: every record the program
// writes ends with a line end, so such a file broke off inside its last
// field ("750" cut to "75"), or inside a character of it.
inline bool endsWithoutLineEnd(const Channel& ch) {
  const QByteArrayView bytes = ch.bytes();
  return !bytes.isEmpty() && bytes.back() != '\n' && bytes.back() != '\r';
}

// True when the item read last was bare and the file ends right after it
// without a line end, as a file cut inside its last number does ("60000"
// cut to "600"); a quoted last field shows a cut by its open quote.
inline bool lastItemMayBeCut(const Channel& ch) {
  return !ch.lastItemQuoted() && ch.atEnd() && endsWithoutLineEnd(ch);
}
inline constexpr const char* kLastFieldCut = "its last field may be cut: the file ends in it without a line end";
// A record that is not one line of its fields: cut short, or a field more or less.
inline constexpr const char* kRecordNotWhole = "it is cut short or holds too few or too many fields";

struct RecordFileRead {
  bool opened = false;
  bool damaged = false;
  QString path;
  // The damaged record, counted from 1 in file order, and what is wrong with
  // it ("its CG holds "abc" where a number belongs", "it is cut short or
  // holds too few or too many fields").
  int damagedRecord = 0;
  QString why;
  // "record 3: its CG holds ..." for a message naming the file.
  QString damageText() const;
};

// What a record that could not be read is, for the message naming its file:
// the field at fault when a number field holds no number, else a record cut
// short or of the wrong length.
QString recordReadFault(const VbError& e);

// The lines of a file's bytes, at most: room for its records. The line
// ends are counted sixteen bytes at a time where the processor can: one
// search call per line cost a chart as much as reading a tenth of its lines.
inline std::size_t lineCount(QByteArrayView bytes) {
  std::size_t lines = 1;
  const char* at = bytes.data();
  const char* const end = at + bytes.size();
#if defined(__SSE2__)
  const __m128i lineFeed = _mm_set1_epi8('\n');
  while (end - at >= 16) {
    // Up to 255 blocks counted in byte-wide counters, then summed.
    const char* const stop = at + std::min<std::ptrdiff_t>((end - at) / 16, 255) * 16;
    __m128i counts = _mm_setzero_si128();
    for (; at != stop; at += 16)
      counts = _mm_sub_epi8(counts, _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)), lineFeed));
    const __m128i sums = _mm_sad_epu8(counts, _mm_setzero_si128());
    lines += std::size_t(_mm_cvtsi128_si64(sums)) + std::size_t(_mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums)));
  }
#endif
  for (; at != end; ++at) lines += *at == '\n';
  return lines;
}

// `readPlain(bytes, position, record)` may read a record straight from the
// file's bytes into `record`, a fresh one already the last of `out` (it is
// taken out again unless read): it gives the position after it, or -1 to
// leave the record to `readOne(channel)`.
template <typename Record, typename ReadOne, typename ReadPlain>
RecordFileRead readRecordFile(DataFiles& files, const QString& fileName, int channel,
                              std::vector<Record>& out, ReadOne readOne, ReadPlain readPlain) {
  RecordFileRead r;
  files.StripJunk(fileName, channel);
  Channel& ch = files.channel(channel);
  if (!ch.isOpen()) return r;
  r.opened = true;
  r.path = ch.path();
  const std::size_t first = out.size();
  if (ch.firstRecordCut()) {
    // The first record stops after its first field: the record on the next
    // line is the second, and must not be read in its place.
    r.damaged = true;
    r.damagedRecord = 1;
    r.why = QLatin1String(kRecordNotWhole);
  } else if (!ch.atEnd()) {
    ch.stepBack();  // onto the comma that ended the item the opener consumed
    const QByteArrayView bytes = ch.bytes();
    out.reserve(out.size() + lineCount(bytes));
    while (!ch.atEnd()) {
      // Records read straight from the bytes, one after another while the
      // next begins with a quote (so the file does not end there); the
      // channel only seeks past them.
      std::int64_t pos = ch.position();
      std::int64_t next = -1;
      for (;;) {
        next = readPlain(bytes, pos, out.emplace_back());
        if (next < 0) {
          out.pop_back();
          break;
        }
        pos = next;
        if (pos >= bytes.size() || bytes[pos] != '"') break;
      }
      ch.seek(pos);
      if (next >= 0) continue;
      Record rec;
      try {
        rec = readOne(ch);
        if (lastItemMayBeCut(ch)) throw VbError(kErrPastEnd, QLatin1String(kLastFieldCut));
      } catch (const VbError& e) {
        r.damaged = true;
        r.damagedRecord = int(out.size() - first) + 1;
        r.why = recordReadFault(e);
        break;
      }
      out.push_back(std::move(rec));
    }
  }
  ch.close();
  return r;
}

template <typename Record, typename ReadOne>
RecordFileRead readRecordFile(DataFiles& files, const QString& fileName, int channel,
                              std::vector<Record>& out, ReadOne readOne) {
  return readRecordFile(files, fileName, channel, out, readOne,
                        [](QByteArrayView, std::int64_t, Record&) { return std::int64_t(-1); });
}

// The same reading for files whose records are a fixed number of text
// fields, as the weight-and-balance files are.
struct RecordsRead {
  bool opened = false;    // the file was there and could be read
  bool cutShort = false;  // the reading stopped at a record cut short
  QString path;
  int cutRecord = 0;      // that record, counted from 1
};

// Hands every whole record to `each`, in file order: its `fields` fields
// after the two record-prefix fields. A record cut short, by the end of the
// file or by a last line that broke off inside a quoted field, ends the
// reading and is not handed on.
RecordsRead readRecords(DataFiles& files, const QString& fileName, int channel, int fields,
                        const std::function<void(const QStringList&)>& each);

}  // namespace xev
