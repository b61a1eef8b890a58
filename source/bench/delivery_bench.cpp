// A 10,000-line landscape bar list (counting and drawing pass) written as a PDF, beside the
// bare print-document cost of the same texts and boxes: the pages the printout drew, replayed
// straight onto a document with the texts of each row merged into one run, then written alike.
// The printout also counts and sorts the lines, works out each line's weight and bend picture
// and draws each cell's text on its own (the bare form draws a row's texts as one run); the
// many small texts to the PDF are what it costs beyond the bare pages.
#include "printouts/deliveryprintout.h"

#include "benchcheck.h"

#include "core/settings.h"
#include "core/state.h"
#include "platform/printdoc.h"
#include "platform/printers.h"
#include "printouts/barlistprintout.h"
#include "printouts/printoutstate.h"
#include "records/barline.h"
#include "records/matline.h"
#include "weights/totalsengine.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace deliverybench {

void delivery_materials() {
    tlv::reset_all_state();
    tlv::mattable.assign(1501, tlv::matline{});
    int row = 0;
    auto add = [&](const char* category, const std::string& code, const std::string& name, double weight,
                   const char* factor) {
        auto& m = tlv::mattable[static_cast<std::size_t>(++row)];
        m.category = category;
        m.ish = *category == 'R' ? "I" : "";
        m.mat6 = code;
        m.mat12 = name;
        m.lbsperunit = weight;
        m.wtfactor = factor;
    };
    for (int size = 3; size <= 11; ++size)
        add("R", std::to_string(size), "#" + std::to_string(size) + " GR60", 0.0417 * size * size, "L");
    add("A", "CHR", "", 0.5, "Q");
    tlv::matcount = row + 1;
    tlv::install_chart_engine();
    tlv::app.imperialmode = true;
    tlv::app.barlistingmode = true;
    tlv::cfg.barliststyle = 4;
    tlv::setchoice(2, true);
    tlv::setchoice(4, true);
    tlv::printwtfactor = 1;
    tlv::printwtunit = "LB";
    tlv::printheaderfield = "12/17/26";
    tlv::VSPrinter().set_orientation(1);
}

// 6,000 bent lines, 3,500 straight lines and 500 ACC lines, in runs of one size.
std::vector<tlv::barline> delivery_lines() {
    std::vector<tlv::barline> lines(1);
    for (int i = 0; i < 10000; ++i) {
        tlv::barline l;
        l.qty = 1 + i % 17;
        l.mark = "M" + std::to_string(i % 10000);
        if (i >= 9500) {
            l.szgr = "ACC";
            l.accdesc = "CHAIRS 3 IN";
        } else {
            const std::string size = std::to_string(3 + (i / 250) % 9);
            const std::int32_t qty = l.qty;
            const std::string mark = l.mark.str();
            if (i < 6000 && i % 3 == 0)
                l = tlvbench::bentline(size, qty, i % 2 ? "T1" : "T2", {{'A', 120 + i % 50}, {'B', 240}, {'F', 60}});
            else if (i < 6000)
                l = tlvbench::bentline(size, qty, i % 2 ? "T1" : "T2", {{'A', 120 + i % 50}, {'B', 240}});
            else
                l = tlvbench::straightline(size, qty, 480 + 4 * (i % 200));
            l.mark = mark;
        }
        lines.push_back(l);
    }
    return lines;
}

tlv::print_job whole(const tlv::printdoc& doc) {
    tlv::print_job job{&doc, {}, 1, true, 1};
    for (int p = 1; p <= doc.pagecount(); ++p) job.pages.push_back(p);
    return job;
}

// One copy of the printout on the print document, left open, then ended as a preview.
void delivery_document(const std::vector<tlv::barline>& lines) {
    tlv::barlistprintrun run;
    run.worklist = lines;
    run.call.keepdocopen = true;
    run.copiesmade = 1;
    run.unitspass = 1;
    tlv::deliverylistprintout(run, 1);
    tlv::VSPrinter().set_preview(true);
    tlv::VSPrinter().enddoc();
}

void BM_DeliveryPrintoutToPdf(benchmark::State& state) {
    delivery_materials();
    const std::vector<tlv::barline> lines = delivery_lines();
    QTemporaryDir dir;
    const std::filesystem::path pdf = dir.filePath("delivery.pdf").toStdString();
    for (auto _ : state) {
        delivery_document(lines);
        if (!tlv::write_pdf(pdf, whole(tlv::VSPrinter()))) state.SkipWithError("PDF not written");
        tlvbench::made(state, "pages", tlv::VSPrinter().pagecount(), 10000 / 100);
    }
}
BENCHMARK(BM_DeliveryPrintoutToPdf)->Unit(benchmark::kMillisecond);

void BM_BareDeliveryTextsAndBoxesToPdf(benchmark::State& state) {
    delivery_materials();
    delivery_document(delivery_lines());
    // The drawn pages, the texts of each row merged into one run at the row's first text.
    struct run {
        double x, y, size;
        std::string text;
    };
    struct page {
        std::vector<run> runs;
        std::vector<tlv::print_item> shapes;
    };
    std::vector<page> pages;
    for (const tlv::print_page& p : tlv::VSPrinter().pages()) {
        page out;
        std::map<std::pair<double, double>, run> rows; // by (y, size)
        for (const tlv::print_item& it : p.items) {
            if (it.kind == tlv::item_kind::text) {
                auto [at, fresh] = rows.try_emplace({it.y1, it.fontsize}, run{it.x1, it.y1, it.fontsize, it.text});
                if (!fresh) at->second.text += " " + it.text;
            } else {
                out.shapes.push_back(it);
            }
        }
        for (auto& [key, r] : rows) out.runs.push_back(r);
        pages.push_back(std::move(out));
    }
    QTemporaryDir dir;
    const std::filesystem::path pdf = dir.filePath("bare.pdf").toStdString();
    for (auto _ : state) {
        tlv::printdoc doc;
        doc.set_preview(true);
        doc.set_orientation(1);
        doc.set_fontname("courier");
        doc.set_brushstyle(1);
        doc.startdoc();
        for (std::size_t p = 0; p < pages.size(); ++p) {
            if (p > 0) doc.newpage();
            for (const run& r : pages[p].runs) {
                doc.set_fontsize(r.size);
                doc.set_currentx(r.x);
                doc.set_currenty(r.y);
                doc.text(r.text);
            }
            for (const tlv::print_item& s : pages[p].shapes) {
                if (s.kind == tlv::item_kind::line)
                    doc.drawline(s.x1, s.y1, s.x2, s.y2);
                else
                    doc.drawrectangle(s.x1, s.y1, s.x2, s.y2);
            }
        }
        doc.enddoc();
        if (!tlv::write_pdf(pdf, whole(doc))) state.SkipWithError("PDF not written");
        tlvbench::made(state, "pages", doc.pagecount(), static_cast<double>(pages.size()));
    }
}
BENCHMARK(BM_BareDeliveryTextsAndBoxesToPdf)->Unit(benchmark::kMillisecond);

} // namespace deliverybench
