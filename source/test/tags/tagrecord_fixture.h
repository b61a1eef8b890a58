// Test helpers of the bar-code records of tags: the tag fields of a line of a bend type as the
// tag run fills them, in an imperial job (feet-inch fixed texts) or a metric one (millimetres
// as typed), and the modes of such a job.
#pragma once

#include "bender/tagfields_fixture.h"
#include "common/dimletters.h"
#include "common/lengthforms.h"
#include "common/number.h"
#include "core/settings.h"
#include "core/state.h"
#include "core/tagformatflags.h"
#include "tags/tagfields.h"

#include <string>
#include <string_view>

namespace tlv::test {

// The modes of an imperial job in imperial sizes, or of a metric job in hard metric sizes.
inline void recordunits(bool metric) {
    barcodestdformat = !metric;
    app.imperialmode = !metric;
    app.imperialsizes = !metric;
    app.metricmode = metric;
}

// The dimension text the tag run writes for a length: the fixed feet-inch text of quarter
// inches, or the millimetres as typed; blank for 0.
inline std::string rundimtext(long value, bool metric) {
    if (value == 0) return {};
    if (metric) return std::to_string(value);
    std::string text;
    lengthtofixedtext(static_cast<std::int32_t>(value), text);
    return text;
}

// A tag of 5 bars of a #5 (15M) line of the type, the dimensions written "A480 G40" (quarter
// inches, or millimetres in a metric job); letters not named are blank.
inline tagfieldarray recordtagfields(std::string_view type, std::string_view dims, bool metric) {
    tagfieldarray f(tagfieldcount + 1);
    f[1] = "R1";
    f[2] = "5";
    f[3] = metric ? "15M" : "#5";
    f[4] = metric ? "3000" : "10-00";
    f[5] = "M1";
    f[14] = std::string(type);
    f[32] = "TAG #1";
    f[35] = "50";
    f[37] = "1234";
    eachdim(dims, [&](std::size_t n, char, long value) { f[n] = rundimtext(value, metric); });
    return f;
}

} // namespace tlv::test
