// SAC code lists, pricing parameters and bend unit prices.
#include "store/pricingfiles.h"

#include "core/settings.h"
#include "core/state.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/lengthtext.h"
#include "common/number.h"
#include "common/text.h"
#include "store/dispatch.h"
#include "store/loadrefusals.h"
#include "store/textlines.h"

#include <algorithm>

namespace tlv {

// Loads and saves three kinds of pricing text files, checking values on the way in. The price
// parameters and the column in use are held in pricparms and pricingmode, the bend prices in
// buptable, while SAC codes go straight to the caller's list. Values that fail their check are
// collected, reported together and left blank in memory. The tables count from 1, so element 0 of
// buptable is never filled from a file.
array2d<std::string, 100, 3> pricparms;
std::int16_t pricingmode = 0;
std::array<std::string, 201> buptable;

namespace {

// The reset leaves pricingmode at 0, which is no column; checkpricingmode turns it into 1 at the
// next load or save.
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
    // The separator between two quoted fields has to go before the single quotes, or its comma
    // would stay behind: "ab","cd" becomes AB CD.
    code = replaceall(code, "\",\"", " ");
    code = replaceall(code, "\"", " ");
    return trimvalue(ucase(code));
}

} // namespace

void fgetsaccodes(std::int16_t company, std::string_view job, std::vector<std::string>& list) {
    // The list never comes back without an element 1: with no file or no codes it holds two blank
    // elements, and codes that are found start at 1 behind a blank element 0.
    list.assign(2, std::string());
    const std::string folder = estimatefolder();
    std::string path = folder + "SACCODES.TXT";
    // A company number other than 0 takes precedence over the job: when that company has no file
    // the common list is used, and the job is not looked at.
    if (company != 0) {
        const std::string companyfile = folder + "SACCODES.C" + std::to_string(company);
        if (fileexists(companyfile)) path = companyfile;
    } else if (!isblank(job)) {
        const std::string checked = checked_file_name(job);
        // A job that yields no usable file name leaves the path empty, and the common list stays
        // in use.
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
    // Replaced only when a code was kept, since kept starts with its blank element 0.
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
    refusedvalues refused;
    for (int r = 1; r <= 100; ++r)
        for (int c = 1; c <= 3 && next < in.lines.size(); ++c) {
            // next moves on before the check, so a refused value still uses up its line and the
            // later ones keep their cells; it is then also the line number counted from 1 for the
            // message.
            const std::string& line = in.lines[next++];
            if (const std::string why = pricparmfault(line); !why.empty()) {
                refused.add(next, line, "Price # " + std::to_string(c) + " of row " + std::to_string(r) + ": " + why);
                continue;
            }
            pricparms(r, c) = line;
        }
    refused.say("pricing parameters file " + path, "values", "Pricing Parameters");
    if (fileexists(ppptrpath())) {
        const text_file mode = readtextlines(ppptrpath(), file_retry::retry);
        if (!mode.lines.empty()) {
            // The column is a whole number read whole: "2.6" or "2abc" is no column, said once
            // in the run, and column 1 is used (as for a column outside 1..3).
            const std::string& line = mode.lines[0];
            if (const std::string why = outsidecountfault(line); !why.empty()) {
                refusedvalues column;
                column.add(1, line, "the price column in use " + why);
                column.say("price column file " + ppptrpath(), "a value", "Pricing Parameters");
            }
            // Text that gives no count becomes 0 here, which checkpricingmode below turns into
            // column 1.
            pricingmode = to_int16(outsidecount(line).value_or(0));
        }
    }
    checkpricingmode();
}

std::string pricparmfault(std::string_view text) {
    return outsidenumber(text) ? std::string() : std::string("not a number");
}

std::string bupentryfault(std::string_view entry) {
    // Fields are 10 characters wide at offsets counted from 0; the test on the size is needed
    // because substr throws when it starts beyond the end.
    const auto field = [entry](std::size_t at) {
        return trimvalue(at < entry.size() ? entry.substr(at, 10) : std::string_view{});
    };
    for (const auto& [at, name] : {std::pair<std::size_t, const char*>{10, "Price Std"}, {30, "Pr. Long"}})
        if (const std::string t = field(at); !outsidenumber(t)) return std::string(name) + " " + t + " is not a number";
    // An empty long length is accepted. The prices are checked first, and only the first fault
    // found in an entry is returned.
    if (const std::string t = field(20); !t.empty()) {
        std::string why = lengthtextfault(t, app.imperialmode);
        if (why.empty()) {
            // The units are parsed on a copy, so the range test and the message still have the
            // text as it was entered.
            std::string work = t;
            if (lengthtextbelowzero(t, parselengthunits(work, app.imperialmode), app.imperialmode)) why = "is below 0";
        }
        if (!why.empty()) return "Long Len " + t + " " + why;
    }
    return {};
}

store_result fputpricparm() {
    std::vector<std::string> lines;
    // The same order in which fgetpricparm reads, row by row with three prices each, blank cells
    // included, so that each value returns to its cell.
    for (int r = 1; r <= 100; ++r)
        for (int c = 1; c <= 3; ++c)
            lines.push_back(pricparms(r, c));
    store_result written = writetextlines(pricparmfolder() + "pricparm.TXT", lines,
                                          write_gate::always, file_retry::retry);
    checkpricingmode();
    store_result mode = writetextlines(ppptrpath(), {std::to_string(pricingmode)},
                                       write_gate::always, file_retry::retry);
    // Both files are attempted even when the first write fails; the first failure is the one
    // returned.
    return written ? mode : written;
}

void fgetbupfile() {
    buptable = {};
    const std::string path = buppath();
    // Starts true so that a missing file is created from the blank table.
    bool good = true;
    if (fileexists(path)) {
        const text_file in = readtextlines(path, file_retry::retry);
        good = in.status != read_status::failed;
        refusedvalues refused;
        for (std::size_t k = 1; k <= 200; ++k) {
            // Every entry ends up exactly 40 characters long: a line of 25 keeps 15 blanks behind
            // it, and one of 60 loses its last 20. Entries beyond the end of the file are all
            // blanks.
            std::string entry(40, ' ');
            if (k <= in.lines.size()) {
                const std::string& line = in.lines[k - 1];
                entry.replace(0, std::min<std::size_t>(line.size(), 40), line, 0, 40);
            }
            if (const std::string why = bupentryfault(entry); !why.empty()) {
                refused.add(k, in.lines[k - 1], why);
                // The line keeps its bend type; its prices and long length are not taken.
                entry.replace(10, 30, std::string(30, ' '));
            }
            buptable[k] = std::move(entry);
        }
        // A file holding what cannot be kept is not written over: the screen mends it.
        if (!refused.empty()) good = false;
        refused.say("bend unit price file " + path, "values", "Bend Unit Pricing screen");
    }
    // The table goes back (made whole, or made at all) only after a good read, and never in
    // read-only mode: a file that could not be read keeps what it holds.
    if (good && !write_blocked(write_gate::data_file)) fputbupfile();
}

store_result fputbupfile() {
    // Skips the unused element 0, so entry 1 is the first line of the file and 200 lines are
    // written.
    std::vector<std::string> lines(buptable.begin() + 1, buptable.end());
    return writetextlines(buppath(), lines, write_gate::always, file_retry::retry);
}

} // namespace tlv
