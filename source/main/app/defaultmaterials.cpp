// The rebar lines of the default materials file.
#include "app/defaultinstall.h"

#include "common/number.h"
#include "store/materialfile.h"
#include "records/matline.h"

#include <string>
#include <string_view>

namespace tlv {

namespace {

// Pounds per foot of one kilogram per metre (0.45359237 kg / 0.3048 m).
constexpr double kgpermetre_per_lbperfoot = 0.45359237 / 0.3048;

struct rebar {
    std::string_view ish;   // size system
    std::string_view code;  // mat6
    std::string_view name;  // mat12
    double lbsperfoot;      // published unit weight
    std::string_view standard; // printed on mill certificates
};

// Published unit weights: ASTM A615 (lb/ft; the soft metric A615M bars are the same bars)
// and CSA G30.18 (kg/m, turned into lb/ft, the unit of the materials file).
const rebar lines[] = {
    {"I", "3", "#3 GR60", 0.376, "ASTM A615 GRADE 60"},
    {"I", "4", "#4 GR60", 0.668, "ASTM A615 GRADE 60"},
    {"I", "5", "#5 GR60", 1.043, "ASTM A615 GRADE 60"},
    {"I", "6", "#6 GR60", 1.502, "ASTM A615 GRADE 60"},
    {"I", "7", "#7 GR60", 2.044, "ASTM A615 GRADE 60"},
    {"I", "8", "#8 GR60", 2.670, "ASTM A615 GRADE 60"},
    {"I", "9", "#9 GR60", 3.400, "ASTM A615 GRADE 60"},
    {"I", "10", "#10 GR60", 4.303, "ASTM A615 GRADE 60"},
    {"I", "11", "#11 GR60", 5.313, "ASTM A615 GRADE 60"},
    {"I", "14", "#14 GR60", 7.650, "ASTM A615 GRADE 60"},
    {"I", "18", "#18 GR60", 13.600, "ASTM A615 GRADE 60"},
    {"I", "3GR40", "#3 GR40", 0.376, "ASTM A615 GRADE 40"},
    {"I", "4GR40", "#4 GR40", 0.668, "ASTM A615 GRADE 40"},
    {"I", "5GR40", "#5 GR40", 1.043, "ASTM A615 GRADE 40"},
    {"I", "6GR40", "#6 GR40", 1.502, "ASTM A615 GRADE 40"},
    {"S", "10", "10 GR420", 0.376, "ASTM A615M GRADE 420"},
    {"S", "13", "13 GR420", 0.668, "ASTM A615M GRADE 420"},
    {"S", "16", "16 GR420", 1.043, "ASTM A615M GRADE 420"},
    {"S", "19", "19 GR420", 1.502, "ASTM A615M GRADE 420"},
    {"S", "22", "22 GR420", 2.044, "ASTM A615M GRADE 420"},
    {"S", "25", "25 GR420", 2.670, "ASTM A615M GRADE 420"},
    {"S", "29", "29 GR420", 3.400, "ASTM A615M GRADE 420"},
    {"S", "32", "32 GR420", 4.303, "ASTM A615M GRADE 420"},
    {"S", "36", "36 GR420", 5.313, "ASTM A615M GRADE 420"},
    {"S", "43", "43 GR420", 7.650, "ASTM A615M GRADE 420"},
    {"S", "57", "57 GR420", 13.600, "ASTM A615M GRADE 420"},
    {"H", "10M", "10M GR400W", 0.785 / kgpermetre_per_lbperfoot, "CSA G30.18 GRADE 400W"},
    {"H", "15M", "15M GR400W", 1.570 / kgpermetre_per_lbperfoot, "CSA G30.18 GRADE 400W"},
    {"H", "20M", "20M GR400W", 2.355 / kgpermetre_per_lbperfoot, "CSA G30.18 GRADE 400W"},
    {"H", "25M", "25M GR400W", 3.925 / kgpermetre_per_lbperfoot, "CSA G30.18 GRADE 400W"},
    {"H", "30M", "30M GR400W", 5.495 / kgpermetre_per_lbperfoot, "CSA G30.18 GRADE 400W"},
    {"H", "35M", "35M GR400W", 7.850 / kgpermetre_per_lbperfoot, "CSA G30.18 GRADE 400W"},
    {"H", "45M", "45M GR400W", 11.775 / kgpermetre_per_lbperfoot, "CSA G30.18 GRADE 400W"},
    {"H", "55M", "55M GR400W", 19.625 / kgpermetre_per_lbperfoot, "CSA G30.18 GRADE 400W"},
};

} // namespace

void makedefaultmaterials() {
    mattable.assign(materiallines + 1, matline{});
    int n = 0;
    for (const rebar& r : lines) {
        matline& m = mattable[static_cast<size_t>(++n)];
        m.category = "R";
        m.ish = r.ish;
        m.mat6 = r.code;
        m.mat12 = r.name;
        m.wtfactor = "L"; // weighed by the foot: pieces x feet x pounds per foot
        m.lbsperunit = round_places(r.lbsperfoot, 4);
        m.priceunits = "";
        m.fabcode = "";
        m.keycode = "";
        m.Tagsizetoprint = "";
        m.Taggradetoprint = "";
        m.Millcerttoprint = r.standard;
        m.Qbiitemname = "";
        m.matx12 = "";
    }
    setmathashcodes();
    setmaterialcount();
}

} // namespace tlv
