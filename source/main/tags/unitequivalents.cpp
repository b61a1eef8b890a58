#include "tags/unitequivalents.h"

#include "common/barsize.h"
#include "common/lengthconv.h"
#include "common/lengthtext.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/text.h"
#include "core/state.h"

#include <utility>

namespace tlv {

namespace {

struct gradepair {
    double imperial, metric;
    const char *imperialtext, *metrictext;
};
constexpr gradepair grades[] = {{40, 300, "40", "300"}, {60, 420, "60", "420"}, {75, 520, "75", "520"}};

} // namespace

std::string metricgradeof(double grade) {
    for (const auto& g : grades)
        if (grade == g.imperial) return g.metrictext;
    return "";
}

std::string imperialgradeof(double grade) {
    for (const auto& g : grades)
        if (grade == g.metric) return g.imperialtext;
    return "";
}

std::string gradeequivalent(double grade, bool imperialsizes) {
    return imperialsizes ? metricgradeof(grade) : imperialgradeof(grade);
}

std::string sizeequivalent(std::int16_t size, bool imperialsizes) {
    if (imperialsizes) return std::to_string(softmetricsize(size));
    return "#" + std::to_string(imperialnumberofsize(size));
}

std::string metricsizeline(const tagfieldarray& f) {
    const std::string size = trimvalue(replaceall(tagfield(f, 3), "#", ""));
    if (!app.imperialsizes || !isrebarmaterial(size)) return "";
    return "(EQV. MET. SIZE " + sizeequivalent(sizenumberfromtext(size), true) + " GRD " +
           metricgradeof(val(tagfield(f, 36))) + ")";
}

std::string otherunitlengthofjob(std::string& text) {
    const std::int32_t length = parselength(text);
    if (app.imperialmode) return trimvalue(lengthtotextunits(exactmmofquarters(length, unitround::nearest), false));
    // Whole inches: the whole part of the quarters, a whole part of whole parts.
    const std::int32_t quarters = exactquartersofmm(length, unitround::down);
    return trimvalue(lengthtotextunits(quarters - ((quarters % 4) + 4) % 4, true));
}

std::string otherunitlengthofform(std::string& text) {
    if (text.find('-') != std::string::npos) {
        const std::int32_t quarters = parselengthunits(text, true);
        return lengthtotextunits(exactmmofquarters(quarters, unitround::down), false);
    }
    const std::int32_t mm = parselengthunits(text, false);
    return lengthtotextunits(exactquartersofmm(mm, unitround::down), true);
}

// The large code and the coating word of a coating text (field 33), the code starting from the
// routing word: EPOXY (or routing word and "-EP"), FX for MMFX, FR for FRP; STAINLESS gives the
// word SS and keeps the code.
void tagcoatingcode(std::string_view coating, std::string routing, std::string& code, std::string& word) {
    const std::string u = ucase(coating);
    code = std::move(routing);
    word.clear();
    if (u.find("EPOXY") != std::string::npos) {
        code = isblank(code) ? "EPOXY" : code + "-EP";
        word = "EPOXY";
    }
    if (u.find("MMFX") != std::string::npos) {
        code = "FX";
        word = "MMFX";
    }
    if (u.find("FRP") != std::string::npos) {
        code = "FR";
        word = "FRP";
    }
    if (u.find("STAINLESS") != std::string::npos) word = "SS";
}

} // namespace tlv
