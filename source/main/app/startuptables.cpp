// The shared tables of the start-up.
#include "app/startuptables.h"

#include "barlist/linevalues.h"
#include "bending/pinsizes.h"
#include "detailing/fcnautomark.h"
#include "detailing/fcntable.h"
#include "store/filelocks.h"
#include "store/letterheads.h"
#include "store/macrofile.h"
#include "store/pricingfiles.h"
#include "store/shapefile.h"
#include "store/shapetable.h"
#include "store/stocklap.h"

#include <array>

namespace tlv {

namespace {

void notloadedyet() {}

const std::array<startup_table, 12> tables = {{
    {"macro formulas", [] { fgetmacrosfile(""); }, true},
    {"bend unit prices", fgetbupfile, true},
    {"company letterheads", fgetcompanyfile, true},
    {"pricing parameters", fgetpricparm, true},
    {"stock and lap", loadstklapdefault, true},
    {"pin sizes", fgetpinsizes, true},
    {"custom bend shapes",
     [] {
         shapetable.assign(2, shaperec{});
         fgetcustomshapes(shapetable, "");
     },
     true},
    // Sets the escape prefix of label-printer commands; the unit-weight table is read by nothing.
    {"bar unit weights", initbarweighttable, true},
    {"function codes", fcncodetableinit, true},
    {"lock-file template", createlockfile, true},
    // The automark reference lines of the function-code generator: one cleared line.
    {"automark lines", automarklinesreset, true},
    // The print preview's default orientation, zoom, font and copies, not kept yet.
    {"print settings", notloadedyet, false},
}};

} // namespace

std::span<const startup_table> startup_tables() { return tables; }

void loadsharedtables() {
    for (const startup_table& t : tables) {
        try {
            t.load();
        } catch (...) {
        }
    }
}

} // namespace tlv
