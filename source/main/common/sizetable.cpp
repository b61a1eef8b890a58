// The size table and size names.
#include "common/sizetable.h"

#include "core/settings.h"
#include "core/state.h"
#include "common/barsize.h"
#include "common/files.h"
#include "common/importrecords.h"
#include "common/materials.h"
#include "common/text.h"
#include "records/matline.h"

#include <algorithm>

namespace tlv {

// Looks up size texts in the materials table and, failing that, in a second table that is built on
// demand. Every search of that second table goes through sizetableindex, which calls loadsizetable
// first, so no caller has to load it. Rows of the size file win over rows made from materials;
// only the latter depend on the size mode and are rebuilt when it changes. Clearing
// sizetableloaded forces a new build in either case.
size_table sizetable;
bool sizetableloaded = false;
bool sizetablefrommaterials = false;
int32_t sizetablemode = 0;

namespace {

const bool registered = register_state_reset([] {
    sizetable.clear();
    sizetableloaded = false;
    sizetablefrommaterials = false;
    sizetablemode = 0;
});

int32_t current_size_mode() {
    if (app.imperialsizes) return 1;
    if (app.softmetricsizes) return 2;
    if (app.hardmetricsizes) return 3;
    return 0;
}

// Looks only at the flag of the mode the table was built for; mode 0 matches nothing, so such a
// table is built again.
bool built_for_current_mode() {
    return (sizetablemode == 1 && app.imperialsizes) || (sizetablemode == 2 && app.softmetricsizes) ||
           (sizetablemode == 3 && app.hardmetricsizes);
}

// Rows of the size file; none when it is not named, missing or has no usable line.
std::vector<std::array<std::string, 9>> rows_from_size_file() {
    std::vector<std::array<std::string, 9>> rows;
    if (isblank(cfg.sizefilename) || !fileexists(cfg.sizefilename)) return rows;
    // The file's records and fields as it holds them: a spreadsheet's byte-order mark is no
    // part of the first size's code, and a quoted name keeps its commas and inch marks.
    const std::string bytes = readfileasheld(cfg.sizefilename);
    const import_records file(bytes);
    std::vector<std::string> fields;
    for (const std::string_view line : file.lines()) {
        if (isblank(line) || !splitimportfields(line, fields)) continue;
        // Fields 1..20.
        auto field = [&](int n) {
            // n counts from 1. A field the line does not have comes back empty, so short lines
            // need no further checks below.
            return n >= 1 && n <= 20 && static_cast<std::size_t>(n) <= fields.size() ? fields[static_cast<std::size_t>(n - 1)]
                                                                                      : std::string();
        };
        const std::string code = field(1);
        const std::string name = field(2);
        if (isblank(code) || isblank(name)) continue;
        std::array<std::string, 9> row{};
        row[0] = code;
        row[1] = name;
        // Columns 3 to 8 take fields 7 to 12, and column 9 takes field 5.
        if (cfg.parmline212) {
            for (int c = 3; c <= 8; ++c) row[c - 1] = field(c + 4);
            row[8] = field(5);
        }
        // Columns 3 to 8 take fields 5 to 10, and column 9 takes field 4. This runs second, so it
        // overwrites the other layout when both preferences are on; with neither, columns 3 to 9
        // stay empty.
        if (cfg.parmline211) {
            for (int c = 3; c <= 8; ++c) row[c - 1] = field(c + 2);
            row[8] = field(4);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace

const std::string& size_table::cell(int column, int row) const {
    // Static, so that the reference returned for a cell outside the table stays valid. A reference
    // to a real cell lasts only until the rows are next replaced.
    static const std::string empty;
    if (column < 1 || column > 9 || row < 1 || row > rowcount()) return empty;
    return rows_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
}

void size_table::make_one_empty_row() { rows_.assign(1, std::array<std::string, 9>{}); }

void loadsizetable() {
    if (sizetableloaded && (!sizetablefrommaterials || built_for_current_mode())) return;
    // Set before the build, so a build that finds no rows also counts and is not repeated at each
    // lookup.
    sizetableloaded = true;

    auto rows = rows_from_size_file();
    if (!rows.empty()) {
        sizetable.set_rows(std::move(rows));
        // A table read from the size file is not rebuilt when the size mode changes.
        sizetablefrommaterials = false;
        return;
    }

    // Drops the rows of an earlier build, which would otherwise remain when no material qualifies
    // below.
    sizetable.make_one_empty_row();
    if (current_size_mode() == 0) {
        const std::string letter = trimvalue(cfg.parmline240);
        // This sets the size mode of the whole program, not just of the table. Anything but a
        // capital S or H means imperial.
        setsizemode(letter == "S" || letter == "H" ? letter : std::string("I"));
    }
    sizetablefrommaterials = true;
    // Read after setsizemode, so a mode chosen just above is the one recorded.
    sizetablemode = current_size_mode();
    const char* letter = sizetablemode == 2 ? "S" : sizetablemode == 3 ? "H" : "I";

    // Row 0 is not read, and matcount is capped at the last index: a count of 500 with 400 entries
    // stops at 399, and an empty table gives -1 and no pass.
    const int last = std::min(matcount, static_cast<int>(mattable.size()) - 1);
    for (int i = 1; i <= last; ++i) {
        const matline& m = mattable[static_cast<std::size_t>(i)];
        if (isblank(m.mat6)) continue;
        if (!sametext(m.category, "M") && !sametext(m.category, "A")) continue;
        // A material with a blank ish is listed in every size mode; otherwise the letter must
        // match exactly.
        if (!isblank(m.ish) && m.ish.view() != letter) continue;
        if (sametext(m.mat6, "ACC")) continue;
        std::array<std::string, 9> row{};
        row[0] = m.mat6.str();
        row[1] = m.mat12.str();
        rows.push_back(std::move(row));
    }
    if (!rows.empty()) sizetable.set_rows(std::move(rows));
}

int16_t sizetableindex(std::string_view text) {
    loadsizetable();
    // Without a size file the table only feeds the pick lists.
    if (isblank(cfg.sizefilename)) return 0;
    // A blank text is no size, not a match for the empty placeholder row.
    if (isblank(text)) return 0;
    // The row is returned as a 16-bit number, so rows beyond 32767 are not searched.
    const int n = std::min(sizetable.rowcount(), 32767);
    for (int row = 1; row <= n; ++row) {
        if (sametext(sizetable.cell(1, row), text)) return static_cast<int16_t>(row);
    }
    return 0;
}

bool isknownsize(std::string_view text) {
    // The materials are asked first, so the size table is loaded only when they do not know the
    // text.
    return materialindex(text) != 0 || sizetableindex(text) != 0;
}

bool materialbykeycode(std::string_view text, std::string& code) {
    code.clear();
    if (isblank(text)) return false;
    // code stays empty here because the text is itself the material's code; only a key code match
    // below fills it.
    if (materialindex(text) != 0) return true;
    const int last = std::min(matcount, static_cast<int>(mattable.size()) - 1);
    for (int i = 1; i <= last; ++i) {
        const matline& m = mattable[static_cast<std::size_t>(i)];
        if (sametext(m.keycode, text)) {
            code = trimvalue(m.mat6);
            return true;
        }
    }
    return sizetableindex(text) != 0;
}

std::string sizename(std::string_view text) {
    const int16_t i = materialindex(text);
    if (i != 0) {
        std::string size, name, grade;
        materialsizeparts(i, "", size, name, grade);
        return name;
    }
    const int16_t row = sizetableindex(text);
    return row != 0 ? sizetable.cell(2, row) : std::string();
}

void sizenamegrade(std::string_view text, std::string_view grade, std::string& size, std::string& name,
                   std::string& gradeout) {
    // Cleared before text and grade are read, so neither may be a view into size, name or
    // gradeout.
    size.clear();
    name.clear();
    gradeout.clear();
    const int16_t i = materialindex(text);
    if (i != 0) {
        materialsizeparts(i, grade, size, name, gradeout);
        return;
    }
    const int16_t row = sizetableindex(text);
    if (row != 0) {
        size = sizetable.cell(1, row);
        name = sizetable.cell(2, row);
    }
}

} // namespace tlv
