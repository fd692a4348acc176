// The export of the central risk table: the whole table, ordered by trip, leg
// and line, as a comma-separated file "RiskExp-YYYY-MM-DD.csv" in the
// aircraft folder, one file per day. Records are written in the data files'
// record form without the record prefix: texts in double quotes, numbers
// bare with a full stop, date-times as #yyyy-mm-dd hh:mm:ss# (#yyyy-mm-dd#
// at midnight), a missing value as #NULL#, each record ended by CR LF.
#pragma once
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

namespace xev {

// "RiskExp-2026-12-13.csv" for that day.
QString riskExportFileName(const QDate& day);

// The header record (with its CR LF).
QString riskExportHeader();

// One value as a field of the record, by the type the database gave it.
QString riskExportField(const QVariant& value);

// Runs the export statement and returns the file's whole text: the header,
// then one record of positions 1 to 8 per row. Throws VbError: 3709 for a
// lost connection, 3265 for a row with fewer than nine columns, the server's
// number for any other failure.
QString riskExportText(QSqlDatabase& db, const QString& table);

}  // namespace xev
