// The right to print reports: with the SQL store in use, only a user granted ALLOWREPORTPRINT
// may send a document to a printer or a file.
#pragma once

namespace tlv {

// True unless the SQL store is in use and the logged-in user lacks the right.
bool reportprintallowed();

} // namespace tlv
