// Shipper files: one 21,609-byte shipper record per file, named by the shipper number in
// the folder `datadrive`\TALVERN\DATA\SHIPPER\SHIPFILS (shipperfilepath).
#pragma once

#include "records/shiprec.h"
#include "store/storeresult.h"

#include <string_view>

namespace tlv {

// The shipper record of a shipper number or full path. A blank name, a missing file or a
// read that fails leaves the record as it was. A file that is not exactly one record long
// (cut short, or longer) fails with formatproblem's sentence ("… ends inside a record …"),
// and no writer writes into it until a read finds it whole; a longer file's first record
// comes with the failure.
store_result fgetshiprec(std::string_view name, shiprec& rec);
// Writes the shipper file: exactly one record, replacing the old file atomically; a file on
// the drive that is not one whole record is not replaced (the failure says why). Nothing in
// read-only mode.
store_result fputshiprec(std::string_view name, const shiprec& rec);

} // namespace tlv
