// Stock-and-lap files: the active table and the three alternative tables.
#include "store/stocklap.h"

#include "core/settings.h"
#include "core/state.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/lengthtext.h"
#include "common/text.h"
#include "store/fileaccess.h"
#include "store/fileformat.h"
#include "store/loadrefusals.h"
#include "store/textlines.h"

#include <limits>
#include <vector>

namespace tlv {

array2d<std::int32_t, 21, 2> stklaptable;
array3d<std::int32_t, 21, 2, 3> stkla3table;

namespace {

const bool stocklap_reset_registered = register_state_reset([] {
    stklaptable = {};
    stkla3table = {};
});

bool imperialrow(int row) {
    return row <= stocklapimperialrows;
}

std::string defaultpath() {
    return cfg.systemfolder + "Stocklap.TXT";
}
std::string threesetspath() {
    return cfg.systemfolder + "Stockla3.TXT";
}

// Reads the lengths of an existing file in file order: element k the k-th line parsed in the
// unit of its row. `sets` tables of 21 rows x 2 values follow each other. A line whose length
// the editor would refuse is taken as 0, and the lines so taken are said once in the run,
// naming the file, each line, its row and why.
// A file cut short (written with 42 lines a set) is refused: all its lengths are 0, and it is
// never saved over until it is whole again.
std::vector<std::int32_t> readlengths(const std::string& path, int sets) {
    std::vector<std::int32_t> values;
    const file_bytes bytes = readfileretry(path);
    text_file in;
    if (bytes.status == read_status::ok) {
        const std::size_t written = static_cast<std::size_t>(sets) * stocklaprows * 2;
        if (const std::string why = setupfilecut(bytes.bytes, written); !why.empty()) {
            refusecutfile(path, "stock and lap file " + path, why, "Stock and Lap File");
        } else {
            notereadwhole(path);
            in.lines = splittextlines(bytes.bytes);
        }
    }
    std::size_t next = 0;
    refusedvalues refused;
    for (int s = 1; s <= sets; ++s)
        for (int r = 1; r <= stocklaprows; ++r)
            for (int v = 1; v <= 2; ++v) {
                std::int32_t length = 0;
                if (next < in.lines.size()) {
                    const std::string& line = in.lines[next++];
                    std::string text = line;
                    length = parselengthunits(text, imperialrow(r));
                    if (const std::string why = stocklaplengthfault(line, length, imperialrow(r)); !why.empty()) {
                        refused.add(next, line, (v == 1 ? "stock" : "lap") + std::string(" length of ") +
                                                    stocklaprowlabel(r) + ": " + why);
                        length = 0;
                    }
                }
                values.push_back(length);
            }
    refused.say("stock and lap file " + path, "lengths", "Stock and Lap File");
    return values;
}

// The lines of the lengths, or a failure naming the first one no line can hold.
store_result stocklaplines(std::vector<std::string>& lines, std::int32_t length, int row) {
    const std::string units = imperialrow(row) ? " (quarter inches)" : " (mm)";
    if (const std::string why = stocklaplengthfault(length, imperialrow(row)); !why.empty())
        return store_result::failure("the length " + std::to_string(length) + units + " of " + stocklaprowlabel(row) +
                                     " cannot be kept: " + why);
    const std::optional<std::string> text = stocklaplengthtext(length, imperialrow(row));
    if (!text)
        return store_result::failure("the length " + std::to_string(length) + units + " of " + stocklaprowlabel(row) +
                                     " cannot be written so that it reads back the same");
    lines.push_back(*text);
    return {};
}

} // namespace

std::string stocklaplengthfault(std::int32_t length, bool imperial) {
    if (length < 0) return "a length below 0";
    const length_text_options plain{imperial};
    if (!lengthshownwhole(length, plain))
        return "longer than a length cell shows whole (" + lengthshownlimit(plain) + ")";
    return {};
}

std::string stocklaplengthfault(std::string_view text, std::int32_t length, bool imperial) {
    // Read whole: a text that is no length in the length form is none, never the length its
    // first characters make.
    const std::string form = lengthtextfault(text, imperial);
    if (form == "is not a length") return "not a length";
    if (lengthtextbelowzero(text, length, imperial)) return "a length below 0";
    // A length past what a length holds reads as 0: it is as much too long as 1000-00.
    if (form == lengthtoolongfault) return stocklaplengthfault(std::numeric_limits<std::int32_t>::max(), imperial);
    return stocklaplengthfault(length, imperial);
}

std::optional<std::string> stocklaplengthtext(std::int32_t length, bool imperial) {
    if (length == 0) return std::string();
    const auto readsback = [&](const std::string& text) {
        std::string work = text;
        return parselengthunits(work, imperial) == length;
    };
    const std::string shown = lengthtotextunits(length, imperial);
    if (readsback(shown)) return shown;
    if (length < 0) return std::nullopt;
    std::string whole;
    if (imperial) {
        const std::int32_t inches = length / 4, quarters = length % 4, inch = inches % 12;
        whole = std::to_string(inches / 12) + "-" + (inch < 10 ? "0" : "") + std::to_string(inch) +
                (quarters > 0 ? std::to_string(quarters) : std::string());
    } else {
        whole = std::to_string(length);
    }
    if (readsback(whole)) return whole;
    return std::nullopt;
}

std::string stocklaprowlabel(int row) {
    static const char* const metric[] = {"10", "15", "20", "25", "30", "35", "45", "55"};
    if (row >= 1 && row <= 11) return "Imperial Size " + std::to_string(row + 1);
    if (row == 12) return "Imperial Size 14";
    if (row == 13) return "Imperial Size 18";
    if (row >= 14 && row <= stocklaprows) return std::string("Metric   Size ") + metric[row - 14];
    return "row " + std::to_string(row);
}

std::string stklapfolder() {
    const std::string folder = cfg.datadrive + "\\TALVERN\\DATA\\STOCKLAP";
    makefolder(folder);
    return folder;
}

std::string stklapfilepath(std::string_view name) {
    const std::string trimmed = trimvalue(name);
    if (trimmed.empty()) return "";
    return data_file_path(stklapfolder() + "\\", filenamepart(trimmed));
}

void fgetstklapfile(std::int16_t company, std::string_view jobname) {
    stklaptable = {};
    std::string path = stklapfilepath(jobname);
    if (path.empty() || !fileexists(path)) {
        path = defaultpath();
        const std::string companyfile = cfg.systemfolder + "Stocklap.c" + std::to_string(company);
        if (company != 0 && fileexists(companyfile)) path = companyfile;
    }
    if (!fileexists(path)) return;
    const auto values = readlengths(path, 1);
    std::size_t k = 0;
    for (int r = 1; r <= stocklaprows; ++r)
        for (int v = 1; v <= 2; ++v)
            stklaptable(r, v) = values[k++];
}

void loadstklapdefault() {
    fgetstklapfile(0, "");
}

void fgetstkla3file() {
    stkla3table = {};
    if (fileexists(threesetspath())) {
        const auto values = readlengths(threesetspath(), 3);
        std::size_t k = 0;
        for (int s = 1; s <= 3; ++s)
            for (int r = 1; r <= stocklaprows; ++r)
                for (int v = 1; v <= 2; ++v)
                    stkla3table(r, v, s) = values[k++];
        return;
    }
    loadstklapdefault();
    for (int s = 1; s <= 3; ++s)
        for (int r = 1; r <= stocklaprows; ++r)
            for (int v = 1; v <= 2; ++v)
                stkla3table(r, v, s) = stklaptable(r, v);
}

store_result fputstklapfile(std::string_view path) {
    const std::string target = isblank(path) ? defaultpath() : std::string(path);
    std::vector<std::string> lines;
    for (int r = 1; r <= stocklaprows; ++r)
        for (int v = 1; v <= 2; ++v)
            if (const store_result held = stocklaplines(lines, stklaptable(r, v), r); !held) return held;
    return writetextlines(target, lines, write_gate::always, file_retry::retry);
}

store_result fputstkla3file() {
    std::vector<std::string> lines;
    for (int s = 1; s <= 3; ++s)
        for (int r = 1; r <= stocklaprows; ++r)
            for (int v = 1; v <= 2; ++v)
                if (const store_result held = stocklaplines(lines, stkla3table(r, v, s), r); !held) return held;
    return writetextlines(threesetspath(), lines, write_gate::always, file_retry::retry);
}

} // namespace tlv
