// The jobs screen's totals chart by size and bending, job-releases and job weight reports,
// installed on its links.
#pragma once

namespace tlv {

void install_chartreportlinks();

} // namespace tlv
