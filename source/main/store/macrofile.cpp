// The macro formulas file: load, save, count and lookup by identifier.
#include "store/macrofile.h"

#include "core/settings.h"
#include "core/state.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/text.h"
#include "store/fileaccess.h"
#include "store/fileformat.h"
#include "store/loadrefusals.h"
#include "store/textlines.h"

#include <algorithm>

namespace tlv {

// One element more than the entries, so that an index is also the 1-based line number in the file.
std::vector<std::string> macroformulas(macroentries + 1);
std::string macrofilename;

namespace {

const bool macros_reset_registered = register_state_reset([] {
    // After a reset the entries are empty strings, not 100 blanks, so code reading columns must
    // allow for short entries, as entrypart does.
    macroformulas.assign(macroentries + 1, std::string());
    macrofilename.clear();
});

std::string macrosfolder() {
    return cfg.datadrive + "\\TALVERN\\DATA\\MACROS\\";
}

// Characters from..to (1-based) of an entry; shorter entries read as blank-padded.
std::string_view entrypart(const std::string& entry, std::size_t from, std::size_t to) {
    // substr throws when its start lies past the end, hence this test. A 60-character entry asked
    // for 41 to 80 gives its last 20 characters. The result is a view into the entry and lasts
    // only while that string is unchanged.
    if (entry.size() < from) return {};
    return std::string_view(entry).substr(from - 1, to - from + 1);
}

} // namespace

void fgetmacrosfile(std::string_view name) {
    const std::string path = readmacrosfile(name);
    // The path read is saved, not `name`: a job without its own file rewrites DEFAULT and gains no
    // file. After a refused read the table is blank here, and the note left by refusecutfile is
    // what keeps the file from being overwritten.
    savemacrosfile(path);
}

std::string readmacrosfile(std::string_view name) {
    const std::string folder = macrosfolder();
    makefolder(folder);
    std::string path;
    if (!isblank(name)) path = data_file_path(folder, ucase(name));
    // An empty path, from a blank name or from data_file_path, also falls back to DEFAULT.
    if (path.empty() || !fileexists(path)) path = folder + "DEFAULT";
    macroformulas.resize(macroentries + 1);
    for (int i = 1; i <= macroentries; ++i)
        macroformulas[i] = std::string(macrowidth, ' ');
    if (fileexists(path)) {
        const file_bytes bytes = readfileretry(path);
        std::vector<std::string> lines;
        // A file cut short (a NUL byte where its end was, a last line without its end) is
        // refused whole: no entry of it is taken, and the write-back never writes over it.
        if (bytes.status == read_status::ok) {
            // No line count is demanded, because a save writes only as many lines as macrocount()
            // gives.
            if (const std::string why = setupfilecut(bytes.bytes, 0); !why.empty()) {
                refusecutfile(path, "macros file " + path, why, "Macros");
            } else {
                notereadwhole(path);
                lines = splittextlines(bytes.bytes);
            }
        }
        for (std::size_t i = 1; i <= macroentries && i <= lines.size(); ++i) {
            const std::string& line = lines[i - 1];
            // Overlaying keeps each entry at 100 characters: a 30-character line leaves 70 blanks
            // behind it, and a 120-character line loses its last 20.
            macroformulas[i].replace(0, std::min<std::size_t>(line.size(), macrowidth), line, 0,
                                     macrowidth);
        }
    }
    macrofilename = filenamepart(path);
    return path;
}

store_result savemacrosfile(std::string_view name) {
    // Dropping the folder lets callers pass a bare name or a full path, and both end up in the
    // MACROS folder.
    const std::string path =
        data_file_path(macrosfolder(), ucase(trimvalue(filenamepart(trimvalue(name)))));
    if (path.empty()) return store_result::failure("Invalid macros file name");
    std::vector<std::string> lines;
    const std::int32_t count = macrocount();
    for (std::int32_t i = 1; i <= count && i < static_cast<std::int32_t>(macroformulas.size()); ++i)
        lines.push_back(macroformulas[static_cast<std::size_t>(i)]);
    return writetextlines(path, lines, write_gate::always, file_retry::retry);
}

std::int32_t macrocount() {
    // Searching from the end keeps blank entries between formulas, so line numbers survive a save.
    // With the last formula in entry 12, 12 lines are written.
    for (int i = macroentries; i >= 1; --i) {
        if (i < static_cast<int>(macroformulas.size()) &&
            !isblank(entrypart(macroformulas[i], 41, 80)))
            return i;
    }
    return macroentries;
}

std::int32_t macrorowbyid(std::string_view id) {
    // With duplicate identifiers the lowest entry wins.
    for (int i = 1; i <= macroentries && i < static_cast<int>(macroformulas.size()); ++i)
        if (sametext(entrypart(macroformulas[i], 81, macrowidth), id)) return i;
    return 0;
}

} // namespace tlv
