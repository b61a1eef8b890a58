// Every bend type as a detailer types it, at two sizes in each unit: #4 and #8 in an imperial job,
// 13 and 25 (soft metric sizes) in a job of millimetres, at the installation a first start
// writes. The lines are given the letters their type prompts (with values a detailer types for
// the types whose dimensions must fit together, leaving the letters the bar list works out
// empty), their lengths worked out as each line is left and again by Recompute All, and their
// tags filled as the run fills them. Each tag's record is read by the guideline's rules (support/bvbs_reader): its
// straight legs, arcs, legs in space and spiral turns add up to its l within the record's own
// rounding. A tag without one prints NO BAR CODE for a reason this table names: for a record
// whose legs would not add up, the two sides that disagree (the type's length and its leg row)
// and by how much, checked against the legs its row gives.
#include "tags/tagbarcodeblock.h"

#include "app/startup.h"
#include "barlist/bendletters.h"
#include "barlist/filescan.h"
#include "bending/linelength.h"
#include "bending/pinsizes.h"
#include "bvbs/bcgeometry.h"
#include "bvbs/bvbsrecord.h"
#include "common/barsize.h"
#include "common/dimletters.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "core/tagformatflags.h"
#include "platform/dialogs.h"
#include "records/barline.h"
#include "records/jobline.h"
#include "store/barlinerange.h"
#include "store/materialfile.h"
#include "store/parmsfile.h"
#include "support/bvbs_reader.h"
#include "support/default_answers.h"
#include "support/temp_drive.h"
#include "tags/tagbarcode.h"
#include "tags/tagrecord_fixture.h"
#include "tags/tagtexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tlv::test {
namespace {

constexpr double pi = 3.14159265358979;
constexpr std::string_view lineletters = "ABCDEFGJOHKR"; // a bar line's dim[1..12]

// The value a detailer types for a letter, in inches (a metric job types 25 mm an inch: 4-0 is
// 1200): A 1-0, B 4-0, C 3-0, D 2-0, E 1-6, F and G 1-0, H 9", J 6", K 9", O 2-0, R 2-6.
double usualinches(char letter) {
    switch (letter) {
    case 'A': case 'F': case 'G': return 12;
    case 'B': return 48;
    case 'C': return 36;
    case 'D': case 'O': return 24;
    case 'E': return 18;
    case 'H': case 'K': return 9;
    case 'J': return 6;
    case 'R': return 30;
    default: return 0;
    }
}

// The types whose dimensions must fit together, as a detailer types them ("A12 B48": inches; a
// count typed in a length cell, "J36/3", is 3-0 in feet and 3 in a metric job). Letters not named
// are left empty: the bar list works them out. A type may have more than one line.
const std::multimap<std::string, std::string>& typedbars() {
    static const std::multimap<std::string, std::string> bars = {
        // Arcs and half circles whose length the bar list works out from the radius.
        {"10", "A12 C12 R18"},
        {"81", "B24 C36 D24 R48"},
        {"S33", "E12 D24 B36 R18 H12"},
        {"T36", "A12 B24 D24 E12 G12 R9"},
        {"T59", "A12 B24 D24 E12 G12 R9"},
        {"T60", "A12 B24 D24 G12 R9"},
        {"S19", "A12 B36 C36 O12"},
        {"DTS", "A12 B36 C36 O12"},
        // Loops of diameter O as high as H (and K).
        {"S11", "O12 H36"},
        {"S12", "A12 G12 O12 H36 K24"},
        {"S16", "A12 G12 O12 H36 K24"},
        // Ladders: a whole number of spacings J fits the run.
        {"3A", "A12 B12 C12 D6 E6 F12 G12 K6 J6 H3 O66"},
        {"3B", "A12 B12 C12 D6 E6 F12 G12 K6 J6 H3 O66"},
        {"3C", "A12 B12 C12 D6 E6 F12 G12 K6 J6 H3 O66"},
        {"3F", "A12 B12 C12 D6 E6 F12 G12 K6 J6 H3 O66"},
        {"15", "A12 B12 C12 D6 E6 F12 G12 K6 J6 H3 O66"},
        {"3D", "A12 B12 C12 D6 E6 F12 G12 K6 J6 H3 O54"},
        {"S4A", "A12 B12 C12 D6 E6 F12 G12 J6 O54"},
        {"S4B", "A12 B12 C12 D6 E6 F12 G12 J6 O36"},
        {"S4C", "A12 B12 C12 D6 E6 F12 G12 J6 O30"},
        // Slopes and widths that must stand in order for the shape to close.
        {"71", "B48 C36 D24 E18 F12 K30"},
        {"S26", "B48 C36 D24 E18 J9 H9 K9"},
        {"S24", "B48 C36 D24 J9 O24 H9 K9"},
        {"T58", "A12 B48 C36 D24 E18 J6 H9 K24 R9"},
        {"T47", "A12 B48 C36 D24 E18 F12 G12 J6 H9 K24 R9"},
        {"T7D", "A12 B48 C36 D24 E18 F12 G12 J3 H9 K9 R30"},
        {"35A", "A12 B48 C36 D24 E18 F12 J6 O24 H9 K9 R12"},
        {"25B", "B48 C36 D24 E40 F12 J6 H9 K9"},
        {"4A", "A12 B48 C36 E18 F12 G12 H9 K9 O120 R102"},
        {"74A", "B48 C13 D13 E18 H10 K24"},
        {"SP1", "B48 C36 D12 O24 H48 K9 R12"},
        // Spirals: height, diameter and pitch (the turns worked out), or turn counts and pitches.
        {"SP", "A120 B24 C6"},
        {"T99", "A120 B24 C6"},
        {"SPR", "A12/1 J12/1 B120/10 C6 H24 K18"},
        {"9FX", "A12 B48 C36 D24 E18 J36/3 O24 H9 K9 R30"},
            // The keystone loops: as wide at the foot as the loop (C = K), wider (C < K), narrower.
        {"S20", "A12 B48 C12 D48 G12 H36 K12"},
        {"S20", "A12 B48 C12 D48 G12 H36 K18"},
        {"S21", "A12 B48 C12 D48 G12 H36 K12"},
        {"S21", "A12 B48 C12 D48 G12 H36 K18"},
        {"S20", "A12 B48 C18 D48 G12 H36 K12"},
        {"S21", "A12 B48 C18 D48 G12 H36 K12"},
    };
    return bars;
}

// A bar's dimensions in the job's units, by letter, and the bar diameter its leg rows read (the
// size's diameter in quarter inches, or millimetres).
struct barvalues {
    std::map<char, double> v;
    double d = 0;
    double operator()(char letter) const {
        const auto it = v.find(letter);
        return it == v.end() ? 0 : it->second;
    }
};

// The leg rows' helpers: a nearest whole number (half to even), ang(X,Y) in radians of its whole
// degrees (the angle whose sine is Y / X, half up; 0 unless 0 < Y < X), whole degrees in radians.
double nearest(double x) { return std::nearbyint(x); }
double ang(const barvalues& b, char x, char y) {
    double a = b(x), s = b(y);
    if (s > 0 && s == a) s = a - 1;
    if (!(s > 0 && s < a)) return 0;
    return std::floor(std::asin(s / a) * 180 / 3.14159 + 0.5) * pi / 180;
}
double degrees(double whole) { return whole * pi / 180; }
double wholedegrees(double radians) { return degrees(nearest(radians * 180 / 3.14159)); }

// How far a record's legs would stand from its length (its legs less the tag length, in the
// job's units), as the two sides give them.
using apartrule = std::function<double(const barvalues&)>;

struct refusal {
    std::string_view types; // separated by blanks
    nobarcode why;
    std::string_view sides; // what disagrees, for the failure message
    apartrule apart;        // for nobarcode::length
};

// The arc of J / 2 (its radius whole) turning through `turn` radians.
double arcofhalfj(const barvalues& b, double turn) { return nearest(b('J') / 2) * turn; }

const std::vector<refusal>& refusals() {
    static const std::vector<refusal> table = {
        {"10A 10C 111 112 26C 2C 555 80 80A CX LK9 LKX LKY LKZ OL SPS SR", nobarcode::notype,
         "no row of the leg tables describes the type", {}},
        {"T3 T3A T3B T3G T3H", nobarcode::fullturn,
         "a hoop lapped by K turns its arc past a full turn, which a record cannot describe", {}},
        {"S20 S21", nobarcode::dimensions, "the row builds legs only with C at most K (a loop no wider than its foot)",
         {}},
        // Length against row: a leg the row has no place for.
        {"HJ", nobarcode::length, "the length counts A B C D E, the row bends A B C D: E apart",
         [](const barvalues& b) { return -b('E'); }},
        {"CU", nobarcode::length, "the length counts B C D F, the row bends B C D: F apart",
         [](const barvalues& b) { return -b('F'); }},
        {"S8A", nobarcode::length, "the length counts A to G, the row bends A B C D G: E + F apart",
         [](const barvalues& b) { return -b('E') - b('F'); }},
        {"46A", nobarcode::length, "the length counts A to G once, the row bends A B C D E D C B A: A + B + C + D - F - G apart",
         [](const barvalues& b) { return b('A') + b('B') + b('C') + b('D') - b('F') - b('G'); }},
        {"T52", nobarcode::length,
         "the length counts the diagonal sqrt(F^2 + J^2), the row's leg E is the tag's own E (blank): the diagonal apart",
         [](const barvalues& b) { return b('E') - std::sqrt(b('F') * b('F') + b('J') * b('J')); }},
        // Length against row: an arc the length leaves out.
        {"24A", nobarcode::length,
         "the length (A + B + C + G) leaves out the half circle the row bends on R = H / 2: pi x H / 2 apart",
         [](const barvalues& b) { return nearest(b('H') / 2) * pi; }},
        {"T51 T63", nobarcode::length,
         "the length (the sum of A to G) leaves out the half circle the row bends on R = J / 2: pi x J / 2 apart",
         [](const barvalues& b) { return arcofhalfj(b, pi); }},
        {"T26 T29", nobarcode::length,
         "the length (the sum of A to G) leaves out the arc the row bends on R = J / 2 through 180 - ang(C,H)",
         [](const barvalues& b) { return arcofhalfj(b, pi - ang(b, 'C', 'H')); }},
        {"T37", nobarcode::length,
         "the length (the sum of A to G) leaves out the arc the row bends on R = J / 2 through 180 - 2 ang(C,H)",
         [](const barvalues& b) { return arcofhalfj(b, pi - 2 * ang(b, 'C', 'H')); }},
        // Length against row: an arc the two sides bend through other angles.
        {"T57 T67 T61", nobarcode::length,
         "the length counts a half circle of diameter J (pi/2 x J), the row turns it through 180 - 2 ang(C,H): J x ang(C,H) apart",
         [](const barvalues& b) { return arcofhalfj(b, pi - 2 * ang(b, 'C', 'H')) - pi / 2 * b('J'); }},
        {"T56 T66", nobarcode::length,
         "the length counts a half circle of diameter J (pi/2 x J), the row turns it through 180 - ang(C,H): J x ang(C,H) / 2 apart",
         [](const barvalues& b) { return arcofhalfj(b, pi - ang(b, 'C', 'H')) - pi / 2 * b('J'); }},
        {"S20 S21", nobarcode::length,
         "the length counts a half circle of diameter C (pi/2 x C), the row turns it through 180 - 2 atan((K - C) / 2H)",
         [](const barvalues& b) {
             const double phi = wholedegrees(std::atan((b('K') - b('C')) / 2 / b('H')));
             return nearest(b('C') / 2) * (pi - 2 * phi) - pi / 2 * b('C');
         }},
        {"T44", nobarcode::length,
         "the length counts a half circle of diameter O (pi/2 x O), the row turns it on R = O / 2 through 2 ang(C,H)",
         [](const barvalues& b) { return nearest(b('O') / 2) * 2 * ang(b, 'C', 'H') - pi / 2 * b('O'); }},
        {"T15", nobarcode::length,
         "the length counts H once for its three half circles, the row bends each on R = H / 2: 3 pi x H / 2 - H apart",
         [](const barvalues& b) { return 3 * pi * nearest(b('H') / 2) - b('H'); }},
        {"13B 13C", nobarcode::length,
         "the length counts the arc C, the row turns the arc R through C's own angle on R and a right angle more: pi/2 x R apart",
         [](const barvalues& b) { return b('R') * (wholedegrees(b('C') / b('R')) + pi / 2) - b('C'); }},
        {"S22", nobarcode::length,
         "the length counts the arc C, the row bends it on R = C / pi (a half circle's) through 180 - ang(B,J) only",
         [](const barvalues& b) { return nearest(b('C') / 3.14159) * (pi - ang(b, 'B', 'J')) - b('C'); }},
        {"SP1", nobarcode::length,
         "the length counts the arc C, the row turns the arc R through 180 - asin(D / (H - R)): they agree only where C is that arc",
         [](const barvalues& b) {
             return b('R') * wholedegrees(pi - std::asin(b('D') / (b('H') - b('R')))) - b('C');
         }},
        {"T46", nobarcode::length,
         "the length counts C, the row bends the arc R = (2d + J) / 2 through 90 + ang(B,K) in its place",
         [](const barvalues& b) {
             const double diagonal = std::sqrt(b('F') * b('F') + b('R') * b('R'));
             return nearest((2 * b.d + b('J')) / 2) * (pi / 2 + ang(b, 'B', 'K')) - b('C') + std::floor(diagonal) -
                    diagonal;
         }},
        {"T50", nobarcode::length,
         "the length counts two half circles of diameter J (pi x J), the row bends arcs O and R of (2d + J) / 2 through 135 and 90 - ang(B,H)",
         [](const barvalues& b) {
             const double diagonal = std::sqrt(b('F') * b('F') + b('R') * b('R'));
             return nearest((2 * b.d + b('J')) / 2) * (degrees(225) - ang(b, 'B', 'H')) - pi * b('J') +
                    std::floor(diagonal) - diagonal;
         }},
        {"T42", nobarcode::length,
         "the length counts both loops on the outside H (pi x H), the row bends them on their centre lines, "
         "(H - 2d - 2) / 2 and (H - d) / 2 (a quarter inch, or 13 mm, between them): pi (1.5d + 1) quarter inches apart",
         [](const barvalues& b) {
             const double gap = app.imperialmode ? 2 : 13;
             return pi * (nearest((b('H') - 2 * b.d - gap) / 2) + nearest((b('H') - b.d) / 2)) - pi * b('H');
         }},
        // Length against row: legs in space.
        {"25", nobarcode::length,
         "the length counts C and E, the row's legs in space rise K / 2 beside them: sqrt(C^2 + K^2/4) and sqrt(E^2 + K^2/4) long",
         [](const barvalues& b) {
             const double k = b('K') / 2;
             return std::hypot(b('C'), k) - b('C') + std::hypot(b('E'), k) - b('E');
         }},
        {"25B", nobarcode::length,
         "the length counts C, D and E, the row's legs in space are sqrt(C^2 + K^2/4), sqrt(D^2 + (H - J)^2) and sqrt(E^2 + K^2/4) long",
         [](const barvalues& b) {
             const double k = b('K') / 2;
             return std::hypot(b('C'), k) - b('C') + std::hypot(b('D'), b('H') - b('J')) - b('D') +
                    std::hypot(b('E'), k) - b('E');
         }},
        {"26B", nobarcode::length, "the length counts D, the row's leg in space runs D across and H down: sqrt(D^2 + H^2) long",
         [](const barvalues& b) { return std::hypot(b('D'), b('H')) - b('D'); }},
    };
    return table;
}

bool namesit(std::string_view types, std::string_view type) {
    std::size_t at = 0;
    while (at < types.size()) {
        const std::size_t end = std::min(types.find(' ', at), types.size());
        if (types.substr(at, end - at) == type) return true;
        at = end + 1;
    }
    return false;
}

// The bar a leg text describes and its rounding, read here from its leg codes (in the record's
// units: inches of the feet-inch form, or millimetres): straight legs, arcs their radius times
// their angle, legs in space their x y z distance.
struct legbar {
    double length = 0, rounding = 0;
};
legbar legsof(std::string_view text, bool metric) {
    legbar bar;
    if (const std::size_t lt = text.find('<'); lt != std::string_view::npos) text = text.substr(0, lt);
    if (!text.empty() && text[0] == 'x') {
        std::vector<double> v;
        std::size_t at = 0;
        while (at < text.size()) {
            const std::size_t end = text.find('@', at);
            v.push_back(val(text.substr(at + 1, end - at - 1)));
            at = end + 1;
        }
        for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
            bar.length += std::sqrt(v[i] * v[i] + v[i + 1] * v[i + 1] + v[i + 2] * v[i + 2]);
            bar.rounding += 0.87;
        }
        return bar;
    }
    for (std::size_t at = 0; at + 10 <= text.size(); at += 11) {
        const std::string_view leg = text.substr(at, 10);
        const double length = metric ? val(leg.substr(1, 5))
                                     : val(leg.substr(1, 2)) * 12 + val(leg.substr(3, 2)) + val(leg.substr(5, 1)) / 4;
        if (leg[0] != '*') {
            bar.length += length;
            continue;
        }
        const double turn = degrees(val(leg.substr(6, 3)));
        bar.length += length * turn;
        bar.rounding += length * pi / 360 + (metric ? 0.5 : 0.125) * turn;
    }
    return bar;
}

