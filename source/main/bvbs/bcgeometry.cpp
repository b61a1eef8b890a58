// The bar-code geometry builder: preface, custom shapes, the row chain and the two leg
// assemblies.
#include "bvbs/bcgeometry.h"

#include "barlist/bardiameter.h"
#include "bender/bcgeomhelpers.h"
#include "bending/benderfields.h"
#include "bending/bendtypecodes.h"
#include "bvbs/bcnotes.h"
#include "common/barsize.h"
#include "common/dimletters.h"
#include "common/formula.h"
#include "common/lengthconv.h"
#include "common/lengthtext.h"
#include "common/number.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "core/tagformatflags.h"
#include "store/barlinerange.h"
#include "store/shapetable.h"

#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace tlv {

namespace {

// The characters of one leg in the assembled text: its letter, 5 of length, 3 of angle, 1 of turn
// and a closing "@". "A001200901@" is leg A, length 00120, angle 090, turn 1. Trimming and merging
// find legs by counting in this step, so each edit of the text must keep the width.
constexpr std::size_t code = 11;

std::string field(const std::vector<std::string>& f, std::size_t n) { return n < f.size() ? f[n] : std::string(); }

// A letter that is no dimension, or a field past the end of the list, reads as an empty text.
std::string dimtext(char letter, const std::vector<std::string>& f) {
    const std::int16_t n = dimletterindex(std::string_view(&letter, 1));
    return n > 0 ? field(f, static_cast<std::size_t>(n)) : std::string();
}

std::string lastchars(const std::string& s, std::size_t n) { return s.size() <= n ? s : s.substr(s.size() - n); }

// 7 in a width of 2 gives "07". A value with more digits than the width would lose its leading
// ones, so lengthtext5 checks the range before calling this.
std::string zerofilled(std::int64_t v, std::size_t width) {
    return lastchars(std::string(width, '0') + std::to_string(v), width);
}

// The feet-inch form of a leg's 5 length characters: 2 of feet, 2 of inches, 1 of quarters.
bool feetinchform() { return !cfg.parmline327 && barcodestdformat; }

// The digits of a fixed field, as a whole number (no exponent, no blank skipped: "6D98" is 6).
std::int32_t fielddigits(std::string_view field) {
    return static_cast<std::int32_t>(truncate_toward_zero(valdigits(field)));
}

// The number a leg code's 5 length characters read, in quarter inches for the feet-inch form.
// Five digits hold at most 99999, so every figure here fits.
std::int32_t lengthof(const std::string& five) {
    if (five.size() != 5) return 0;
    // "05063" is 5 feet, 6 inches and 3 quarters: 240 + 24 + 3 = 267 quarter inches.
    if (feetinchform())
        return fielddigits(five.substr(0, 2)) * 48 + fielddigits(five.substr(2, 2)) * 4 + fielddigits(five.substr(4, 1));
    return fielddigits(five);
}

// The 5 length characters of a length; nothing when the field cannot hold it whole (a merged
// leg of 100 feet or 100000 units), so that no leg text is cut short.
std::optional<std::string> lengthtext5(std::int32_t v) {
    if (v < 0) return std::nullopt;
    if (feetinchform()) {
        // The reverse of lengthof: 267 gives 5 feet with 27 left over, which is 6 inches and 3
        // quarters, so "05063".
        const std::int32_t feet = v / 48, rest = v % 48;
        if (feet > 99) return std::nullopt;
        return zerofilled(feet, 2) + zerofilled(rest / 4, 2) + zerofilled(rest % 4, 1);
    }
    if (v > 99999) return std::nullopt;
    return zerofilled(v, 5);
}

// The field bend mark has to be looked for in the tag field, since leglengthtext takes it out of
// the assembled text.
bool hasfb(char letter, const std::vector<std::string>& f) { return dimtext(letter, f).find("FB") != std::string::npos; }

// Trimming of the assembled text (closing text set aside).
std::string trimlegs(const std::string& assembled, std::string_view type) {
    if (assembled.size() < 5) return assembled;
    std::string t = assembled.substr(0, assembled.size() - 5);
    const std::string tail = assembled.substr(assembled.size() - 5);
    while (!t.empty() && valdigits(t.substr(1, 5)) == 0) t.erase(0, std::min(code, t.size()));
    // Type 84 keeps its zero legs at the end; the other types lose them one by one until a leg
    // with a length is last.
    if (!sametext(type, "84")) {
        while (!t.empty()) {
            const std::size_t n = t.size();
            if (n < 10) break;
            // The last leg starts 11 characters from the end, so its length starts 10 from the
            // end.
            const std::string five = t.substr(n - 10, 5);
            // An "@" inside the length means the text does not fall into 11-character legs. The
            // assembled text is then returned whole, with the leading legs trimmed above still in
            // it.
            if (five.find('@') != std::string::npos) return assembled;
            if (valdigits(five) != 0) break;
            t.erase(n >= code ? n - code : 0);
        }
    }
    // No bend follows the last leg, so its angle and turn become zeros: "B002400901@" turns into
    // "B002400000@". This matters when the trimming has made a former middle leg the last one. A
    // leg whose letter is "*" is left as it is.
    if (t.size() >= code && t[t.size() - 11] != '*') t.replace(t.size() - 5, 4, "0000");
    return t + tail;
}

// The dimension values a custom shape's formulas see, in quarter inches whatever the form of
// the tag texts (as the bender string reads them).
std::array<std::int32_t, 13> shapedims(const std::vector<std::string>& f) {
    std::array<std::int32_t, 13> dims{};
    for (std::size_t i = 1; i <= 12; ++i) {
        const std::int32_t v = getdimfromtagfields(dimletterorder_text.substr(i - 1, 1), f);
        dims[i] = barcodestdformat ? v : mmtoquarters(v);
    }
    return dims;
}

// A character that is no dimension letter gives 0, which customshape takes as a leg without
// length.
std::int32_t letterdim(const std::array<std::int32_t, 13>& dims, char c) {
    const std::int16_t p = dimletterposition(std::string_view(&c, 1));
    return p > 0 ? dims[static_cast<std::size_t>(p)] : 0;
}

// A custom shape's leg formulas (1..9, and 10 as stored), the turn at each bend position
// (stored 1 and 2 swapped) and its leg letters.
struct shapeparts {
    std::array<std::string, 11> formulas;
    std::array<std::string, 10> turns;
    std::string legs;
    bool straight = false; // one letter with preference line 328
    // Four leg letters make three bends. With no letters this is -1, which the callers' range
    // tests treat like no bends.
    int bends() const { return static_cast<int>(legs.size()) - 1; }
};

shapeparts customshapeparts(const shaperec& shape) {
    shapeparts parts;
    auto& formulas = parts.formulas;
    auto& turns = parts.turns;
    int k = 0;
    for (int n = 1; n <= 9; ++n) {
        std::string s = trimvalue(shape.shapelegs[n].view());
        std::string t = std::to_string(shape.shapenums[n]);
        if (t == "1") t = "2";
        else if (t == "2") t = "1";
        turns[static_cast<std::size_t>(n)] = t;
        // A formula ending in "++" goes on in the next entry: "AB=1++" followed by "+2" is read as
        // "AB=1+2". The next entry is then passed over, and its turn becomes that of the first.
        // The n < 9 test keeps the entry read ahead within 9.
        if (n < 9 && s.size() > 2 && s.ends_with("++")) {
            s = s.substr(0, s.size() - 2) + trimvalue(shape.shapelegs[n + 1].view());
            ++n;
            turns[static_cast<std::size_t>(n)] = t;
        }
        if (k < 9) formulas[static_cast<std::size_t>(++k)] = s;
    }
    formulas[10] = trimvalue(shape.shapelegs[10].view());

    std::string& legs = parts.legs;
    for (int i = 1; i <= 9; ++i) {
        // The first two characters of a formula name the legs on either side of its bend. Each
        // pair replaces the last letter so far, so that the shared leg is written once: "AB", "BC"
        // and "CD" build "AB", "ABC" and "ABCD".
        const std::string pair = leftchars(formulas[static_cast<std::size_t>(i)], 2);
        if (pair.size() < 2 || isblank(pair)) continue;
        legs = legs.empty() ? pair : legs.substr(0, legs.size() - 1) + pair;
    }
    parts.straight = trimvalue(shape.shapex12.view()).size() == 1 && cfg.parmline328;
    return parts;
}

std::string customshape(const shaperec& shape, std::vector<std::string>& caller, std::vector<std::string>& f,
                        std::string& type, std::int16_t mode, std::int32_t d) {
    const shapeparts parts = customshapeparts(shape);
    const auto& formulas = parts.formulas;
    const auto& turns = parts.turns;
    const std::string& legs = parts.legs;
    const std::string letters = trimvalue(shape.shapex12.view());
    // The type is changed in the caller's tag fields as well as in the local type, so that both
    // tell of a straight bar, and the ordinary "STR" row then builds the text.
    if (parts.straight) {
        caller[14] = "STR";
        type = "STR";
        bcrowctx ctx(type, f, mode, d);
        const bcrow* row = findbcrow(type, ctx);
        return row ? runbcrow(*row, ctx) : std::string();
    }
    const int bends = parts.bends();
    if (bends < 1) return {};

    legplan plan;
    plan.legs = legs;
    plan.bends = static_cast<std::int16_t>(bends);
    // Slot 0 is unused and slot i belongs to the bend after leg i. There is one bend fewer than
    // legs, which makes commonlegassembly close the last leg with zeros.
    plan.turns.assign(static_cast<std::size_t>(bends) + 1, std::string());
    plan.angles.assign(static_cast<std::size_t>(bends) + 1, std::string());
    bool threed = false;
    for (int i = 1; i <= bends; ++i) {
        // A tenth bend has no stored turn, so it reads as blank and the test below gives no
        // geometry for the shape.
        std::string t = i <= 9 ? trimvalue(turns[static_cast<std::size_t>(i)]) : std::string();
        if (t != "1" && t != "2" && t != "3" && t != "4") return {};
        if (t == "3" || t == "4") {
            if (cfg.parmline439) t = t == "3" ? "1" : "2";
            else threed = true;
        }
        plan.turns[static_cast<std::size_t>(i)] = t;
        plan.angles[static_cast<std::size_t>(i)] = "000";
    }

    const std::array<std::int32_t, 13> dims = shapedims(f);
    // The expression starts at the fourth character, after the two leg letters and the character
    // behind them. A formula of three characters or fewer evaluates an empty expression.
    auto angleof = [&dims](const std::string& formula) {
        return formulaevaluate(formula.size() > 3 ? std::string_view(formula).substr(3) : std::string_view(), dims);
    };
    // A bend counts only when both legs it joins have a length; otherwise its angle stays "000".
    auto named = [&dims](const std::string& formula) {
        return formula.size() >= 2 && letterdim(dims, formula[0]) > 0 && letterdim(dims, formula[1]) > 0;
    };
    for (int n = 1; n <= 9 && n <= bends; ++n) {
        const std::string& s = formulas[static_cast<std::size_t>(n)];
        if (isblank(s) || !named(s)) continue;
        // Radians to whole degrees. The 0.1 keeps an angle just short of a whole degree from being
        // floored to the one before: 0.7853 gives 44.99, which becomes 45 and not 44.
        const auto deg = floortolong(stepvalue(angleof(s)) * 180 / 3.14159 + 0.1);
        if (deg) plan.angles[static_cast<std::size_t>(n)] = lastchars("000" + std::to_string(*deg), 3);
    }
    if (!threed) return commonlegassembly(plan, {}, f, type);

    std::vector<legvector> vectors;
    for (std::size_t p = 0; p < letters.size(); ++p) {
        const auto L = static_cast<float>(getdimfromtagfields(letters.substr(p, 1), f));
        if (!(L > 0)) continue;
        // The first leg that has a length sets the direction: it lies along x, and its own formula
        // is not looked at.
        if (vectors.empty()) {
            vectors.push_back({L, 0, 0});
            continue;
        }
        // p counts the letters from 0 while the formulas count from 1, so formula p is that of the
        // bend leading into this leg.
        const std::string& s = p >= 1 && p <= 10 ? formulas[p] : std::string();
        if (p == 0 || isblank(s)) continue;
        legvector v;
        if (named(s)) {
            const double a = angleof(s);
            const std::string t = p <= static_cast<std::size_t>(bends) ? plan.turns[p] : std::string();
            if (t == "3") v = {0, 0, L};
            else if (t == "4") v = {0, 0, -L};
            else {
                const double sign = t == "1" ? 1 : -1;
                if (std::fabs(3.14159 / 2 - a) < 0.1) v = {L * sign, 0, 0};
                else v = {L * std::cos(a) * sign, L * std::sin(a) * sign, 0};
            }
        }
        vectors.push_back(v);
    }
    return threedlegassembly(vectors);
}

} // namespace

