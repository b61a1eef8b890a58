// The size table: the size-grade names the material pick lists offer, read from the size file
// of preference line 163 or, without one, built from the mesh and accessory materials of the
// current size mode (and rebuilt when the size mode changes); its lookup, and the tests and
// names of a size text from the materials table first and the size table second.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// Columns 1 to 9 by rows 1 to n, addressed (column, row): 1 the size code, 2 the size name,
// 3 to 9 further fields of the size file (empty for rows built from the materials).
class size_table {
public:
    int rowcount() const { return static_cast<int>(rows_.size()); }
    // "" outside the table.
    const std::string& cell(int column, int row) const;
    // Makes the table one empty row.
    void make_one_empty_row();
    // Replaces the table's rows.
    void set_rows(std::vector<std::array<std::string, 9>> rows) { rows_ = std::move(rows); }
    void clear() { rows_.clear(); }

private:
    std::vector<std::array<std::string, 9>> rows_;
};
extern size_table sizetable;

// The table has been built; cleared (by the materials screen after a save) to force a rebuild.
extern bool sizetableloaded;
// The last build took its rows from the materials table ...
extern bool sizetablefrommaterials;
// ... for this size mode: 1 imperial, 2 soft metric, 3 hard metric.
extern int32_t sizetablemode;

// Builds the table unless it is built already (from the size file, or from the materials for
// the current size mode). Failures are passed over.
void loadsizetable();
// The first row whose size code is the text (sametext), after loadsizetable; 0 when none,
// for a blank text, and always when no size file is named.
int16_t sizetableindex(std::string_view text);
// True when the text is a material code (materialindex) or a size code of the size table.
bool isknownsize(std::string_view text);
// `code` becomes "". True when the text is a material code; else when it is a material's key
// code (code gets that material's trimmed code); else whether the size table has it.
bool materialbykeycode(std::string_view text, std::string& code);
// The name of a size: the material's (materialsizeparts), else the size table's column 2 as
// stored, else "".
std::string sizename(std::string_view text);
// Size, name and grade of a size text (all "" first): from its material (materialsizeparts
// with `grade`), else size code and name from the size table with an empty grade.
void sizenamegrade(std::string_view text, std::string_view grade, std::string& size, std::string& name,
                   std::string& gradeout);

} // namespace tlv
