// The shared tables the start-up loads, in their order: macro formulas, bend unit prices,
// company letterheads, pricing parameters, the default stock-and-lap table, pin sizes, custom
// bend shapes, bar unit weights, the function-code table, the lock-file template, the
// automark reference lines and the print settings. A table whose subsystem is not built yet
// has a step that loads nothing; the step is replaced here when its loader lands.
#pragma once

#include <span>
#include <string_view>

namespace tlv {

struct startup_table {
    std::string_view name;
    void (*load)();
    bool loaded; // false: a step that loads nothing yet
};

// The steps in the order of the start-up.
std::span<const startup_table> startup_tables();

// Runs every step in order; a step that fails is passed over and the next one runs.
void loadsharedtables();

} // namespace tlv