std::string reasontext(nobarcode why) {
    switch (why) {
    case nobarcode::notype: return "no shape of its type";
    case nobarcode::dimensions: return "its dimensions make no shape";
    case nobarcode::fullturn: return "an arc past a full turn";
    case nobarcode::length: return "its legs do not add up to its length";
    case nobarcode::missingdimension: return "a dimension missing";
    case nobarcode::quantity: return "its quantity";
    default: return "error " + std::to_string(static_cast<int>(why));
    }
}

// The job's lines of one size, one or more a type, as a detailer types them (element 0 not a
// line), their lengths worked out as each line is left and again by Recompute All (which leaves
// the lengths of the types it does not know as they were worked out); `typedas` the types as
// typed (the bar list makes a 9A or 37 shorter than half its circle a 9).
std::vector<barline> jobbars(const std::vector<std::string>& types, const char* size, bool metric,
                             std::vector<std::string>& typedas) {
    std::vector<barline> lines(1);
    typedas.assign(1, "");
    for (const std::string& type : types) {
        std::vector<std::string> sets;
        for (auto [it, end] = typedbars().equal_range(type); it != end; ++it) sets.push_back(it->second);
        if (sets.empty()) {
            std::string usual;
            for (char letter : bendtypedimletters(type)) usual += std::string(1, letter) + numtext(usualinches(letter)) + " ";
            sets.push_back(usual);
        }
        for (const std::string& set : sets) {
            barline l{};
            l.line = static_cast<std::int32_t>(lines.size());
            l.qty = 5;
            l.szgr = size;
            l.typ = type;
            l.mark = "M" + std::to_string(lines.size());
            std::size_t at = 0;
            while (at < set.size()) {
                const std::size_t end = std::min(set.find(' ', at), set.size());
                const std::string word = set.substr(at, end - at);
                at = end + 1;
                if (word.empty()) continue;
                const std::size_t slash = word.find('/');
                const double inches = val(word.substr(1, slash == std::string::npos ? std::string::npos : slash - 1));
                const double value =
                    metric ? (slash == std::string::npos ? inches * 25 : val(word.substr(slash + 1))) : inches * 4;
                l.dim[dimletterposition(word.substr(0, 1))] = static_cast<std::int32_t>(std::lround(value));
            }
            bool bad = false;
            calctagcutlen(l, bad, false, 0);
            lines.push_back(l);
            typedas.push_back(type);
        }
    }
    std::int32_t bent = 0, entered = 0;
    massageallbentlines(lines, bent, entered);
    return lines;
}

