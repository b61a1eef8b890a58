// Tags as a fresh installation prints them: drive C: holds the installation the program's own
// writer lays down on a first start, only the tag style (preference line 7) is chosen, and a bar
// list of bent and straight bars runs through the real tag passes to PDF, the alignment
// question answered as it is asked. For every style that draws a PDF417 or QR symbol, with and
// without the job tracker and the straight bars' symbols, every symbol on each page rendered
// at 300 dpi decodes from the whole page as printed to exactly the bytes built; no symbol comes
// within 0.04 inch of a text or a rule, and nothing runs past its tag's edge.
#include "tags/tagpass.h"

#include "app/defaultinstall.h"
#include "app/prefapply.h"
#include "bending/linelength.h"
#include "common/text.h"
#include "core/printstate.h"
#include "core/settings.h"
#include "core/state.h"
#include "core/tagformatflags.h"
#include "platform/printdoc.h"
#include "platform/printers.h"
#include "store/materialfile.h"
#include "store/parmsfile.h"
#include "store/parmslines.h"
#include "support/fake_printers.h"
#include "support/modal_driver.h"
#include "support/page_boxes.h"
#include "support/pdf_reader.h"
#include "support/symbol_reader.h"
#include "tags/cardtags.h"
#include "tags/ruledtags.h"
#include "tags/tagbarcode.h"
#include "tags/tagbarcodeblock.h"
#include "tags/tagdispatch.h"
#include "tags/tagpage.h"
#include "tags/tagrun_fixture.h"
#include "tags/tagstyles.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace tlv::test {
namespace {

// Each tag drawn, with the document (the previews shown before it) and page it went to.
struct drawntag {
    tagfieldarray fields;
    std::size_t document = 0;
    std::size_t page = 0;
};

class keepfields : public tagdrawer {
  public:
    std::vector<drawntag> tags;
    std::size_t documents = 0; // previews shown so far
    void drawtag(const tagfieldarray& f, const bendfieldset& set, bool newtag) override {
        tagfieldarray copy = f;
        bendfieldset b = set;
        printtagbystyle(copy, b, newtag);
        const std::size_t pages = VSPrinter().pages().size();
        tags.push_back({f, documents, pages > 0 ? pages - 1 : 0});
    }
};

// The PDF417 records a style builds for a tag, in any order.
using recordsof = std::function<std::vector<std::string>(const tagfieldarray&)>;

tagbarcodeoptions blockoptions(tagbclength length = tagbclength::fieldtext,
                               tagbcnumber number = tagbcnumber::upper) {
    tagbarcodeoptions o;
    o.length = length;
    o.tagnumber = number;
    return o;
}

recordsof block(tagbarcodeoptions o) {
    return [o](const tagfieldarray& f) { return std::vector<std::string>{tagbarcoderecord(f, o)}; };
}

struct symbolstyle {
    int style;
    recordsof records;
    bool qr = false; // draws the job tracker's QR code when the tracker is in use
};

const std::vector<symbolstyle>& symbolstyles() {
    static const std::vector<symbolstyle> all = [] {
        tagbarcodeoptions o24 = blockoptions(tagbclength::direct);
        o24.honourhide = false;
        tagbarcodeoptions o25 = blockoptions(tagbclength::field4direct);
        o25.withtagnumber = false;
        return std::vector<symbolstyle>{
            {13, block(blockoptions())},
            {14, block(blockoptions(tagbclength::direct, tagbcnumber::keepcase)), true},
            {16, block(cardbarcodeoptions(0, 0))}, // the same record options as the cards
            {17, block(blockoptions())},
            {18, block(blockoptions(tagbclength::field4direct))},
            {23, block(blockoptions())},
            {24, block(o24)},
            {25, block(o25)},
            {29,
             [](const tagfieldarray& f) {
                 return std::vector<std::string>{style29barcoderecord(f)};
             },
             true},
            {32,
             [](const tagfieldarray& f) {
                 return std::vector<std::string>{
                     ruledbvbsrecord(f, ruledshorttag(tagfield(f, 32), false), true).text};
             }},
            {33, block(blockoptions())},
            {38,
             [](const tagfieldarray& f) {
                 return std::vector<std::string>{
                     ruledbvbsrecord(f, ruledshorttag(tagfield(f, 32), true), false).text};
             },
             true},
            {40, block(cardbarcodeoptions(0, 0))},
            {41, block(cardbarcodeoptions(0, 0)), true},
        };
    }();
    return all;
}

using parmsset = std::vector<std::pair<int, std::string>>;

constexpr double clearance = 0.04 * 1440; // twips between a symbol and a text or a rule

// The installation a first start writes, written once for the whole suite by the program's own
// writer; each test copies it to its drive C:.
const std::filesystem::path& firststartinstallation() {
    static QTemporaryDir* dir = nullptr;
    static std::filesystem::path folder;
    if (!dir) {
        dir = new QTemporaryDir(); // kept for the life of the process
        folder = std::filesystem::path(dir->path().toStdString()) / "C";
        const store_result written = writedefaultinstall(folder);
        EXPECT_TRUE(written.ok) << written.error;
    }
    return folder;
}

class tagsymbolfit : public tagrun_test_base {
  protected:
    modal_driver driver;
    fake_printers printers;
    keepfields drawn;
    // What each preview showed: its pages and the PDF they were printed to.
    struct shownpreview {
        std::vector<print_page> pages;
        std::filesystem::path pdf;
    };
    std::vector<shownpreview> previews;
    QTemporaryDir pdfs;

