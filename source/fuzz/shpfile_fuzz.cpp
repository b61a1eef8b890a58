// Fuzz target of the .shp bar-list reader (libFuzzer).
//
// The input is a .shp file another system wrote. The first byte picks the length unit; the
// rest is read as the file. The reader may not fault, every line it gives has a quantity and a
// tag length, and it never gives more lines than the insert buffer holds or the text has lines.
// The same bytes also describe straight records (quantity, size, tag length in range in the
// unit, a mark of up to 8 characters) written in the file's columns: each must read back field
// for field, and a record whose length is out of range must be named, not lost.
//
// Main path: importshpfile
#include "convert/shpimport.h"

#include "common/text.h"
#include "core/settings.h"

#include "fuzz_files.h"
#include "import_oracle.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzfiles::start();
    return 0;
}

namespace {

std::string shpfuzz_right(std::string text, std::size_t width) {
    return text.size() >= width ? text.substr(text.size() - width)
                                : std::string(width - text.size(), ' ') + text;
}

[[noreturn]] void shpfuzz_differs(const char* what, std::size_t record, const std::string& file) {
    std::fprintf(stderr, "record %zu: %s read back differently\n%s\n", record, what, file.c_str());
    std::abort();
}

// Six bytes a record; a length past the 16 bits of a field now and then.
void shpfuzz_roundtrip(std::string_view bytes, bool metric) {
    tlv::app.metricmode = metric;
    tlv::app.imperialmode = !metric;
    tlv::app.imperialsizes = true;
    tlv::app.softmetricsizes = false;
    tlv::app.hardmetricsizes = false;
    tlv::cfg.roundlengths = false;
    tlv::cfg.roundlengths2 = false;
    static constexpr char markchars[] = "AB12-";
    struct record {
        int qty;
        std::string size, mark;
        std::int32_t length;
        bool outofrange;
    };
    std::vector<record> records;
    std::string file;
    for (std::size_t at = 0; at + 6 <= bytes.size() && records.size() < 20; at += 6) {
        const auto b = [&](std::size_t k) { return static_cast<unsigned char>(bytes[at + k]); };
        // A size of the job's materials that the two size columns hold ("05" reads as 5).
        static const std::vector<std::string> sizes = [] {
            std::vector<std::string> two;
            for (const std::string& s : importoracle::sizes())
                if (s.size() <= 2 && s.back() != 'M') two.push_back(s);
            return two;
        }();
        record r{1 + (b(0) | b(1) << 8) % 9999, sizes[b(2) % sizes.size()], "",
                 1 + (b(3) | b(4) << 8) % 32000, b(5) % 16 == 0};
        for (std::size_t k = 0; k < 1 + b(5) % 8u; ++k)
            r.mark += markchars[(b(4) + 3 * k) % 5];
        std::string tag;
        if (metric) {
            tag = std::to_string(r.outofrange ? 32001 + r.length : r.length);
        } else {
            const std::int32_t q = r.outofrange ? 32768 + r.length % 15000 : r.length;
            tag = std::to_string(q / 48) + (q / 4 % 12 < 10 ? "0" : "") +
                  std::to_string(q / 4 % 12) + std::to_string(q % 4);
            if (!r.outofrange) r.length = q;
        }
        file += shpfuzz_right(std::to_string(r.qty), 4) +
                (r.size.size() < 2 ? "0" + r.size : r.size) + shpfuzz_right(tag, 6) + "     0" +
                shpfuzz_right(r.mark, 8) + "  0\r\n";
        records.push_back(r);
    }
    if (records.empty()) return;
    importoracle::putmaterials();
    tlv::import_output out;
    tlv::importshpfile(file, out);
    std::size_t line = 1, refused = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const record& r = records[i];
        if (r.outofrange) {
            if (refused >= out.notread.size() ||
                out.notread[refused].rfind("line " + std::to_string(i + 1) + ":", 0) != 0)
                shpfuzz_differs("the refusal", i + 1, file);
            ++refused;
            continue;
        }
        if (line > out.count()) shpfuzz_differs("the record count", i + 1, file);
        const tlv::barline& l = out.lines[line++];
        if (l.qty != r.qty) shpfuzz_differs("the quantity", i + 1, file);
        if (tlv::trimvalue(l.szgr.view()) != r.size) shpfuzz_differs("the size", i + 1, file);
        if (l.taglen != r.length || l.cutlen != r.length)
            shpfuzz_differs("the length", i + 1, file);
        if (tlv::trimvalue(l.mark.view()) != r.mark) shpfuzz_differs("the mark", i + 1, file);
    }
    if (line != out.count() + 1 || refused != out.notread.size())
        shpfuzz_differs("the record count", 0, file);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    tlv::app.metricmode = (data[0] & 1) != 0;
    tlv::app.imperialmode = !tlv::app.metricmode;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    tlv::import_output out;
    tlv::importshpfile(bytes, out);
    if (out.count() > tlv::import_buffer_lines || out.count() > tlv::splitimportlines(bytes).size())
        std::abort();
    for (std::size_t i = 1; i < out.lines.size(); ++i)
        if (out.lines[i].qty == 0 || out.lines[i].taglen == 0) std::abort();
    shpfuzz_roundtrip(bytes, (data[0] & 2) != 0);
    return 0;
}
