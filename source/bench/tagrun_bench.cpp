// 5,000 tags of style 29 (each with its bar-code symbol; both forms count theirs and fail
// short of one a tag) through the tag style dispatcher onto the print document and out to a
// PDF file, beside the bare cost of the same work done directly: the same texts drawn with
// QPdfWriter in the same fonts (each made once) and places, and the same records encoded with
// libzint, each run of dark modules of a row filled as one rectangle, one tag a page.
// Measured (2 cores, 3 repetitions, a machine at twice its cores): 9.3 to 11.8 s beside 7.2 to
// 8.8 s (1.3x to 1.4x). Before, with type U bars whose typed tag length disagreed with their
// legs, no tag had a record and neither form drew a symbol: 2.7 s beside 0.8 s.
// The same tags with their notes and bend-angle texts fitted clear of what the tag holds (a
// machine at half again its cores, 3 repetitions): 12.0 to 12.3 s beside 7.2 s, where the same
// run without the fit took 12.2 s beside 7.5 s; without the notes 12.5 s beside 8.5 s.
#include "benchcheck.h"
#include "benchdrive.h"
#include "bvbs/bcgeometry.h"
#include "core/settings.h"
#include "core/state.h"
#include "core/tagformatflags.h"
#include "platform/printdoc.h"
#include "platform/printers.h"
#include "tags/tagbarcodeblock.h"
#include "tags/tagdispatch.h"
#include "tags/tagpage.h"
#include "tags/tagrun.h"
#include "tags/tagstyles.h"

#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <zint.h>

#include <string>
#include <vector>

