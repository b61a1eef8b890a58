#include "weights/chartreportparts.h"

#include "common/barsize.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/sizetable.h"
#include "common/text.h"
#include "records/matline.h"
#include "weights/lineweight.h"

#include <algorithm>

namespace tlv::chartreportparts {

bool isrebarrow(int material) {
    if (material < 1 || material >= static_cast<int>(mattable.size())) return false;
    return sametext(mattable[static_cast<std::size_t>(material)].category.str(), "R");
}

std::string rowlabel(int material, bool matnames) {
    if (material == matcount) return "Total";
    std::string size, name, grade;
    const auto index = static_cast<int16_t>(material);
    if (matnames) {
        materialsizeparts(index, "", size, name, grade);
        return name;
    }
    sizenamegrade(mattable[static_cast<std::size_t>(material)].mat6.str(), "", size, name, grade);
    if (isrebarrow(material) && ucase(name).find('G') != std::string::npos)
        return sizelabel(size) + " Gr " + grade;
    return name;
}

std::string wholecell(double value) {
    const double v = round_half_even(value);
    return v == 0 ? std::string() : numbertowidth(v, 7);
}

std::string weightwholecell(double value) {
    const double v = wholeweight(value);
    return v == 0 ? std::string() : numbertowidth(v, 7);
}

std::string tonscell(double value) {
    return value == 0 ? std::string() : rightaligned(formatnumbertext(numtext(value), "######.0"), 8);
}

std::string unittext(bool tons) {
    if (tons) return "TON";
    return rightaligned(replaceall(replaceall(weightunitlabel(0), "(", ""), ")", ""), 3);
}

bool titleline(textreport& out, std::string_view title, std::size_t width, std::string_view stamp) {
    if (isblank(title)) return false;
    std::string line = blankline(width);
    const int at = (static_cast<int>(width) - static_cast<int>(title.size())) / 2;
    putat(line, std::max(1, at), title);
    if (!stamp.empty()) putat(line, std::max(1, static_cast<int>(width - stamp.size()) + 1), stamp);
    out.line(line);
    return true;
}

std::string notcomputedtext(std::int32_t lines) {
    if (lines <= 0) return "";
    return "NOT COMPUTED: " + std::to_string(lines) + (lines == 1 ? " function-code line" : " function-code lines");
}

std::string unworkedlefttext(std::int32_t lines) {
    if (lines <= 0) return "";
    return "NOT COMPUTED: " + std::to_string(lines) + (lines == 1 ? " line whose length" : " lines whose length") +
           " cannot be worked out (in no weight total)";
}

} // namespace tlv::chartreportparts
