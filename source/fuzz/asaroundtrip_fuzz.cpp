// Fuzz target of the ASA interchange file reader with an oracle (libFuzzer): the input's bytes
// make straight bar records (both units, quantities, multipliers and lengths at the edges of
// their columns) and the file's weight record, written in the file's columns as the other
// system writes them (import_oracle.h: mark, line ends, records padded to the full width or
// trimmed), read back equal, and read again after one character is changed: each bar equal or
// named, never another number unsaid; the stated weight reads back or is named as no weight.
//
// Main path: readasafile
#include "convert/asaimport.h"
#include "convert/asareader.h"

#include "fuzz_files.h"
#include "import_oracle.h"

#include <cmath>
#include <cstdio>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzfiles::start();
    return 0;
}

namespace {

using importoracle::bytesource;
using importoracle::writing;

std::string right(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// The length field: millimetres in columns 16 to 21, feet-inches FFIIQ in 17 to 21.
std::string lengthfield(std::int32_t v, bool metric) {
    if (metric) return right(std::to_string(v), 6);
    const std::int32_t feet = v / 48, inches = v / 4 % 12, q = v % 4;
    return " " + right(std::to_string(feet), 2) + (inches < 10 ? "0" : "") + std::to_string(inches) + std::to_string(q);
}

void asa(bytesource& in, const writing& w) {
    importoracle::file f;
    const std::size_t rows = 1 + in.next() % 12;
    std::set<std::string> marks;
    for (std::size_t r = 0; r < rows; ++r) {
        importoracle::line l;
        std::int64_t mult = 1;
        std::string multtext;
        switch (in.next() % 4) {
        case 0: break;
        case 1: multtext = "  0"; break;
        case 2: multtext = "  1"; break;
        default: mult = 1 + in.below(99); multtext = right(std::to_string(mult), 3); break;
        }
        const std::int64_t count = importoracle::edgy(in, 1, 32000 / mult);
        l.qty = count * mult;
        const int size = 3 + static_cast<int>(in.next() % 9);
        l.taglen = static_cast<std::int32_t>(importoracle::edgy(in, 1, w.metric ? 32767 : 99 * 48 + 47));
        // Marks are the keys of bend records: each bar its own.
        l.mark = importoracle::mark(in).substr(0, 6);
        if (!marks.insert(l.mark).second) {
            l.mark = "U" + std::to_string(r);
            marks.insert(l.mark);
        }
        f.begin(l);
        f.put("6R", 2);
        f.put(" ");
        f.put(right(std::to_string(count), 5));
        f.put(multtext.empty() ? "   " : multtext);
        f.put(" ");
        f.put(right(std::to_string(size), 2));
        f.put(" ");
        f.put(lengthfield(l.taglen, w.metric));
        f.put(l.mark + std::string(6 - l.mark.size(), ' '), 1);
        // The rest of a padded record: codes, grade, note and the whole mark, all texts.
        if (w.padded) f.put(std::string(160 - 27, ' '), 1);
        f.endline(w);
    }
    // The file's weight, its record passed over by the bars.
    const double weight = static_cast<double>(in.below(60000));
    f.text += "8 WEIGHT: " + tlv::numtext(weight);
    f.endline(w);
    const std::size_t weightline = f.fileline - 1;
    importoracle::check("ASA file", f, w, in, [weight, weightline](const std::string& bytes) {
        tlv::relline release{};
        tlv::import_output out;
        tlv::readasafile(bytes, "X.ASA", out, release);
        const bool known = out.declaredweight == weight, named = importoracle::named(out).count(weightline) != 0;
        // A changed word WEIGHT leaves the file stating no weight.
        const bool stated = tlv::ucase(tlv::import_records(bytes).text()).find("WEIGHT") != std::string::npos;
        if (!known && !(std::isnan(out.declaredweight) && named) && !(!stated && out.declaredweight == 0)) {
            std::fprintf(stderr, "ASA file: the weight %s read as %s (%s)\n%s\n", tlv::numtext(weight).c_str(),
                         tlv::numtext(out.declaredweight).c_str(), tlv::importproblemstext(out).c_str(), bytes.c_str());
            std::abort();
        }
        return out;
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    bytesource in(data, size);
    const writing w = importoracle::choosewriting(in);
    importoracle::setunits(w);
    tlv::app.custswitch01 = tlv::app.custswitch05 = false;
    asa(in, w);
    // The bytes as they came: nothing may fault.
    tlv::relline release{};
    tlv::import_output out;
    tlv::readasafile(std::string_view(reinterpret_cast<const char*>(data), size), "X.ASA", out, release);
    return 0;
}