std::string leglengthtext(std::string_view fieldtext) {
    std::string t = replaceall(replaceall(fieldtext, "FB", ""), "CR", "");
    if (!cfg.parmline327 && barcodestdformat) {
        // The feet-inch form reads the third to seventh characters of the field and turns blanks
        // into zeros: " 5 63" gives "05063". A shorter field is filled up with zeros on the right.
        std::string out = t.size() > 2 ? t.substr(2, 5) : std::string();
        out.resize(5, ' ');
        for (char& c : out)
            if (c == ' ') c = '0';
        return out;
    }
    // One leading character that is no digit is dropped before the number is read.
    if (!t.empty() && !(t[0] >= '0' && t[0] <= '9')) t.erase(0, 1);
    if (!cfg.parmline327) {
        // A figure with a decimal point is multiplied by 1000, so "1.25" becomes 1250. One that
        // cannot be converted becomes an empty text and so ends as "00000".
        if (t.find('.') != std::string::npos) {
            const auto mm = floortolong(stepvalue(valdigits(t)) * 1000);
            t = mm ? std::to_string(*mm) : std::string();
        }
    } else if (barcodestdformat) {
        // The dash goes in before the last three characters, "5063" becoming "5-063", so that the
        // text can be parsed as a length and converted from quarter inches to millimetres.
        if (t.size() > 3) t.insert(t.size() - 3, "-");
        t = std::to_string(quarterstomm(parselengthunits(t, true)));
    } else {
        t = replaceall(t, ".", "");
    }
    // Five characters come back whatever went in, as the leg width requires: 1250 gives "01250",
    // and a longer text keeps its last five.
    return lastchars("000000" + trimvalue(t), 5);
}

