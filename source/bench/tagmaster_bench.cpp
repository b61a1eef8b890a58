// A tag run of a 5,000-line bar list in style 41 to PDF in master-bundle order (the counting
// pass, the grouping, a MASTER BUNDLE tag before each master bundle's tags), beside the same
// tags of the same list in line order in one pass: what the master-bundle order costs; and
// beside the bare drawing of the master-bundle run's own pages (its texts, lines, boxes and
// symbols, taken from the run's display list) with QPainter on QPdfWriter in fonts made once.
#include "benchcheck.h"
#include "benchdrive.h"
#include "common/datapaths.h"
#include "core/printstate.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/printdoc.h"
#include "platform/printers.h"
#include "records/matline.h"
#include "store/barlistfile.h"
#include "tags/loadlist.h"
#include "tags/tagpass.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace tagmasterbench {

constexpr int bench_lines = 5000;

// Every box answered as a run without questions would: starting numbers 1, OK.
struct answering_dialogs : tlv::dialogs {
    int message(std::string_view, int, std::string_view) override { return tlv::vbOK; }
    std::string input(std::string_view, std::string_view, std::string_view, bool* cancelled) override {
        if (cancelled) *cancelled = false;
        return "1";
    }
    std::string open_file(std::string_view, std::string_view, std::string_view) override { return {}; }
    std::string save_file(std::string_view, std::string_view, std::string_view) override { return {}; }
    std::string pick_folder(std::string_view, std::string_view) override { return {}; }
};

// The master order's lists are the bar-list printout's work, not the tags'.
struct nolists : tlv::loadlist_links {
    bool runlistprintout(const tlv::loadlistprintoutrequest&) override { return true; }
};

void setup() {
    tlv::reset_all_state();
    tlv::cfg.datadrive = "X:";
    tlv::mattable.assign(101, tlv::matline{});
    for (int size = 3; size <= 11; ++size) {
        auto& m = tlv::mattable[static_cast<std::size_t>(size - 2)];
        m.category = "R";
        m.ish = "I";
        m.mat6 = std::to_string(size);
        m.mat12 = "#" + std::to_string(size);
        m.lbsperunit = 0.0417 * size * size;
        m.wtfactor = "L";
    }
    tlv::matcount = 10;
    tlv::app.imperialmode = true;
    tlv::app.barlistingmode = true;
    tlv::cfg.installcode = 41;
    tlv::cfg.parmline411 = true;
    tlv::cfg.parmline168 = false;
    tlv::cfg.asktagalignment = false;
    tlv::curjobline = tlv::jobline{};
    tlv::currelline = tlv::relline{};
    tlv::curjobline.Jobnumber = "1234";
    tlv::curjobline.lenim = "I";
    tlv::currelline.Releasenumber = "R1";
    // Lines of several sizes and lengths, so that like lines gather into master bundles.
    std::vector<tlv::barline> lines(1);
    for (int n = 0; n < bench_lines; ++n) {
        tlv::barline l{};
        l.qty = 1 + n % 7;
        l.szgr = std::to_string(3 + n % 5);
        l.taglen = 480 + 48 * (n % 11);
        l.mark = "M" + std::to_string(n);
        lines.push_back(l);
    }
    tlv::fputahbarlstwithheader(tlv::barlistfilepath("R1"), lines);
    tlv::tagfilelist.clear();
    tlv::tagfilelist(1, 1) = "R1";
    tlv::tagfilelist(1, 2) = "Imperial";
}

// The pages the last run wrote out.
int pagesout = 0;

// One run of the list, to the PDF; `master` in master-bundle order with its counting pass.
// With `captured`, the finished pages are copied there instead of written out.
void runonce(bool master, const std::filesystem::path& pdf, std::vector<tlv::print_page>* captured = nullptr) {
    tlv::release_VSPrinter();
    tlv::tagrun run;
    run.filecount = 1;
    run.savedjobline = tlv::curjobline;
    run.savedrelline = tlv::currelline;
    tlv::startloadlistrun();
    if (master) {
        tlv::mastertagsmode = true;
        tlv::tagrunletter = "A";
        tlv::tagruntable.assign(2, tlv::tagrunentry{});
        run.firstpass = true;
        run.tagspass = false;
        run.loadlistpass = true;
        tlv::runtagpass(run);
        tlv::tagrunlinecount = 0;
        run.firstpass = false;
    }
    run.tagspass = true;
    run.loadlistpass = false;
    // The run ends its document: the pages are written out from the preview shown at the end.
    pagesout = 0;
    tlv::install_modal_hook([&pdf, captured](tlv::form& f) {
        if (QPushButton* ok = f.button("cmdOkay")) {
            ok->click();
            return;
        }
        if (captured) {
            *captured = tlv::VSPrinter().pages();
            tlv::VSPrinter().note_taken(1, tlv::VSPrinter().pagecount());
            f.close();
            return;
        }
        std::vector<int> pages;
        for (int p = 1; p <= tlv::VSPrinter().pagecount(); ++p) pages.push_back(p);
        // The pages went out (written here): the run marks its lines as for a print.
        if (tlv::write_pdf(pdf, tlv::print_job{&tlv::VSPrinter(), pages, 1, true, 2})) {
            tlv::VSPrinter().note_taken(1, tlv::VSPrinter().pagecount());
            pagesout = tlv::VSPrinter().pagecount();
        }
        f.close();
    });
    tlv::runtagpass(run);
    tlv::install_modal_hook({});
}

