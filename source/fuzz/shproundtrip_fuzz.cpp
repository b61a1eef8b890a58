// Fuzz target of the .shp bar-list reader with an oracle (libFuzzer): the input's bytes make
// records (both units, quantities, tag and cut lengths and the fourteen dimensions at their
// edges, straight and bent), written in the file's fixed columns as the other system writes
// them (import_oracle.h: mark, line ends, records padded to their width or trimmed), read back
// equal, and read again after one character is changed: each record equal or named, never
// another number unsaid.
//
// Main path: importshpfile
#include "convert/shpimport.h"

#include "fuzz_files.h"
#include "import_oracle.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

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

// A length field of `width` columns: millimetres right-aligned, or feet, two inch digits and
// the quarter digit (FFFIIQ, FFIIQ) with the feet's leading zeros or blanks; 0 blank or zeros.
std::string lengthfield(bytesource& in, std::int32_t v, bool metric, std::size_t width) {
    if (v == 0) return in.next() % 2 ? std::string(width, ' ') : std::string(width, '0');
    if (metric) return right(std::to_string(v), width);
    const std::int32_t feet = v / 48, inches = v / 4 % 12, q = v % 4;
    std::string f = std::to_string(feet);
    const std::size_t feetwidth = width - 3;
    f = (in.next() % 2 ? std::string(feetwidth - f.size(), '0') : std::string(feetwidth - f.size(), ' ')) + f;
    return f + (inches < 10 ? "0" : "") + std::to_string(inches) + std::to_string(q);
}

void shp(bytesource& in, const writing& w) {
    importoracle::file f;
    const std::size_t rows = 1 + in.next() % 12;
    for (std::size_t r = 0; r < rows; ++r) {
        importoracle::line l;
        l.qty = importoracle::edgy(in, 1, 9999);
        // A size of the job's materials that its two columns hold.
        do l.size = importoracle::sizes()[in.next() % importoracle::sizes().size()];
        while (l.size.size() > 2 || l.size.back() == 'M');
        const std::string sizefield = l.size.size() < 2 ? "0" + l.size : l.size;
        const std::int32_t most = w.metric ? 32000 : 32767;
        l.taglen = static_cast<std::int32_t>(importoracle::edgy(in, 1, most));
        const bool bent = in.next() % 2 != 0;
        l.cutlen = static_cast<std::int32_t>(importoracle::edgy(in, bent ? 1 : 0, most));
        // A straight record without a cut length (blank or 0) takes its tag length.
        const bool writecut = bent || in.next() % 2;
        if (!bent && (!writecut || l.cutlen == 0)) l.cutlen = l.taglen;
        const std::string cutfield =
            writecut ? lengthfield(in, bent || l.cutlen != l.taglen ? l.cutlen : 0, w.metric, 6) : std::string(6, ' ');
        l.mark = importoracle::mark(in, "-");
        std::string code = bent ? " 17" : (in.next() % 2 ? "  0" : "   ");
        std::int32_t values[15] = {};
        if (bent) {
            const std::int32_t dimmost = w.metric ? 32000 : 99 * 48 + 47;
            for (int k = 1; k <= 14; ++k) values[k] = static_cast<std::int32_t>(importoracle::edgy(in, 0, dimmost));
            // Values 11 and 13, 12 and 14 change places; dimensions 1 to 12 take them in turn.
            l.dims.assign(12, 0);
            for (int k = 1; k <= 10; ++k) l.dims[static_cast<std::size_t>(k - 1)] = values[k];
            l.dims[10] = values[13];
            l.dims[11] = values[14];
        }
        const std::string tagfield = lengthfield(in, l.taglen, w.metric, 6);
        std::vector<std::string> dims;
        for (int k = 1; k <= 14; ++k) dims.push_back(lengthfield(in, values[k], w.metric, 5));
        // Trimmed: the blanks at the record's end are not written.
        if (!w.padded) {
            while (!dims.empty() && dims.back().find_first_not_of(' ') == std::string::npos) dims.pop_back();
            if (!dims.empty()) dims.back().erase(dims.back().find_last_not_of(' ') + 1);
        }
        f.begin(l);
        f.put(right(std::to_string(l.qty), 4));
        f.put(sizefield, 1);
        f.put(tagfield);
        f.put(cutfield);
        f.put(right(l.mark, 8), 1);
        f.put(code, 3);
        for (const std::string& d : dims) f.put(d);
        f.endline(w);
    }
    importoracle::check(".shp", f, w, in, [](const std::string& bytes) {
        tlv::import_output out;
        tlv::importshpfile(bytes, out);
        return out;
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    bytesource in(data, size);
    const writing w = importoracle::choosewriting(in);
    importoracle::setunits(w);
    importoracle::putmaterials();
    shp(in, w);
    // The bytes as they came: nothing may fault, and every line holds pieces and a length.
    tlv::import_output out;
    tlv::importshpfile(std::string_view(reinterpret_cast<const char*>(data), size), out);
    for (std::size_t i = 1; i < out.lines.size(); ++i)
        if (out.lines[i].qty == 0 || out.lines[i].taglen == 0) std::abort();
    return 0;
}