namespace {

constexpr int bench_tags = 5000;

// The tag fields of tag n: a tie whose two legs vary, its own mark and tag number. Its tag
// length is the engine's for its legs, so that its record adds up and its symbol is drawn.
// With `noted`, the line's note (a comment of up to 30 characters) and its bend-angle text, which
// the layout fits clear of what the tag holds.
tlv::tagfieldarray tagof(int n, bool noted = false) {
    const tlv::barline line = tlvbench::bentline("5", 20 + n % 90, "T1", {{'A', 240 + n % 300}, {'B', 96 + n % 40}});
    tlv::tagfieldarray f = tlvbench::tagfieldsof(line);
    f[1] = "R" + std::to_string(1 + n / 500);
    f[2] = std::to_string(1 + n % 40);
    f[5] = "M" + std::to_string(n);
    f[6] = "RIVER CONCRETE";
    f[7] = "NORTH HALL";
    f[8] = "FOOTINGS";
    f[32] = "TAG # " + std::to_string(n + 1);
    f[35] = std::to_string(line.qty);
    f[37] = "1234";
    f[38] = "6248";
    if (noted) {
        f[67] = std::string("TIE ALL FOUR CORNERS AT SHOP ").substr(0, 20 + n % 10);
        f[68] = "Angles 90-" + std::to_string(90 + n % 45);
    }
    return f;
}

void setup(bool noted = false) {
    tlv::reset_all_state();
    tlv::cfg.parmline149 = noted; // the line's note printed
    tlv::cfg.parmline238 = noted; // the bend-angle text printed
    tlv::cfg.installcode = 29;
    tlv::cfg.parmline411 = true; // one document, a tag a page
    tlv::cfg.tagwidth = -1.6;
    tlv::barcodestdformat = true;
    tlv::app.imperialsizes = true;
    tlv::app.imperialmode = true; // feet and inches: the tags' lengths and legs
}

void tagrunstyle29(benchmark::State& state, bool noted) {
    tlvbench::temp_data_drive drive('C', "tagbench", {"TALVERN/SYSTEM/misc"});
    setup(noted);
    QTemporaryDir dir;
    const std::filesystem::path pdf = dir.filePath("tags.pdf").toStdString();
    std::vector<tlv::tagfieldarray> tags;
    for (int n = 0; n < bench_tags; ++n) tags.push_back(tagof(n, noted));
    for (auto _ : state) {
        tlv::release_VSPrinter();
        tlv::settaguserpaper(true, false);
        tlv::settagpage();
        tlv::VSPrinter().startdoc();
        for (int n = 0; n < bench_tags; ++n) {
            tlv::tagfieldarray f = tags[static_cast<std::size_t>(n)];
            tlv::tagbendset b = tlv::emptybendfields();
            b[12] = "T1";
            tlv::tagsprinted = n;
            tlv::printtagbystyle(f, b, true);
        }
        tlv::VSPrinter().enddoc();
        std::vector<int> pages;
        for (int p = 1; p <= tlv::VSPrinter().pagecount(); ++p) pages.push_back(p);
        if (!tlv::write_pdf(pdf, tlv::print_job{&tlv::VSPrinter(), pages, 1, true, 2})) state.SkipWithError("no pdf");
        tlvbench::made(state, "pages", pages.size(), bench_tags);
        tlvbench::made(state, "symbols", tlvbench::items(tlv::VSPrinter(), tlv::item_kind::bars), bench_tags);
        if (noted) {
            double notes = 0, angles = 0;
            for (const tlv::print_page& page : tlv::VSPrinter().pages())
                for (const tlv::print_item& it : page.items) {
                    notes += it.kind == tlv::item_kind::text && it.text.rfind("TIE ALL", 0) == 0;
                    angles += it.kind == tlv::item_kind::text && it.text.rfind("Angles 90-", 0) == 0;
                }
            tlvbench::made(state, "notes", notes, bench_tags);
            tlvbench::made(state, "angle texts", angles, bench_tags);
        }
    }
}
void BM_TagRun5000Style29ToPdf(benchmark::State& state) { tagrunstyle29(state, false); }
BENCHMARK(BM_TagRun5000Style29ToPdf)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
// The same tags with their notes and bend-angle texts.
void BM_TagRun5000Style29NotedToPdf(benchmark::State& state) { tagrunstyle29(state, true); }
BENCHMARK(BM_TagRun5000Style29NotedToPdf)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// The same pages drawn directly: each tag's texts (taken from its drawn display list) with
// QPainter on QPdfWriter in fonts made once, and its record encoded by libzint with each run
// of dark modules filled as one rectangle.
void baretags(benchmark::State& state, bool noted) {
    tlvbench::temp_data_drive drive('C', "tagbench", {"TALVERN/SYSTEM/misc"});
    setup(noted);
    struct text {
        std::string s, font;
        double x, y, size;
        bool bold;
    };
    std::vector<std::vector<text>> texts(bench_tags);
    std::vector<std::string> records(bench_tags);
    tlv::settaguserpaper(true, false);
    tlv::settagpage();
    for (int n = 0; n < bench_tags; ++n) {
        tlv::release_VSPrinter();
        tlv::VSPrinter().startdoc();
        tlv::tagfieldarray f = tagof(n, noted);
        tlv::tagbendset b = tlv::emptybendfields();
        b[12] = "T1";
        tlv::printtagstyle29(f, b, true);
        for (const auto& it : tlv::VSPrinter().pages().back().items)
            if (it.kind == tlv::item_kind::text)
                texts[static_cast<std::size_t>(n)].push_back({it.text, it.fontname, it.x1, it.y1, it.fontsize, it.bold});
        records[static_cast<std::size_t>(n)] = tlv::tagbarcoderecord(tagof(n, noted), {});
    }
    // The fonts of the texts, made once: a text takes its font by index.
    std::vector<QFont> fonts;
    std::vector<std::vector<std::size_t>> fontof(bench_tags);
    for (int n = 0; n < bench_tags; ++n)
        for (const text& t : texts[static_cast<std::size_t>(n)]) {
            std::size_t k = 0;
            while (k < fonts.size() && !(fonts[k].family() == QString::fromStdString(t.font) &&
                                         fonts[k].pointSizeF() == t.size && fonts[k].bold() == t.bold))
                ++k;
            if (k == fonts.size()) {
                QFont font(QString::fromStdString(t.font));
                font.setPointSizeF(t.size);
                font.setBold(t.bold);
                fonts.push_back(font);
            }
            fontof[static_cast<std::size_t>(n)].push_back(k);
        }
    QTemporaryDir dir;
    for (auto _ : state) {
        int symbols = 0;
        QPdfWriter writer(dir.filePath("bare.pdf"));
        writer.setPageSize(QPageSize(QSizeF(3.5, 8), QPageSize::Inch));
        writer.setResolution(1440);
        QPainter p(&writer);
        for (int n = 0; n < bench_tags; ++n) {
            if (n > 0) writer.newPage();
            const auto& tagtexts = texts[static_cast<std::size_t>(n)];
            for (std::size_t i = 0; i < tagtexts.size(); ++i) {
                const text& t = tagtexts[i];
                p.setFont(fonts[fontof[static_cast<std::size_t>(n)][i]]);
                p.drawText(QPointF(t.x, t.y + t.size * 20), QString::fromLatin1(t.s.data(), static_cast<int>(t.s.size())));
            }
            const std::string& r = records[static_cast<std::size_t>(n)];
            zint_symbol* s = ZBarcode_Create();
            s->symbology = BARCODE_PDF417;
            s->input_mode = DATA_MODE;
            s->option_2 = 3;
            if (!r.empty() && ZBarcode_Encode(s, reinterpret_cast<const unsigned char*>(r.data()), static_cast<int>(r.size())) < 5) {
                ++symbols;
                auto dark = [s](int row, int col) { return (s->encoded_data[row][col / 8] >> (col % 8)) & 1; };
                for (int row = 0; row < s->rows; ++row)
                    for (int col = 0; col < s->width;) {
                        if (!dark(row, col)) {
                            ++col;
                            continue;
                        }
                        int end = col;
                        while (end < s->width && dark(row, end)) ++end;
                        p.fillRect(QRectF(1008 + col * 36.0, 4132 + row * 108.0, (end - col) * 36.0, 108), Qt::black);
                        col = end;
                    }
            }
            ZBarcode_Delete(s);
        }
        p.end();
        tlvbench::made(state, "symbols", symbols, bench_tags);
    }
}
void BM_Bare5000TagsWithQPdfWriterAndZint(benchmark::State& state) { baretags(state, false); }
BENCHMARK(BM_Bare5000TagsWithQPdfWriterAndZint)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
void BM_Bare5000NotedTagsWithQPdfWriterAndZint(benchmark::State& state) { baretags(state, true); }
BENCHMARK(BM_Bare5000NotedTagsWithQPdfWriterAndZint)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace
