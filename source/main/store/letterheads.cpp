// Company letterheads: the table, the default letterhead and the site option of line 5.
#include "store/letterheads.h"

#include "core/settings.h"
#include "core/state.h"
#include "common/files.h"
#include "common/number.h"
#include "common/text.h"
#include "records/jobline.h"
#include "store/loadrefusals.h"
#include "store/textlines.h"

#include <optional>

namespace tlv {

// Keeps the letterheads of all companies in one shared table, filled by fgetcompanyfile and
// emptied again by a state reset. getletterhead copies a company's lines out of it, so the table
// must be loaded first; a company number outside 1 to 200 goes to the default file on disk
// instead. The option after "!" stays in the table and is cut only from the copies, which lets
// getletterheadoption still find it.
letterhead_table comptable;

namespace {

const bool letterheads_reset_registered =
    register_state_reset([] { comptable = letterhead_table{}; });

std::string comppath() {
    return cfg.miscfolder + "comp.TXT";
}

} // namespace

void fgetcompanyfile() {
    comptable = letterhead_table{};
    std::string path = cfg.datadrive + "\\TALVERN\\DATA\\MISC\\companyx.TXT";
    if (!fileexists(path)) path = cfg.miscfolder + "companyx.TXT";
    if (!fileexists(path)) {
        // Only company 1 is filled here: companies 2 to 200 stay empty, and getletterhead returns
        // those empty lines, not the default.
        fgetcompfile(comptable.companies[1]);
        return;
    }
    const text_file in = readtextlines(path, file_retry::retry);
    for (std::size_t i = 0; i < in.lines.size() && i < 1000; ++i)
        comptable(static_cast<int>(i / 5) + 1, static_cast<int>(i % 5) + 1) = in.lines[i];
}

void getletterhead(letterhead& lines, int company, bool keepoption) {
    if (company >= 1 && company <= 200) {
        lines = comptable.companies[company];
    } else {
        fgetcompfile(lines);
    }
    if (!keepoption) {
        const std::size_t bang = lines[5].find('!');
        if (bang != std::string::npos) lines[5].erase(bang);
    }
}

void getletterheadoption() {
    letterhead lines;
    // Must pass true: with false the "!" would be cut and the search below would never find it.
    getletterhead(lines, curjobline.companyindex, true);
    const std::size_t bang = lines[5].find('!');
    if (bang == std::string::npos) return;
    // The tag style after "!" is read whole: one that is no whole number a style number holds
    // leaves the style as it was, said once in the run.
    const std::string option = trimvalue(std::string_view(lines[5]).substr(bang + 1));
    const std::optional<double> code = outsidecount(option);
    // 32767 is the largest std::int16_t, so the cast below keeps the value.
    if (code && *code <= 32767) {
        cfg.installcode = static_cast<std::int16_t>(*code);
        return;
    }
    refusedvalues refused;
    refused.add(5, lines[5], "the tag style after \"!\" is not a whole number from 0 to 32767");
    refused.say("letterhead of company " + std::to_string(curjobline.companyindex), "an option", "Company Names");
}

void fgetcompfile(letterhead& lines) {
    const std::string path = comppath();
    if (!fileexists(path)) return;
    const text_file in = readtextlines(path, file_retry::retry);
    for (std::size_t i = 0; i < in.lines.size() && i < 5; ++i)
        lines[i + 1] = in.lines[i];
}

store_result fputcompfile(const letterhead& lines) {
    return writetextlines(comppath(), {lines[1], lines[2], lines[3], lines[4], lines[5]},
                          write_gate::always, file_retry::retry);
}

std::string putcompanyindexinname(std::string_view text) {
    return replaceall(text, "*", std::to_string(curjobline.companyindex));
}

} // namespace tlv
