// QuickBooks item names of the document lines: material codes put under their parent items,
// and the firm's item alias file QBAlias.txt (which also names the three summary items).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// The alias file as loaded once per run: whether it was loaded, whether it existed, and its
// first 200 lines (missing lines empty).
struct qbaliastable {
    bool loaded = false;
    bool present = false;
    std::vector<std::string> lines; // 200 entries once loaded
};
extern qbaliastable qbaliaslines;
inline constexpr std::size_t qbaliasmaxlines = 200;

// The item names of lines 1 to 3 of the alias file, set by the keyword getcablestockfab.
extern std::string qbcableitemname;
extern std::string qbstockitemname;
extern std::string qbfabitemname;

// With qbparentitems (always in mode 1): "R*" codes become <rebar parent>:<rest> and "M*"
// codes <mesh parent>:<rest> (parents REBAR and MESH when not set); the text trimmed.
std::string qbifullitemname(std::string_view item);
// The QuickBooks item name for `name` by the alias file (upper-cased, as the file's line
// is), or `name` itself. The keyword getcablestockfab also sets the three summary names.
std::string qbiitemalias(std::string_view name);

} // namespace tlv
