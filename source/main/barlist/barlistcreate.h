// A release's production bar list (.DAT) made from its detailing list (.DET): the real bar
// lines with their quantities multiplied out, unless the release name ends with the suffix
// that preference line 554 reserves for releases without a production list.
#pragma once

#include <string_view>

namespace tlv {

// `path` names the release's bar list with either extension. A release whose name (the
// detailing file's name without ".DET") ends with the reserved suffix (trimmed, any case) is
// refused with the error sound and the "Barlist Creation NOT ALLOWED!" warning. Otherwise
// the real bar lines of the detailing list (a line flagged to take the next line's note gets
// it when that next line has no size-grade) become the production list, each with quantity =
// its total pieces (rounded), Rq and X 1, no estimating multiplier and no long note; one
// empty line when there is none. The production file is replaced whole with the current job
// and release as its header. A detailing list that cannot be read leaves it untouched.
void barlistcreationallowed(std::string_view path);

} // namespace tlv
