// The help texts of the job and release grid columns, shown for the column the user is in.
#pragma once

#include <string>
#include <vector>

namespace tlv {

// Fills the help entries of job columns 1-6, 16, 33, 38 and 39 (the texts of the working
// mode: estimating mode has its own job-name and compare-job texts). `table` is indexed by
// column code; entries it cannot hold and all other entries are left alone.
void jobfieldhelp(std::vector<std::string>& table);

// Fills the help entries of release columns 1-6, 9-11, 15 and 19; the delivery-date text
// carries today's date (MM/DD/YY) as it is when called. Entries past the end of `table` are
// left out.
void relfieldhelp(std::vector<std::string>& table);

} // namespace tlv
