// A report of 100 pages of 60 text lines drawn on the print document and written as a PDF,
// beside the bare QPainter cost of the same texts drawn on a page-sized QImage.
#include "benchcheck.h"
#include "platform/printdoc.h"
#include "platform/printers.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int bench_pages = 100;
constexpr int bench_lines = 60;

std::string line_text(int page, int line) {
    return "Page " + std::to_string(page) + " line " + std::to_string(line) +
           "   #5 GR60   12-06   T1   A 1-00  B 10-06  C 1-00   WEIGHT 1234.5";
}

void BM_PrintDocReportToPdf(benchmark::State& state) {
    QTemporaryDir dir;
    const std::filesystem::path pdf = dir.filePath("report.pdf").toStdString();
    for (auto _ : state) {
        tlv::printdoc doc;
        doc.set_preview(true);
        doc.set_fontname("courier");
        doc.set_fontsize(10);
        doc.startdoc();
        for (int p = 1; p <= bench_pages; ++p) {
            if (p > 1) doc.newpage();
            for (int l = 1; l <= bench_lines; ++l) {
                doc.set_currentx(360);
                doc.set_currenty(l * 240);
                doc.text(line_text(p, l));
            }
        }
        doc.enddoc();
        tlv::print_job job{&doc, {}, 1, true, 1};
        for (int p = 1; p <= bench_pages; ++p) job.pages.push_back(p);
        if (!tlv::write_pdf(pdf, job)) state.SkipWithError("PDF not written");
        tlvbench::made(state, "lines", tlvbench::items(doc, tlv::item_kind::text), bench_pages * bench_lines);
    }
}
BENCHMARK(BM_PrintDocReportToPdf)->Unit(benchmark::kMillisecond);

void BM_BareQPainterTextsOnImage(benchmark::State& state) {
    QImage page(816, 1056, QImage::Format_RGB32); // Letter at 96 dpi
    QFont font("Liberation Mono");
    font.setPointSizeF(10);
    std::vector<QString> texts;
    for (int p = 1; p <= bench_pages; ++p)
        for (int l = 1; l <= bench_lines; ++l) texts.push_back(QString::fromStdString(line_text(p, l)));
    for (auto _ : state) {
        std::size_t i = 0;
        for (int p = 1; p <= bench_pages; ++p) {
            page.fill(Qt::white);
            QPainter painter(&page);
            painter.setFont(font);
            // 15 twips a pixel: the same places as the document's.
            for (int l = 1; l <= bench_lines; ++l) painter.drawText(QPointF(24, l * 16 + 13), texts[i++]);
        }
        benchmark::DoNotOptimize(page.bits());
        tlvbench::made(state, "lines", static_cast<double>(i), bench_pages * bench_lines);
    }
}
BENCHMARK(BM_BareQPainterTextsOnImage)->Unit(benchmark::kMillisecond);

} // namespace
