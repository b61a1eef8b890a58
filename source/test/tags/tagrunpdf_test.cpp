// A tag run from a fixture bar list to PDF, through the real style dispatcher: a straight bar,
// a bent bar and an accessory item in style 29, each tag in its place on its page, every
// PDF417 and QR symbol read back from the PDF to exactly the record built; and the pages of a
// single, a paired and a three-slot style with the run's page options.
#include "tags/tagpass.h"

#include "common/material_fixture.h"
#include "common/text.h"
#include "core/printstate.h"
#include "core/settings.h"
#include "core/state.h"
#include "core/tagformatflags.h"
#include "platform/printdoc.h"
#include "platform/printers.h"
#include "support/preview_print.h"
#include "support/fake_printers.h"
#include "support/modal_driver.h"
#include "support/pdf_reader.h"
#include "support/symbol_reader.h"
#include "tags/tagbarcode.h"
#include "tags/tagbarcodeblock.h"
#include "tags/tagdispatch.h"
#include "tags/tagrun_fixture.h"
#include "tags/tagstyles.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <tuple>

namespace tlv::test {
namespace {

// Keeps each tag's fields, then draws it through the dispatcher as the run does.
class forwarder : public tagdrawer {
public:
    std::vector<tagfieldarray> fields;
    std::vector<int> pages; // the page each tag was drawn on (1-based)
    void drawtag(const tagfieldarray& f, const bendfieldset& set, bool newtag) override {
        fields.push_back(f);
        tagfieldarray copy = f;
        bendfieldset b = set;
        printtagbystyle(copy, b, newtag);
        pages.push_back(VSPrinter().pagecount());
    }
};

class tagrunpdf : public tagrun_test_base {
protected:
    modal_driver driver;
    fake_printers printers;
    forwarder drawn;
    tagrun run;

    tagrunpdf() {
        put_material(1, "R", "I", "4", "#4", 0.668);
        put_material(2, "R", "I", "5", "#5", 1.043);
        put_material(3, "A", "", "CHAIR", "CHAIR");
        install_tagpass_drawer(&drawn);
        cfg.installcode = 29;
        cfg.asktagalignment = false;
        cfg.parmline168 = false;
        barcodestdformat = true;
        curjobline = jobline{};
        currelline = relline{};
    }
    ~tagrunpdf() override { install_tagpass_drawer(nullptr); }

    // The run on the files given; `preview` handles the preview window shown at the end.
    void runfiles(const std::vector<std::string>& names, int tags, std::function<void(form&)> preview = {}) {
        tagfilelist.clear();
        for (std::size_t i = 0; i < names.size(); ++i) {
            tagfilelist(static_cast<int>(i) + 1, 1) = names[i];
            tagfilelist(static_cast<int>(i) + 1, 2) = "Imperial";
        }
        run.filecount = tagfilelist.lastfilled();
        run.tagspass = true;
        run.savedjobline = curjobline;
        run.savedrelline = currelline;
        driver.expect("frmPrinterdialogbox", [](form& f) { f.button("cmdOkay")->click(); });
        if (preview) driver.expect("FVSP", preview);
        dialogs.expect_input("Enter starting Line Number", "1", std::string("Tag Printing"));
        dialogs.expect_input("Enter starting tag number", "1", std::string("Tag Printing"));
        dialogs.expect_message("RECORDS SCANNED = " + std::to_string(tags) + "\r\nTAGS PRINTED = " +
                                   std::to_string(tags) + "\r\n",
                               vbOK, std::string("Tag Printing"));
        runtagpass(run);
    }

