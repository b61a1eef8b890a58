// The guideline reader of bending records.
#include "support/bvbs_reader.h"

#include <cmath>
#include <cstdio>
#include <set>

namespace tlv::test {

namespace {

bool isdigit_(char c) { return c >= '0' && c <= '9'; }
bool issmall(char c) { return c >= 'a' && c <= 'z'; }
bool iscapital(char c) { return c >= 'A' && c <= 'Z'; }

// A decimal number: an optional minus, digits, an optional point and digits.
bool isnumber(std::string_view s, bool whole) {
    // Accepts 12, -3 and 12.5, but not "", "-", ".5", "5." or "+3": digits must stand before the
    // point, and after it when there is one. With whole set, even 12.0 is refused.
    std::size_t i = 0;
    if (i < s.size() && s[i] == '-') ++i;
    const std::size_t start = i;
    while (i < s.size() && isdigit_(s[i])) ++i;
    if (i == start) return false;
    if (i == s.size()) return true;
    if (whole || s[i] != '.') return false;
    const std::size_t point = ++i;
    while (i < s.size() && isdigit_(s[i])) ++i;
    return i > point && i == s.size();
}

// Copies the view because atof needs a terminating zero. Text that is no number gives 0, so the
// checks ask isnumber first.
double number(std::string_view s) { return std::atof(std::string(s).c_str()); }

// Six significant digits without trailing zeros, so 90.0 shows as 90 and 199.9999999 as 200.
std::string show(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%g", v);
    return b;
}

void checkheader(const bvbsblock& h, std::vector<std::string>& faults) {
    // The adjoining literals join into one set of sixteen permitted key letters; their order means
    // nothing.
    static const std::string_view known = "jripl" "nedgs" "matcvb";
    std::set<char> seen;
    for (const bvbsfield& f : h.fields) {
        if (known.find(f.key) == std::string_view::npos) faults.push_back(std::string("header key '") + f.key + "' unknown");
        // insert reports false for a key already in the set, so a second use is a fault, yet its
        // value is still checked below.
        if (!seen.insert(f.key).second) faults.push_back(std::string("header key '") + f.key + "' twice");
        if (f.key == 'n' && !(isnumber(f.value, true) && number(f.value) >= 1))
            faults.push_back("pieces n'" + f.value + "' not a whole number of at least 1");
        if (f.key == 'd' && !(isnumber(f.value, true) && number(f.value) > 0))
            faults.push_back("diameter d'" + f.value + "' not a whole number above 0");
        if (f.key == 'l' && !(isnumber(f.value, false) && number(f.value) > 0))
            faults.push_back("length l'" + f.value + "' not a number above 0");
        // Unlike the other numeric keys, e may stand empty.
        if (f.key == 'e' && !f.value.empty() && !(isnumber(f.value, false) && number(f.value) >= 0))
            faults.push_back("weight e'" + f.value + "' not a number");
        if (f.key == 's' && !(isnumber(f.value, false) && number(f.value) > 0))
            faults.push_back("mandrel s'" + f.value + "' not a number above 0");
    }
    // The string_view leaves out the literal's terminating zero; looping over the bare literal
    // would also demand a header key of value 0.
    for (char key : std::string_view("lnd"))
        if (!seen.count(key)) faults.push_back(std::string("header key '") + key + "' missing");
}

// Walks the fields as pairs: a leg l or an arc r opens one, the next w closes it. So l200 w90 l300
// w0 passes, while l200 l300 w0 is faulted at field 2, because the first leg still waits for its
// angle.
void checkflat(const bvbsblock& g, std::vector<std::string>& faults) {
    if (g.fields.empty()) faults.push_back("geometry empty");
    bool open = false; // a length field waits for its angle
    bool arc = false;
    bool laststraight = false;
    double lastangle = 0;
    for (std::size_t i = 0; i < g.fields.size(); ++i) {
        const bvbsfield& f = g.fields[i];
        const std::string at = " (geometry field " + std::to_string(i + 1) + ")";
        if (f.key == 'l' || f.key == 'r') {
            if (open) faults.push_back(std::string("length field '") + f.key + "' without an angle before it" + at);
            open = true;
            arc = f.key == 'r';
            if (!isnumber(f.value, false)) {
                faults.push_back(std::string(1, f.key) + "'" + f.value + "' not a number" + at);
            } else if (arc && !(number(f.value) > 0)) {
                // An arc needs a radius above 0, whereas a straight leg of length 0 passes;
                // piecesof later drops such a leg but keeps its bend.
                faults.push_back("arc radius r" + f.value + " not above 0" + at);
            } else if (!arc && number(f.value) < 0) {
                faults.push_back("leg length l" + f.value + " below 0" + at);
            }
        } else if (f.key == 'w') {
            if (!open) {
                faults.push_back("angle w" + f.value + " without a leg" + at);
                // open is already false here, and the stray angle must not replace what is
                // remembered of the last closed leg.
                continue;
            }
            open = false;
            if (!isnumber(f.value, true)) {
                faults.push_back("angle w'" + f.value + "' not a whole number" + at);
                continue;
            }
            const double w = number(f.value);
            // After an arc, w is the angle swept, so 0 is refused and up to 360 either way is
            // allowed. After a straight leg it is the bend to the next one, with 180 either way
            // still accepted.
            if (arc && (w == 0 || std::fabs(w) > 360)) faults.push_back("arc angle w" + f.value + " not within a full turn" + at);
            if (!arc && std::fabs(w) > 180) faults.push_back("bend w" + f.value + " after a straight leg beyond 180" + at);
            laststraight = !arc;
            lastangle = w;
        } else {
            faults.push_back(std::string("geometry key '") + f.key + "' not of a flat bar" + at);
        }
    }
    if (open) faults.push_back("last leg without its angle");
    // Nothing follows the last leg, so a straight one must close with w0. A last arc keeps its
    // angle, which is its own sweep.
    if (laststraight && lastangle != 0) faults.push_back("last straight leg bends w" + show(lastangle));
}

void checkspace(const bvbsblock& g, std::vector<std::string>& faults) {
    // Zero fields would pass the remainder test, so emptiness is asked separately.
    if (g.fields.empty() || g.fields.size() % 3 != 0) faults.push_back("geometry not whole x y z points");
    for (std::size_t i = 0; i < g.fields.size(); ++i) {
        const bvbsfield& f = g.fields[i];
        // The field's index picks the expected key: indices 0, 1, 2 want x, y, z and index 3 wants
        // x again.
        if (f.key != "xyz"[i % 3]) faults.push_back(std::string("geometry key '") + f.key + "' out of the x y z order");
        if (!isnumber(f.value, false)) faults.push_back(std::string(1, f.key) + "'" + f.value + "' not a number");
    }
}

void checkspiral(const bvbsblock& g, std::vector<std::string>& faults) {
    // Radius, angle and one n g pair make four fields; the return also protects the fixed indices
    // used below.
    if (g.fields.size() < 4) {
        faults.push_back("spiral without radius, angle and turns");
        return;
    }
    if (g.fields[0].key != 'r' || !isnumber(g.fields[0].value, false) || !(number(g.fields[0].value) > 0))
        faults.push_back("spiral radius r'" + g.fields[0].value + "' not a number above 0");
    // Compared as text, so 360.0 is refused too.
    if (g.fields[1].key != 'w' || g.fields[1].value != "360") faults.push_back("spiral angle not w360");
    if ((g.fields.size() - 2) % 2 != 0) faults.push_back("spiral turns not in n g pairs");
    // Stops before a field without a partner: with five fields only the pair at indices 2 and 3 is
    // checked, and the odd one is reported by the test above.
    for (std::size_t i = 2; i + 1 < g.fields.size(); i += 2) {
        const bvbsfield& n = g.fields[i];
        const bvbsfield& p = g.fields[i + 1];
        if (n.key != 'n' || !isnumber(n.value, true) || number(n.value) < 1)
            faults.push_back("spiral turns n'" + n.value + "' not a whole number of at least 1");
        if (p.key != 'g' || !isnumber(p.value, false) || !(number(p.value) > 0))
            faults.push_back("spiral pitch g'" + p.value + "' not a number above 0");
    }
}

} // namespace

// Gives the first match in the first H block. A missing key and an empty value both come back
// empty; hasheader tells them apart.
std::string bvbsread::header(char key) const {
    if (const bvbsblock* h = block('H'))
        for (const bvbsfield& f : h->fields)
            if (f.key == key) return f.value;
    return {};
}

bool bvbsread::hasheader(char key) const {
    if (const bvbsblock* h = block('H'))
        for (const bvbsfield& f : h->fields)
            if (f.key == key) return true;
    return false;
}

// The first block of that id, or null. The pointer goes into blocks, so it holds only while that
// vector is neither changed nor destroyed.
const bvbsblock* bvbsread::block(char id) const {
    for (const bvbsblock& b : blocks)
        if (b.id == id) return &b;
    return nullptr;
}

// Gathers faults instead of stopping at the first, so one call can report several. Only a missing
// type ends it early; a break in the field loop still leads to the block and check number tests on
// what was read.
bvbsread readbvbs(std::string_view record) {
    bvbsread r;
    auto fault = [&r](std::string text) { r.faults.push_back(std::move(text)); };
    if (record.size() < 2 || record.substr(record.size() - 2) != "\r\n") {
        fault("record not ended by CR LF");
    } else {
        // Cutting the end leaves the positions from the start unchanged, which the check sum
        // relies on.
        record.remove_suffix(2);
    }
    const std::size_t first = record.find('@');
    if (first == std::string_view::npos) {
        fault("no type identifier");
        return r;
    }
    r.type = std::string(record.substr(0, first));
    if (r.type != "BF2D" && r.type != "BF3D" && r.type != "BFWE") fault("type '" + r.type + "' not a bending record");

    // Blocks and fields.
    std::size_t at = first + 1;
    std::size_t checkat = std::string_view::npos;
    while (at < record.size()) {
        const char c = record[at];
        // A capital opens a block only where a field would begin, since values are skipped up to
        // their @. In Hl700@ the H opens the block and l700 is its first field.
        if (iscapital(c)) {
            r.blocks.push_back({c, {}});
            if (c == 'C') checkat = at;
            ++at;
            if (c == 'C') {
                const std::size_t end = record.find('@', at);
                const std::string value(record.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
                // The check number has no key letter, so it is stored under key 0. Its closing @
                // may be absent, in which case the value runs to the end of the record.
                r.blocks.back().fields.push_back({0, value});
                at = end == std::string_view::npos ? record.size() : end + 1;
                if (at != record.size()) fault("text after the check block");
                break;
            }
            continue;
        }
        // Without this stop, back() below would be called on an empty vector.
        if (r.blocks.empty()) {
            fault("field before any block");
            break;
        }
        if (!issmall(c)) {
            fault(std::string("field key '") + c + "' not a small letter");
            break;
        }
        const std::size_t end = record.find('@', at);
        if (end == std::string_view::npos) {
            fault("field not ended by @");
            break;
        }
        const std::string value(record.substr(at + 1, end - at - 1));
        for (char v : value)
            if (static_cast<unsigned char>(v) < 32) fault("control character in a field");
        r.blocks.back().fields.push_back({c, value});
        at = end + 1;
    }

    if (r.blocks.empty() || r.blocks.front().id != 'H') fault("header block not first");
    if (const bvbsblock* h = r.block('H')) checkheader(*h, r.faults);
    const bvbsblock* g = r.block('G');
    // A record of another type gets no geometry check, having been faulted for its type already.
    if (!g) fault("no geometry block");
    else if (r.type == "BF2D") checkflat(*g, r.faults);
    else if (r.type == "BF3D") checkspace(*g, r.faults);
    else if (r.type == "BFWE") checkspiral(*g, r.faults);
    for (const bvbsblock& b : r.blocks)
        if (b.id != 'H' && b.id != 'G' && b.id != 'P' && b.id != 'C') fault(std::string("block '") + b.id + "' unknown");

    // The check block: the character codes up to and including its "C".
    if (checkat == std::string_view::npos || r.blocks.back().id != 'C') {
        fault("check block not last");
    } else {
        long sum = 0;
        // Runs from the type's first letter through the C and leaves out the check digits
        // themselves.
        for (std::size_t i = 0; i <= checkat; ++i) sum += static_cast<unsigned char>(record[i]);
        // The result lies between 65 and 96: a sum of 1000 leaves 8 and gives 88, and a multiple
        // of 32 gives 96.
        const long want = 96 - sum % 32;
        const std::string& got = r.blocks.back().fields.front().value;
        if (!isnumber(got, true) || number(got) != want) fault("check number " + got + " where the sum gives " + std::to_string(want));
    }
    return r;
}

// Reduces a bar to the pieces that have extent, each with its heading at its start relative to the
// first piece. Two bars that differ only in zero-length legs or in how a turn is split thus give
// the same list: l200 w90 l0 w90 l300 w0 becomes l200 at 0 and l300 at 180.
std::vector<barpiece> piecesof(const std::vector<barelement>& elements) {
    std::vector<barpiece> out;
    double heading = 0, base = 0;
    bool first = true;
    auto norm = [](double a) {
        a = std::fmod(a, 360);
        if (a < 0) a += 360;
        // Brings angles into 0 up to but not including 360, so -90 becomes 270. A rounding
        // remainder just under 360 counts as 0, or equal directions would look different.
        return std::fabs(a - 360) < 1e-9 ? 0 : a;
    };
    for (const barelement& e : elements) {
        const bool piece = e.arc ? e.length > 0 && e.angle != 0 : e.length > 0;
        if (piece) {
            // Turns made before the first real piece go into base and so drop out of all headings.
            if (first) base = heading, first = false;
            out.push_back({e.arc, e.length, norm(heading - base), e.arc ? e.angle : 0});
        }
        // Added for dropped elements too, because a zero-length leg still turns the bar.
        heading += e.angle;
    }
    return out;
}

std::vector<barpiece> bvbspieces(const bvbsread& read) {
    if (read.type != "BF2D") return {};
    const bvbsblock* g = read.block('G');
    if (!g) return {};
    std::vector<barelement> elements;
    for (const bvbsfield& f : g->fields) {
        // The angle starts at 0 and is filled in by the w that follows; a w before any leg has no
        // element to go to and is passed over.
        if (f.key == 'l' || f.key == 'r') elements.push_back({f.key == 'r', number(f.value), 0});
        else if (f.key == 'w' && !elements.empty()) elements.back().angle = number(f.value);
    }
    return piecesof(elements);
}

// One line for comparing shapes, such as "l200 h0 | r50 h90 s180"; the rounding in show hides tiny
// differences in the calculated values.
std::string piecestext(const std::vector<barpiece>& pieces) {
    std::string out;
    for (const barpiece& p : pieces) {
        if (!out.empty()) out += " | ";
        out += (p.arc ? "r" : "l") + show(p.length) + " h" + show(p.heading);
        if (p.arc) out += " s" + show(p.sweep);
    }
    return out;
}

} // namespace tlv::test