struct jobsize {
    const char* size; // the line's
    double d;         // the diameter the leg rows read: quarter inches, or millimetres
};

TEST(TagRecordEveryType, EveryBendTypeAsADetailerTypesItAddsUpOrNamesWhyNot) {
    temp_drive drive{"C", temp_drive::fill::install};
    default_answers answers;
    std::vector<std::string> types = bendtypedimlettercodes();
    ASSERT_GT(types.size(), 370u);
    for (const std::string& t : tabletypes())
        if (t != "STR" && std::find(types.begin(), types.end(), t) == types.end()) types.push_back(t);

    std::vector<std::string> faults;
    auto fault = [&faults](const std::string& text) {
        if (faults.size() < 60) faults.push_back(text);
    };
    std::set<std::string> refused, carried; // "type reason" refused, types with a record
    int records = 0;
    for (const bool metric : {false, true}) {
        reset_all_state();
        install_program_links();
        ASSERT_TRUE(getparms());
        fgetpinsizes();
        ASSERT_TRUE(fgetahmaterials().ok);
        curjobline.szish = metric ? "S" : "I";
        curjobline.lenim = metric ? "M" : "I";
        setunitsfromjob();
        barcodestdformat = !metric;
        for (const jobsize& size : metric ? std::vector<jobsize>{{"13", 13}, {"25", 25}}
                                          : std::vector<jobsize>{{"4", 2}, {"8", 4}}) {
            std::vector<std::string> typedas;
            std::vector<barline> lines = jobbars(types, size.size, metric, typedas);
            for (std::size_t n = 1; n < lines.size(); ++n) {
                const barline& l = lines[n];
                const std::string type = typedas[n];
                std::string where = type + " " + (metric ? "" : "#") + size.size + ":";
                barvalues b;
                b.d = size.d;
                for (std::size_t i = 0; i < lineletters.size(); ++i) {
                    const std::int32_t v = l.dim[static_cast<int>(i) + 1];
                    if (v == 0) continue;
                    b.v[lineletters[i]] = v;
                    where += " " + std::string(1, lineletters[i]) + std::to_string(v);
                }
                where += ", length " + std::to_string(l.taglen);
                if (l.taglen <= 0) {
                    fault(where + ": no length worked out for dimensions a detailer types");
                    continue;
                }
                const std::string tagsize = tagsizeofsize(l.szgr.str());
                tagfieldarray f = linetagfields(l, tagsize.empty() ? std::string(size.size) : tagsize, metric);

                nobarcode why = nobarcode::none;
                const std::string record = tagbarcoderecord(f, {}, nullptr, &why);
                const bool linesaysso = !barlinerecordaddsup(l);
                if (!record.empty()) {
                    ++records;
                    carried.insert(type);
                    const bvbsread read = readbvbs(record);
                    for (const std::string& broken : read.faults) fault(where + ": " + broken + " in " + record);
                    const recordbar bar = recordbarof(read, metric);
                    // l is whole inches cut down from the tag's quarter inches, or millimetres.
                    const double length = val(read.header('l'));
                    const double rounding = bar.rounding + (metric ? 0 : 0.75);
                    if (!(std::fabs(bar.length - length) <= rounding + 1e-9))
                        fault(where + ": the record's bar is " + numtext(bar.length) + " long, its l " +
                              numtext(length) + " (" + record.substr(record.find("@G")) + ")");
                    if (linesaysso) fault(where + ": the line check says its legs do not add up, its tag carries them");
                    continue;
                }
                if (!nobarcodeshown(why)) {
                    fault(where + ": no record, and the tag does not print NO BAR CODE");
                    continue;
                }
                const refusal* named = nullptr;
                for (const refusal& r : refusals())
                    if (r.why == why && namesit(r.types, type)) named = &r;
                if (!named) {
                    std::vector<std::string> ff = f;
                    std::int64_t reserved = 0;
                    fault(where + ": NO BAR CODE (" + reasontext(why) + ") for no reason the table names; legs " +
                          buildbcgeometry(ff, reserved, 0));
                    continue;
                }
                refused.insert(type + " " + std::to_string(static_cast<int>(why)));
                if (why != nobarcode::length) continue;
                if (!linesaysso) fault(where + ": its legs do not add up and the line check lets it through");
                std::vector<std::string> ff = f;
                std::int64_t reserved = 0;
                const std::string legs = buildbcgeometry(ff, reserved, 0);
                const legbar bar = legsof(legs, metric);
                const double unit = metric ? 1 : 4; // of the job's lengths to the record's
                const double apart = bar.length - l.taglen / unit, told = named->apart(b) / unit;
                const double rounding = bar.rounding + 1; // and an inch or a millimetre of l and the rules' roots
                if (!(std::fabs(apart - told) <= rounding))
                    fault(where + ": its legs are " + numtext(apart) + " from its length where the table says " +
                          numtext(told) + " (" + std::string(named->sides) + "): " + legs);
                if (std::fabs(told) <= bar.rounding)
                    fault(where + ": the table's " + numtext(told) + " is within its arcs' rounding, yet it is refused");
            }
        }
    }
    // No type is named for a refusal it never has.
    for (const refusal& r : refusals()) {
        std::size_t at = 0;
        while (at < r.types.size()) {
            const std::size_t end = std::min(r.types.find(' ', at), r.types.size());
            const std::string type(r.types.substr(at, end - at));
            at = end + 1;
            if (!refused.count(type + " " + std::to_string(static_cast<int>(r.why))))
                fault(type + " is named as refused (" + std::string(r.sides) + ") but every tag of it carries a record");
        }
    }
    // The bars the guideline's rules describe carry records in both units.
    for (const char* type : {"9", "9A", "37", "11", "32", "40", "49", "13", "10", "81", "S31", "T36", "SP", "SPR", "3A"})
        EXPECT_TRUE(carried.count(type)) << type;
    EXPECT_GT(records, 1200);
    std::string all;
    for (const std::string& f : faults) all += f + "\n";
    EXPECT_TRUE(faults.empty()) << all;
}

} // namespace
} // namespace tlv::test