    static barline straight() {
        barline l{};
        l.qty = 12;
        l.szgr = "5";
        l.taglen = 984; // 20-06
        l.cutlen = 984;
        l.mark = "S1";
        return l;
    }
    static barline bent() {
        barline l = straight();
        l.typ = "U";
        l.dim[1] = 480; // A 10-00
        l.dim[2] = 96;  // B 2-00
        l.taglen = 576;  // 12-00 out to out
        l.cutlen = 576;
        l.mark = "B1";
        return l;
    }
    static barline chairs() {
        barline l{};
        l.qty = 50;
        l.szgr = "CHAIR";
        l.accunits = "EA";
        l.accdesc = "PLASTIC CHAIRS";
        l.mark = "C1";
        return l;
    }
    const print_item* find(int page, std::string_view prefix) const {
        for (const auto& it : VSPrinter().pages().at(static_cast<std::size_t>(page)).items)
            if (it.kind == item_kind::text && std::string_view(it.text).starts_with(prefix)) return &it;
        return nullptr;
    }
};

TEST_F(tagrunpdf, StyleTwentyNineFromABarListToPdf) {
    cfg.jobtrackerused = true;
    // The symbols where the layout puts them: the PDF417 below the picture, beside the QR code,
    // which line 487 takes a tenth to the left.
    cfg.jtmqroffsety = 1;
    writebarlistlines("A1", {barline{}, straight(), bent(), chairs()});
    runfiles({"A1"}, 3);
    ASSERT_EQ(drawn.fields.size(), 3u);
    EXPECT_EQ(drawn.pages, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(VSPrinter().pagecount(), 3);

    // The ticket form: heading, the size line at 42 or 36 points on row 9, the mark at 28.
    for (int page = 0; page < 2; ++page) {
        SCOPED_TRACE(page);
        const print_item* heading = find(page, "SLSTKT");
        ASSERT_TRUE(heading);
        EXPECT_EQ(heading->fontsize, 22);
        EXPECT_EQ(heading->x1, (5 + 1) * 144);
        const print_item* size = find(page, "12 #5  ");
        ASSERT_TRUE(size);
        EXPECT_EQ(size->y1, std::floor(15.003 * 144));
        EXPECT_TRUE(size->bold);
    }
    EXPECT_TRUE(find(0, "MKS1"));
    EXPECT_EQ(find(0, "MKS1")->fontsize, 28);
    EXPECT_TRUE(find(1, "MKB1"));
    // The item: its three lines in place of the size line and the picture, no symbol.
    EXPECT_FALSE(find(2, "12 #"));
    ASSERT_TRUE(find(2, "MESH/ACCESSORIES ITEM"));
    EXPECT_DOUBLE_EQ(find(2, "MESH/ACCESSORIES ITEM")->y1, (5 - 5 + 16.67) * 144 - 0); // row of the first item line
    EXPECT_TRUE(find(2, "Qty : 50"));

    // The PDF: every symbol on every page reads back to the bytes built for its tag.
    QTemporaryDir dir;
    const std::filesystem::path pdf = dir.filePath("run.pdf").toStdString();
    ASSERT_TRUE(write_pdf(pdf, print_job{&VSPrinter(), {1, 2, 3}, 1, true, 2}));
    const pdf_contents read = read_pdf(pdf);
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.pages, 3);
    if (!symbol_reader_available()) GTEST_SKIP() << "no symbol reader";
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        const tagfieldarray& f = drawn.fields[static_cast<std::size_t>(page)];
        std::vector<std::string> pdf417;
        const std::string record = page < 2 ? style29barcoderecord(f) : std::string();
        if (!record.empty()) pdf417.push_back(record);
        const std::vector<std::string> qr{buildqrcodetext(f, "A1")};
        // Symbols in drawing order: the PDF417 first, then the QR code.
        const auto read417 = decode_page_symbols(VSPrinter(), page, symbol_format::pdf417, pdf);
        const auto readqr = decode_page_symbols(VSPrinter(), page, symbol_format::qrcode, pdf);

        ASSERT_EQ(read417.size(), pdf417.size() + 1);
        if (!record.empty()) { EXPECT_EQ(read417.front(), record); }
        EXPECT_EQ(readqr.back(), qr.front());
    }
    EXPECT_FALSE(style29barcoderecord(drawn.fields[1]).empty());
}

// A stirrup left without its C (the bar list said MISSING BEND DIMENSION) would send a leg of
// length 0 to the bending machine: its tags print "NO BAR CODE" in place of the symbol, and the
// run names the line once. A hooked bar, whose middle leg is not given, and a U keep theirs.
TEST_F(tagrunpdf, ABarWithoutABendDimensionItsShapeNeedsPrintsNoBarCode) {
    barline hook = straight();
    hook.typ = "1";
    hook.dim = {};
    hook.dim[1] = 480; // A 10-00
    hook.dim[7] = 40;  // G 10"
    hook.taglen = hook.cutlen = 520;
    hook.mark = "H1";
    barline stirrup = straight();
    stirrup.szgr = "4";
    stirrup.qty = 300; // two bundles: two tags, one message
    stirrup.typ = "T1";
    stirrup.dim = {};
    stirrup.dim[1] = 16; // A 0-04
    stirrup.dim[2] = 72; // B 1-06, C missing
    stirrup.dim[4] = 72; // D 1-06
    stirrup.dim[5] = 96; // E 2-00
    stirrup.dim[7] = 16; // G 0-04
    stirrup.taglen = stirrup.cutlen = 272; // its legs, C left out
    stirrup.mark = "T1A";
    writebarlistlines("A1", {barline{}, hook, stirrup, bent()});
    cfg.installcode = 13;
    run.filecount = 1;
    tagfilelist.clear();
    tagfilelist(1, 1) = "A1";
    tagfilelist(1, 2) = "Imperial";
    run.tagspass = true;
    run.savedjobline = curjobline;
    run.savedrelline = currelline;
    driver.expect("frmPrinterdialogbox", [](form& f) { f.button("cmdOkay")->click(); });
    dialogs.expect_input("Enter starting Line Number", "1", std::string("Tag Printing"));
    dialogs.expect_input("Enter starting tag number", "1", std::string("Tag Printing"));
    dialogs.expect_message("Line 2 (bend type T1, mark T1A) lacks a bend dimension: its tags print \"NO BAR CODE\" in "
                           "place of the bar code.",
                           vbOK, std::string("Tag Printing"));
    dialogs.expect_message("TAGS PRINTED", vbOK, std::string("Tag Printing"));
    runtagpass(run);
    EXPECT_EQ(dialogs.remaining(), 0u);

    std::vector<std::string> marks;
    for (const tagfieldarray& f : drawn.fields) marks.push_back(trimvalue(f[5]));
    ASSERT_EQ(marks, (std::vector<std::string>{"H1", "T1A", "T1A", "B1"}));
    QTemporaryDir dir;
    const std::filesystem::path pdf = dir.filePath("run.pdf").toStdString();
    ASSERT_TRUE(write_pdf(pdf, print_job{&VSPrinter(), {1, 2, 3, 4}, 1, true, 2}));
    for (int page = 0; page < 4; ++page) {
        SCOPED_TRACE(page);
        const bool withheld = page == 1 || page == 2;
        tagbarcodeoptions o;
        o.length = tagbclength::fieldtext;
        o.tagnumber = tagbcnumber::upper;
        const std::string record = tagbarcoderecord(drawn.fields[static_cast<std::size_t>(page)], o);
        ASSERT_FALSE(record.empty());
        if (withheld) {
            EXPECT_NE(record.find("@l0@w90@"), std::string::npos) << record; // what was kept back
        }
        int bars = 0;
        for (const auto& it : VSPrinter().pages().at(static_cast<std::size_t>(page)).items)
            if (it.kind == item_kind::bars) ++bars;
        EXPECT_EQ(bars, withheld ? 0 : 1);
        EXPECT_EQ(find(page, "NO BAR CODE") != nullptr, withheld);
        if (withheld || !symbol_reader_available()) continue;
        const auto read417 = decode_page_symbols(VSPrinter(), page, symbol_format::pdf417, pdf);
        ASSERT_EQ(read417.size(), 1u);
        EXPECT_EQ(read417.front(), record);
    }
}

// Six tags of one bar list in a single, a paired and a three-slot style, with line 411 (one
// document of separate tags, shown at the end) on and off: no blank page, no tag over another.
TEST_F(tagrunpdf, PagesOfSinglePairedAndSheetStyles) {
    struct row {
        int style;
        bool line411;
        int pages;
    };
    for (const row& c : {row{29, false, 6}, row{29, true, 6}, row{6, false, 3}, row{6, true, 3}, row{38, false, 2}}) {
        SCOPED_TRACE("style " + std::to_string(c.style) + (c.line411 ? " with 411" : ""));
        std::vector<barline> lines(1);
        for (int i = 1; i <= 6; ++i) {
            barline l = straight();
            l.mark = "M" + std::to_string(i);
            lines.push_back(l);
        }
        writebarlistlines("A1", lines);
        drawn.fields.clear();
        drawn.pages.clear();
        run = tagrun{};
        cfg.installcode = c.style;
        cfg.parmline411 = c.line411;
        std::vector<print_page> shown;
        std::function<void(form&)> preview;
        if (c.line411)
            preview = [&shown](form& f) {
                shown = VSPrinter().pages();
                printeverypage(f);
                f.close();
            };
        runfiles({"A1"}, 6, preview);
        const std::vector<print_page>& pages = c.line411 ? shown : VSPrinter().pages();
        EXPECT_EQ(static_cast<int>(pages.size()), c.pages);
        std::map<std::tuple<std::size_t, double, double>, std::string> marks;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            EXPECT_FALSE(pages[p].items.empty()) << "blank page " << p + 1;
            for (const auto& it : pages[p].items)
                if (it.kind == item_kind::text && it.text.find("M") != std::string::npos &&
                    it.text.find_first_of("123456") != std::string::npos && it.text.size() <= 4) {
                    const auto key = std::make_tuple(p, it.x1, it.y1);
                    EXPECT_FALSE(marks.count(key)) << it.text << " over " << marks[key];
                    marks[key] = it.text;
                }
        }
    }
}