    static void SetUpTestSuite() { firststartinstallation(); }

    tagsymbolfit() {
        freshrun();
        install_parms_applier([](bool& changed) { applyparmslines(changed); });
        install_tagpass_drawer(&drawn);
    }
    ~tagsymbolfit() override {
        install_tagpass_drawer(nullptr);
        install_parms_applier({});
    }

    // Drive C: as the first start left it, and nothing kept of an earlier run's pages.
    void freshrun() {
        std::filesystem::copy(firststartinstallation(), drive.folder('C'),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        drawn.tags.clear();
        drawn.documents = 0;
        previews.clear();
    }

    // The installation's preferences with line 7 set to the style (and the lines given), read
    // as the start-up reads them.
    void choose(int style, const parmsset& lines = {}) {
        ASSERT_TRUE(getparms());
        parmslines.setvalue(7, std::to_string(style));
        for (const auto& [n, v] : lines)
            parmslines.setvalue(n, v);
        applyparms();
        ASSERT_EQ(cfg.installcode, style);
        ASSERT_TRUE(fgetahmaterials().ok);
        cfg.datadrive = "X:";
        barcodestdformat = !app.parmsossizemode; // as the start-up sets it
    }

    static barline bar(std::int32_t qty, const char* size, const char* type, const char* mark,
                       std::vector<std::pair<int, std::int32_t>> dims, std::int32_t length = 0) {
        barline l{};
        l.qty = qty;
        l.szgr = size;
        l.typ = type;
        l.mark = mark;
        for (const auto& [letter, quarters] : dims)
            l.dim[letter] = quarters;
        l.taglen = length;
        bool bad = false;
        if (!isblank(l.typ.str())) calctagcutlen(l, bad, false, 0);
        l.cutlen = l.cutlen ? l.cutlen : l.taglen;
        return l;
    }

    // The bar list a shop prints first: a hooked bar, a three-bend stirrup, a straight bar and
    // a second hooked bar of another size, for a customer whose name fills its field.
    static std::vector<barline> firstdaylines() {
        return {barline{},
                bar(12, "5", "1", "H501", {{1, 480}, {7, 40}}),           // A 10-0, G 10"
                bar(24, "4", "T1", "S401", {{1, 72}, {2, 96}, {3, 72}}),  // A 1-6, B 2-0, C 1-6
                bar(8, "6", "", "S601", {}, 960),                        // 20-00
                bar(6, "6", "1", "H602", {{1, 720}, {7, 48}})};           // A 15-0, G 1-0
    }
    static listheader firstdayheader() {
        listheader h;
        h.customer = "RIVERSIDE CONCRETE SUPPLY"; // its 25 characters
        h.jobname = "NORTH HALL PARKING DECK";
        return h;
    }

    // Tags of every line of the list, as the master menu's run prints them to the preview,
    // each preview printed to a PDF of its own; `messages` are the run's messages expected
    // after the alignment question, each answered OK.
    void printrun(const std::vector<barline>& lines, const listheader& header,
                  const std::vector<std::string>& messages = {}) {
        writebarlistlines("A1", lines, header);
        curjobline = jobline{};
        currelline = relline{};
        currelline.Releasenumber = "A1";
        tagfilelist.clear();
        tagfilelist(1, 1) = "A1";
        tagfilelist(1, 2) = "Imperial";
        tagrun run;
        run.filecount = 1;
        run.tagspass = true;
        run.savedjobline = curjobline;
        run.savedrelline = currelline;
        run.lengthfieldformat = barcodestdformat; // as the run's options step sets it
        expectrunprompts(messages);
        runtagpass(run);
    }

    // The printer, the starting line and tag, the alignment question answered no, the preview.
    void expectrunprompts(const std::vector<std::string>& messages = {}) {
        auto preview = [this](form& f) {
            shownpreview shown;
            shown.pages = VSPrinter().pages();
            shown.pdf = pdfs.filePath(QString("preview%1.pdf").arg(previews.size())).toStdString();
            print_job job{&VSPrinter(), {}, 1, true, 2};
            for (std::size_t i = 1; i <= shown.pages.size(); ++i)
                job.pages.push_back(static_cast<int>(i));
            if (!shown.pages.empty()) {
                EXPECT_TRUE(write_pdf(shown.pdf, job));
            }
            previews.push_back(shown);
            drawn.documents = previews.size();
            printerok = true;
            f.close();
        };
        driver.expect("frmPrinterdialogbox", [](form& f) { f.button("cmdOkay")->click(); });
        dialogs.expect_input("Enter starting Line Number", "1", std::string("Tag Printing"));
        dialogs.expect_input("Enter starting tag number", "1", std::string("Tag Printing"));
        // Sheets and style 24's labels are collected without the question.
        if (cfg.asktagalignment && !tagsheetstyle(cfg.installcode) && cfg.installcode != 24) {
            driver.expect("FVSP", preview);
            dialogs.expect_message("Do you need to re-print the first", vbNo, std::string("Tag Alignment"));
        }
        for (const std::string& m : messages) dialogs.expect_message(m, vbOK, std::string("Tag Printing"));
        driver.expect("FVSP", preview);
        dialogs.expect_message("TAGS PRINTED = ", vbOK, std::string("Tag Printing"));
    }

    // The tags' areas on a page of the style: the page, or the slots of a sheet.
    static std::vector<page_box> tagareas(const print_page& page, int style) {
        if (style == 38)
            return {{0, 0, page.width, page.height / 3},
                    {0, page.height / 3, page.width, 2 * page.height / 3},
                    {0, 2 * page.height / 3, page.width, page.height}};
        return {{0, 0, page.width, page.height}};
    }

    // Every page of every preview: the symbols read from the whole page are the records of
    // its tags, and its layout is clear.
    void checkpages(const symbolstyle& s, bool tracker) {
        ASSERT_EQ(drawn.tags.size(), 4u) << "a tag for each line of the list";
        for (std::size_t d = 0; d < previews.size(); ++d)
            for (std::size_t p = 0; p < previews[d].pages.size(); ++p) {
                SCOPED_TRACE("preview " + std::to_string(d + 1) + ", page " + std::to_string(p + 1));
                const print_page& page = previews[d].pages[p];
                for (const std::string& fault : clearance_faults(page, tagareas(page, s.style), clearance))
                    ADD_FAILURE() << fault;
                std::vector<std::string> built;
                std::size_t tags = 0;
                for (const drawntag& t : drawn.tags) {
                    if (t.document != d || t.page != p) continue;
                    ++tags;
                    for (const std::string& r : s.records(t.fields))
                        if (!r.empty()) built.push_back(r);
                    if (tracker && s.qr) built.push_back(buildqrcodetext(t.fields, "A1"));
                }
                EXPECT_GT(tags, 0u) << "a page without a tag";
                if (!symbol_reader_available()) continue;
                std::vector<std::string> read = decode_whole_pdf_page(previews[d].pdf, static_cast<int>(p));
                std::sort(built.begin(), built.end());
                std::sort(read.begin(), read.end());
                EXPECT_EQ(read, built);
            }
    }
};

// The layout check itself: what it names on a small page of one tag.
TEST(layoutfaults, NamesSymbolsOverTextsAndItemsPastTheTagsEdge) {
    fake_printers printers;
    auto page = [](std::function<void(printdoc&)> draw) {
        printdoc d;
        d.startdoc();
        d.set_fontname("Arial");
        d.set_fontsize(12);
        draw(d);
        return d.pages().front();
    };
    const std::string grid = "101\n010";
    const page_box tag{0, 0, 5040, 11520};
    struct row {
        const char* what;
        std::function<void(printdoc&)> draw;
        std::size_t faults;
    } rows[] = {
        {"a symbol beside a text",
         [&](printdoc& d) {
             d.set_currentx(0);
             d.set_currenty(0);
             d.text("JOB 1234");
             d.drawbars(grid, 2000, 0, 3000, 500);
         },
         0},
        {"a symbol over a text",
         [&](printdoc& d) {
             d.set_currentx(0);
             d.set_currenty(100);
             d.text("JOB 1234");
             d.drawbars(grid, 500, 0, 1500, 500);
         },
         1},
        {"trailing blanks reach under the symbol",
         [&](printdoc& d) {
             d.set_currentx(0);
             d.set_currenty(0);
             d.text("JOB          ");
             d.drawbars(grid, 900, 0, 1500, 500);
         },
         0},
        {"a text past the right edge",
         [&](printdoc& d) {
             d.set_currentx(4500);
             d.set_currenty(0);
             d.text("12490");
         },
         1},
        {"a symbol past the bottom edge",
         [&](printdoc& d) { d.drawbars(grid, 0, 11000, 1000, 11600); }, 1},
        {"a text turned up runs above the top",
         [&](printdoc& d) {
             d.set_textangle(900);
             d.set_currentx(1000);
             d.set_currenty(300);
             d.text("FIRM NAME");
         },
         1},
        {"two symbols over each other",
         [&](printdoc& d) {
             d.drawbars(grid, 0, 0, 1000, 500);
             d.drawbars(grid, 900, 400, 1900, 900);
         },
         1},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        const std::vector<std::string> faults = layout_faults(page(r.draw), tag);
        EXPECT_EQ(faults.size(), r.faults) << (faults.empty() ? "" : faults.front());
    }
}

// The clearance check: how near a symbol may come to a text or a rule, and whose tag an item
// is measured against on a sheet of several.
TEST(clearancefaults, NamesSymbolsNearTextsOrRulesAndItemsPastTheirOwnTag) {
    fake_printers printers;
    const std::string grid = "101\n010";
    const std::vector<page_box> one{{0, 0, 5040, 11520}};
    const std::vector<page_box> two{{0, 0, 5040, 5760}, {0, 5760, 5040, 11520}};
    struct row {
        const char* what;
        std::function<void(printdoc&)> draw;
        const std::vector<page_box>& tags;
        std::size_t faults;
    } rows[] = {
        {"a symbol 0.05 inch right of a text",
         [&](printdoc& d) {
             d.set_currentx(0);
             d.set_currenty(0);
             d.text("JOB");
             const double end = print_text_width("JOB", "Arial", 12, false, false);
             d.drawbars(grid, end + 72, 0, end + 1072, 500);
         },
         one, 0},
        {"a symbol 0.03 inch right of a text",
         [&](printdoc& d) {
             d.set_currentx(0);
             d.set_currenty(0);
             d.text("JOB");
             const double end = print_text_width("JOB", "Arial", 12, false, false);
             d.drawbars(grid, end + 43, 0, end + 1043, 500);
         },
         one, 1},
        {"a symbol 0.02 inch under a rule", [&](printdoc& d) {
             d.drawline(0, 1000, 5040, 1000);
             d.drawbars(grid, 500, 1040, 1500, 1500);
         },
         one, 1},
        {"a symbol well inside a ruled cell", [&](printdoc& d) {
             d.drawrectangle(100, 100, 3000, 3000);
             d.drawbars(grid, 500, 500, 1500, 1500);
         },
         one, 0},
        {"a symbol touching its cell's side", [&](printdoc& d) {
             d.drawrectangle(100, 100, 3000, 3000);
             d.drawbars(grid, 110, 500, 1500, 1500);
         },
         one, 1},
        {"a text of the second tag within its own tag", [&](printdoc& d) {
             d.set_currentx(100);
             d.set_currenty(6000);
             d.text("TAG 2");
         },
         two, 0},
        {"a symbol of the first tag running into the second", [&](printdoc& d) {
             d.drawbars(grid, 100, 4000, 1100, 6000);
         },
         two, 1},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        printdoc d;
        d.startdoc();
        d.set_fontname("Arial");
        d.set_fontsize(12);
        r.draw(d);
        const std::vector<std::string> faults = clearance_faults(d.pages().front(), r.tags, clearance);
        EXPECT_EQ(faults.size(), r.faults) << (faults.empty() ? "" : faults.front());
    }
}

struct pagecase {
    bool tracker;
    bool straightcodes; // preference line 328 Y: straight bars get a symbol
};

std::string stylename(const ::testing::TestParamInfo<symbolstyle>& i) {
    return "Style" + std::to_string(i.param.style);
}

void PrintTo(const symbolstyle& s, std::ostream* os) { *os << "style " << s.style; }

class tagsymbolfitstyles : public tagsymbolfit, public ::testing::WithParamInterface<symbolstyle> {};

// The four runs of a style, one after the other in one session: the job tracker off and on,
// line 328 blank and Y.
TEST_P(tagsymbolfitstyles, EverySymbolOnThePageScansAsPrintedAndClearsItsTexts) {
    const symbolstyle& s = GetParam();
    for (const pagecase c : {pagecase{false, false}, pagecase{true, false}, pagecase{false, true},
                             pagecase{true, true}}) {
        SCOPED_TRACE(std::string(c.tracker ? "with" : "without") + " the job tracker, line 328 " +
                     (c.straightcodes ? "Y" : "blank"));
        parmsset lines;
        if (c.tracker) lines.emplace_back(480, "JTMUSING");
        if (c.straightcodes) lines.emplace_back(328, "Y");
        freshrun();
        choose(s.style, lines);
        ASSERT_EQ(cfg.jobtrackerused, c.tracker);
        printrun(firstdaylines(), firstdayheader());
        checkpages(s, c.tracker);
    }
}

// A tag that should carry a record and has none (a hoop whose lap takes its arc past a full
// turn) prints "NO BAR CODE" in the symbol's place, once on each tag, clear of the tag's other
// texts and inside the tag; no symbol is drawn, and the run names the line once.
TEST_P(tagsymbolfitstyles, NoBarCodeStandsClearInTheSymbolsPlace) {
    const symbolstyle& s = GetParam();
    freshrun();
    choose(s.style);
    const std::vector<barline> lines = {barline{}, bar(12, "5", "T3", "HOOP1", {{9, 96}, {11, 24}}), // O 2-0, K 6"
                                        bar(12, "5", "T3", "HOOP2", {{9, 144}, {11, 24}})};        // O 3-0, K 6"
    printrun(lines, firstdayheader(),
             {"Line 1 (bend type T3, mark HOOP1) bends an arc past a full turn",
              "Line 2 (bend type T3, mark HOOP2) bends an arc past a full turn"});
    EXPECT_EQ(dialogs.remaining(), 0u);
    ASSERT_EQ(drawn.tags.size(), 2u);

    int said = 0;
    for (const shownpreview& shown : previews)
        for (const print_page& page : shown.pages) {
            const std::vector<page_box> areas = tagareas(page, s.style);
            std::vector<std::pair<page_box, std::string>> texts;
            std::vector<page_box> notes;
            for (const print_item& it : page.items) {
                EXPECT_NE(it.kind, item_kind::bars) << "a symbol without a record";
                if (it.kind != item_kind::text) continue;
                const auto box = ink_box(it);
                if (!box) continue;
                if (it.text == "NO BAR CODE") notes.push_back(*box);
                else texts.push_back({*box, it.text});
            }
            for (const page_box& note : notes) {
                ++said;
                bool inside = false;
                for (const page_box& area : areas) inside = inside || note.inside(area);
                EXPECT_TRUE(inside) << "NO BAR CODE past its tag";
                for (const auto& [box, text] : texts) EXPECT_FALSE(note.meets(box)) << "NO BAR CODE over \"" << text << "\"";
            }
        }
    EXPECT_EQ(said, 2) << "once on each tag";
}

INSTANTIATE_TEST_SUITE_P(bystyle, tagsymbolfitstyles, ::testing::ValuesIn(symbolstyles()), stylename);

} // namespace
} // namespace tlv::test

namespace tlv::test {
namespace {

// Two tag runs in one session, in either order: a sheet style and a style of a tag a page, a
// paired style and a single one. The second prints its tags, each on its own page or slot,
// with their symbols, as a first run would.
TEST_F(tagsymbolfit, ASecondRunInTheSessionPrintsItsTagsAndSymbols) {
    auto style = [](int n) {
        return *std::find_if(symbolstyles().begin(), symbolstyles().end(),
                             [n](const symbolstyle& s) { return s.style == n; });
    };
    for (const auto& [a, b] : {std::pair{38, 29}, std::pair{32, 13}, std::pair{24, 41}})
        for (const auto& [first, second] : {std::pair{style(a), style(b)}, std::pair{style(b), style(a)}}) {
            SCOPED_TRACE("style " + std::to_string(first.style) + ", then style " + std::to_string(second.style));
            freshrun();
            choose(first.style, {{480, "JTMUSING"}});
            printrun(firstdaylines(), firstdayheader());
            freshrun();
            choose(second.style, {{480, "JTMUSING"}});
            printrun(firstdaylines(), firstdayheader());
            checkpages(second, true);
        }
}

} // namespace
} // namespace tlv::test
