// Fuzz target of the ASA interchange file import (libFuzzer).
//
// The input is an ASA file from another system. It is read in both length units and size
// modes and with the customer switches of the grades and marks, into a small work array, and
// once through the importer into bar lines. The import may not fault, must ask the marks
// question at most once, and must keep within its work records whatever the file holds.
// The same bytes also describe a bar list (straight bars and bent types 17 and 2, marks of up
// to 8 characters that often share their first 6): the file the ASA file creation writes of it
// must read back field for field.
//
// Main path: readasafile
#include "bending/linelength.h"
#include "common/barsize.h"
#include "common/materialschange.h"
#include "common/text.h"
#include "convert/asaimport.h"
#include "convert/asareader.h"
#include "convert/asarecords.h"
#include "records/matline.h"
#include "store/textlines.h"

#include "fuzz_files.h"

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

void asafilefuzz_materials() {
    tlv::setsizemode("I");
    tlv::app.imperialmode = true;
    tlv::app.metricmode = false;
    tlv::app.imperialsizes = true;
    if (tlv::mattable.size() < 8) tlv::mattable.resize(8);
    for (int n = 4; n <= 6; ++n) {
        tlv::matline& m = tlv::mattable[static_cast<std::size_t>(n - 3)];
        m.category = "R";
        m.ish = "I";
        m.mat6 = std::to_string(n);
        m.mat12 = "#" + std::to_string(n) + " GR60";
        m.lbsperunit = 0.376 * n;
        m.wtfactor = "L";
    }
    if (tlv::matcount < 4) tlv::matcount = 4;
    tlv::materials_changed();
}

[[noreturn]] void asafilefuzz_differs(const char* what, std::size_t line, long wrote, long read, const std::string& file) {
    std::fprintf(stderr, "line %zu: %s written %ld, read back %ld\n%s\n", line, what, wrote, read, file.c_str());
    std::abort();
}

// Six bytes a line: kind, size, quantity, two lengths, mark.
void asafilefuzz_roundtrip(std::string_view bytes) {
    asafilefuzz_materials();
    tlv::asa::export_request q;
    q.lines.assign(1, tlv::barline{});
    static constexpr char letters[] = "AB0123456789";
    for (std::size_t at = 0; at + 6 <= bytes.size() && q.lines.size() <= 20; at += 6) {
        const auto b = [&](std::size_t k) { return static_cast<unsigned char>(bytes[at + k]); };
        tlv::barline l{};
        l.szgr = std::to_string(4 + b(1) % 3);
        l.qty = 1 + (b(2) | (b(3) & 3) << 8) % 999;
        const std::int32_t len1 = 4 + (b(4) | (b(3) >> 2) << 8) % 4700, len2 = 4 + (b(5) | b(1) << 8) % 4700;
        std::string mark;
        const std::size_t marklen = 2 + b(0) / 4 % 7;
        for (std::size_t k = 0; k + 2 < marklen; ++k) mark += letters[(b(5) >> k) % 2 ? 0 : 1];
        mark += std::to_string(10 + q.lines.size());
        l.mark = mark;
        switch (b(0) % 3) {
        case 0: l.taglen = len1; l.cutlen = len1; break;
        case 1: l.typ = "17"; l.dim[1] = len1; l.dim[2] = len2; break;
        default: l.typ = "2"; l.dim[1] = 48 + len1 % 200; l.dim[2] = len2; l.dim[3] = 48 + len1 % 200; break;
        }
        bool bad = false;
        tlv::calctagcutlen(l, bad, false, 0);
        if (bad || l.taglen <= 0 || l.taglen >= 99 * 48) continue;
        q.lines.push_back(l);
    }
    if (q.lines.size() < 2) return;
    q.jobnumber = "J1";
    q.job.szish = "I";
    q.job.lenim = "I";
    const std::vector<tlv::barline> wrote = q.lines;
    const tlv::asa::export_result r = tlv::asa::asafilerecords(q);
    if (r.refused) return;
    const std::string file = tlv::jointextlines(r.records);
    tlv::import_output out;
    tlv::relline release{};
    tlv::readasafile(file, "X.ASA", out, release);
    if (out.count() != wrote.size() - 1) asafilefuzz_differs("line count", 0, static_cast<long>(wrote.size() - 1), static_cast<long>(out.count()), file);
    if (!out.notread.empty() || !out.changed.empty()) asafilefuzz_differs("problems said", 0, 0, static_cast<long>(out.notread.size() + out.changed.size()), file);
    for (std::size_t i = 1; i < wrote.size(); ++i) {
        const tlv::barline& a = wrote[i];
        const tlv::barline& b = out.lines[i];
        if (tlv::trimvalue(a.mark) != tlv::trimvalue(b.mark)) asafilefuzz_differs("mark", i, 0, 1, file);
        if (tlv::trimvalue(a.typ) != tlv::trimvalue(b.typ)) asafilefuzz_differs("type", i, 0, 1, file);
        if (tlv::trimvalue(a.szgr) != tlv::trimvalue(b.szgr)) asafilefuzz_differs("size", i, 0, 1, file);
        if (a.qty != b.qty) asafilefuzz_differs("quantity", i, a.qty, b.qty, file);
        for (int d = 1; d <= 12; ++d)
            if (a.dim[d] != b.dim[d]) asafilefuzz_differs("dimension", i, a.dim[d], b.dim[d], file);
        if (a.taglen != b.taglen) asafilefuzz_differs("tag length", i, a.taglen, b.taglen, file);
        if (a.cutlen != b.cutlen) asafilefuzz_differs("cut length", i, a.cutlen, b.cutlen, file);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (int variant = 0; variant < 4; ++variant) {
        tlv::asa::import_settings s;
        s.metric = variant & 1;
        s.imperialsizes = !(variant & 1);
        s.custswitch05 = variant & 2;
        s.custswitch01 = variant & 2;
        s.szish = variant == 3 ? "H" : "I";
        s.lenim = variant == 3 ? "M" : "I";
        s.capacity = 40;
        s.bendcapacity = 20;
        tlv::relline release{};
        int asked = 0;
        const tlv::asa::import_result r =
            tlv::asa::importasafile(bytes, release, s, [&asked, variant] { return ++asked > 0 && variant == 1; });
        if (asked > 1) std::abort();
        if (r.records.size() != s.capacity + 1 || r.notes.size() != s.capacity + 1) std::abort();
        if (r.count < 0 || static_cast<std::size_t>(r.count) > s.capacity) std::abort();
        for (const std::string& note : r.notes)
            if (note.size() > 16) std::abort();
    }
    tlv::import_output out;
    tlv::relline release{};
    tlv::readasafile(bytes, "X.ASA", out, release);
    if (out.lines.empty() || out.lines.size() > 3001) std::abort();
    asafilefuzz_roundtrip(bytes);
    return 0;
}