TEST_F(tagrunpdf, StyleThirtyEightWithLineFourElevenPrintsAsWithoutIt) {
    // Line 411 is the separate-tags option of other styles: a sheet style's run prints its
    // sheets as it does without it, and no cancel is reported when nobody cancelled.
    std::vector<std::string> dumps;
    for (const bool line411 : {false, true}) {
        SCOPED_TRACE(line411 ? "line 411 on" : "line 411 off");
        std::vector<barline> lines(1);
        for (int i = 1; i <= 4; ++i) {
            barline l = straight();
            l.mark = "M" + std::to_string(i);
            lines.push_back(l);
        }
        writebarlistlines("A1", lines);
        run = tagrun{};
        printers.jobs.clear();
        cfg.installcode = 38;
        cfg.parmline411 = line411;
        runfiles({"A1"}, 4); // no preview expected: an unexpected one fails the test
        ASSERT_EQ(printers.jobs.size(), 1u);
        EXPECT_EQ(printers.jobs[0].pages, (std::vector<int>{1, 2}));
        std::string dump; // without the time of printing, which may turn a minute between runs
        for (const std::string& item : split_file_lines(VSPrinter().dump()))
            if (item.find("Printed ") == std::string::npos) dump += item + "\n";
        dumps.push_back(dump);
        std::vector<barline> back(1);
        ASSERT_TRUE(fgetahbarlst(barlistfilepath("A1"), back, true));
        ASSERT_EQ(back.size(), 5u);
        for (std::size_t i = 1; i < back.size(); ++i) EXPECT_EQ(trimvalue(back[i].fab.view()), "T") << i;
        for (const std::string& m : dialogs.messages()) EXPECT_EQ(m.find("cancelled"), std::string::npos) << m;
    }
    EXPECT_EQ(dumps[0], dumps[1]);
}

} // namespace
} // namespace tlv::test
