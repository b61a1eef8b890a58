// Fuzz target of the fixed and mapped CSV bar-list readers (libFuzzer).
//
// The input is a comma-separated bar list from another program. The first byte picks the
// length unit and the hard metric sizes; the first line of the rest serves as the column map of
// the mapped form, and the whole rest is read by both forms. Neither may fault or give more
// lines than the insert buffer holds or than the text has lines.
// The same bytes also describe rows (marks and notes with commas, quotes and blanks, sizes,
// quantities, lengths with quarter inches) written as a CSV program writes them, every field
// with a comma or a quote quoted: both forms must read each row back field for field.
//
// Main path: importcsvbarlines
#include "convert/csvimport.h"

#include "common/text.h"

#include "fuzz_files.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzfiles::start();
    return 0;
}

namespace {

struct csvfuzz_row {
    std::string mark, note, size;
    int qty = 0;
    std::int32_t length = 0; // quarter inches
};

std::string csvfuzz_quoted(const std::string& field) {
    if (field.find_first_of(",\"") == std::string::npos) return field;
    std::string q = "\"";
    for (const char c : field) q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return q + "\"";
}

std::string csvfuzz_length(std::int32_t quarters) {
    const std::int32_t inches = quarters / 4 % 12;
    return std::to_string(quarters / 48) + "-" + (inches < 10 ? "0" : "") + std::to_string(inches) +
           std::to_string(quarters % 4);
}

[[noreturn]] void csvfuzz_differs(const char* form, const char* what, std::size_t row, const std::string& file) {
    std::fprintf(stderr, "%s form, row %zu: %s read back differently\n%s\n", form, row, what, file.c_str());
    std::abort();
}

// Seven bytes a row.
void csvfuzz_roundtrip(std::string_view bytes) {
    tlv::app.metricmode = false;
    tlv::app.imperialmode = true;
    tlv::app.hardmetricsizes = false;
    static constexpr char markchars[] = "AB1,-\"";
    static constexpr char notechars[] = "AB1 ,\"'-";
    std::vector<csvfuzz_row> rows;
    for (std::size_t at = 0; at + 7 <= bytes.size() && rows.size() < 20; at += 7) {
        const auto b = [&](std::size_t k) { return static_cast<unsigned char>(bytes[at + k]); };
        csvfuzz_row r;
        // A mark of 1 to 8 characters; a quote in it would read as an inch mark, so none there.
        for (std::size_t k = 0; k < 1 + b(0) % 8u; ++k) r.mark += markchars[(b(1) >> (k % 8) ^ k) % 5];
        if (r.mark.front() == ',' || r.mark.front() == '-') r.mark.front() = 'M';
        for (std::size_t k = 0; k < b(2) % 12u; ++k) r.note += notechars[(b(3) + 7 * k) % 8];
        r.note = tlv::trimvalue(r.note);
        r.size = std::to_string(3 + b(4) % 9);
        r.qty = 1 + (b(5) | b(6) << 8) % 9999;
        r.length = 4 + (b(6) << 8 | b(4)) % (999 * 48);
        rows.push_back(r);
    }
    if (rows.empty()) return;
    std::string fixed, mapped;
    for (int n = 1; n <= 30; ++n) fixed += "H\r\n";
    for (const csvfuzz_row& r : rows) {
        fixed += "BARLINE,,," + csvfuzz_quoted(r.mark) + ",," + r.size + ",1," + std::to_string(r.qty) + "," +
                 csvfuzz_length(r.length) + ",,,,,,,,,,,,,,," + csvfuzz_quoted(r.note) + "\r\n";
        mapped += csvfuzz_quoted(r.mark) + "," + std::to_string(r.qty) + "," + r.size + "," + csvfuzz_length(r.length) +
                  "\r\n";
    }
    tlv::relline release{};
    tlv::import_output a;
    tlv::importcsvbarlines(fixed, a, release);
    tlv::import_output m;
    tlv::importcsvbyindex(mapped, "11,7,8,9", m);
    for (const auto& [form, out, file] : {std::tuple{"fixed", &a, &fixed}, std::tuple{"mapped", &m, &mapped}}) {
        if (out->count() != rows.size()) csvfuzz_differs(form, "the row count", 0, *file);
        if (!out->notread.empty() || !out->changed.empty()) csvfuzz_differs(form, "a problem said", 0, *file);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const tlv::barline& l = out->lines[i + 1];
            if (tlv::trimvalue(l.mark.view()) != tlv::ucase(rows[i].mark)) csvfuzz_differs(form, "the mark", i + 1, *file);
            if (tlv::trimvalue(l.szgr.view()) != rows[i].size) csvfuzz_differs(form, "the size", i + 1, *file);
            if (l.qty != rows[i].qty) csvfuzz_differs(form, "the quantity", i + 1, *file);
            if (l.taglen != rows[i].length) csvfuzz_differs(form, "the length", i + 1, *file);
        }
    }
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (tlv::trimvalue(a.lines[i + 1].comment.view()) != rows[i].note) csvfuzz_differs("fixed", "the note", i + 1, fixed);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t flags = data[0];
    tlv::app.metricmode = (flags & 1) != 0;
    tlv::app.imperialmode = !tlv::app.metricmode;
    tlv::app.hardmetricsizes = (flags & 2) != 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::vector<std::string_view> lines = tlv::splitimportlines(bytes);
    tlv::relline release{};
    tlv::import_output fixed;
    tlv::importcsvbarlines(bytes, fixed, release);
    if (fixed.count() > tlv::import_buffer_lines || fixed.count() > lines.size()) std::abort();
    tlv::import_output mapped;
    tlv::importcsvbyindex(bytes, lines.empty() ? std::string_view{} : lines.front(), mapped);
    if (mapped.count() > tlv::import_buffer_lines || mapped.count() > lines.size()) std::abort();
    csvfuzz_roundtrip(bytes);
    return 0;
}
