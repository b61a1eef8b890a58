// The mill certificate file `datadrive`\TALVERN\DATA\SHIPPER\MILLCERT\CERTFILE: the 368-byte
// heat records back to back, no header; a zip-store file, with the backups CERTFILE.BAK and
// CERTFILE.BAC. Lists are 1-based: element 0 is not used.
#pragma once

#include "records/shiprec.h"
#include "store/storeresult.h"

#include <vector>

namespace tlv {

// The certificates, sized 1..n (1..1, one empty record, for a missing or empty file). A read
// that fails leaves the list as it was.
store_result fgetcertlst(std::vector<certrec>& list);
// Writes the certificates (replacing the file atomically), then, outside the zip store, the
// .BAK backup when it is missing or more than 1 day old and the .BAC backup when missing or
// more than 3 days old. A list whose upper bound is 1 or less is not written; nothing is in
// read-only mode.
store_result fputcertlst(const std::vector<certrec>& list);

} // namespace tlv
