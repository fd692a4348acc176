// Reading back what was printed to PDF: the words with their boxes (in
// twips from the top left of their page) from `pdftotext -bbox`, and the
// plain text of each page. With XEV_SCREENSHOT_DIR set, every PDF read is
// also kept there under the name of the test that printed it.
#pragma once
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <vector>

namespace xev::testing {

struct PdfWord {
  QString text;
  int page = 0;  // 1 for the first page
  double x = 0, y = 0, xMax = 0, yMax = 0;  // twips
};

struct PdfDocument {
  bool read = false;
  int pages = 0;
  std::vector<PdfWord> words;
  QString text;  // the words of every page, line by line

  // The first word with this text (on `page`, any page when 0); null when none.
  const PdfWord* word(const QString& t, int onPage = 0) const {
    for (const PdfWord& w : words)
      if (w.text == t && (onPage == 0 || w.page == onPage)) return &w;
    return nullptr;
  }
  // Every word whose box starts on the same line as `w` (its top within a
  // few twips), left to right, joined by blanks.
  QString lineOf(const PdfWord& w) const {
    QStringList parts;
    for (const PdfWord& o : words)
      if (o.page == w.page && std::abs(o.yMax - w.yMax) < 40) parts << o.text;
    return parts.join(' ');
  }
  // The printed line holding the first word `first`, or "<no first>".
  QString lineWith(const QString& first) const {
    const PdfWord* w = word(first);
    return w ? lineOf(*w) : QString("<no %1>").arg(first);
  }
};

// Keeps a copy of the PDF at `path` for a look at it, when asked.
inline void keepPdf(const QString& path) {
  const QString folder = qEnvironmentVariable("XEV_SCREENSHOT_DIR");
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  if (folder.isEmpty() || !test) return;
  QDir().mkpath(folder);
  QString name = QString("%1.%2-%3").arg(test->test_suite_name(), test->name(), QFileInfo(path).fileName());
  name.replace('/', '_');
  const QString kept = QDir(folder).filePath(name);
  QFile::remove(kept);
  QFile::copy(path, kept);
}

inline PdfDocument readPdf(const QString& path) {
  PdfDocument doc;
  if (!QFile::exists(path)) return doc;
  keepPdf(path);
  QProcess bbox;
  bbox.start("pdftotext", {"-bbox", path, "-"});
  if (!bbox.waitForFinished(30000) || bbox.exitCode() != 0) return doc;
  const QString html = QString::fromUtf8(bbox.readAllStandardOutput());
  static const QRegularExpression tag(
      R"re(<page |<word xMin="(-?[\d.]+)" yMin="(-?[\d.]+)" xMax="(-?[\d.]+)" yMax="(-?[\d.]+)">([^<]*)</word>)re");
  constexpr double kTwipsPerPoint = 20;
  for (auto it = tag.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    if (m.captured(0).startsWith("<page")) {
      ++doc.pages;
      continue;
    }
    PdfWord w;
    w.page = doc.pages;
    w.x = m.captured(1).toDouble() * kTwipsPerPoint;
    w.y = m.captured(2).toDouble() * kTwipsPerPoint;
    w.xMax = m.captured(3).toDouble() * kTwipsPerPoint;
    w.yMax = m.captured(4).toDouble() * kTwipsPerPoint;
    w.text = m.captured(5).replace("&amp;", "&").replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"");
    doc.words.push_back(w);
  }
  // A word the pattern above did not take would vanish from the read-back
  // without a trace; such a read is no read.
  if (qsizetype(doc.words.size()) != html.count(QStringLiteral("<word "))) return PdfDocument{};
  QProcess plain;
  plain.start("pdftotext", {"-layout", path, "-"});
  if (plain.waitForFinished(30000)) doc.text = QString::fromUtf8(plain.readAllStandardOutput());
  doc.read = true;
  return doc;
}

}  // namespace xev::testing
