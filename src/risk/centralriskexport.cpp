#include "risk/centralriskexport.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QTime>

#include "datafiles/recordwriter.h"
#include "risk/centralrisktable.h"

namespace xev {

namespace {

constexpr int kFirstExported = 1;  // the stamp; the row id is not exported
constexpr int kLastExported = 8;

QString hashed(const QString& s) { return QLatin1Char('#') + s + QLatin1Char('#'); }

QString dateTimeField(const QDateTime& dt) {
  const QString date = dt.date().toString(QStringLiteral("yyyy-MM-dd"));
  if (dt.time() == QTime(0, 0)) return hashed(date);
  return hashed(date + QLatin1Char(' ') + dt.time().toString(QStringLiteral("HH:mm:ss")));
}

}  // namespace

QString riskExportFileName(const QDate& day) {
  return QStringLiteral("RiskExp-") + day.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".csv");
}

QString riskExportHeader() {
  RecordWriter w;
  w.begin(false);
  for (const char* title : {"Timestamp", "Trip Number", "Leg", "Line Number", "Question/Depart", "Response/Destin",
                            "Alternate", "Score"})
    w.text(QString::fromLatin1(title));
  w.end();
  return w.contents();
}

QString riskExportField(const QVariant& value) {
  if (value.isNull()) return QStringLiteral("#NULL#");
  RecordWriter w;
  w.begin(false);
  switch (value.typeId()) {
    case QMetaType::QDateTime:
      return dateTimeField(value.toDateTime());
    case QMetaType::QDate:
      return hashed(value.toDate().toString(QStringLiteral("yyyy-MM-dd")));
    case QMetaType::QTime:
      return hashed(value.toTime().toString(QStringLiteral("HH:mm:ss")));
    case QMetaType::Bool:
      return value.toBool() ? QStringLiteral("#TRUE#") : QStringLiteral("#FALSE#");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
      w.integer(long(value.toLongLong()));
      break;
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
      w.number(value.toDouble());
      break;
    default:
      w.text(value.toString());
  }
  return w.contents();
}

QString riskExportText(QSqlDatabase& db, const QString& table) {
  QString out = riskExportHeader();
  forEachRiskRow(db, riskExportStatement(table), {}, [&](const QSqlQuery& q) {
    for (int i = kFirstExported; i <= kLastExported; ++i) {
      if (i > kFirstExported) out += QLatin1Char(',');
      out += riskExportField(q.value(i));
    }
    out += QStringLiteral("\r\n");
  });
  return out;
}

}  // namespace xev
