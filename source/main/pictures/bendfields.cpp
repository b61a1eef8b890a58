// The bend fields of a bar for print.
#include "pictures/bendfields.h"

#include "barlist/dimtexts.h"
#include "barlist/linecategories.h"
#include "barlist/linepredicates.h"
#include "common/lengthconv.h"
#include "common/lengthforms.h"
#include "common/lengthtext.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "core/tagformatflags.h"
#include "records/barline.h"

namespace tlv {

namespace {

// An index past the end reads as an empty text, so a short tag field list gives blank bend fields.
std::string field(const std::vector<std::string>& f, std::size_t i) { return i < f.size() ? f[i] : std::string(); }

// Mid(s, p, n) of 1-based position p; n < 0 the rest.
std::string mid(const std::string& s, std::size_t p, long n = -1) {
    // The test comes first because substr throws when the start lies beyond the end.
    if (p < 1 || p > s.size()) return {};
    return n < 0 ? s.substr(p - 1) : s.substr(p - 1, static_cast<std::size_t>(n));
}

bool isspiraltype(const std::string& bt) { return bt == "SP" || bt == "SPS" || bt == "T99"; }

// The text of one value in feet-inch from millimetres: quarter inches, the odd eighth or the
// fraction of the quarter digit.
std::string metricvalueinfeet(std::int32_t mm, bool spiral, bool eighthswanted, std::int32_t& eighth) {
    // A spiral's value here is not converted from millimetres: it is multiplied by 48, the quarter
    // inches in a foot, so 3 becomes 144.
    const std::int32_t v = spiral ? mm * 48 : exactquartersofmm(mm, unitround::nearest);
    std::string s;
    const bool eighths = v > 0 && eighthswanted && cfg.eighthsoption;
    if (eighths) {
        s = lengthtotextunits(v, true);
        eighth = lengthtofractioninch(mm, s, true);
        if (eighth > 0) {
            // The fixed text replaces what lengthtofractioninch left in s. Its quarter digit is
            // blanked because the eighth goes back separately through the reference.
            lengthtofixedtext(v, s);
            if (s.size() > 1) s.back() = ' ';
            return s;
        }
    }
    lengthtofixedtext(v, s);
    // Only the last character changes: a final 2 is passed on as "-002", and the last character of
    // the result takes its place.
    if (eighths && !s.empty() && (s.back() == '1' || s.back() == '2' || s.back() == '3')) {
        const std::string f = quartertofraction(std::string("-00") + s.back());
        if (!f.empty()) s.back() = f.back();
    }
    return s;
}

} // namespace

bendfieldset emptybendfields() { return bendfieldset(bendfieldcount); }

// Tag fields 15 to 25 go to the same-numbered places 1 to 11, but the twelfth dimension (tag field
// 26) goes to 0, since 12 holds the bend type and 13 the caller's text.
void bendfieldsfromtagfields(const std::vector<std::string>& tagfields, std::string_view text, bendfieldset& set) {
    set = emptybendfields();
    set[13] = std::string(text);
    set[12] = trimvalue(field(tagfields, 14));
    for (std::size_t i = 1; i <= 11; ++i) set[i] = field(tagfields, 14 + i);
    set[0] = field(tagfields, 26);
}

void fillbendfieldsforprint(bool lengthsimperial, bool printimperial, std::int16_t fieldsetmode,
                            std::string_view fieldsettext, std::vector<std::int32_t>& dimvalues,
                            const barline& line, bool centretype, std::vector<std::string>& tagfields,
                            std::string& typetextout, bendfieldset& fieldsetout, bendfieldset& altfieldsetout,
                            std::vector<std::int32_t>& eighthsout, bool eighthswanted) {
    eighthsout.assign(13, 0);
    const bool wide = centretype || cfg.installcode == 11;
    const std::string bt = trimvalue(line.typ.view());
    const std::size_t lastvalue = dimvalues.empty() ? 0 : dimvalues.size() - 1;
    // Dimension i is stored at 14 + i. With 13 values the last index is 12, so 27 fields are
    // needed.
    if (tagfields.size() < 15 + lastvalue) tagfields.resize(15 + lastvalue);

    // Hook code.
    const bool rebar = rebarsizeonline(line);
    // The list is not lengthened for the hook code. Clearing first keeps an earlier bar's code
    // from staying on a line that gets none.
    if (tagfields.size() > 99 && cfg.parmline335) {
        tagfields[99].clear();
        if (rebar) {
            switch (bendclassofline(line)) {
            case 0: tagfields[99] = "F"; break;
            case 1: tagfields[99] = "HB"; break;
            case 2: tagfields[99] = "LB"; break;
            default: break;
            }
        }
    }

    // Bend type, right-aligned in 3 characters.
    std::string type = "STR";
    if (rebar && isbentline(line)) {
        type = bt;
    } else if (rebar && cfg.parmline328 && lastvalue >= 1) {
        // This changes the caller's vector, and must come before the loop below so that the first
        // dimension text shows the tag length.
        dimvalues[1] = line.taglen;
    }
    // "T1" becomes " T1"; a type longer than three characters keeps its last three.
    type = std::string("   ") + type;
    tagfields[14] = type.substr(type.size() - 3);
    typetextout = tagfields[14];

    // Dimension texts.
    for (std::size_t i = 1; i <= lastvalue; ++i) {
        const std::int32_t v = dimvalues[i];
        const bool spiral = i == 4 && isspiraltype(bt);
        std::string s;
        if (printimperial && lengthsimperial) {
            lengthtofixedtext(v, s);
        } else if (printimperial) {
            std::int32_t eighth = 0;
            s = metricvalueinfeet(v, spiral, eighthswanted, eighth);
            // The other unit cases leave the zero set at the start.
            if (i < eighthsout.size()) eighthsout[i] = eighth;
        } else if (!lengthsimperial) {
            s = (app.parmsossizemode || tagoptionoff) ? trimvalue(mmtometerstext(v))
                                                      : trimvalue(lengthtotextunits(v, false));
        } else {
            s = spiral ? trimvalue(lengthtotextunits(v, true)) : trimvalue(lengthtotextother(v, true));
        }

        if (printimperial && wide) {
            const bool narrow = tagprintersato || cfg.installcode == 11;
            const std::string gap1 = narrow ? " " : "  ";
            const std::string gap2 = narrow ? "  " : "   ";
            // Picked by position, dropping the first character: "ABCDEFG" becomes "BCD EF  G" with
            // the narrow gaps and "BCD  EF   G" with the others.
            if (s.size() >= 7) s = mid(s, 2, 3) + gap1 + mid(s, 5, 2) + gap2 + mid(s, 7, 1);
            else s = mid(s, 2, 3) + gap1 + mid(s, 5);
        }
        // The mark is added after the spacing, which picks characters by position and would move
        // or drop it.
        appendfbcrmark(s, static_cast<std::int16_t>(i), line.holddims, false);
        tagfields[14 + i] = s;
    }

    // The bend field set carries the finished texts and the 3-character type.
    if (fieldsetmode == 1) {
        bendfieldsfromtagfields(tagfields, fieldsettext, fieldsetout);
        altfieldsetout = emptybendfields();
    } else {
        bendfieldsfromtagfields(tagfields, fieldsettext, altfieldsetout);
    }

    // Centring comes last, so the field sets and typetextout keep the three-character type. "T1"
    // gets (8 - 2) / 2 = 3 leading blanks and none behind.
    if (centretype) {
        const std::string t = trimvalue(tagfields[14]);
        const std::size_t pad = t.size() < 8 ? (8 - t.size()) / 2 : 0;
        tagfields[14] = std::string(pad, ' ') + t;
    }
}

} // namespace tlv
