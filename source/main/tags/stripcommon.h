// Small pieces the strip, multi-copy and unit-equivalent tags share beside the tag frame
// (tags/tagframe.h): a black bold text, the large top line of quantity, size and length, and
// rows from the top of the page.
#pragma once

#include "common/printprims.h"
#include "common/text.h"
#include "platform/printdoc.h"
#include "tags/tagdispatch.h"
#include "tags/taghelpers.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tlv::strip {

// Bold Arial, black, at (x, y) tenths.
inline void bold(std::string_view text, double x, double y, double points) {
    printboldtextat(text, x, y, static_cast<float>(points), 0);
}

// The size text with a lower-case "mm" taken off and then trimmed ("15mm" prints 15); a text
// without it, "16MM" among them, as it stands.
inline std::string sizewithoutmm(const std::string& size) {
    return size.find("mm") != std::string::npos ? trimvalue(replaceall(size, "mm", "")) : size;
}

// The large top line of the strip tags: quantity, size (sizewithoutmm) and a length field at
// x0 + 12, 22 and 33, bold `points` (26.4), at y tenths; each set smaller in its place when it
// would run into the next or past the tag.
inline void largetopline(const tagfieldarray& f, double x0, double y, std::size_t lengthfield, double points = 26.4) {
    tagboldfit(tagfield(f, 2), x0 + 12, y, points, 9.5);
    tagboldfit(sizewithoutmm(tagfield(f, 3)), x0 + 22, y, points, 10.5);
    tagboldfit(tagfield(f, lengthfield), x0 + 33, y, points, tagrightinside() - (x0 + 33));
}

// Row r of 1.667 tenths from the top of the page.
inline double row(double r) { return tagrowy(0, r); }

} // namespace tlv::strip
