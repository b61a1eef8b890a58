// "Import & Merge" of the materials screen: merges the lines of another materials file (150-byte
// matline images from byte 1, any trailing part of a line dropped) into mattable. Lines that
// match a table line by category, size mode and short name are duplicates, handled by the one
// rule the user picks; the others are offered as new lines and go where their group and size
// put them. No line ever leaves the table: an addition that would push a used line into line
// 1500 is left out and reported. The merged table is stored and read back; when the store
// fails the table in memory is put back as it was.
#pragma once

#include "records/matline.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

inline constexpr std::string_view materialmergetitle = "Import and Merge Materials File";

// The import lines of a file's bytes, 1-based (element 0 unused): one per whole 150 bytes.
std::vector<matline> materialimportlines(std::string_view bytes);

// Duplicates of the import lines against mattable: every pair of a non-blank import line and a
// non-blank table line with the same key counts; `list` holds the first ten, one
// "Category = ...  Size Mode = ...  Short Name = ..." line (CR LF ended) each, from the table.
struct material_duplicates {
    int count = 0;
    std::string list;
};
material_duplicates countmaterialduplicates(const std::vector<matline>& imports);

// Where a new import line goes: before the first line of its group (same category and size
// mode) whose size number is not below its own, else after the group; the group's first line
// when the table ends inside the group; 1 when no line has its category and size mode.
int materialnewlineposition(const matline& line);

// The whole command. `restart` rebuilds the screen on the stored table (grid and mode); it is
// called after a successful store, before the closing message. True when the merged table was
// stored.
bool importandmergematerials(const std::function<void()>& restart);

} // namespace tlv
