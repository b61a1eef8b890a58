// The .shp bar-list reader.
#include "convert/shpimport.h"

#include "barlist/linecategories.h"
#include "common/lengthconv.h"
#include "common/number.h"
#include "common/text.h"
#include "convert/importnumber.h"
#include "core/state.h"

#include <algorithm>
#include <optional>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace tlv {

namespace shpimports {

// Why a length field of `width` columns is not one ("" when it is), and its value: metric,
// whole millimetres 0 to 32000 in the field's digits; imperial, the field's feet, two inch
// digits and a quarter digit (FFFIIQ in 6 columns, FFIIQ in 5: importfeetinches), up to what 16
// bits hold. A field the end of the record cuts reads its missing columns as blank, so a cut
// feet-inch field is no length unless what is there is one (the record is refused as cut).
std::string lengthfault(std::string_view field, std::int32_t& value, int width) {
    value = 0;
    if (!app.imperialmode) {
        if (const std::string why = outsidecountfault(field, outsideform::column); !why.empty()) return why;
        const double mm = *outsidenumber(field, outsideform::column);
        if (mm > 32000) return "is out of range";
        value = static_cast<std::int32_t>(mm);
        return {};
    }
    const std::optional<std::int32_t> v = importfeetinches(field, width - 3);
    if (!v) {
        if (field.size() < static_cast<std::size_t>(width)) return "is cut short by the end of the record";
        return width == 6 ? "is not a length in feet, inches and quarters (FFFIIQ)"
                          : "is not a length in feet, inches and quarters (FFIIQ)";
    }
    if (*v > 32767) return "is out of range";
    value = *v;
    return {};
}

bool hasdigit(std::string_view field) {
    for (const char c : field)
        if (c >= '0' && c <= '9') return true;
    return false;
}

// The record as the file holds it, cut after column 99: every character keeps its column.
std::string_view recordcolumns(std::string_view line) { return line.substr(0, std::min<std::size_t>(line.size(), 99)); }

using values = std::array<std::int32_t, 15>; // values[1..14]

// Translates the code with its value moves; the stored code.
std::string translate(const std::string& code, values& v) {
    if (code == "T11") return "T17";
    if (code == "S10") return "S20";
    if (code == "34") {
        v[8] = v[10], v[6] = v[11], v[4] = v[2];
        v[10] = v[11] = v[2] = 0;
        return "34";
    }
    if (code == "28") return "6A";
    if (code == "27") {
        for (int k = 1; k <= 5; ++k) v[static_cast<std::size_t>(k)] = v[static_cast<std::size_t>(k + 1)];
        v[6] = 0;
        return "XA";
    }
    if (code == "22" || code == "23") {
        v[10] = v[13], v[11] = v[14];
        return code;
    }
    if (code == "19") {
        v[10] = v[13], v[6] = v[8], v[8] = v[11], v[11] = v[14];
        return "19";
    }
    if (code == "16") return "16A";
    if (code == "14") {
        v[10] = v[13], v[6] = v[14];
        return "14B";
    }
    if (code == "12") return "12B";
    if (code == "7") {
        v[6] = v[13], v[10] = v[14];
        return "7B";
    }
    return code;
}

} // namespace shpimports

std::optional<std::int32_t> shplength(std::string_view field, int width) {
    std::int32_t v = 0;
    if (!shpimports::lengthfault(field, v, width).empty()) return std::nullopt;
    return v;
}