void bench(benchmark::State& state, bool master) {
    tlvbench::temp_data_drive drive('X', "tagmasterbench", {"TALVERN/DATA/BARLISTS", "TALVERN/SYSTEM/misc"});
    answering_dialogs answers;
    tlv::install_dialogs(&answers);
    setup();
    nolists lists;
    tlv::install_loadlist_links(&lists);
    QTemporaryDir dir;
    const std::filesystem::path pdf = dir.filePath("tags.pdf").toStdString();
    for (auto _ : state) {
        state.PauseTiming();
        setup(); // the list unmarked again
        state.ResumeTiming();
        runonce(master, pdf);
        tlvbench::made(state, "pages", pagesout, bench_lines); // a tag a page, and the master bundles' own
    }
    tlv::install_loadlist_links(nullptr);
    tlv::install_dialogs(nullptr);
}

void BM_TagRun5000LinesMasterBundleOrderToPdf(benchmark::State& state) { bench(state, true); }
BENCHMARK(BM_TagRun5000LinesMasterBundleOrderToPdf)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void BM_TagRun5000LinesLineOrderToPdf(benchmark::State& state) { bench(state, false); }
BENCHMARK(BM_TagRun5000LinesLineOrderToPdf)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// The master-bundle run's pages drawn directly: every text in its font (each font made once),
// every line and box, and every symbol's runs of dark modules as one rectangle each.
void BM_BareMasterBundleOrderPagesToPdf(benchmark::State& state) {
    tlvbench::temp_data_drive drive('X', "tagmasterbench", {"TALVERN/DATA/BARLISTS", "TALVERN/SYSTEM/misc"});
    answering_dialogs answers;
    tlv::install_dialogs(&answers);
    setup();
    nolists lists;
    tlv::install_loadlist_links(&lists);
    QTemporaryDir dir;
    std::vector<tlv::print_page> pages;
    runonce(true, dir.filePath("tags.pdf").toStdString(), &pages);
    tlv::install_loadlist_links(nullptr);
    tlv::install_dialogs(nullptr);
    if (pages.empty()) {
        state.SkipWithError("no pages");
        return;
    }
    std::map<std::tuple<std::string, double, bool, bool>, QFont> fonts;
    for (const auto& page : pages)
        for (const auto& it : page.items)
            if (it.kind == tlv::item_kind::text || it.kind == tlv::item_kind::textbox) {
                auto [f, made] = fonts.try_emplace({it.fontname, it.fontsize, it.bold, it.italic});
                if (made) {
                    f->second = QFont(QString::fromStdString(it.fontname));
                    f->second.setPointSizeF(it.fontsize > 0 ? it.fontsize : 10);
                    f->second.setBold(it.bold);
                    f->second.setItalic(it.italic);
                }
            }
    for (auto _ : state) {
        QPdfWriter writer(dir.filePath("bare.pdf"));
        writer.setResolution(1440);
        writer.setPageSize(QPageSize(QSizeF(pages[0].width, pages[0].height) / 1440.0, QPageSize::Inch));
        QPainter p(&writer);
        for (std::size_t n = 0; n < pages.size(); ++n) {
            if (n > 0) {
                writer.setPageSize(QPageSize(QSizeF(pages[n].width, pages[n].height) / 1440.0, QPageSize::Inch));
                writer.newPage();
            }
            for (const auto& it : pages[n].items) {
                const QRectF box(QPointF(it.x1, it.y1), QPointF(it.x2, it.y2));
                switch (it.kind) {
                case tlv::item_kind::text:
                    p.setFont(fonts[{it.fontname, it.fontsize, it.bold, it.italic}]);
                    p.drawText(QPointF(it.x1, it.y1 + it.fontsize * 20),
                               QString::fromLatin1(it.text.data(), static_cast<int>(it.text.size())));
                    break;
                case tlv::item_kind::textbox:
                    p.setFont(fonts[{it.fontname, it.fontsize, it.bold, it.italic}]);
                    p.drawText(box, QString::fromLatin1(it.text.data(), static_cast<int>(it.text.size())));
                    break;
                case tlv::item_kind::line: p.drawLine(QPointF(it.x1, it.y1), QPointF(it.x2, it.y2)); break;
                case tlv::item_kind::rectangle:
                case tlv::item_kind::roundrect:
                    if (it.filled) p.fillRect(box, Qt::black);
                    else p.drawRect(box);
                    break;
                case tlv::item_kind::circle: p.drawEllipse(QPointF(it.x1, it.y1), it.x2, it.x2); break;
                case tlv::item_kind::picture: p.drawImage(box, it.image); break;
                case tlv::item_kind::metafile: break;
                case tlv::item_kind::bars: {
                    std::vector<std::string> rows;
                    std::istringstream grid(it.text);
                    for (std::string row; std::getline(grid, row);) rows.push_back(row);
                    if (rows.empty() || rows[0].empty()) break;
                    const double w = (it.x2 - it.x1) / static_cast<double>(rows[0].size());
                    const double h = (it.y2 - it.y1) / static_cast<double>(rows.size());
                    for (std::size_t r = 0; r < rows.size(); ++r)
                        for (std::size_t c = 0; c < rows[r].size();) {
                            if (rows[r][c] != '1') {
                                ++c;
                                continue;
                            }
                            std::size_t end = c;
                            while (end < rows[r].size() && rows[r][end] == '1') ++end;
                            p.fillRect(QRectF(it.x1 + c * w, it.y1 + r * h, (end - c) * w, h), Qt::black);
                            c = end;
                        }
                    break;
                }
                }
            }
        }
        p.end();
        tlvbench::made(state, "pages", static_cast<double>(pages.size()), bench_lines);
    }
}
BENCHMARK(BM_BareMasterBundleOrderPagesToPdf)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace tagmasterbench
