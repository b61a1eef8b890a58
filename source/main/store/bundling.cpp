// Bundling files: the text table and the two number tables.
#include "store/bundling.h"

#include "core/settings.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/lengthtext.h"
#include "common/number.h"
#include "store/fileaccess.h"
#include "store/fileformat.h"
#include "store/loadrefusals.h"
#include "store/textlines.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>

namespace tlv {

// Reads a bundling file as text cells, writes such cells back, and turns them into the limit and
// stock number tables. A load runs from loadbundlinglimits through fgetbundlingfile, which puts
// each line to bundlingvaluefault and leaves a refused cell blank, so the number conversion meets
// only texts that passed. bundlingsizerow then decides which table row a file row fills, or that
// it is skipped. The split between count and length columns is made both in the check and in the
// conversion, and the two must agree.
std::string bundlingfolder() { return cfg.datadrive + "\\TALVERN\\DATA\\BUNDLING\\"; }

namespace {

// A value the reader took (a whole number read whole, grouped or not; blank is 0).
std::int32_t roundedvalue(const std::string& text) {
    return to_int32(outsidenumber(text).value_or(0));
}

// The refusal text in bundlingvaluefault spells this number out, so the two change together.
constexpr double mostbundlevalue = 99999;

// The index is the file row less 1, in the order bundlingsizerow maps: entry 10, "Size 14", is
// file row 11.
const std::array<const char*, 18> rowlabels = {{"Size 2", "Size 3", "Size 4", "Size 5", "Size 6", "Size 7", "Size 8",
                                                 "Size 9", "Size 10", "Size 11", "Size 14", "Size 18", "RW 2.9", "SW 2.9",
                                                 "RW 1.4", "SW 1.4", "Rolls", "Sheets"}};

const std::array<const char*, 8> limitheaders = {
    {"STR QTY", "STR LBS", "BENT QTY", "BENT LBS", "ST&TI QTY", "ST&TI LBS", "25&26 QTY", "25&26 LBS"}};

// The loader reaches these same columns as the even values of w, column 10 being w = 2.
bool lengthcolumn(int column) { return column >= 10 && column % 2 == 0; }

} // namespace

std::string bundlingrowlabel(int row) {
    if (row >= 1 && row <= 18) return rowlabels[static_cast<std::size_t>(row - 1)];
    return "row " + std::to_string(row);
}

std::string bundlingcolumnheader(int column) {
    if (column >= 1 && column <= 8) return limitheaders[static_cast<std::size_t>(column - 1)];
    // Columns 9 and 10 both give entry 1, and 17 and 18 both give 5, because the division drops
    // the half.
    const int k = (column - 9) / 2 + 1;
    return (column % 2 != 0 ? "STK QTY " : "STK LEN ") + std::to_string(k);
}

std::string bundlingvaluefault(int column, std::string_view text) {
    if (lengthcolumn(column)) {
        std::string work(text);
        const std::int32_t length = parselengthunits(work, true);
        // A too-long result is held back until after the sign test, so a text with both faults is
        // reported as below 0.
        const std::string form = lengthtextfault(text, true);
        if (form == "is not a length") return "not a length";
        if (lengthtextbelowzero(text, length, true)) return "a length below 0";
        const length_text_options plain{true};
        if (form == lengthtoolongfault || !lengthshownwhole(length, plain))
            return "longer than a length cell shows whole (" + lengthshownlimit(plain) + ")";
        return {};
    }
    // A count or weight is read whole: a whole number, or none ("12abc", "2.5").
    const std::optional<double> read = outsidenumber(text);
    if (!read) return "not a number";
    if (std::trunc(*read) != *read) return "not a whole number";
    const double value = *read;
    if (value < 0) return "a number below 0";
    // The bound is inclusive: 99999 is kept and 100000 refused.
    if (!(value <= mostbundlevalue)) return "more than the 99999 a cell holds";
    return {};
}

std::string bundlingfilepath(std::string_view name) { return data_file_path(bundlingfolder(), name); }

read_status fgetbundlingfile(std::string_view name, text_table& table, file_retry how) {
    const std::string folder = bundlingfolder();
    // This runs before the name is checked, so even a read that ends as missing can create the
    // folder.
    makefolder(folder);
    const std::string path = data_file_path(folder, name);
    if (path.empty() || !fileexists(path)) return read_status::missing;
    const file_bytes bytes = how == file_retry::retry ? readfileretry(path) : read_whole_file(path);
    if (bytes.status != read_status::ok) return bytes.status;
    // A file cut short is refused as one that could not be read, and never saved over.
    if (const std::string why = setupfilecut(bytes.bytes, static_cast<std::size_t>(bundlingrows) * bundlingvalues);
        !why.empty()) {
        // The refusal comes before the table is reset, so the caller's cells survive it.
        refusecutfile(path, "bundling file " + path, why, "Bundling Files");
        return read_status::failed;
    }
    notereadwhole(path);
    const std::vector<std::string> lines = splittextlines(bytes.bytes);
    // Resetting only now keeps the caller's table on every earlier return, and gives refused cells
    // their blank.
    table.reset(bundlingrows, bundlingvalues);
    std::size_t next = 0;
    refusedvalues refused;
    for (int r = 1; r <= bundlingrows; ++r)
        for (int v = 1; v <= bundlingvalues && next < lines.size(); ++v) {
            const std::string& line = lines[next++];
            if (const std::string why = bundlingvaluefault(v, line); !why.empty()) {
                refused.add(next, line, bundlingcolumnheader(v) + " of " + bundlingrowlabel(r) + ": " + why);
                // The line is already used up, so the values after it keep their places.
                continue;
            }
            table(r, v) = line;
        }
    refused.say("bundling file " + path, "values", "Bundling Files");
    return read_status::ok;
}

store_result fputbundlingfile(std::string_view name, const text_table& table) {
    const std::string path = data_file_path(bundlingfolder(), name);
    if (path.empty()) return store_result::failure("Invalid bundling file name");
    std::vector<std::string> lines;
    // The loops stop at the table's own size, so only a full 30 x 18 table gives the 540 lines the
    // reader asks for.
    for (int r = 1; r <= bundlingrows && r <= table.rows(); ++r)
        for (int v = 1; v <= bundlingvalues && v <= table.fields(); ++v)
            lines.push_back(table(r, v));
    return writetextlines(path, lines, write_gate::data_file, file_retry::retry);
}

// Size rows 1, 12, 13 and 15 to 17 are never returned, so they stay 0 in the number tables.
int bundlingsizerow(int filerow) {
    if (filerow >= 1 && filerow <= 10) return filerow + 1;
    if (filerow == 11) return 14;
    if (filerow == 12) return 18;
    if (filerow >= 13 && filerow <= 24) return filerow + 6;
    return 0;
}

store_result loadbundlinglimits(std::string_view name, bundlelimits_table& limits,
                                bundlestock_table& stock, file_retry how) {
    // Clearing first means a failed or missing file cannot leave the limits of an earlier load in
    // place.
    limits = bundlelimits_table{};
    stock = bundlestock_table{};
    text_table texts(bundlingrows, bundlingvalues);
    // Only a failed read stops here. A missing file goes on with the blank texts made above, which
    // convert to 0.
    if (fgetbundlingfile(name, texts, how) == read_status::failed)
        return store_result::failure("The bundling file " + std::string(name) +
                                     " could not be read.");
    for (int i = 1; i <= bundlingrows; ++i) {
        const int s = bundlingsizerow(i);
        if (s == 0) continue;
        // Odd columns are pieces and even ones pounds, two to a category: columns 5 and 6 go to
        // limits(s, 1, 3) and limits(s, 2, 3).
        for (int v = 1; v <= 8; ++v) {
            if (v % 2 == 1)
                limits(s, 1, (v + 1) / 2) = roundedvalue(texts(i, v));
            else
                limits(s, 2, v / 2) = roundedvalue(texts(i, v));
        }
        // Column 9 becomes w = 1 and fills stock(s, 1, 1); column 18 becomes w = 10 and fills
        // stock(s, 2, 5).
        for (int v = 9; v <= 18; ++v) {
            const int w = v - 8;
            if (w % 2 == 1) {
                stock(s, 1, (w + 1) / 2) = roundedvalue(texts(i, v));
            } else {
                std::string text = texts(i, v);
                stock(s, 2, w / 2) = parselengthunits(text, true);
            }
        }
    }
    return {};
}

} // namespace tlv
