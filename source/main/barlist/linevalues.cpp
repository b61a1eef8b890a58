// Values drawn from materials and lines.
#include "barlist/linevalues.h"

#include "barlist/barlinelist.h"
#include "barlist/fcnlines.h"
#include "barlist/linecategories.h"
#include "core/settings.h"
#include "core/state.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/sizetable.h"
#include "common/text.h"
#include "common/valueutils.h"
#include "records/barline.h"
#include "records/jobline.h"
#include "records/matline.h"
#include "records/oldrecords.h"
#include "weights/lineweight.h"

namespace tlv {

// Gathers values for printouts and bar lines from the material table, the preferences, the current
// job and release, and the notes of older bar lists. The mesh functions share one lookup that
// falls back to a preference value, and the accessory function rebuilds a line on a copy before
// storing it. The multiplier search walks upward through comment lines and leaves the reading of
// each note to the parser. The label prefix is shared state: a reset empties it, and
// initbarweighttable must run again before it holds the escape character.
std::string bendercodeprefix;

namespace {

// The constant exists for its initializer, which registers the reset callback when the program's
// static objects are set up.
const bool linevalues_reset_registered = register_state_reset([] { bendercodeprefix.clear(); });

bool is_material(std::int16_t index) {
    // The lower bound is tested first, so a negative index never reaches the cast to an unsigned
    // type, where it would become a huge number.
    return index >= 1 && index <= matcount && static_cast<std::size_t>(index) < mattable.size();
}

double meshsqft(std::int16_t index, double fallback) {
    if (is_material(index) && mattable[static_cast<std::size_t>(index)].sqftper >= 1)
        return mattable[static_cast<std::size_t>(index)].sqftper;
    return fallback;
}

} // namespace

double meshrollsqft(std::int16_t index) { return meshsqft(index, cfg.meshrollsqftdefault); }
double meshsheetsqft(std::int16_t index) { return meshsqft(index, cfg.meshsheetsqftdefault); }

double meshsqftforqty(std::int16_t index, double quantity) {
    if (materialkind(index) != 2) return 0;
    const std::string code = ucase(trimvalue(mattable[static_cast<std::size_t>(index)].mat6));
    // The first letter of the material code picks the unit. With 750 square feet to a roll, 3
    // rolls give 2250.
    const double each = leftchars(code, 1) == "R" ? meshrollsqft(index) : meshsheetsqft(index);
    return each * quantity;
}

void fillaccessorydesc(barline& line) {
    barline copy = line;
    if (copy.taglen != 0 || !isblank(copy.mark) || !isblank(copy.typ)) return;
    if (!isaccessoryline(copy) || isaccline(copy)) return;

    // The size text is saved before "ACC" replaces it, because the name and the material are both
    // looked up by the old text.
    const std::string oldsize = copy.szgr.str();
    copy.szgr = "ACC";
    std::string size, name, grade;
    sizenamegrade(oldsize, "", size, name, grade);
    copy.accdesc = name;

    const std::int16_t index = materialindex(oldsize);
    if (index != 0) {
        const std::string factor = trimvalue(mattable[static_cast<std::size_t>(index)].wtfactor);
        std::string units;
        if (factor == "Q") {
            units = "Pcs";
        } else if (factor == "B") {
            const double pieces = whole_part(linetotalpieces(copy));
            const std::int32_t bags = materialpackcount(to_int32(pieces), index);
            const std::string suffix = "  " + std::to_string(bags) + " bags";
            const std::string description = trimvalue(copy.accdesc);
            // The combined length must stay below 30. "  3 bags" takes 8 characters, so a
            // description of 21 gets it and one of 22 stays without.
            if (description.size() + suffix.size() < 30) copy.accdesc = description + suffix;
            units = "Pcs";
        } else if (factor == "F") {
            units = "LF";
        }
        if (!isblank(units)) copy.accunits = units;
    }

    // The weight is taken from the line as it came in, since the copy already has "ACC" in place
    // of the size that the weight depends on.
    barline before = line;
    copy.acclbs = to_int32(round_half_even(lineweight(before)));
    // The caller's line changes here in one step; the early returns above leave it untouched.
    line = copy;
}

jobrelheader getjobrelheader() {
    jobrelheader h;
    h.releasenumber = trimvalue(currelline.Releasenumber);
    h.customer = trimvalue(curjobline.customer);
    h.jobname = trimvalue(curjobline.Jobname);
    h.materialusage = trimvalue(currelline.Materialusage);
    h.dwgno = trimvalue(currelline.dwgno);
    h.matcode = trimvalue(currelline.Matcode);
    h.grade = trimvalue(currelline.grade);
    // Slot 0 of the notes stays empty, so the index is the note number.
    for (int k = 1; k <= 10; ++k)
        h.notes[static_cast<std::size_t>(k)] =
            cfg.parmline250 ? currelline.notes[k].str() : trimvalue(currelline.notes[k]);
    return h;
}

void initbarweighttable() { bendercodeprefix = std::string(1, '\x1b'); }

bool hasreqorthus(std::string_view note) {
    const std::string u = ucase(note);
    return u.find("REQ") != std::string::npos || u.find("THUS") != std::string::npos;
}

std::int16_t parsereqmultiplier(std::string_view note) {
    const std::string u = ucase(note);
    // Positions are counted from 1; the keyword is looked for from the second character.
    std::size_t found = u.size() > 1 ? u.find("REQ", 1) : std::string::npos;
    if (found == std::string::npos && u.size() > 1) found = u.find("THUS", 1);
    if (found == std::string::npos) return 0;
    // From here on positions count from 1, so p is the place of the keyword's first letter.
    const int p = static_cast<int>(found) + 1;

    int d = 1;
    // Walks back from the keyword to the nearest digit, the last one of the number. In "TYPICAL 4
    // REQ" p is 11 and d becomes 9.
    for (int i = p - 1; i >= 2; --i) {
        const char c = u[static_cast<std::size_t>(i - 1)];
        if (c >= '0' && c <= '9') {
            d = i;
            break;
        }
    }
    // The blank before that digit marks where the number's word starts, here position 8. Without
    // one the text is read from its beginning, which also covers "4 REQ", whose digit in position
    // 1 the loop does not visit.
    int s = findcharbackward(d - 1, u, ' ');
    if (s == 0) s = 1;
    const std::string digits = u.substr(static_cast<std::size_t>(s - 1), static_cast<std::size_t>(p - 1));
    const double value = round_half_even(val(digits));
    // The range is tested before the cast, so the value fits 16 bits. "2.5 REQ" rounds to 2, and a
    // note without a number gives 0.
    if (value < 1 || value > 31999) return 0;
    return static_cast<std::int16_t>(value);
}

std::int16_t reqmultiplierfromcomments(std::int16_t n, const std::vector<oldbarline>& lines) {
    // The search starts on the line above n, or on the last line if the list ends sooner.
    const int last = std::min<int>(n - 1, static_cast<int>(lines.size()) - 1);
    for (int k = last; k >= 1; --k) {
        const oldbarline& line = lines[static_cast<std::size_t>(k)];
        if (line.oldlinecode.str() != "C" || isblank(line.oldnote)) continue;
        const std::string note = line.oldnote.str();
        if (leftchars(note, 1) != ">" && !hasreqorthus(note)) return 1;
        const std::int16_t multiplier = parsereqmultiplier(note);
        // A heading or REQ note without a usable number does not end the search; the next comment
        // above is tried.
        if (multiplier > 0) return multiplier;
    }
    return 1;
}

} // namespace tlv
