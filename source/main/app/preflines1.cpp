// Preference lines 3 to 201: their table and the rules of the lines that need more than a
// read-as code.
#include "app/prefapply.h"
#include "app/prefrows.h"

#include "common/text.h"
#include "store/dispatch.h"
#include "store/parmsfile.h"

#include <string>

namespace tlv {

namespace {

using enum readas;

// Line 3: the number its value begins with, read whole up to its key words ("1.5 DEBUGEDB"
// is 1.5); the closing steps read the key words.
void line3numberrule(prefpass& p) {
    p.s.parmline3 = readnum(line3numberpart(p.numbervalue(3)));
}

// Lines 22 and 23: a blank tag font becomes Courier, a size of 0 becomes 12, and each
// repaired line is written back.
void tagfontdefaults(prefpass& p) {
    if (isblank(p.s.tagfontname)) {
        p.s.tagfontname = "Courier";
        p.rewrite(22, "Courier");
    }
    if (p.s.tagfontsize == 0) {
        p.s.tagfontsize = 12;
        p.rewrite(23, 12.0);
    }
}

// Line 25: a port without "LPT" is taken as its number ("1" gives "LPT1:").
void tagprinterportrule(prefpass& p) {
    if (p.s.tagprinterport.find("LPT") == std::string::npos)
        p.s.tagprinterport = "LPT" + p.s.tagprinterport + ":";
}

// Line 48: the detailing printout choice follows line 48 only until line 66 has been
// applied once (its setting is never 0 afterwards); later the choices form owns it.
void parmline48choicerule(prefpass& p) {
    if (p.s.parmline66 == 0) p.s.parmline48choice = p.s.parmline48;
}

// Line 66: outside 40 to 80 it is 80.
void parmline66clamp(prefpass& p) {
    if (p.s.parmline66 < 40 || p.s.parmline66 > 80) p.s.parmline66 = 80;
}

// Line 69: 0 becomes 5, written back.
void parmline69default(prefpass& p) {
    if (p.s.parmline69 == 0) {
        p.s.parmline69 = 5;
        p.rewrite(69, 5.0);
    }
}

// Line 85: "Y" first turns the flag on; "G=" gives the default grade, which otherwise
// keeps what it held.
void line85rule(prefpass& p) {
    const std::string v = readutext(p.value(85));
    p.s.parmline85 = !v.empty() && v[0] == 'Y';
    if (const size_t g = v.find("G="); g != std::string::npos)
        p.s.defaultgrade = trimvalue(std::string_view(v).substr(g + 2));
}

// Lines 102 to 119: captions and field codes of note lines 1 to 9, made anew.
void notelinesrule(prefpass& p) {
    p.s.notecaptions = {};
    p.s.notefieldcodes = {};
    for (int i = 1; i <= 9; ++i) {
        p.s.notecaptions[i] = readtext(p.value(101 + i));
        p.s.notefieldcodes[i] = readutext(p.value(110 + i));
    }
}

// Line 133: view-only mode, also for an SQL user who may only view, on a data drive the
// start-up found read-only, and while the lines in force are the defaults in place of a
// refused preferences file (they do not say which store the site keeps its data in).
void readonlyrule(prefpass& p) {
    p.s.readonlymode = readflag(Y, p.value(133)) ||
                       (p.links.edbinuse() && p.links.userhasprivilege("ALLOWREADONLY")) || datadrivereadonly() ||
                       parmsrefused();
}

// Lines 198 to 201: the four texts of the detailing printouts, made anew.
void detlisttextsrule(prefpass& p) {
    p.s.detlisttexts = {};
    for (int i = 1; i <= 4; ++i)
        p.s.detlisttexts[i] = readtext(p.value(197 + i));
}

constexpr prefrow rows[] = {
    {3, line3numberrule},
    {4, chr, &settings::labelstring1},
    {5, chr, &settings::labelstring2},
    {6, chr, &settings::labelstring3},
    {7, integer, &settings::installcode},
    {8, text, &settings::parmline8},
    {9, text, &settings::parmline9},
    {10, notY41, &settings::parmline10},
    {11, num, &settings::meshrollsqftdefault},
    {12, num, &settings::meshsheetsqftdefault},
    {13, num, &settings::printlinespacing},
    {14, notN41, &settings::marksizecheck},
    {15, notN41, &settings::roundlengths},
    {16, notN41, &settings::roundlengths2},
    {17, notN41, &settings::parmline17},
    {18, Y41, &settings::sizelabelform},
    {20, integer41, &settings::papersource},
    {21, Y41, &settings::hidelenmode},
    {22, text, &settings::tagfontname},
    {23, num, &settings::tagfontsize},
    {23, tagfontdefaults},
    {24, text, &settings::tagprintername},
    {25, text, &settings::tagprinterport},
    {25, tagprinterportrule},
    {26, text, &settings::listfontname},
    {27, sng, &settings::parmline27},
    {28, integer, &settings::barliststyle},
    {29, Y, &settings::vertdims},
    {30, Y, &settings::parmline30},
    {31, Y, &settings::parmline31},
    {32, Y, &settings::parmline32},
    {32, kw, &settings::papercustom, "C"},
    {32, kw, &settings::paper11x17, "11X17"},
    {32, kw, &settings::paper85x14, "85x14"},
    {33, text, &settings::printfontname},
    {34, num, &settings::printfontsize},
    {35, notN, &settings::parmline35},
    {36, notN, &settings::parmline36},
    {37, integer, &settings::parmline37},
    {39, Y, &settings::parmline39},
    {40, integer, &settings::parmline40},
    {41, Y, &settings::altsizes},
    {42, Y, &settings::parmline42},
    {43, Y, &settings::parmline43},
    {44, Y, &settings::parmline44},
    {45, text, &settings::parmline45},
    {46, text, &settings::parmline46},
    {47, Y, &settings::parmline47},
    {48, Y, &settings::parmline48},
    {48, parmline48choicerule},
    {49, sng, &settings::parmline49},
    {50, integer, &settings::printcolour},
    {51, Y, &settings::parmline51},
    {52, Y, &settings::parmline52},
    {53, Y, &settings::parmline53},
    {54, Y, &settings::parmline54},
    {55, Y, &settings::parmline55},
    {56, Y, &settings::parmline56},
    {66, integer, &settings::parmline66},
    {66, parmline66clamp},
    {67, num, &settings::scrappercent},
    {68, notN, &settings::parmline68},
    {69, integer, &settings::parmline69},
    {69, parmline69default},
    {70, notN, &settings::parmline70},
    {71, Y, &settings::parmline71},
    {72, Y, &settings::parmline72},
    {73, Y, &settings::locksjobmas},
    {74, Y, &settings::locksfiles},
    {75, kw, &settings::multiplesessions, "MULTIPLE_TALVERN_SESSIONS_TESTING"},
    {76, Y, &settings::parmline76},
    {77, Y, &settings::parmline77},
    {78, Y, &settings::parmline78},
    {79, notN, &settings::parmline79},
    {80, text, &settings::defaultdeliverto},
    {81, text, &settings::highestshipperno},
    {82, text, &settings::filterword1},
    {83, text, &settings::filterword2},
    {85, line85rule},
    {86, Y, &settings::parmline86},
    {87, text, &settings::parmline87},
    {88, text, &settings::portmapsuffix},
    {89, notN, &settings::parmline89},
    {90, notN, &settings::parmline90},
    {91, integer, &settings::parmline91},
    {92, Y, &settings::parmline92},
    {93, sng, &settings::parmline93},
    {94, Y, &settings::parmline94},
    {95, sng, &settings::parmline95},
    {96, sng, &settings::parmline96},
    {97, integer, &settings::parmline97},
    {98, integer, &settings::parmline98},
    {99, text, &settings::importpath},
    {100, notN, &settings::parmline100},
    {101, Y, &settings::notelineson},
    {102, notelinesrule},
    {120, notN, &settings::markchangecheck},
    {121, Y, &settings::parmline121},
    {122, Y, &settings::parmline122},
    {123, notN, &settings::parmline123},
    {124, Y, &settings::parmline124},
    {125, integer, &settings::parmline125},
    {126, notN, &settings::parmline126},
    {127, notN, &settings::parmline127},
    {128, Y, &settings::parmline128},
    {129, Y, &settings::parmline129},
    {130, Y, &settings::parmline130},
    {131, Y, &settings::parmline131},
    {132, Y, &settings::parmline132},
    {133, readonlyrule},
    {134, Y, &settings::parmline134},
    {135, text, &settings::donesoundfile},
    {136, Y, &settings::parmline136},
    {137, Y, &settings::parmline137},
    {138, Y, &settings::parmline138},
    {139, Y, &settings::parmline139},
    {140, num, &settings::parmline140},
    {141, Y, &settings::parmline141},
    {142, Y, &settings::parmline142},
    {143, Y, &settings::parmline143},
    {144, Y, &settings::parmline144},
    {145, Y, &settings::parmline145},
    {146, sng, &settings::parmline146},
    {147, Y, &settings::parmline147},
    {148, Y, &settings::parmline148},
    {149, Y, &settings::parmline149},
    {150, Y, &settings::parmline150},
    {151, integer, &settings::parmline151},
    {152, Y, &settings::parmline152},
    {153, Y, &settings::parmline153},
    {154, Y, &settings::parmline154},
    {155, text, &settings::qbcompanyfile},
    {156, Y, &settings::warn40ft},
    {157, Y, &settings::parmline157},
    {158, Y, &settings::dotmeans2to6},
    {161, Y, &settings::parmline161},
    {162, Y, &settings::matliston},
    {163, text, &settings::sizefilename},
    {165, Y, &settings::parmline165},
    {166, integer, &settings::parmline166},
    {167, integer, &settings::parmline167},
    {168, notN, &settings::parmline168},
    {169, text, &settings::logofile2},
    {170, num, &settings::logo2width},
    {171, num, &settings::logo2height},
    {172, Y, &settings::parmline172},
    {173, notN, &settings::parmline173},
    {174, integer, &settings::parmline174},
    {175, integer, &settings::parmline175},
    {176, Y, &settings::parmline176},
    {177, num, &settings::parmline177},
    {178, num, &settings::parmline178},
    {179, Y, &settings::parmline179},
    {180, Y, &settings::parmline180},
    {181, Y, &settings::parmline181},
    {182, notN, &settings::parmline182},
    {183, num, &settings::maxstraightlen},
    {184, notN, &settings::parmline184},
    {185, notN, &settings::parmline185},
    {186, notN, &settings::samebarcheck},
    {187, Y, &settings::parmline187},
    {188, Y, &settings::parmline188},
    {189, notN, &settings::parmline189},
    {190, Y, &settings::parmline190},
    {191, Y, &settings::parmline191},
    {192, notN, &settings::parmline192},
    {193, longint, &settings::certprintkind},
    {194, text, &settings::logofile},
    {195, num, &settings::logowidth},
    {196, num, &settings::logoheight},
    {197, notN, &settings::parmline197},
    {198, detlisttextsrule},
};

} // namespace

std::span<const prefrow> preflines_3_201() {
    return rows;
}

} // namespace tlv
