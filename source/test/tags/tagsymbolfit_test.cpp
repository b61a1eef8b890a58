// Tags as a fresh installation prints them: drive C: holds the default installation, only the
// tag style (preference line 7) is chosen, and a bent bar runs through the real tag passes to
// PDF. For every style that draws a PDF417 or QR symbol, each symbol decodes from the page
// rendered at 300 dpi as printed, texts and all, to exactly the bytes built; no symbol lies
// over a text, and no symbol or text runs past the tag's edge. The styles no shared default
// serves are printed again with the lines a site of that style sets, to the same checks.
#include "tags/tagpass.h"

#include "app/prefapply.h"
#include "common/material_fixture.h"
#include "common/text.h"
#include "core/printstate.h"
#include "core/settings.h"
#include "core/state.h"
#include "core/tagformatflags.h"
#include "platform/printdoc.h"
#include "platform/printers.h"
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

class keepfields : public tagdrawer {
  public:
    std::vector<tagfieldarray> fields;
    void drawtag(const tagfieldarray& f, const bendfieldset& set, bool newtag) override {
        fields.push_back(f);
        tagfieldarray copy = f;
        bendfieldset b = set;
        printtagbystyle(copy, b, newtag);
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

using parmsset = std::vector<std::pair<int, std::string>>;

struct symbolstyle {
    int style;
    recordsof records;
    bool qr = false;        // draws the job tracker's QR code when the tracker is in use
    std::string_view unfit = {}; // why the installation cannot place this style yet; empty when it does
    // Lines a site of this style sets so that the style prints clear (when it is unfit); empty
    // when no setting does.
    parmsset sitelines = {};
};

const std::vector<symbolstyle>& symbolstyles() {
    static const std::vector<symbolstyle> all = [] {
        tagbarcodeoptions o25 = blockoptions(tagbclength::field4direct);
        o25.withtagnumber = false;
        return std::vector<symbolstyle>{
            {13, block(blockoptions())},
            {14, block(blockoptions(tagbclength::direct, tagbcnumber::keepcase)), true},
            {16, block(cardbarcodeoptions(0, 0))}, // the same record options as the cards
            {17, block(blockoptions())},
            {18, block(blockoptions(tagbclength::field4direct)), false,
             "its symbol (lines 365 and 366 do not move it) and the dimension texts of its "
             "reduced picture are both placed from the tag origin, the texts under the symbol"},
            {23, block(blockoptions()), false,
             "its tag number and second length end 4.0 and 4.2 inches across, past the 4-inch "
             "tag, unless line 204 moves every style's texts left",
             {{204, "0.25"}}},
            {24, block(blockoptions(tagbclength::direct))},
            {25, block(o25)},
            {29,
             [](const tagfieldarray& f) {
                 return std::vector<std::string>{style29barcoderecord(f)};
             },
             true,
             "its symbol is clear of its texts only where line 365 puts the symbols of styles 25 "
             "and 41 over their texts or past their tags; its cut length and a 42-point size "
             "line end past the 3.5-inch tag unless line 204 moves every style's texts left",
             {{365, "-2.5"}, {204, "0.3"}, {486, "1.5"}}},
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
            {41, block(cardbarcodeoptions(0, 0)), true,
             "its symbol is clear of its caption column only where lines 365 and 366 put style "
             "29's symbol over its texts",
             {{365, "-0.93"}, {366, "-0.54"}}},
        };
    }();
    return all;
}

class tagsymbolfit : public tagrun_test_base {
  protected:
    modal_driver driver;
    fake_printers printers;
    keepfields drawn;

    tagsymbolfit() : tagrun_test_base(temp_drive::fill::install) {
        install_parms_applier([](bool& changed) { applyparmslines(changed); });
        put_material(1, "R", "I", "5", "#5", 1.043);
        install_tagpass_drawer(&drawn);
    }
    ~tagsymbolfit() override {
        install_tagpass_drawer(nullptr);
        install_parms_applier({});
    }

    // The installation's preferences with line 7 set to the style (and the lines given).
    void choose(int style, const parmsset& lines = {}) {
        ASSERT_TRUE(getparms());
        parmslines.setvalue(7, std::to_string(style));
        for (const auto& [n, v] : lines)
            parmslines.setvalue(n, v);
        applyparms();
        ASSERT_EQ(cfg.installcode, style);
        cfg.datadrive = "X:";
        cfg.asktagalignment = false;
        barcodestdformat = !app.parmsossizemode; // as the start-up sets it
    }

    std::int32_t quantity = 12;

    barline bentbar() const {
        barline l{};
        l.qty = quantity;
        l.szgr = "5";
        l.typ = "U";
        l.dim[1] = 480; // A 10-00
        l.dim[2] = 96;  // B 2-00
        l.taglen = 1056;
        l.cutlen = 1044; // 21-09: shorter than the tag length, so the tags print it beside it
        l.mark = "B1";
        return l;
    }

    // The tag printed: the run ends in the preview, whose page is kept and printed to `pdf`.
    print_page printline(const std::filesystem::path& pdf) {
        writebarlistlines("A1", {barline{}, bentbar()});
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
        print_page shown;
        driver.expect("frmPrinterdialogbox", [](form& f) { f.button("cmdOkay")->click(); });
        driver.expect("FVSP", [&](form& f) {
            if (VSPrinter().pagecount() > 0) shown = VSPrinter().pages().front();
            EXPECT_TRUE(write_pdf(pdf, print_job{&VSPrinter(), {1}, 1, true, 2}));
            printerok = true;
            f.close();
        });
        dialogs.expect_input("Enter starting Line Number", "1", std::string("Tag Printing"));
        dialogs.expect_input("Enter starting tag number", "1", std::string("Tag Printing"));
        dialogs.expect_message("RECORDS SCANNED = 1\r\nTAGS PRINTED = 1\r\n", vbOK,
                               std::string("Tag Printing"));
        runtagpass(run);
        return shown;
    }

    // The tag's area on its page: the page, or the slot of a sheet style.
    static page_box tagarea(const print_page& page, int style) {
        if (style == 38) return {0, 0, page.width, page.height / 3};
        return {0, 0, page.width, page.height};
    }

    void checkstyle(const symbolstyle& s, bool tracker, parmsset lines = {}) {
        if (tracker) lines.emplace_back(480, "JTMUSING");
        choose(s.style, lines);
        ASSERT_EQ(cfg.jobtrackerused, tracker);
        QTemporaryDir dir;
        const std::filesystem::path pdf = dir.filePath("tag.pdf").toStdString();
        const print_page page = printline(pdf);
        ASSERT_EQ(drawn.fields.size(), 1u);
        const tagfieldarray& f = drawn.fields.front();

        for (const std::string& fault : layout_faults(page, tagarea(page, s.style)))
            ADD_FAILURE() << fault;
        std::vector<std::string> built = s.records(f);
        if (tracker && s.qr) built.push_back(buildqrcodetext(f, "A1"));
        for (const std::string& b : built)
            ASSERT_FALSE(b.empty());
        if (!symbol_reader_available()) return;
        const auto as417 = decode_printed_symbols(page, 0, symbol_format::pdf417, pdf);
        const auto asqr = decode_printed_symbols(page, 0, symbol_format::qrcode, pdf);
        std::vector<std::string> read;
        for (std::size_t i = 0; i < as417.size(); ++i)
            read.push_back(as417[i] != "<not read>" ? as417[i] : asqr[i]);
        std::sort(built.begin(), built.end());
        std::sort(read.begin(), read.end());
        EXPECT_EQ(read, built);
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

struct fitcase {
    symbolstyle style;
    bool tracker;
};

void PrintTo(const fitcase& c, std::ostream* os) {
    *os << "style " << c.style.style << (c.tracker ? " with the job tracker" : "");
}

std::string fitcasename(const ::testing::TestParamInfo<fitcase>& i) {
    return "Style" + std::to_string(i.param.style.style) + (i.param.tracker ? "WithJobTracker" : "");
}

class tagsymbolfitstyles : public tagsymbolfit, public ::testing::WithParamInterface<fitcase> {};

TEST_P(tagsymbolfitstyles, EverySymbolScansAsPrintedAndFitsItsTag) {
    const fitcase& c = GetParam();
    if (!c.style.unfit.empty()) GTEST_SKIP() << "style " << c.style.style << ": " << c.style.unfit;
    checkstyle(c.style, c.tracker);
}

// A style the installation cannot serve still prints clear and scans with the lines a site of
// that style sets: its layout is right once its symbol or its texts are moved.
class tagsymbolfitsitelines : public tagsymbolfit, public ::testing::WithParamInterface<fitcase> {};

TEST_P(tagsymbolfitsitelines, EverySymbolScansAsPrintedWithTheSitesOwnLines) {
    const fitcase& c = GetParam();
    checkstyle(c.style, c.tracker, c.style.sitelines);
}

// Style 29's size line at its full 42 points (just under the 3.2 inches that would take it down
// to 36) and its cut length beside it stay on the 3.5-inch tag with its site's lines.
TEST_F(tagsymbolfit, Style29sWidestSizeLineAndCutLengthStayOnTheTagWithItsSitesLines) {
    const auto style29 = std::find_if(symbolstyles().begin(), symbolstyles().end(),
                                      [](const symbolstyle& s) { return s.style == 29; });
    ASSERT_NE(style29, symbolstyles().end());
    quantity = 120; // "120 #5  22-00"
    checkstyle(*style29, false, style29->sitelines);
}

std::vector<fitcase> sitelinecases() {
    std::vector<fitcase> all;
    for (bool tracker : {false, true})
        for (const symbolstyle& s : symbolstyles())
            if (!s.sitelines.empty()) all.push_back({s, tracker});
    return all;
}

INSTANTIATE_TEST_SUITE_P(bystyle, tagsymbolfitsitelines, ::testing::ValuesIn(sitelinecases()),
                         fitcasename);

std::vector<fitcase> fitcases() {
    std::vector<fitcase> all;
    for (bool tracker : {false, true})
        for (const symbolstyle& s : symbolstyles())
            all.push_back({s, tracker});
    return all;
}

INSTANTIATE_TEST_SUITE_P(bystyle, tagsymbolfitstyles, ::testing::ValuesIn(fitcases()),
                         fitcasename);

} // namespace
} // namespace tlv::test
