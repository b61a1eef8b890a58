// The bar lists of every release of a job (the releases screen's "Print All Barlists"), or of
// every release on a shipper (the shipment screen's "Barlist Shipper"), printed one after the
// other as one batch: one document, one preview, the choices asked for the first release only.
#pragma once

#include "records/shiprec.h"

#include <string_view>

namespace tlv {

// With a job number that is not blank: every release of the current job's release file with a
// release number; otherwise the releases named in the shipper's 30 rows. Each release's bar
// list is loaded (its job and release become current) and printed, the first one printed asked
// interactively; a cancel of the choices, or a failed printout, ends the batch. The document
// opens with the first release that draws and ends after the last.
void printeveryreleasebarlist(const shiprec& shipper, std::string_view jobnumber);

} // namespace tlv