std::string commonlegassembly(const legplan& plan, std::string_view arcs, const std::vector<std::string>& f,
                              std::string_view type) {
    const std::string& legs = plan.legs;
    const std::size_t count = legs.size();
    // The angle list has an unused slot 0, so its size less one is the count of legs with an angle
    // of their own.
    const std::size_t listed = plan.angles.empty() ? 0 : plan.angles.size() - 1;
    std::string t;
    for (std::size_t i = 1; i <= count; ++i) {
        const char letter = legs[i - 1];
        t += letter;
        t += leglengthtext(dimtext(letter, f));
        if (listed >= i) {
            const std::string& a = plan.angles[i];
            // An angle text holding a minus sign is written as "000", which keeps the
            // three-character width.
            t += a.find('-') != std::string::npos ? std::string("000") : a;
            t += plan.turn(static_cast<int>(i));
            t += '@';
        }
    }
    // Fills out a last leg that has no angle, so that it too is 11 characters. Legs A of 120 and B
    // of 240 with one 90 degree bend of turn 1 give "A001200901@B002400000@".
    if (listed < count) t += "0000@";

    // Field bends: merged into their neighbour at either end; in the middle no geometry.
    std::size_t f1 = 0, f2 = 0;
    for (std::size_t i = 1; i <= count; ++i)
        if (hasfb(legs[i - 1], f)) {
            if (!f1) f1 = i;
            f2 = i;
        }
    if (f1) {
        // Where the length of leg i (from 1) starts: 1 for the first leg, 12 for the second.
        auto legat = [&t](std::size_t i) { return (i - 1) * code + 1; };
        auto len = [&](std::size_t i) {
            const std::size_t at = legat(i);
            return at + 5 <= t.size() ? lengthof(t.substr(at, 5)) : 0;
        };
        // The first and last legs that have a length. The ends of the bar are judged by these, so
        // zero legs outside them do not hide a field bend at an end.
        std::size_t z1 = 0, z2 = 0;
        for (std::size_t i = 1; i <= count; ++i)
            if (len(i) != 0) {
                if (!z1) z1 = i;
                z2 = i;
            }
        const std::size_t fbcount = f1 == f2 ? 1 : 2;
        const std::size_t s = z1 ? z2 - z1 + 1 : 0;
        // At least one leg must be left to take the merged length. One field bend has to be at an
        // end; two have to be one at each end, the first two legs or the last two.
        bool ok = fbcount < s;
        if (ok) {
            if (fbcount == 1) ok = f1 == z1 || f1 == z2;
            else ok = (f1 == z1 && f2 == z2) || (f1 == z1 && f2 == z1 + 1) || (f2 == z2 && f1 + 1 == z2);
        }
        if (!ok) return {};
        // A merged leg too long for its field gives no geometry rather than a leg cut short.
        bool fits = true;
        // Adds one leg's length to its neighbour. The emptied leg is set to "00000" and not
        // erased, so the positions of the legs after it still hold; trimlegs takes out zero legs
        // at the ends later.
        auto merge = [&](std::size_t from, std::size_t into) {
            const std::size_t a = legat(from), b = legat(into);
            if (a + 5 > t.size() || b + 5 > t.size()) return;
            const std::optional<std::string> sum = lengthtext5(len(from) + len(into));
            if (!sum) {
                fits = false;
                return;
            }
            t.replace(b, 5, *sum);
            t.replace(a, 5, "00000");
        };
        // Works inward from the first leg, so two field bends in a row add up. With A 48, B 96 and
        // C 240, and A and B field bends, B becomes 144 and then C 384. The loop below does the
        // same from the other end.
        if (f1 == z1)
            for (std::size_t j = z1; j <= z1 + 1 && j < count && hasfb(legs[j - 1], f); ++j) merge(j, j + 1);
        if (f1 == z2 || f2 == z2)
            for (std::size_t j = z2; j + 1 >= z2 && j > 1 && hasfb(legs[j - 1], f); --j) merge(j, j - 1);
        if (!fits) return {};
    }
    // Masking follows the merge, which has to read and rewrite the length digits, and precedes
    // trimlegs, which looks for the "*".
    maskcharswithstar(t, arcs);
    t += "<" + getxxxxtext();
    return trimlegs(t, type);
}

