// The BVBS record and PDF417 symbol of 10,000 tags (header, record, the column search, the
// module grid drawn on the print document), beside libzint's bare encoding of the same texts.
#include "bvbs/bvbsrecord.h"
#include "core/tagformatflags.h"
#include "platform/barcode.h"
#include "platform/printdoc.h"

#include <benchmark/benchmark.h>
#include <zint.h>

#include <string>
#include <vector>

namespace {

constexpr int bench_tags = 10000;

std::string legtext(int n) {
    auto five = [](int v) {
        std::string s = std::to_string(v);
        return std::string(5 - s.size(), '0') + s;
    };
    return "A" + five(100 + n % 900) + "0901@B" + five(1000 + n % 5000) + "1352@C" + five(300 + n % 200) + "000" +
           "0@";
}

std::string record(int n) {
    std::vector<std::string> f(101);
    f[14] = "T1";
    f[5] = "M" + std::to_string(n);
    std::int16_t pieces = static_cast<std::int16_t>(1 + n % 50), d = static_cast<std::int16_t>(10 + n % 20);
    const std::string h = tlv::buildbvbsheader(
        pieces, d, {.j = "JOB" + std::to_string(n / 100), .r = std::to_string(n % 100), .p = f[5], .l = "2400"});
    return tlv::buildbvbsbarcode(f, legtext(n), h);
}

void BM_BvbsRecordAndSymbol10000Tags(benchmark::State& state) {
    tlv::barcodestdformat = false;
    for (auto _ : state) {
        tlv::printdoc doc;
        doc.startdoc();
        for (int n = 0; n < bench_tags; ++n) {
            const std::string text = record(n);
            std::optional<tlv::symbolgrid> grid;
            for (int columns = 3; columns <= 30 && !grid; ++columns) grid = tlv::encodepdf417(text, columns, 2);
            if (!grid) state.SkipWithError("no symbol");
            else tlv::drawsymbol(doc, *grid, 1440, 1440, 14.17);
            if (n % 20 == 19) doc.newpage();
        }
        benchmark::DoNotOptimize(doc.pagecount());
    }
}
BENCHMARK(BM_BvbsRecordAndSymbol10000Tags)->Unit(benchmark::kMillisecond);

void BM_BareZintPdf417Of10000Texts(benchmark::State& state) {
    tlv::barcodestdformat = false;
    std::vector<std::string> texts;
    for (int n = 0; n < bench_tags; ++n) texts.push_back(record(n));
    for (auto _ : state) {
        int width = 0;
        for (const std::string& t : texts) {
            zint_symbol* s = ZBarcode_Create();
            s->symbology = BARCODE_PDF417;
            s->input_mode = DATA_MODE;
            s->option_1 = 2;
            s->option_2 = 3;
            ZBarcode_Encode(s, reinterpret_cast<const unsigned char*>(t.data()), static_cast<int>(t.size()));
            width += s->width;
            ZBarcode_Delete(s);
        }
        benchmark::DoNotOptimize(width);
    }
}
BENCHMARK(BM_BareZintPdf417Of10000Texts)->Unit(benchmark::kMillisecond);

} // namespace
