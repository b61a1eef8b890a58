// The function-code table.
#include "detailing/fcntable.h"

#include "core/state.h"

namespace tlv {

// Keeps the pick-list texts in one global vector and rebuilds it whole on each call of the
// builder. A callback registered during static initialization lets a state reset call that builder
// again. Other code finds entries by index, so no entry may be inserted, dropped or moved without
// renumbering the functions.
std::vector<std::string> fcntable;

namespace {

// The vector is defined above this line, and objects of one source file are initialized in that
// order, so it exists before the registration runs.
const bool fcntable_reset_registered = register_state_reset([] { fcncodetableinit(); });

} // namespace

// The entry that depends on app.cadmode turns into an empty string and is not left out, so the
// later ones keep their numbers: "Elli" is 29 in both modes.
void fcncodetableinit() {
    fcntable = {
        "",
        "NONE: YOU ENTER THE LENGTH OF THE BAR",
        "Line: BARS COVER A RECTANGLE IN ONE DIRECTION",
        "Grid: BARS COVER A RECTANGLE IN BOTH DIRECTIONS",
        "Vary: VARIABLE LENGTH BARS BETWEEN TWO LENGTHS",
        "Dnut: DONUT SHAPE (CONCENTRIC CIRCLES)",
        "CIrc: CIRCULAR AREA SPANNED 1-WAY BY PARALLEL BARS",
        "RAdi: BARS RADIATE OUT FROM THE CENTER OF A CIRCLE",
        "Sprl: SPIRAL BARS COMPUTATION",
        "Mesh: WIRE MESH COMPUTATION FOR SHEETS OR ROLLS",
        "RTi : RECTANGULAR TIE (NOT SEISMIC)",
        "RTIS: RECTANGULAR TIE (SEISMIC)",
        "CTi : CIRCULAR TIE (NOT SEISMIC)",
        "CTIS: CIRCULAR TIE (SEISMIC)",
        "3rt : 3 RECTANGULAR TIES IN COMBINATION",
        "3RTS: 3 RECTANGULAR TIES IN COMBINATION (SEISMIC)",
        "BDt : BOX AND DIAMOND TIE (NOT SEISMIC)",
        "BDTS: BOX AND DIAMOND TIE (SEISMIC)",
        "COLv: COLUMN VERTICAL WITH LAP",
        "Beam: GRADE BEAM DETAILING",
        "Panl: TILT-UP WALLS WITH OPENING(S)",
        "GRix: LIKE GRID BUT 2 SIZES OR SPACINGS",
        "MLen: MULTIPLE LENGTHS ARE ADDED TOGETHER",
        "Octa: RECTANGULAR GRID OVER OCTAGON W/EDGE BARS",
        "CMuv: CONCRETE MASONRY WALL VERTICAL BARS",
        "MAcr: MACRO FORMULA COMPUTATION (1-900)",
        "C   : COMMENT LINE ONLY (OTHERWISE, LINE IS EMPTY)",
        "Hexa: RECTANGULAR GRID OVER HEXAGON W/EDGE BARS",
        app.cadmode ? "Rang: RECTANGULAR GRID OVER ANY SHAPE (LWPLINE)" : "",
        "Elli: CONCENTRIC ELLIPSES (OVAL RUNS OF BARS)",
        "DRpr: DRILLED PIER (CAISSON)",
        "COlm: COLUMN VERTS,DOWELS,TIES",
        "FCon: FTG CONT, W/CONT BARS, TRANSV, DWL, STANDEE",
        "STif: STIFFENER CAGES FOR TILT-WALL PANELS",
        "FPad: SPREAD FOOTING (FTG PAD) WITH STANDEE",
    };
}

} // namespace tlv