std::string threedlegassembly(const std::vector<legvector>& vectors) {
    if (cfg.parmline438) return {};
    std::string t;
    for (const legvector& v : vectors) {
        const std::array<std::pair<char, double>, 3> parts{{{'x', v.x}, {'y', v.y}, {'z', v.z}}};
        for (const auto& [name, component] : parts) {
            // A component that rounds to 0, or does not fit, is left out, so a leg along one axis
            // writes one entry.
            const auto n = roundtolong(component);
            if (!n) continue;
            double value = static_cast<double>(*n);
            if (barcodestdformat) value = cfg.parmline327 ? value * 25.4 / 4 : value / 4;
            const auto out = roundtolong(value);
            t += name;
            t += std::to_string(out ? *out : 0);
            t += '@';
        }
    }
    return t;
}

bool customshapeis3d(const shaperec& shape) {
    const shapeparts parts = customshapeparts(shape);
    if (parts.straight) return false;
    for (int i = 1; i <= parts.bends() && i <= 9; ++i) {
        const std::string t = trimvalue(parts.turns[static_cast<std::size_t>(i)]);
        if (t == "3" || t == "4") return true;
    }
    return false;
}

std::string buildbcgeometry(std::vector<std::string>& tagfields, std::int64_t& reserved, std::int16_t mode) {
    if (cfg.parmline377) return {};
    reserved = 0;
    if (tagfields.size() < 27) tagfields.resize(27);
    std::string type = trimvalue(tagfields[14]);

    bool allblank = true;
    for (std::size_t n = 15; n <= 26 && allblank; ++n) allblank = isblank(tagfields[n]);
    if (allblank) {
        if (!cfg.parmline328) return {};
        tagfields[14] = "STR";
    }

    // A diameter that cannot be rounded to a whole number goes on as 0.
    const auto sized = roundtolong(bardiameterlen(sizenumberfromtext(tagfields[3])));
    const std::int32_t d = sized ? *sized : 0;

    if (!bendtypehasbcgeometry(type) || !bcsizeinlist(tagfields[3])) return {};

    // The builders work on this copy, taken after the field 14 change above, so what they do to
    // their fields does not reach the caller.
    std::vector<std::string> own = tagfields;
    // A row or shape whose step cannot be done (a text past its end, an entry out of its list)
    // gives no geometry rather than a broken leg text.
    try {
        // Custom shapes come first, so one with the same type name is used in place of the
        // built-in row; 0 means there is none.
        if (const std::int32_t shape = findcustomshape(type))
            return customshape(shapetable[static_cast<std::size_t>(shape)], tagfields, own, type, mode, d);
        bcrowctx ctx(type, own, mode, d);
        const bcrow* row = findbcrow(type, ctx);
        return row ? runbcrow(*row, ctx) : std::string();
    } catch (const std::exception&) {
        return {};
    }
}

std::string bcgeometryforbender(const std::vector<std::string>& tagfields) {
    // A copy, because buildbcgeometry may resize the fields and rewrite the type.
    std::vector<std::string> copy = tagfields;
    std::int64_t scratch = 0;
    const std::string legs = buildbcgeometry(copy, scratch, benderstringmode);
    // A text of five characters or fewer has no room for a leg, so it counts as no geometry.
    return legs.size() > 5 ? dropzeroanglelegs(legs) : std::string();
}

} // namespace tlv