void importshpfile(std::string_view bytes, import_output& out) {
    using namespace shpimports;
    std::size_t number = 0;
    const import_records file(bytes);
    const std::vector<std::string_view>& rows = file.lines();
    // Room for every record the buffer takes: the lines are large, and growing moves them all.
    out.lines.reserve(out.lines.size() + std::min(rows.size(), import_buffer_lines));
    for (std::string_view raw : rows) {
        ++number;
        const std::string_view rec = recordcolumns(raw);
        if (isblank(rec)) continue;
        const std::string_view qtyfield = importcolumns(rec, 1, 4);
        std::string why;
        const std::optional<double> qty = importcountfield(qtyfield, "quantity", why, outsideform::column);
        // A record whose quantity is no number and whose tag length columns hold no digit is no
        // bar (a title, a rule, a total); any other record is a bar, taken or named.
        if (!qty && !hasdigit(importcolumns(rec, 7, 12))) continue;
        if (!qty) {
            out.notread.push_back(importlinename(number) + ": " + why);
            continue;
        }
        // A length field that is no length of its form or range refuses the record, naming the
        // first such field.
        const auto length = [&why, &rec](int from, int to, const char* what) {
            std::int32_t v = 0;
            const std::string_view field = importcolumns(rec, from, to);
            if (const std::string fault = lengthfault(field, v, to - from + 1); !fault.empty() && why.empty())
                why = "the " + std::string(what) + " " + trimvalue(field) + " " + fault;
            return v;
        };
        barline b{};
        b.qty = static_cast<std::int32_t>(*qty);
        std::string size = trimvalue(importcolumns(rec, 5, 6));
        if (!size.empty() && size.front() == '0') size.erase(0, 1);
        // The size as the job's materials name it (a hard-metric job's 15 is its 15M); one no
        // material knows refuses the record, so that no line weighs nothing unsaid.
        b.szgr = importsize(size, why);
        b.taglen = length(7, 12, "tag length");
        if (app.imperialmode && roundlengthsoption()) b.taglen = roundtoinchup(b.taglen);
        b.cutlen = length(13, 18, "cut length");
        if (app.imperialmode && roundoption2()) b.cutlen = roundtoinchup(b.cutlen);
        const std::string mark = trimvalue(importcolumns(rec, 19, 26));
        b.mark = mark.size() < 8 ? std::string(8 - mark.size(), ' ') + mark : mark;
        std::string_view codefield = importcolumns(rec, 27, 29);
        while (!codefield.empty() && codefield.front() == ' ') codefield.remove_prefix(1);
        while (!codefield.empty() && codefield.back() == ' ') codefield.remove_suffix(1);
        const std::string code(codefield);
        values v{};
        for (int i = 1; i <= 14; ++i)
            v[static_cast<std::size_t>(i)] = length(30 + 5 * (i - 1), 34 + 5 * (i - 1), "length");
        // A bar the file sent without pieces or without a length is named, never dropped unsaid.
        if (why.empty() && (b.qty == 0 || b.taglen == 0))
            why = std::string("the record") + (mark.empty() ? "" : " of mark " + mark) + " has no " +
                  (b.qty == 0 ? "quantity" : "tag length");
        if (!why.empty()) {
            out.notread.push_back(importlinename(number) + ": " + why);
            continue;
        }
        if (out.count() >= import_buffer_lines) {
            out.cut = true;
            break;
        }
        std::swap(v[11], v[13]);
        std::swap(v[12], v[14]);
        const std::string stored = translate(code, v);
        const bool straight = code.find_first_not_of('0') == std::string::npos;
        b.typ = straight ? std::string() : stored;
        const bool bent = isbentline(b);
        if (bent) {
            for (int k = 1; k <= 12; ++k) b.dim[k] = v[static_cast<std::size_t>(k)];
            if (sametext(trimvalue(b.typ.view()), "3")) std::swap(b.dim[10], b.dim[11]);
        }
        if (b.cutlen == 0) {
            if (!bent) {
                b.cutlen = b.taglen;
            } else {
                for (int k = 1; k <= 7; ++k) b.dim[k] = v[static_cast<std::size_t>(k)];
                b.dim[8] = v[9], b.dim[9] = v[11], b.dim[10] = v[8], b.dim[11] = v[10], b.dim[12] = v[12];
            }
        }
        out.lines.push_back(std::move(b));
    }
}

bool readshpfile(std::string_view bytes, std::string_view, import_output& out, relline&) {
    out.lines.assign(1, barline{});
    importshpfile(bytes, out);
    return true;
}

} // namespace tlv
