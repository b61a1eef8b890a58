// The length conversion chart.
#include "barlistscreen/lengthchart.h"

#include "common/lengthforms.h"
#include "common/lengthtext.h"
#include "common/number.h"
#include "common/text.h"

#include <vector>

namespace tlv {

// Splits the answer at commas and turns each entry into a line of its own, converting through
// whole quarter inches in both directions. The pieces are read from index 1. For example, 300 mm
// gives 300 * 0.03937 * 4 = 47.2, so 47 quarters, shown as 0-11 3.
std::string lengthconversionchart(std::string_view answer) {
    std::vector<std::string> pieces;
    int count = 0;
    splitcommas(answer, pieces, count);
    std::string chart;
    for (int i = 1; i <= count && i < static_cast<int>(pieces.size()); ++i) {
        const std::string entry = trimvalue(pieces[static_cast<std::size_t>(i)]);
        std::string text = entry;
        if (entry.find('.') == std::string::npos && entry.find('-') == std::string::npos) {
            const std::int32_t mm = parselengthunits(text, false);
            const std::int32_t quarters = to_int32(mm * 0.03937 * 4);
            chart += entry + " mm  =  " + lengthtotextunits(quarters, true);
        } else {
            const std::int32_t quarters = parselengthunits(text, true);
            const std::int32_t eighths = endsineighth(entry);
            // A quarter inch is 25.4 / 4 mm and an eighth is half a quarter: 1-6 is 72 quarters,
            // so 457.2, giving 457.
            const std::int32_t mm = to_int32((quarters + eighths * 0.5) * 25.4 / 4);
            chart += entry + "  =  " + lengthtotextunits(mm, false) + " mm";
        }
        chart += "\r\n\r\n";
    }
    return chart;
}

} // namespace tlv
