// The job reports installed on the jobs screen's links and the job selection screen installed
// behind openproductionreport.
#pragma once

namespace tlv {

void install_jobreportlinks();

} // namespace tlv
