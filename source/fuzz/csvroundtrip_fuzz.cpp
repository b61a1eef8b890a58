// Fuzz target of the two CSV bar-list readers with an oracle (libFuzzer), the mapped form and
// the fixed (TEK) form: the input's bytes make bar lines (both units, quantities, multipliers,
// sizes in either spelling and lengths at their edges), which are written as a spreadsheet or
// another program writes them (import_oracle.h: mark, line ends, quoting, padding; the mapped
// form's columns in an order of their own), read back equal, and read again after one
// character is changed: each line equal or named, never another number unsaid. The fixed
// form's stated weight reads back, or is said to be no weight.
//
// Main path: importcsvbyindex
#include "convert/csvimport.h"

#include "fuzz_files.h"
#include "import_oracle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzfiles::start();
    importoracle::putmaterials();
    return 0;
}

namespace {

using importoracle::bytesource;
using importoracle::csvfield;
using importoracle::writing;

// The pieces of one row: the quantity as written, two multipliers (blank, 0 and 1 count 1).
struct counts {
    std::int64_t qty = 0, m1 = 1, m2 = 1;
    std::string qtytext, m1text, m2text;
};

std::string multipliertext(bytesource& in, std::int64_t& m) {
    switch (in.next() % 4) {
    case 0: m = 1; return "";
    case 1: m = 1; return "0";
    case 2: m = 1; return "1";
    default: m = 1 + in.below(9); return std::to_string(m);
    }
}

counts rowcounts(bytesource& in, bool multipliers) {
    counts c;
    if (multipliers) {
        c.m1text = multipliertext(in, c.m1);
        c.m2text = multipliertext(in, c.m2);
    }
    const std::int64_t most = 32000 / (c.m1 * c.m2);
    c.qty = importoracle::edgy(in, 0, most);
    c.qtytext = c.qty >= 1000 && in.next() % 4 == 0 ? std::to_string(c.qty / 1000) + "," + std::to_string(c.qty % 1000 + 1000).substr(1)
                                                    : std::to_string(c.qty);
    return c;
}

std::int32_t length(bytesource& in, bool metric) {
    return static_cast<std::int32_t>(importoracle::edgy(in, 0, metric ? 999999 : 1000 * 48 - 1));
}

// The size as written: either spelling of a hard metric size, a "#" before an imperial one.
std::string sizewritten(bytesource& in, std::string& readback) {
    readback = importoracle::sizes()[in.next() % importoracle::sizes().size()];
    const int form = in.next() % 3;
    if (readback.back() == 'M' && form == 1) return readback.substr(0, readback.size() - 1) + "m";
    if (readback.back() != 'M' && form == 2) return "#" + readback;
    return readback;
}

void mapped(bytesource& in, const writing& w) {
    // The fields of a row and the column each goes to: mark, two multipliers, quantity, size,
    // tag and cut length, note.
    std::array<int, 8> fields = {11, 4, 5, 7, 8, 9, 10, 13};
    for (std::size_t k = fields.size() - 1; k > 0; --k) std::swap(fields[k], fields[in.below(static_cast<std::uint32_t>(k + 1))]);
    std::string map;
    for (std::size_t k = 0; k < fields.size(); ++k) map += (k ? "," : "") + std::to_string(fields[k]);
    importoracle::file f;
    const std::size_t rows = 1 + in.next() % 12;
    for (std::size_t r = 0; r < rows; ++r) {
        importoracle::line l;
        const counts c = rowcounts(in, true);
        l.qty = c.qty * c.m1 * c.m2;
        const std::string sizetext = sizewritten(in, l.size);
        l.mark = importoracle::mark(in, "-");
        l.taglen = length(in, w.metric);
        l.cutlen = length(in, w.metric);
        const std::string tag = importoracle::lengthtext(in, l.taglen, w.metric, true);
        const std::string cut = importoracle::lengthtext(in, l.cutlen, w.metric, true);
        const std::string note = importoracle::mark(in, " ");
        f.begin(l);
        for (std::size_t k = 0; k < fields.size(); ++k) {
            if (k) f.put(",");
            switch (fields[k]) {
            case 11: f.put(csvfield(l.mark, w), 1); break;
            case 4: f.put(csvfield(c.m1text, w)); break;
            case 5: f.put(csvfield(c.m2text, w)); break;
            case 7: f.put(csvfield(c.qtytext, w)); break;
            case 8: f.put(csvfield(sizetext, w)); break;
            case 9: f.put(csvfield(tag, w)); break;
            case 10: f.put(csvfield(cut, w)); break;
            default: f.put(csvfield(note, w), 1); break;
            }
        }
        f.endline(w);
    }
    importoracle::check("mapped CSV", f, w, in, [&map](const std::string& bytes) {
        tlv::import_output out;
        tlv::importcsvbyindex(bytes, map, out);
        return out;
    }, "\r\n,\"");
}

void fixed(bytesource& in, const writing& w) {
    importoracle::file f;
    const double weight = static_cast<double>(in.below(60000)) / 4;
    for (int n = 1; n <= 30; ++n) {
        f.text += n == 25 ? tlv::numtext(weight) + (in.next() % 2 ? " LBS" : "") : "H" + std::to_string(n);
        f.endline(w);
    }
    const std::size_t rows = 1 + in.next() % 12;
    for (std::size_t r = 0; r < rows; ++r) {
        importoracle::line l;
        const counts c = rowcounts(in, false);
        std::int64_t mult = 1;
        const std::string multtext = multipliertext(in, mult);
        l.qty = std::min<std::int64_t>(c.qty, 32000 / mult);
        const std::string qtytext = std::to_string(l.qty);
        l.qty *= mult;
        const std::string sizetext = sizewritten(in, l.size);
        l.mark = importoracle::mark(in, "-");
        l.taglen = length(in, w.metric);
        const std::string tag = importoracle::lengthtext(in, l.taglen, w.metric, false);
        const std::string note = importoracle::mark(in, " ");
        f.begin(l);
        // The kind word to its comma: changed, the row is no bar-line row.
        f.put(csvfield("BARLINE", w) + ",", 2);
        f.put(csvfield(in.next() % 2 ? "E" : "", w) + "," + csvfield("L1", w), 1);
        f.put(",");
        f.put(csvfield(l.mark, w), 1);
        f.put(",," + csvfield(sizetext, w) + "," + csvfield(multtext, w) + "," + csvfield(qtytext, w) + "," +
              csvfield(tag, w) + ",");
        // The bend type and its dimensions, empty: a character there is a type.
        f.put(std::string(13, ','), 3);
        f.put(",");
        f.put(csvfield(note, w), 1);
        f.endline(w);
    }
    importoracle::check("fixed CSV", f, w, in, [weight](const std::string& bytes) {
        tlv::relline release{};
        tlv::import_output out;
        tlv::importcsvbarlines(bytes, out, release);
        // The stated weight reads back, or (changed) is said to be no weight.
        if (out.declaredweight != weight && !(std::isnan(out.declaredweight) && !out.notes.empty())) std::abort();
        return out;
    }, "\r\n,\"");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    bytesource in(data, size);
    const writing w = importoracle::choosewriting(in);
    importoracle::setunits(w);
    if (data[0] & 0x80) fixed(in, w);
    else mapped(in, w);
    // The bytes as they came, read by both forms: nothing may fault.
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    tlv::relline release{};
    tlv::import_output out;
    tlv::importcsvbarlines(bytes, out, release);
    tlv::import_output byindex;
    const tlv::import_records records(bytes);
    tlv::importcsvbyindex(bytes, records.lines().empty() ? std::string_view{} : records.lines().front(), byindex);
    return 0;
}
