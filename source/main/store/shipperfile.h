// Shipper files: one 21,609-byte shipper record per file, named by the shipper number in
// the folder `datadrive`\TALVERN\DATA\SHIPPER\SHIPFILS (shipperfilepath).
#pragma once

#include "records/shiprec.h"
#include "store/storeresult.h"

#include <string_view>

namespace tlv {

// The shipper record of a shipper number or full path. A blank name, a missing file or a
// read that fails leaves the record as it was.
store_result fgetshiprec(std::string_view name, shiprec& rec);
// Writes the shipper file: exactly one record, replacing the old file atomically. Nothing
// in read-only mode.
store_result fputshiprec(std::string_view name, const shiprec& rec);

} // namespace tlv
