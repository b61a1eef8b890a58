// The BVBS record: header, geometry, check block, the reverse-bends list and the CSV form.
#include "bvbs/bvbsrecord.h"

#include "bending/checkedstep.h"
#include "barlist/dimtexts.h"
#include "bvbs/bcgeometry.h"
#include "bending/bendtypecodes.h"
#include "bending/taglength.h"
#include "common/dimletters.h"
#include "common/lengthconv.h"
#include "common/lengthforms.h"
#include "common/lengthtext.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "core/tagformatflags.h"
#include "platform/dialogs.h"
#include "records/barline.h"
#include "store/barlinerange.h"
#include "store/shapetable.h"
#include "store/textlines.h"

#include <cmath>
#include <stdexcept>

namespace tlv {

namespace {

constexpr std::size_t reverse_lines = 300;

struct reverselist {
    bool loaded = false;
    std::vector<std::string> lines;
};

reverselist& reverse() {
    static reverselist r;
    return r;
}

const bool bvbsrecord_reset_registered = register_state_reset([] { reverse() = {}; });

std::string bvbsrecordfield(const std::vector<std::string>& f, std::size_t n) { return n < f.size() ? f[n] : std::string(); }

// A header value without "@", CR, LF and the other control bytes.
std::string clean(std::string_view s) {
    std::string out;
    for (char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (c != '@' && u >= 32 && u != 127) out += c;
    }
    return out;
}

std::optional<std::string> cleaned(const std::optional<std::string>& v) {
    if (!v) return std::nullopt;
    return clean(*v);
}

struct recorderror : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void bcassert(bool condition) {
    if (!condition) throw recorderror("Assertion failed");
}

bool alldigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// A 3D leg text: x, y and z values, each a signed whole number ended by "@".
bool is3dlegtext(std::string_view s) {
    std::size_t at = 0;
    while (at < s.size()) {
        if (s[at] != 'x' && s[at] != 'y' && s[at] != 'z') return false;
        std::size_t i = at + 1;
        if (i < s.size() && s[i] == '-') ++i;
        const std::size_t digits = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        if (i == digits || i == s.size() || s[i] != '@') return false;
        at = i + 1;
    }
    return true;
}

int whole(std::string_view s) {
    bcassert(alldigits(s));
    return static_cast<int>(val(s));
}

// A shape the guideline's geometry cannot describe: no record is made, and the tag says so.
struct notdescribable : std::runtime_error {
    bvbsrefusal why;
    explicit notdescribable(bvbsrefusal w) : std::runtime_error("not describable"), why(w) {}
};

// One element of a flat bar: a straight leg and the bend after it, or an arc and the angle it
// turns through; the angle signed (positive to the left, after the reverse-bends swap).
struct flatelement {
    bool arc = false;
    std::string length; // as the record writes it
    bool zero = false;  // of length (a straight) or radius (an arc) 0
    long angle = 0;
    double value = 0;   // the length in the record's units
};

// The record's units are inches (the feet-inch form of the leg codes) or millimetres.
bool inchform() { return !cfg.parmline327 && barcodestdformat; }

// The elements of the leg codes of a 2D leg text ending in "@".
std::vector<flatelement> flatelements(std::string_view legtext, bool reversed) {
    bcassert(!legtext.empty() && legtext.back() == '@');
    std::string body(legtext.substr(0, legtext.size() - 1));
    std::vector<flatelement> out;
    std::size_t at = 0;
    while (true) {
        const std::size_t end = body.find('@', at);
        const std::string leg = body.substr(at, end == std::string::npos ? std::string::npos : end - at);
        bcassert(leg.size() == 10);
        flatelement e;
        e.arc = leg[0] == '*';
        const int angle = whole(leg.substr(6, 3));
        const bool positive = (leg[9] == '1') != reversed;
        e.angle = positive ? angle : -angle;
        if (inchform()) {
            const int inches = whole(leg.substr(1, 2)) * 12 + whole(leg.substr(3, 2));
            const int quarter = whole(leg.substr(5, 1));
            static const char* fraction[] = {"", ".25", ".50", ".75"};
            e.length = std::to_string(inches) + (quarter >= 1 && quarter <= 3 ? fraction[quarter] : "");
            e.zero = inches == 0 && quarter == 0;
            e.value = inches + quarter / 4.0;
        } else {
            const int mm = whole(leg.substr(1, 5));
            // A leg of no length is written 0: the guideline's lengths are numbers.
            e.length = std::to_string(mm);
            e.zero = mm == 0;
            e.value = mm;
        }
        out.push_back(e);
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return out;
}

// The elements as the guideline takes them, the same bar:
// - a bend after a straight leg is the same change of direction within -180 to 180 (a bend of
//   -245 degrees is one of +115);
// - an arc of radius 0 is a bend at a point: it joins the bend of the straight leg before it (a
//   straight leg of length 0 carries it after another arc; at the start it bends nothing);
// - an arc that turns through no angle is a leg of length 0 (nothing at the end of the bar);
// - the last straight leg bends nothing;
// - an arc past a full turn is no flat bar the guideline describes: no record.
std::vector<flatelement> guidelineelements(std::vector<flatelement> in) {
    std::vector<flatelement> out;
    for (std::size_t i = 0; i < in.size(); ++i) {
        flatelement e = in[i];
        if (e.arc && e.zero) {
            if (!out.empty() && !out.back().arc) {
                out.back().angle += e.angle;
                continue;
            }
            if (out.empty()) continue;
            e = {false, "0", true, e.angle};
        } else if (e.arc && e.angle == 0) {
            if (i + 1 == in.size()) continue;
            e = {false, "0", true, 0};
        }
        out.push_back(e);
    }
    if (out.empty()) throw notdescribable(bvbsrefusal::noshape);
    if (!out.back().arc) out.back().angle = 0;
    for (flatelement& e : out) {
        if (e.arc) {
            if (e.angle > 360 || e.angle < -360) throw notdescribable(bvbsrefusal::fullturn);
            continue;
        }
        e.angle %= 360;
        if (e.angle > 180) e.angle -= 360;
        if (e.angle < -180) e.angle += 360;
    }
    return out;
}

// The l/w (or r/w) pairs of the leg codes of a 2D leg text ending in "@".
std::string legpairs(std::string_view legtext, bool reversed, bool& lastarc) {
    const std::vector<flatelement> elements = guidelineelements(flatelements(legtext, reversed));
    std::string out;
    for (const flatelement& e : elements)
        out += (e.arc ? "r" : "l") + e.length + "@w" + std::to_string(e.angle) + "@";
    lastarc = elements.back().arc;
    return out;
}

constexpr double pi = 3.14159265358979;

// A signed number ended by "@" at `at`, for the x y z and spiral texts; moves past the "@".
std::optional<double> fieldnumber(std::string_view s, std::size_t& at, char key) {
    if (at >= s.size() || s[at] != key) return std::nullopt;
    const std::size_t end = s.find('@', at);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view digits = s.substr(at + 1, end - at - 1);
    std::size_t i = !digits.empty() && digits[0] == '-' ? 1 : 0;
    if (i == digits.size()) return std::nullopt;
    for (; i < digits.size(); ++i)
        if ((digits[i] < '0' || digits[i] > '9') && digits[i] != '.') return std::nullopt;
    at = end + 1;
    return val(digits);
}

// The leg text without the closing text the builder ends a flat bar with.
std::string_view withoutclosing(std::string_view legtext) {
    const std::size_t lt = legtext.find('<');
    return lt == std::string_view::npos ? legtext : legtext.substr(0, lt);
}

std::optional<bvbsbarlength> spiralbar(std::string_view s) {
    std::size_t at = 0;
    const auto r = fieldnumber(s, at, 'r');
    if (!r || !fieldnumber(s, at, 'w')) return std::nullopt;
    bvbsbarlength bar;
    while (at < s.size()) {
        const auto n = fieldnumber(s, at, 'n');
        const auto g = n ? fieldnumber(s, at, 'g') : std::nullopt;
        if (!g) return std::nullopt;
        bar.length += *n * std::hypot(2 * pi * *r, *g);
        // The radius is written in whole units, cut down.
        bar.rounding += *n * 2 * pi;
    }
    return bar;
}

std::optional<bvbsbarlength> spacebar(std::string_view s) {
    std::size_t at = 0;
    bvbsbarlength bar;
    while (at < s.size()) {
        const auto x = fieldnumber(s, at, 'x');
        const auto y = x ? fieldnumber(s, at, 'y') : std::nullopt;
        const auto z = y ? fieldnumber(s, at, 'z') : std::nullopt;
        if (!z) return std::nullopt;
        bar.length += std::sqrt(*x * *x + *y * *y + *z * *z);
        // Each component is written in whole units.
        bar.rounding += 0.75;
    }
    return bar;
}

std::optional<bvbsbarlength> flatbar(std::string_view s) {
    bvbsbarlength bar;
    const double unit = inchform() ? 0.25 : 1;
    // A leg converted from the job's units to the record's is rounded on the way.
    const bool converted = inchform() != app.imperialmode || cfg.parmline327;
    for (const flatelement& e : flatelements(s, false)) {
        if (!e.arc) {
            bar.length += e.value;
            if (converted) bar.rounding += unit / 2;
            continue;
        }
        const double turn = std::abs(e.angle) * pi / 180;
        bar.length += e.value * turn;
        bar.rounding += e.value * pi / 360 + unit / 2 * turn;
    }
    return bar;
}

std::string mandrel(int d) {
    if (d >= 57) return "610";
    if (d >= 43) return "465";
    if (d >= 36) return "305";
    if (d >= 32) return "275";
    if (d >= 29) return "240";
    int s = 4 * d;
    if (app.custswitch63) {
        if (d == 12 || d == 16) s = 54;
        if (d == 19) s = 112;
    }
    if (app.custswitch57) {
        if (d == 10) s = 40;
        if (d == 12) s = 50;
        if (d == 16) s = 70;
    }
    if (app.custswitch36) {
        if (d == 12) s = 50;
        if (d == 16) s = 70;
    }
    return std::to_string(s);
}

std::string csvvalue(std::string_view s) { return "\"" + replaceall(s, "\"", "\"\"") + "\""; }

} // namespace

std::string bvbsnumber(double value) { return numtext(value); }

void bvbsaddfield(std::string& header, std::string_view key, const std::optional<std::string>& value) {
    if (value) header += std::string(key) + clean(*value) + "@";
}

std::string buildbvbsheader(std::int16_t& pieces, std::int16_t& diameter, const bvbsheadervalues& v) {
    if (diameter == 13) diameter = 12;
    auto orempty = [](const std::optional<std::string>& x) { return x ? clean(*x) : std::string(); };
    std::string h = "H";
    h += "j" + orempty(v.j) + "@";
    h += "r" + orempty(v.r) + "@";
    h += "i" + (v.i ? clean(*v.i) : std::string("1")) + "@";
    h += "p" + orempty(v.p) + "@";
    h += "l" + orempty(v.l) + "@";
    h += "n" + std::to_string(pieces) + "@";
    h += "e" + orempty(v.e) + "@";
    h += "d" + std::to_string(diameter) + "@";
    h += "g" + orempty(v.g) + "@";
    std::string s = orempty(v.s);
    if (s.empty()) s = mandrel(diameter);
    h += "s" + s + "@";
    bvbsaddfield(h, "m", cleaned(v.m));
    bvbsaddfield(h, "b", cleaned(v.b));
    h += "v" + orempty(v.v) + "@";
    return h;
}

std::string bcweighttext(std::string_view weight, bool inpounds) {
    const auto x = roundtolong(val(weight));
    const double w = x ? static_cast<double>(*x) : 0;
    auto wholepart = [](double d) {
        const auto f = floortolong(d);
        return std::to_string(f ? *f : 0);
    };
    // A metric tag's weight is in kilograms already: its bar code carries them as they are.
    if (!inpounds) return wholepart(w);
    return cfg.parmline327 ? wholepart(w * 0.4536) : wholepart(w);
}

std::string bclengthtext(std::string_view length, std::string_view converted, bool imperial) {
    std::string t(cfg.parmline615 && !isblank(converted) ? converted : length);
    if (imperial && t.size() > 1) {
        t = replaceall(t, "\xBD", "2");
        t = replaceall(t, "\xBE", "3");
        t = replaceall(t, "\xBC", "1");
    }
    // A metric length is in millimetres already, as the bar code wants it.
    if (!imperial) return trimvalue(t);
    if (cfg.parmline327) return std::to_string(quarterstomm(parselengthunits(t, true)));
    const std::int32_t q = parselength(t);
    return std::to_string(q >= 0 ? q / 4 : -((-q + 3) / 4));
}

std::string bvbscheckblock(std::string_view text) {
    std::int64_t s = 0;
    for (char c : text) s += static_cast<unsigned char>(c);
    s += 67;
    return "C" + std::to_string(96 - static_cast<int>(s % 32)) + "@";
}

bool isbendtype3d(std::string_view bendtype) {
    if (cfg.parmline439) return false;
    if (const std::int32_t shape = findcustomshape(bendtype))
        if (customshapeis3d(shapetable[static_cast<std::size_t>(shape)])) return true;
    const std::string t = trimvalue(bendtype);
    std::string upper;
    for (char c : t) upper += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    // With line 462, 25 is bent from its row of four right angles: a 2D record.
    if (upper == "25" && cfg.parmline462) return false;
    for (std::string_view x : {"25", "26", "26A", "25B", "26B", "6B", "6C", "2A", "2B", "2D", "2E", "74A", "SPR"})
        if (upper == x) return true;
    return false;
}

void loadreversebendslist() {
    reverselist& r = reverse();
    if (r.loaded) return;
    r.loaded = true;
    const text_file file =
        readtextlines(cfg.datadrive + "\\talvern\\data\\\\bending\\reversebendslist.txt", file_retry::once);
    r.lines = file.lines;
    if (r.lines.size() > reverse_lines) {
        r.lines.resize(reverse_lines);
        msgbox("The reverse-bends list holds more than 300 bend types; only the first 300 are used.", vbExclamation,
               "Reverse Bends List");
    }
}

bool isreversebendtype(std::string_view bendtype) {
    loadreversebendslist();
    for (const std::string& line : reverse().lines)
        if (sametext(line, bendtype)) return true;
    return false;
}

std::optional<bvbsbarlength> bvbslegtextlength(std::string_view legtext, std::string_view bendtype) {
    const std::string_view text = withoutclosing(legtext);
    if (text.empty()) return std::nullopt;
    std::optional<bvbsbarlength> bar;
    try {
        if (isbendtype3d(bendtype)) bar = spacebar(text);
        else if (text[0] == 'r' && text.size() > 1 && text[1] >= '0' && text[1] <= '9') bar = spiralbar(text);
        else bar = flatbar(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (!bar) return bar;
    // l is written in whole units: inches cut down from quarter inches (none are cut from a
    // length the rounding option rounded to the inch), or millimetres (from quarter inches,
    // rounded, with line 327).
    if (inchform() && !(app.imperialmode && roundlengthsoption())) bar->rounding += 0.75;
    else if (!inchform() && app.imperialmode) bar->rounding += 0.5;
    // The rounding the tag length had from its type's rule and the rounding options, in the
    // record's units: a typed length, or a sum of whole dimensions, had none.
    const double jobunit = app.imperialmode ? (inchform() ? 0.25 : 6.35) : (inchform() ? 1 / 25.4 : 1);
    bar->rounding += taglengthrounding(bendtype) * jobunit;
    return bar;
}

bool bvbslegsaddup(std::string_view legtext, std::string_view bendtype, double length) {
    const auto bar = bvbslegtextlength(legtext, bendtype);
    return bar && std::abs(bar->length - length) <= bar->rounding;
}

namespace {

// While it lives, the dimension texts are read in the form a tag run writes them in for the
// job's own units.
class jobunitform {
public:
    jobunitform() : saved_(barcodestdformat) { barcodestdformat = app.imperialmode; }
    ~jobunitform() { barcodestdformat = saved_; }
    jobunitform(const jobunitform&) = delete;
    jobunitform& operator=(const jobunitform&) = delete;

private:
    bool saved_;
};

} // namespace

bool barlinerecordaddsup(const barline& line) {
    const jobunitform form;
    std::vector<std::string> f(101);
    const std::string size = tagsizeofsize(line.szgr);
    f[3] = isblank(size) ? trimvalue(line.szgr) : size;
    f[14] = trimvalue(line.typ);
    // Fields 15 to 26 hold the dimensions in the tag's order A B C D E F G H K O J R.
    constexpr std::string_view tagorder = "ABCDEFGHKOJR";
    for (std::size_t p = 1; p <= tagorder.size(); ++p) {
        const std::int32_t v = line.dim[dimletterposition(tagorder.substr(p - 1, 1))];
        if (v == 0) continue;
        std::string& text = f[14 + p];
        if (app.imperialmode) lengthtofixedtext(v, text);
        else text = trimvalue(lengthtotextunits(v, false));
        appendfbcrmark(text, static_cast<std::int16_t>(p), line.holddims, false);
    }
    std::int64_t reserved = 0;
    const std::string legs = buildbcgeometry(f, reserved, 0);
    if (legs.size() <= 5) return true;
    const double length = inchform() ? line.taglen / 4.0 : app.imperialmode ? quarterstomm(line.taglen) : line.taglen;
    return bvbslegsaddup(legs, trimvalue(line.typ), length);
}

std::string buildbarcodecsvtext(const std::vector<std::string>& f) {
    std::string out;
    for (std::size_t n = 1; n <= 8; ++n) {
        if (n > 1) out += ",";
        out += csvvalue(trimvalue(bvbsrecordfield(f, n)));
    }
    return out;
}

std::string buildbvbsbarcode(const std::vector<std::string>& f, std::string_view legtext, std::string_view header,
                             bvbsrefusal* why) {
    if (why) *why = bvbsrefusal::none;
    const std::string type = bvbsrecordfield(f, 14);
    try {
        std::string t;
        bool wire = false;
        if (isbendtype3d(type)) {
            // A bender cannot read 2D leg codes (or stray bytes) in a 3D record.
            bcassert(is3dlegtext(legtext));
            t = "BF3D@" + std::string(header) + "G" + std::string(legtext);
        } else if (sametext(type, "SP") || sametext(type, "T99")) {
            wire = true;
            t = "BFWE@" + std::string(header) + "G";
            // The CAD detailing variant gives the spiral as a polygon of leg codes.
            std::string legs(legtext);
            if (app.cadmode && legs.size() > 11 && legs.substr(10, 1) == "@") {
                if (legs.ends_with("<XXXX")) legs.resize(legs.size() - 5);
                bool lastarc = false;
                t += legpairs(legs, isreversebendtype(type), lastarc);
            } else {
                t += legs;
            }
        } else {
            t = "BF2D@" + std::string(header) + "G";
            bool lastarc = false;
            t += legpairs(legtext, isreversebendtype(type), lastarc);
            if (cfg.parmline374 == 3 && lastarc) t += "l1@w0@";
        }
        if (!wire) {
            if (cfg.debugbarcode062513) {
                t += "P";
                for (int k = 0; k < 10; ++k) t += "1234567890";
                t += "@";
            }
            if (cfg.debugbarcode080813) return buildbarcodecsvtext(f);
        }
        return t + bvbscheckblock(t) + "\r\n";
    } catch (const notdescribable& e) {
        if (why) *why = e.why;
        return {};
    } catch (const std::exception&) {
        if (why) *why = bvbsrefusal::error;
        playerrorsound();
        msgbox("Error creating Bar Code for:\r\n\r\nBend Type " + type + "    Mark " + bvbsrecordfield(f, 5) + "    " + bvbsrecordfield(f, 32),
               vbCritical, "Error creating Bar Code");
        return {};
    }
}

} // namespace tlv
