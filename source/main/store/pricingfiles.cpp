// SAC code lists, pricing parameters and bend unit prices.
#include "store/pricingfiles.h"

#include "core/settings.h"
#include "core/state.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/number.h"
#include "common/text.h"
#include "store/dispatch.h"
#include "store/textlines.h"

#include <algorithm>

namespace tlv {

array2d<std::string, 100, 3> pricparms;
std::int16_t pricingmode = 0;
std::array<std::string, 201> buptable;

namespace {

const bool pricing_files_reset_registered = register_state_reset([] {
    pricparms = {};
    pricingmode = 0;
    buptable = {};
});

std::string estimatefolder() {
    return cfg.datadrive + "\\TALVERN\\DATA\\ESTIMATE\\";
}
std::string ppptrpath() {
    return cfg.systemfolder + "ppptr.TXT";
}
std::string buppath() {
    return readdatadrive() + "\\TALVERN\\SYSTEM\\bupS.TXT";
}

void checkpricingmode() {
    if (pricingmode <= 0 || pricingmode > 3) pricingmode = 1;
}

std::string saccode(std::string_view line) {
    std::string code = trimvalue(line);
    code = replaceall(code, "\",\"", " ");
    code = replaceall(code, "\"", " ");
    return trimvalue(ucase(code));
}

} // namespace

void fgetsaccodes(std::int16_t company, std::string_view job, std::vector<std::string>& list) {
    list.assign(2, std::string());
    const std::string folder = estimatefolder();
    std::string path = folder + "SACCODES.TXT";
    if (company != 0) {
        const std::string companyfile = folder + "SACCODES.C" + std::to_string(company);
        if (fileexists(companyfile)) path = companyfile;
    } else if (!isblank(job)) {
        const std::string checked = checked_file_name(job);
        const std::string jobfile = checked.empty() ? std::string() : data_file_path(folder, "SACCODES-" + checked, ".txt");
        if (!jobfile.empty() && fileexists(jobfile)) path = jobfile;
    }
    if (!fileexists(path)) return;
    const text_file in = readtextlines(path, file_retry::retry);
    std::vector<std::string> kept{std::string()};
    for (const auto& line : in.lines) {
        std::string code = saccode(line);
        if (!isblank(code)) kept.push_back(std::move(code));
    }
    if (kept.size() > 1) list = std::move(kept);
}

std::string pricparmfolder() {
    return cfg.estpricparmfolder ? cfg.datadrive + "\\TALVERN\\DATA\\ESTIMATE\\PRICPARM\\"
                                 : cfg.systemfolder;
}

void fgetpricparm() {
    pricparms = {};
    const std::string path = pricparmfolder() + "pricparm.TXT";
    if (!fileexists(path)) {
        checkpricingmode(); // a column outside 1..3 would leave every parameter blank
        return;
    }
    const text_file in = readtextlines(path, file_retry::retry);
    std::size_t next = 0;
    for (int r = 1; r <= 100; ++r)
        for (int c = 1; c <= 3 && next < in.lines.size(); ++c)
            pricparms(r, c) = in.lines[next++];
    if (fileexists(ppptrpath())) {
        const text_file mode = readtextlines(ppptrpath(), file_retry::retry);
        if (!mode.lines.empty()) pricingmode = to_int16(textvalue(mode.lines[0]));
    }
    checkpricingmode();
}

store_result fputpricparm() {
    std::vector<std::string> lines;
    for (int r = 1; r <= 100; ++r)
        for (int c = 1; c <= 3; ++c)
            lines.push_back(pricparms(r, c));
    store_result written = writetextlines(pricparmfolder() + "pricparm.TXT", lines,
                                          write_gate::always, file_retry::retry);
    checkpricingmode();
    store_result mode = writetextlines(ppptrpath(), {std::to_string(pricingmode)},
                                       write_gate::always, file_retry::retry);
    return written ? mode : written;
}

void fgetbupfile() {
    buptable = {};
    const std::string path = buppath();
    bool good = true;
    if (fileexists(path)) {
        const text_file in = readtextlines(path, file_retry::retry);
        good = in.status != read_status::failed;
        for (std::size_t k = 1; k <= 200; ++k) {
            std::string entry(40, ' ');
            if (k <= in.lines.size()) {
                const std::string& line = in.lines[k - 1];
                entry.replace(0, std::min<std::size_t>(line.size(), 40), line, 0, 40);
            }
            buptable[k] = std::move(entry);
        }
    }
    // The table goes back (made whole, or made at all) only after a good read, and never in
    // read-only mode: a file that could not be read keeps what it holds.
    if (good && !write_blocked(write_gate::data_file)) fputbupfile();
}

store_result fputbupfile() {
    std::vector<std::string> lines(buptable.begin() + 1, buptable.end());
    return writetextlines(buppath(), lines, write_gate::always, file_retry::retry);
}

} // namespace tlv
