// 1,000 bend pictures (a T1 dot picture with 12 dimension values each, ten pictures a page)
// drawn on the print document, beside the bare cost of putting the same rectangles and texts
// on the document directly. Both check that each value and every dot of the picture's file
// were drawn. The pictures also lay out each dimension's text and find the
// picture of the type. Measured (2 cores, a loaded machine, one run): 179 ms beside 94 ms
// (1.9x); 5.9x (305 ms beside 52 ms) while each text's search copied its list of steps,
// walked the dots under every window and looked at every item of the page for each picture.
// Measured again (cores 6 and 7, other developers' builds on the machine, 5 repetitions, the
// binary before the change and after it in turn): 130 ms beside 50.7 ms (2.6x) before, 118.5 ms
// beside 52.8 ms (2.2x) with the file looked up once and the page's marks in runs; under a
// test run on the other cores the figures swing by half and are not worth a ratio. The time
// went (perf record -g) a fifth to finding the picture's file (its existence asked twice and
// the path resolved three times before the one open: eight stats a picture), a third to the
// placement's searches, and for each picture a pass over every rule and dot the page's pictures
// drew before it. By instructions (callgrind, one iteration with the fonts' first loading):
// 912 M before, 844 M after, beside the bare form's 414 M.
#include "benchcheck.h"
#include "core/state.h"
#include "pictures/bendshape.h"
#include "platform/drives.h"
#include "platform/printdoc.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <bit>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int bench_pictures = 1000;
constexpr int per_page = 10;

// A drive C: with the T1 dot picture (a frame of dots and two legs) and the template data.
struct picture_setup {
    QTemporaryDir dir;
    picture_setup() {
        tlv::reset_all_state();
        tlv::set_drive('C', dir.path().toStdString());
        const std::filesystem::path pix = std::filesystem::path(dir.path().toStdString()) / "TALVERN/SYSTEM/pix";
        std::filesystem::create_directories(pix);
        std::string pcs(1600, '\0');
        for (int c = 1; c <= 150; ++c) {
            pcs[static_cast<std::size_t>(c - 1)] = '\x80';
            pcs[static_cast<std::size_t>(160 * 9 + c - 1)] = '\x01';
        }
        for (int j = 1; j <= 10; ++j) pcs[static_cast<std::size_t>(160 * (j - 1) + 40)] = '\xFF';
        std::ofstream(pix / "TT1.PCS", std::ios::binary).write(pcs.data(), static_cast<std::streamsize>(pcs.size()));
        for (const char c : pcs) dots += std::popcount(static_cast<unsigned char>(c));
        tlv::install_dimtemplate_data([](tlv::dimtemplatetables& t, const tlv::bendfieldset&, bool) {
            t.templates[35] = " T1010305S020812S030320E040620S050910S060922E070705E080213S090510E100715S110925E000102S";
        });
    }
    ~picture_setup() { tlv::reset_all_state(); }
    double dots = 0; // the dots of the T1 picture, one rectangle each where a picture is drawn
};

tlv::bendfieldset t1_fields() {
    tlv::bendfieldset f = tlv::emptybendfields();
    f[12] = "T1";
    for (int i = 0; i <= 11; ++i) f[static_cast<std::size_t>(i)] = "  " + std::to_string(10 + i) + "063";
    return f;
}

std::pair<std::int32_t, std::int32_t> place_of(int n) {
    const int k = n % per_page;
    return {720 + (k % 2) * 5760, 720 + (k / 2) * 2880};
}

void BM_BendPictures(benchmark::State& state) {
    picture_setup setup;
    for (auto _ : state) {
        tlv::printdoc& doc = tlv::VSPrinter();
        doc.startdoc();
        for (int n = 0; n < bench_pictures; ++n) {
            if (n > 0 && n % per_page == 0) doc.newpage();
            tlv::bendfieldset f = t1_fields();
            const auto [x, y] = place_of(n);
            tlv::drawbendshapedefault(f, x, y);
        }
        // Each picture's twelve dimension values drawn, and every dot of its file.
        tlvbench::made(state, "values", tlvbench::items(doc, tlv::item_kind::text), 12.0 * bench_pictures);
        tlvbench::made(state, "dots", tlvbench::items(doc, tlv::item_kind::rectangle), setup.dots * bench_pictures);
        tlv::release_VSPrinter();
    }
}
BENCHMARK(BM_BendPictures)->Unit(benchmark::kMillisecond);

// The items of one picture, put on the document as they are.
void BM_BareRectanglesAndTexts(benchmark::State& state) {
    std::vector<tlv::print_item> items;
    double dots = 0;
    {
        picture_setup setup;
        dots = setup.dots;
        tlv::printdoc& doc = tlv::VSPrinter();
        doc.startdoc();
        tlv::bendfieldset f = t1_fields();
        tlv::drawbendshapedefault(f, 0, 0);
        items = doc.pages().back().items;
        tlv::release_VSPrinter();
    }
    for (auto _ : state) {
        tlv::printdoc& doc = tlv::VSPrinter();
        doc.startdoc();
        doc.set_brushstyle(0);
        doc.set_brushcolor(0);
        for (int n = 0; n < bench_pictures; ++n) {
            if (n > 0 && n % per_page == 0) doc.newpage();
            const auto [x, y] = place_of(n);
            for (const tlv::print_item& it : items) {
                if (it.kind == tlv::item_kind::rectangle) {
                    doc.drawrectangle(x + it.x1, y + it.y1, x + it.x2, y + it.y2);
                } else if (it.kind == tlv::item_kind::text) {
                    doc.set_fontname(it.fontname);
                    doc.set_fontsize(it.fontsize);
                    doc.set_currentx(x + it.x1);
                    doc.set_currenty(y + it.y1);
                    doc.text(it.text);
                }
            }
        }
        tlvbench::made(state, "values", tlvbench::items(doc, tlv::item_kind::text), 12.0 * bench_pictures);
        tlvbench::made(state, "dots", tlvbench::items(doc, tlv::item_kind::rectangle), dots * bench_pictures);
        tlv::release_VSPrinter();
    }
}
BENCHMARK(BM_BareRectanglesAndTexts)->Unit(benchmark::kMillisecond);

} // namespace
