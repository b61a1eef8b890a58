// The BVBS record and PDF417 symbol of 10,000 tags (header, record, the column search, the
// module grid drawn on the print document), beside libzint's bare encoding of the same texts.
// The tags are ties whose lengths the engine worked out and whose legs add up to them; both
// forms count the symbols they made and fail short of one a tag.
#include "benchcheck.h"
#include "bvbs/bcgeometry.h"
#include "bvbs/bvbsrecord.h"
#include "common/number.h"
#include "core/state.h"
#include "core/tagformatflags.h"
#include "platform/barcode.h"
#include "platform/printdoc.h"

#include <benchmark/benchmark.h>
#include <zint.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int bench_tags = 10000;

// Tag n: a tie of #5 whose legs vary, its length the engine's, its legs from the leg tables
// (the record's geometry, made once: the bench times the record and the symbol).
struct benchtag {
    std::vector<std::string> fields;
    std::string legs, length;
    std::int16_t pieces = 0;
};

std::vector<benchtag> benchtags() {
    std::vector<benchtag> tags;
    for (int n = 0; n < bench_tags; ++n) {
        const tlv::barline line = tlvbench::bentline("5", 1 + n % 50, "T1", {{'A', 100 + n % 900}, {'B', 96 + n % 200}});
        benchtag t;
        t.fields = tlvbench::tagfieldsof(line);
        t.fields[5] = "M" + std::to_string(n);
        std::int64_t reserved = 0;
        t.legs = tlv::buildbcgeometry(t.fields, reserved, 0);
        t.legs.resize(t.legs.size() >= 5 ? t.legs.size() - 5 : 0);
        t.length = tlv::bclengthtext(t.fields[4], "", true);
        if (!tlv::bvbslegsaddup(t.legs, "T1", tlv::val(t.length))) {
            std::fprintf(stderr, "tag %d: its legs do not add up to its length\n", n);
            std::abort();
        }
        t.pieces = static_cast<std::int16_t>(line.qty);
        tags.push_back(std::move(t));
    }
    return tags;
}

std::string record(const benchtag& t, int n) {
    std::int16_t pieces = t.pieces, d = 16;
    const std::string h = tlv::buildbvbsheader(
        pieces, d, {.j = "JOB" + std::to_string(n / 100), .r = std::to_string(n % 100), .p = t.fields[5], .l = t.length});
    return tlv::buildbvbsbarcode(t.fields, t.legs, h);
}

void imperialtags() {
    tlv::app.imperialmode = true;
    tlv::barcodestdformat = true;
}

void BM_BvbsRecordAndSymbol10000Tags(benchmark::State& state) {
    imperialtags();
    const std::vector<benchtag> tags = benchtags();
    for (auto _ : state) {
        tlv::printdoc doc;
        doc.startdoc();
        for (int n = 0; n < bench_tags; ++n) {
            const std::string text = record(tags[static_cast<std::size_t>(n)], n);
            std::optional<tlv::symbolgrid> grid;
            for (int columns = 3; columns <= 30 && !grid && !text.empty(); ++columns) grid = tlv::encodepdf417(text, columns, 2);
            if (grid) tlv::drawsymbol(doc, *grid, 1440, 1440, 14.17);
            if (n % 20 == 19) doc.newpage();
        }
        benchmark::DoNotOptimize(doc.pagecount());
        tlvbench::made(state, "symbols", tlvbench::items(doc, tlv::item_kind::bars), bench_tags);
    }
}
BENCHMARK(BM_BvbsRecordAndSymbol10000Tags)->Unit(benchmark::kMillisecond);

void BM_BareZintPdf417Of10000Texts(benchmark::State& state) {
    imperialtags();
    const std::vector<benchtag> tags = benchtags();
    std::vector<std::string> texts;
    for (int n = 0; n < bench_tags; ++n) texts.push_back(record(tags[static_cast<std::size_t>(n)], n));
    for (auto _ : state) {
        int width = 0, symbols = 0;
        for (const std::string& t : texts) {
            zint_symbol* s = ZBarcode_Create();
            s->symbology = BARCODE_PDF417;
            s->input_mode = DATA_MODE;
            s->option_1 = 2;
            s->option_2 = 3;
            if (!t.empty() && ZBarcode_Encode(s, reinterpret_cast<const unsigned char*>(t.data()), static_cast<int>(t.size())) < 5)
                ++symbols;
            width += s->width;
            ZBarcode_Delete(s);
        }
        benchmark::DoNotOptimize(width);
        tlvbench::made(state, "symbols", symbols, bench_tags);
    }
}
BENCHMARK(BM_BareZintPdf417Of10000Texts)->Unit(benchmark::kMillisecond);

} // namespace
