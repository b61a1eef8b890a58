// The mill certificate file `datadrive`\TALVERN\DATA\SHIPPER\MILLCERT\CERTFILE: the 368-byte
// heat records back to back, no header; a zip-store file, with the backups CERTFILE.BAK and
// CERTFILE.BAC. Lists are 1-based: element 0 is not used.
#pragma once

#include "records/shiprec.h"
#include "store/storeresult.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tlv {

// The certificates, sized 1..n (1..1, one empty record, for a missing or empty file). A read
// that fails leaves the list as it was; a file ending inside a record gives its whole records
// and a failure that says so.
store_result fgetcertlst(std::vector<certrec>& list);
// Writes the certificates, replacing the file atomically. Before it is replaced, the old file
// is copied to the .BAK backup when that is missing or more than 1 day old and to the .BAC
// backup when missing or more than 3 days old (outside the zip store; no old file, no copy).
// A list of no records is never written, nor one of a single record unless `writesingle`
// (the caller loaded the file well and changed the list); nothing is in read-only mode. A file
// ending inside a record is not replaced (a failure).
store_result fputcertlst(const std::vector<certrec>& list, bool writesingle = false);

// The lock file of the certificate file (CERTFILE.LOC beside it), taken by exclusive
// creation: true when this call took it. Freeing answers true when no lock is left.
bool certfilelock(bool set);
std::string certlockpath();

} // namespace tlv
