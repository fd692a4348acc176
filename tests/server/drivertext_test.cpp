// What the crew reads of a database failure: the driver's words as one plain
// sentence, never its tags run into them, never two failures run together.
#include <gtest/gtest.h>

#include <QSqlError>

#include "platform/qstring_print.h"
#include "server/sqlvalues.h"

using namespace xev;

namespace {

struct DriverWords {
  const char* name;
  const char* said;
  const char* told;
};

class DriverSentences : public ::testing::TestWithParam<DriverWords> {};

TEST_P(DriverSentences, AreOnePlainSentence) {
  EXPECT_EQ(plainDriverSentence(QString::fromUtf8(GetParam().said)), QString::fromUtf8(GetParam().told));
}

INSTANTIATE_TEST_SUITE_P(
    Driver, DriverSentences,
    ::testing::Values(
        DriverWords{"TagBeforeTheWords", "[ma-3.1.15]Lost connection to server during query",
                    "Lost connection to server during query."},
        DriverWords{"ManagerAndDriverTags", "[unixODBC][Driver Manager]Data source name not found",
                    "Data source name not found."},
        DriverWords{"LineBreaksAndBlanks", "[ma-3.1.15]Access denied for user 'x'@'127.0.0.1'\n  (using password: YES)",
                    "Access denied for user 'x'@'127.0.0.1' (using password: YES)."},
        DriverWords{"AlreadyASentence", "Unable to connect.", "Unable to connect."},
        DriverWords{"LowerCaseStart", "[ma-3.1.15]can't connect to server", "Can't connect to server."},
        // A bracket inside the words, with blanks in it, is the driver's own.
        DriverWords{"BracketInTheWords", "Table 'x' [as named] doesn't exist", "Table 'x' [as named] doesn't exist."},
        DriverWords{"Nothing", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The server's or driver's words come first; the SQL layer's own only
// where there are none.
TEST(DriverSentences, TheDatabasesWordsBeforeTheSqlLayers) {
  EXPECT_EQ(databaseErrorText(QSqlError(QStringLiteral("QODBC: Unable to connect"),
                                        QStringLiteral("[ma-3.1.15]Lost connection to server at 'handshake'"),
                                        QSqlError::ConnectionError)),
            "Lost connection to server at 'handshake'.");
  EXPECT_EQ(databaseErrorText(QSqlError(QStringLiteral("QODBC: Unable to connect"), QString(),
                                        QSqlError::ConnectionError)),
            "QODBC: Unable to connect.");
}

}  // namespace
