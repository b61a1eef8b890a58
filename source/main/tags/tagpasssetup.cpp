/*
 * Turns what the user typed for a tag run into checked values and adds the test lines to a file's
 * bar lines. The functions share no state: each works from its arguments, and only the test-tag
 * step changes one, the line array, which it lengthens. That step returns the old size, so the
 * caller must keep it to cut the test lines off again.
 */
#include "tags/tagpasssetup.h"

#include "common/lengthconv.h"
#include "common/altsize.h"
#include "common/barsize.h"
#include "common/datapaths.h"
#include "common/lengthtext.h"
#include "common/number.h"
#include "common/text.h"

#include <array>

namespace tlv {

startnumber readstartnumber(std::string_view answer) {
    // Blank is tested before the number check, so Cancel ends the run instead of being refused as
    // no number.
    if (isblank(answer)) return {startnumber::kind::endrun, 0, {}};
    if (std::string why = outsidecountfault(answer); !why.empty()) return {startnumber::kind::refused, 0, why};
    const double number = *outsidecount(answer);
    if (number < 1) return {startnumber::kind::endrun, 0, {}};
    // 32767 is the largest std::int16_t, so the cast below cannot overflow: "32768" asks again,
    // "32767" is accepted.
    if (number > 32767) return {startnumber::kind::askagain, 0, {}};
    return {startnumber::kind::accepted, static_cast<std::int16_t>(number), {}};
}

std::optional<std::string> tagexportpath(std::string_view exportfolder, std::string_view releaseno) {
    const std::optional<std::string> name = safe_file_name(ucase(releaseno));
    // The folder and name are joined as they are, so the folder must bring its own trailing
    // separator.
    if (!name) return std::nullopt;
    return std::string(exportfolder) + *name + ".TXT";
}

std::size_t addtesttaglines(std::vector<barline>& lines, const testtagoptions& options) {
    const std::size_t saved = lines.size();
    std::array<bool, 19> wanted{};
    for (std::size_t i = 1; i < saved; ++i) {
        const barline& line = lines[i];
        if (sametext(line.fab.view(), "T") && !options.overridetagged) continue;
        int size = altsizeonline(line) ? altsizenumber(line.szgr.view())
                                       : sizenumberfromtext(line.szgr.view());
        if (!options.imperialsizes) size = imperialbarnumber(size, options.sizemode);
        // The range test also guards the array index; a size outside 1 to 18 gets no test line.
        if (size >= 1 && size <= 18) wanted[static_cast<std::size_t>(size)] = true;
    }
    std::string lengthtext = options.testbarlength;
    const std::int32_t asked = parselengthunits(lengthtext, true);
    // Both defaults are 2 feet: 96 quarter inches or 610 mm. An asked length of 23 quarters keeps
    // the default, while 24 (6 inches) replaces it.
    std::int32_t length = options.imperialmode ? 96 : 610;
    if (asked >= 24)
        length = options.imperialmode ? asked : exactmmofquarters(asked, unitround::nearest);
    for (int size = 1; size <= 18; ++size) {
        if (!wanted[static_cast<std::size_t>(size)]) continue;
        barline test{};
        test.qty = 2;
        test.szgr = trimvalue(size);
        test.taglen = length;
        test.comment = "TEST TAG";
        lines.push_back(test);
    }
    return saved;
}

} // namespace tlv
