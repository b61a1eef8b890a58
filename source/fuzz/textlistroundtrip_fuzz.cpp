// Fuzz target of the CSF and the two TXT bar-list readers with an oracle (libFuzzer): the
// input's bytes make bar lines (both units, counts, multipliers, required counts, sizes and
// lengths at their edges), written as the other detailing system writes its file
// (import_oracle.h: mark, line ends, quoting, padding), read back equal, and read again after
// one character is changed: each line equal or named, never another number unsaid.
//
// Main path: readcsfbytes
#include "blockops/textlists.h"

#include "fuzz_files.h"
#include "import_oracle.h"

#include <algorithm>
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

bool known(const std::string& size) {
    return std::find(importoracle::sizes().begin(), importoracle::sizes().end(), size) != importoracle::sizes().end();
}

std::int32_t length(bytesource& in, bool metric) {
    return static_cast<std::int32_t>(importoracle::edgy(in, 0, metric ? 999999 : 1000 * 48 - 1));
}

// A length the TXT layouts take: feet and inches as 12-063 (12.063 where a point is the
// separator), 12'-6" or bare feet; millimetres as lengthtext writes them.
std::string txtlength(bytesource& in, std::int32_t v, bool metric, bool point) {
    if (metric) return importoracle::lengthtext(in, v, true, false);
    if (v == 0) return in.next() % 2 ? "" : "0";
    const std::int32_t feet = v / 48, inches = v / 4 % 12, q = v % 4;
    const int form = in.next() % 3;
    if (form == 1 && q == 0) return std::to_string(feet) + "'-" + std::to_string(inches) + "\"";
    if (form == 2 && inches == 0 && q == 0) return std::to_string(feet);
    return std::to_string(feet) + (point ? "." : "-") + (inches < 10 ? "0" : "") + std::to_string(inches) +
           (q ? std::to_string(q) : "");
}

void csf(bytesource& in, const writing& w) {
    importoracle::file f;
    const std::size_t rows = 1 + in.next() % 12;
    for (std::size_t r = 0; r < rows; ++r) {
        importoracle::line l;
        std::int64_t mult = 1;
        std::string multtext;
        switch (in.next() % 4) {
        case 0: break;
        case 1: multtext = "0"; break;
        case 2: multtext = "1"; break;
        default: mult = 1 + in.below(50); multtext = std::to_string(mult); break;
        }
        const std::int64_t count = importoracle::edgy(in, 0, 32000 / mult);
        l.qty = count * mult;
        const std::string written = importoracle::sizes()[in.next() % importoracle::sizes().size()];
        // The reader takes the final M off a size whose number it begins with, as the
        // materials name it when they do.
        std::string bare = written;
        while (bare.size() > 1 && bare.back() == 'M') bare.pop_back();
        l.size = known(bare) ? bare : written;
        l.mark = importoracle::mark(in, "-");
        l.taglen = length(in, w.metric);
        const std::string tag = importoracle::lengthtext(in, l.taglen, w.metric, false, false);
        f.begin(l);
        // The kind word to its comma: changed, the line is no bar-set line.
        f.put(csvfield("BARSET", w) + ",", 2);
        f.put(csvfield("x", w) + "," + csvfield("x", w), 1);
        f.put(",");
        f.put(csvfield(l.mark, w), 1);
        f.put(",");
        f.put(csvfield(in.next() % 2 ? "GR60/E" : "GR60", w), 1);
        f.put("," + csvfield(written, w) + "," + csvfield(std::to_string(count), w) + "," + csvfield(multtext, w) + "," +
              csvfield(tag, w));
        f.endline(w);
    }
    importoracle::check("CSF", f, w, in, [](const std::string& bytes) { return tlv::readcsfbytes(bytes); }, "\r\n,\"");
}

void txtstandard(bytesource& in, const writing& w) {
    importoracle::file f;
    const std::size_t rows = 1 + in.next() % 12;
    for (std::size_t r = 0; r < rows; ++r) {
        importoracle::line l;
        const std::int64_t req = importoracle::edgy(in, 0, 20);
        const std::int64_t qty = importoracle::edgy(in, 0, 32000 / std::max<std::int64_t>(req, 1));
        l.qty = req > 0 ? req * qty : qty; // bar listing: the required count goes into the quantity
        l.size = importoracle::sizes()[in.next() % importoracle::sizes().size()];
        l.taglen = length(in, w.metric);
        const std::string tag = txtlength(in, l.taglen, w.metric, false);
        l.mark = importoracle::mark(in, "-");
        f.begin(l);
        f.put(csvfield(std::to_string(req), w) + "," + csvfield(std::to_string(qty), w) + "," +
              csvfield(in.next() % 2 ? "#" + l.size : l.size, w) + "," + csvfield(tag, w) + ",");
        f.put(csvfield(l.mark, w), 1);
        f.endline(w);
    }
    importoracle::check("TXT standard", f, w, in, [](const std::string& bytes) { return tlv::readtxtstandardbytes(bytes); }, "\r\n,\"");
}

void txtsite(bytesource& in, const writing& w) {
    static const char* const sites[] = {"10", "15", "20", "25", "35"};
    importoracle::file f;
    const std::size_t rows = 1 + in.next() % 12;
    for (std::size_t r = 0; r < rows; ++r) {
        importoracle::line l;
        l.qty = importoracle::edgy(in, 0, 32000);
        const std::string written = sites[in.next() % 5];
        l.size = known(written) ? written : written + "M";
        l.taglen = length(in, w.metric);
        const std::string tag = txtlength(in, l.taglen, w.metric, in.next() % 2 != 0);
        l.mark = importoracle::mark(in, "-");
        f.begin(l);
        f.put(csvfield(l.mark, w), 1);
        f.put("," + csvfield(std::to_string(l.qty), w) + ",");
        // The layout's lines are those of its sizes: another size makes no line of it.
        f.put(csvfield(written, w), 2);
        f.put("," + csvfield(tag, w));
        f.endline(w);
    }
    importoracle::check("TXT site", f, w, in, [](const std::string& bytes) { return tlv::readtxtsitebytes(bytes); }, "\r\n,\"");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    bytesource in(data, size);
    const writing w = importoracle::choosewriting(in);
    importoracle::setunits(w);
    tlv::app.barlistingmode = true;
    tlv::app.detailingmode = false;
    tlv::cfg.altbendnumbers = false;
    switch (in.next() % 3) {
    case 0: csf(in, w); break;
    case 1: txtstandard(in, w); break;
    default: txtsite(in, w); break;
    }
    // The bytes as they came, read by all three: nothing may fault.
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    tlv::readcsfbytes(bytes);
    tlv::readtxtstandardbytes(bytes);
    tlv::readtxtsitebytes(bytes);
    return 0;
}
