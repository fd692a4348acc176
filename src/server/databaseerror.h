// How the procedures on the central databases report a failed statement.
#pragma once
#include <QString>

namespace xev {

class VbError;

// A closed or unusable connection or a missing column (3704, 3709, 3265) as
// "The connection was not established. Please press MAIN and try again",
// any other failure by its own description, titled "Error = " and the
// number. True for the connection failures, after which the procedure ends
// at once.
bool reportDatabaseError(const VbError& e);
// The same, with `reason` (why the server could not be reached or the
// connection was lost) on the line after the connection sentence.
bool reportDatabaseError(const VbError& e, const QString& reason);

}  // namespace xev
