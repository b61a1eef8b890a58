/*
 * Turns one printed tag into a line of quoted, comma-separated values. tagexportfields puts the
 * release, the weight, the bar line and the tag fields into numbered places; tagexportrecord calls
 * it and only quotes and joins the result. Nothing is kept between calls, but the record's length
 * follows the customer switch and its date the system date.
 */
#include "tags/tagexport.h"

#include "barlist/linecategories.h"
#include "common/altsize.h"
#include "common/coating.h"
#include "common/dates.h"
#include "common/lengthtext.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/text.h"
#include "store/custswitches.h"

#include <cmath>

namespace tlv {

std::vector<std::string> tagexportfields(std::string_view release, double weight,
                                         const barline& line, const tagfieldarray& fields) {
    const bool withcoating = iscustomerbruntel();
    std::vector<std::string> f(withcoating ? 27 : 25);
    // Lets the code use the record's own 1-based numbers; places 26 and 27 exist only under
    // `withcoating`.
    auto at = [&f](std::size_t n) -> std::string& { return f[n - 1]; };
    if (withcoating) {
        at(26) = linecoatingcode(line);
        at(27) = trimvalue(line.varygroup);
    }
    at(1) = std::string(release);
    at(2) = replaceall(replaceall(tagfield(fields, 32), "TAG", ""), "#", "");
    at(3) = tagfield(fields, 2);
    at(4) = tagfield(fields, 3);
    at(6) = tagfield(fields, 36);
    if (rebarsizeonline(line)) {
        at(5) = altsizeonline(line) ? "S" : "R";
        if (isbentline(line)) {
            at(11) = line.typ.str();
            // Dimension d goes to place 11 + d, so 1 to 12 fill 12 to 23.
            for (int d = 1; d <= 12; ++d)
                at(11 + static_cast<std::size_t>(d)) = lengthtotext(line.dim[d]);
        } else {
            at(11) = "STR";
        }
        at(7) = wholefiguretext(std::floor(weight));
        at(8) = lengthtotext(line.taglen);
        at(9) = lengthtotext(line.cutlen > 0 ? line.cutlen : line.taglen);
    } else {
        at(5) = ismeshline(line) ? "M" : "A";
    }
    at(10) = line.mark.str();
    at(24) = line.comment.str();
    at(25) = datetommddyy(system_date_text());
    // Places not set above, such as 12 to 23 of a straight bar, also become "NULL" here, so the
    // columns keep their positions.
    for (auto& field : f) {
        field = trimvalue(field);
        if (field.empty()) field = "NULL";
    }
    return f;
}

std::string tagexportrecord(std::string_view release, double weight, const barline& line,
                            const tagfieldarray& fields) {
    std::string out;
    bool first = true;
    for (const auto& field : tagexportfields(release, weight, line, fields)) {
        if (!first) out += ',';
        first = false;
        out += '"';
        out += replaceall(field, "\"", "\"\"");
        out += '"';
    }
    return out;
}

} // namespace tlv
