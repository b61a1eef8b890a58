// The master-bundle order of a tag run (each master bundle's MASTER BUNDLE tag before its
// tags, then the check list and the load list) and the combined run of site code 101 (the
// chosen lists merged into one bar list and/or one run of tags, then each list marked).
#include "tags/tagpass.h"

#include "common/dates.h"
#include "common/material_fixture.h"
#include "common/text.h"
#include "core/printstate.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/printdoc.h"
#include "printouts/barlistprintout.h"
#include "printouts/printoutstate.h"
#include "store/barlistfile.h"
#include "store/releasefile.h"
#include "support/preview_print.h"
#include "support/fake_printers.h"
#include "support/modal_driver.h"
#include "tags/loadlist.h"
#include "tags/tagdispatch.h"
#include "tags/tagrun_fixture.h"
#include "weights/totalsengine.h"

#include <QPushButton>
#include <algorithm>
#include <gtest/gtest.h>

namespace tlv::test {
namespace {

// Keeps each tag's fields and page, then draws it through the dispatcher as the run does.
class masterforwarder : public tagdrawer {
public:
    struct drawn {
        std::string bundle; // field 42
        std::string line;   // field 91
        std::string pieces; // field 2
        int page; // the page the tag was drawn on
        std::int32_t linecount; // tagrunlinecount when drawn
        bool totals;
    };
    std::vector<drawn> tags;
    bool draw = true;
    void drawtag(const tagfieldarray& f, const bendfieldset& set, bool newtag) override {
        if (draw) {
            tagfieldarray copy = f;
            bendfieldset b = set;
            printtagbystyle(copy, b, newtag);
        }
        tags.push_back({trimvalue(f[42]), trimvalue(f[91]), trimvalue(f[2]), VSPrinter().pagecount(), tagrunlinecount,
                        tagrunstate});
    }
};

// The lists the run asks of the bar-list printout.
class recordinglists : public loadlist_links {
public:
    struct request {
        loadlistprintoutrequest::form kind;
        std::size_t lines;
        std::string releasename;
        bool masterorder; // tagrunprinted when asked
        bool first;
    };
    std::vector<request> requests;
    bool runlistprintout(const loadlistprintoutrequest& r) override {
        requests.push_back({r.kind, r.lines ? r.lines->size() - 1 : 0, r.releasename, tagrunprinted, r.first});
        return true;
    }
};

barline masterbar(std::string_view size, std::int32_t qty, std::string_view ep = "") {
    barline l{};
    l.qty = qty;
    l.szgr = size;
    l.taglen = 480;
    l.ep = ep;
    return l;
}

class tagmaster_test : public tagrun_test_base {
protected:
    modal_driver driver;
    fake_printers printers;
    masterforwarder drawn;
    recordinglists lists;
    tagrun run;

    tagmaster_test() {
        put_material(1, "R", "I", "4", "#4", 0.668);
        put_material(2, "R", "I", "5", "#5", 1.043);
        install_tagpass_drawer(&drawn);
        install_loadlist_links(&lists);
        cfg.asktagalignment = false;
        cfg.parmline168 = false;
        curjobline = jobline{};
        currelline = relline{};
        curjobline.Jobnumber = "CALLER";
    }
    ~tagmaster_test() override {
        install_tagpass_drawer(nullptr);
        install_loadlist_links(nullptr);
    }

    void listfiles(const std::vector<std::string>& names) {
        tagfilelist.clear();
        for (std::size_t i = 0; i < names.size(); ++i) {
            tagfilelist(static_cast<int>(i) + 1, 1) = names[i];
            tagfilelist(static_cast<int>(i) + 1, 2) = "Imperial";
        }
        run.filecount = tagfilelist.lastfilled();
        run.savedjobline = curjobline;
        run.savedrelline = currelline;
    }
    void printerdialog(bool ok = true) {
        driver.expect("frmPrinterdialogbox",
                      [ok](form& f) { f.button(ok ? "cmdOkay" : "cmdCancel")->click(); });
    }
    static std::vector<std::string> fabsof(const std::string& name) {
        std::vector<barline> lines;
        fgetahbarlst(name, lines, true);
        std::vector<std::string> out;
        for (std::size_t i = 1; i < lines.size(); ++i) out.push_back(trimvalue(lines[i].fab.view()));
        return out;
    }
    // The pages of the document that hold the text.
    static std::vector<int> pageswith(std::string_view text) {
        std::vector<int> out;
        const auto& pages = VSPrinter().pages();
        for (std::size_t p = 0; p < pages.size(); ++p)
            for (const auto& it : pages[p].items)
                if (it.kind == item_kind::text && trimvalue(it.text) == text) {
                    out.push_back(static_cast<int>(p) + 1);
                    break;
                }
        return out;
    }
};

// --- The master-bundle order -------------------------------------------------------------------

class mastertags : public tagmaster_test {
protected:
    mastertags() {
        cfg.installcode = 41;
        cfg.parmline411 = true;
        mastertagsmode = true;
        tagrunletter = "A";
        tagruntable.assign(2, tagrunentry{});
        // Two #4 bars of one master bundle, then a #5 bar of a second.
        writebarlistlines("R1", {barline{}, masterbar("4", 1), masterbar("4", 1), masterbar("5", 1)});
        listfiles({"R1"});
    }
    // The two passes as the run takes them: the first gathers, the second prints.
    void bothpasses() {
        startloadlistrun();
        run.firstpass = true;
        run.tagspass = false;
        run.loadlistpass = true;
        runtagpass(run);
        firstpassdrawn = drawn.tags.size();
        firstpasspages = VSPrinter().docstarted() ? VSPrinter().pagecount() : 0;
        if (run.ended) return;
        tagrunlinecount = 0;
        run.firstpass = false;
        run.tagspass = true;
        run.loadlistpass = false;
        runtagpass(run);
    }
    std::size_t firstpassdrawn = 0;
    int firstpasspages = 0;
};

TEST_F(mastertags, EachMasterBundleTagLeadsItsTagsAndTheListsEndTheRun) {
    const std::string device = VSPrinter().device();
    printerdialog();
    std::vector<std::vector<int>> shown; // pages of A1 and A2 in the document previewed
    driver.expect("FVSP", [&shown](form& f) {
        shown = {pageswith("MASTER BUNDLE"), pageswith("A1"), pageswith("A2")};
        printeverypage(f);
        f.close();
    });
    dialogs.expect_message("RECORDS SCANNED = 3\r\nTAGS PRINTED = 3\r\n", vbOK, std::string("Tag Printing"));
    bothpasses();

    EXPECT_EQ(firstpassdrawn, 0u); // the first pass prints nothing
    EXPECT_EQ(firstpasspages, 0);
    ASSERT_EQ(drawn.tags.size(), 3u);
    EXPECT_EQ(drawn.tags[0].bundle, "A1");
    EXPECT_EQ(drawn.tags[1].bundle, "A1");
    EXPECT_EQ(drawn.tags[2].bundle, "A2");
    EXPECT_EQ(drawn.tags[2].line, "3 OF 3");
    EXPECT_EQ(drawn.tags[0].linecount, 1); // counted again from 0 in the second pass
    // Master tag A1, a new page, its two tags, a new page, master tag A2, its tag.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], (std::vector<int>{1, 4}));
    EXPECT_EQ(shown[1], (std::vector<int>{1}));
    EXPECT_EQ(shown[2], (std::vector<int>{4}));
    EXPECT_EQ((std::vector<int>{drawn.tags[0].page, drawn.tags[1].page, drawn.tags[2].page}),
              (std::vector<int>{2, 3, 5}));
    EXPECT_EQ(dialogs.remaining(), 0u); // no starting line or tag number was asked

    // The check list, then the load list, asked while the master order is on.
    ASSERT_EQ(lists.requests.size(), 2u);
    EXPECT_EQ(lists.requests[0].kind, loadlistprintoutrequest::form::masterchecklist);
    EXPECT_EQ(lists.requests[1].kind, loadlistprintoutrequest::form::masterloadlist);
    EXPECT_TRUE(lists.requests[0].masterorder);
    EXPECT_TRUE(lists.requests[1].masterorder);
    EXPECT_TRUE(lists.requests[0].first);
    EXPECT_EQ(lists.requests[0].lines, 3u);

    EXPECT_EQ(tagruntable.size(), 2u); // one empty row
    EXPECT_EQ(tagruntable[1], tagrunentry{});
    EXPECT_FALSE(mastertagsmode);
    EXPECT_FALSE(tagrunprinted);
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(VSPrinter().device(), device);
    EXPECT_EQ(trimvalue(curjobline.Jobnumber.view()), "CALLER");
    EXPECT_EQ(fabsof("R1"), (std::vector<std::string>{"T", "T", "T"}));
}

TEST_F(mastertags, ALineOfTwoBundlesGetsOneTagAMasterBundleEachWithItsPieces) {
    // 300 #5 bars split 200 + 100 in the first pass; each bundle's tag keeps its own pieces.
    writebarlistlines("R1", {barline{}, masterbar("5", 300)});
    drawn.draw = false;
    printerdialog();
    driver.expect("FVSP", [](form& f) {
        f.close();
    });
    dialogs.expect_message("TAGS PRINTED = 0  (Operator cancelled printing)", vbOK);
    const std::string before = drive.read_file(barlistfilepath("R1"));
    bothpasses();
    ASSERT_EQ(drawn.tags.size(), 2u);
    EXPECT_EQ(drawn.tags[0].pieces, "200");
    EXPECT_EQ(drawn.tags[1].pieces, "100");
    // Printing not confirmed: the list keeps its marks.
    EXPECT_EQ(drive.read_file(barlistfilepath("R1")), before);
    EXPECT_EQ(lists.requests.size(), 2u);
}

// The bar-list printout's hand-overs, recorded.
struct handovers : barlistprintout_links {
    std::vector<std::string> calls;
    void printlistbody(barlistprintrun& run) override {
        calls.push_back("list " + run.call.releasename + " " + std::to_string(run.worklines()));
        printnewpage = true;
    }
    void printweightsummary(barlistprintrun&) override {}
    void printloadlist(barlistprintrun& run) override {
        calls.push_back("load list " + std::to_string(run.call.lines->size() - 1));
    }
    void printmasterbundlechecklist(barlistprintrun& run) override {
        calls.push_back("check list " + std::to_string(run.call.lines->size() - 1));
    }
};

TEST_F(mastertags, TheCheckListThenTheLoadListArePrintedByTheBarListPrintout) {
    install_loadlist_links(nullptr);
    handovers links;
    install_barlistprintout_links(&links);
    drawn.draw = false;
    printerdialog();
    driver.expect("FVSP", [](form& f) {
        printeverypage(f);
        f.close();
    });
    dialogs.expect_message("TAGS PRINTED = 3", vbOK);
    printerdialog(); // the check list's
    printerdialog(); // the load list's
    const auto choices = tagprintchoices;
    bothpasses();
    install_barlistprintout_links(nullptr);
    EXPECT_EQ(links.calls, (std::vector<std::string>{"check list 3", "load list 3"}));
    EXPECT_EQ(tagprintchoices, choices); // put back after the lists
    EXPECT_EQ(driver.remaining(), 0u);
}

TEST_F(mastertags, TheLoadListAtTheEndListsEveryTagOfTheOrder) {
    // Three master bundles' worth: the fixture's two #4 bars and #5 bar, and 300 #5 bars that
    // go in two bundles.
    writebarlistlines("R1", {barline{}, masterbar("4", 1), masterbar("4", 1), masterbar("5", 1), masterbar("5", 300)});
    install_loadlist_links(nullptr);
    // The real printouts; the load list's page is kept as drawn.
    struct keeploadlist : barlistprintout_links {
        std::vector<print_page> pages;
        void printloadlist(barlistprintrun& run) override {
            barlistprintout_links::printloadlist(run);
            pages = VSPrinter().pages();
        }
        void printmasterbundlechecklist(barlistprintrun&) override {}
    } links;
    install_barlistprintout_links(&links);
    drawn.draw = false;
    printerdialog();
    driver.expect("FVSP", [](form& f) {
        printeverypage(f);
        f.close();
    });
    dialogs.expect_message("TAGS PRINTED = 5", vbOK);
    printerdialog(); // the check list's
    printerdialog(); // the load list's
    bothpasses();
    install_barlistprintout_links(nullptr);
    ASSERT_EQ(drawn.tags.size(), 5u);
    ASSERT_EQ(links.pages.size(), 1u);
    std::vector<std::string> texts;
    for (const auto& it : links.pages.front().items)
        if (it.kind == item_kind::text) texts.push_back(trimvalue(it.text));
    // One row a tag, in the order printed (tag, pieces, size, length, weight; the straight
    // bars have no type or mark), drawn before the page's header and headings.
    const std::vector<std::string> rows{"1", "1",   "#4", "10-00", "0", "2", "1",   "#4", "10-00", "0",
                                        "3", "1",   "#5", "10-00", "0", "4", "200", "#5", "10-00", "0",
                                        "5", "100", "#5", "10-00", "0"};
    ASSERT_GE(texts.size(), rows.size());
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + static_cast<std::ptrdiff_t>(rows.size())), rows);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "LOAD LIST FOR RECENTLY PRINTED TAGS"), texts.end());
}

// --- The combined run --------------------------------------------------------------------------

class combinedrun : public tagmaster_test {
protected:
    combinedrun() {
        cfg.sitecode101 = true;
        cfg.installcode = 22;
        fix_system_date(2026, 12, 17);
        install_chart_engine();
        // Two lists of #4 and #5 bars; A1 also holds an epoxy line.
        writebarlistlines("A1", {barline{}, masterbar("5", 2), masterbar("4", 3, "EP")});
        writebarlistlines("B2", {barline{}, masterbar("4", 1)});
        listfiles({"A1", "B2"});
        run.tagspass = true;
        std::filesystem::create_directories(drive.path("X:\\TALVERN\\DATA\\REL"));
        std::vector<relline> rels(3);
        rels[1].Releasenumber = "A1";
        rels[2].Releasenumber = "B2";
        fputahrellst("1234", rels);
    }
    // The date tagged of the job's release file.
    static std::vector<std::string> releasedates() {
        std::vector<relline> rels;
        fgetahrellst("1234", rels);
        std::vector<std::string> out;
        for (std::size_t i = 1; i < rels.size(); ++i) out.push_back(trimvalue(rels[i].datetagged.view()));
        return out;
    }
    void texts() {
        dialogs.expect_input("Enter Part of Structure:", "WALLS", std::string("Fenwarth Combined Tag Run"));
        dialogs.expect_input("Enter Sheet Numbers:", "S1-S4", std::string("Fenwarth Combined Tag Run"));
    }
    void tagsstart() {
        printerdialog();
        dialogs.expect_input("Enter starting Line Number", "1", std::string("Tag Printing"));
        dialogs.expect_input("Enter starting tag number", "1", std::string("Tag Printing"));
    }
    // The job master is not in the fixture's data folder yet (a fresh installation): keeping a
    // list's totals asks nothing.
    void totalskept(int) {}
    std::vector<std::string> tagsizes() const {
        std::vector<std::string> out;
        for (const auto& t : drawn.tags)
            if (!t.totals) out.push_back(t.line + " x" + t.pieces);
        return out;
    }
    static std::string datetagged(const std::string& name) {
        jobline job;
        relline rel;
        fgetahbarlstheaderonly(barlistfilepath(name), job, rel);
        return trimvalue(rel.datetagged.view());
    }
};

TEST_F(combinedrun, ChoiceOnePrintsOneCombinedBarListAndNoTags) {
    run.combinedrun = 1;
    const std::string a = drive.read_file(barlistfilepath("A1"));
    runtagpass(run);
    ASSERT_EQ(lists.requests.size(), 1u);
    EXPECT_EQ(lists.requests[0].kind, loadlistprintoutrequest::form::combinedbarlist);
    EXPECT_EQ(lists.requests[0].releasename, "COM");
    EXPECT_EQ(lists.requests[0].lines, 3u); // the merged lines of both lists
    EXPECT_TRUE(drawn.tags.empty());
    EXPECT_EQ(drive.read_file(barlistfilepath("A1")), a);
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(trimvalue(curjobline.Jobnumber.view()), "CALLER");
}

TEST_F(combinedrun, TheCombinedBarListIsPrintedByTheBarListPrintoutAsCOM) {
    install_loadlist_links(nullptr);
    handovers links;
    install_barlistprintout_links(&links);
    run.combinedrun = 1;
    driver.expect("frmzBLinputs", [](form& f) { f.button("cmdOkay")->click(); });
    printerdialog();
    dialogs.expect_input("If you want a note line at the top of page 1", "");
    runtagpass(run);
    install_barlistprintout_links(nullptr);
    EXPECT_EQ(links.calls, (std::vector<std::string>{"list COM 3"}));
    EXPECT_EQ(printers.jobs.size(), 1u);
    EXPECT_TRUE(drawn.tags.empty());
}

TEST_F(combinedrun, ChoiceTwoTagsTheMergedLinesThenMarksEachList) {
    run.combinedrun = 2;
    texts();
    tagsstart();
    totalskept(2);
    runtagpass(run);
    EXPECT_TRUE(lists.requests.empty());
    // The merged lines sorted (the plain #4 first, the #5, the epoxy #4 last); the epoxy line
    // gets no tag.
    EXPECT_EQ(tagsizes(), (std::vector<std::string>{"1 OF 3 x1", "2 OF 3 x2"}));
    EXPECT_TRUE(tagrunflag);
    EXPECT_EQ(tagruntext1, "WALLS");
    EXPECT_EQ(tagrunlist3, (std::vector<std::string>{"A1", "B2"}));
    EXPECT_EQ(fabsof("A1"), (std::vector<std::string>{"T", ""}));
    EXPECT_EQ(fabsof("B2"), (std::vector<std::string>{"T"}));
    EXPECT_EQ(datetagged("A1"), "12/17/26");
    EXPECT_EQ(datetagged("B2"), "12/17/26");
    EXPECT_EQ(releasedates(), (std::vector<std::string>{"12/17/26", "12/17/26"})); // the job totals' store
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(trimvalue(curjobline.Jobnumber.view()), "CALLER");
}

TEST_F(combinedrun, WithEpoxyTagsEveryLineIsTaggedAndMarked) {
    run.combinedrun = 2;
    run.epoxytags = true;
    texts();
    tagsstart();
    totalskept(2);
    runtagpass(run);
    EXPECT_EQ(tagsizes().size(), 3u);
    EXPECT_EQ(fabsof("A1"), (std::vector<std::string>{"T", "T"}));
}

TEST_F(combinedrun, ChoiceThreePrintsTheBarListThenTheTags) {
    run.combinedrun = 3;
    texts();
    tagsstart();
    totalskept(2);
    runtagpass(run);
    ASSERT_EQ(lists.requests.size(), 1u);
    EXPECT_EQ(lists.requests[0].releasename, "COM");
    EXPECT_EQ(tagsizes().size(), 2u);
    EXPECT_EQ(fabsof("B2"), (std::vector<std::string>{"T"}));
}

TEST_F(combinedrun, AChoiceAboveThreeAndAnEmptyFileListPrintNothing) {
    for (const bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "empty list" : "choice 4");
        run = tagrun{};
        listfiles(empty ? std::vector<std::string>{} : std::vector<std::string>{"A1", "B2"});
        run.combinedrun = empty ? 2 : 4;
        const std::string a = drive.read_file(barlistfilepath("A1"));
        runtagpass(run);
        EXPECT_TRUE(drawn.tags.empty());
        EXPECT_TRUE(lists.requests.empty());
        EXPECT_FALSE(VSPrinter().docstarted());
        EXPECT_EQ(VSPrinter().pagecount(), 0);
        EXPECT_TRUE(run.ended);
        EXPECT_EQ(drive.read_file(barlistfilepath("A1")), a);
        EXPECT_EQ(trimvalue(curjobline.Jobnumber.view()), "CALLER");
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(combinedrun, ACancelledPrintLeavesBothListsUnmarked) {
    run.combinedrun = 2;
    texts();
    printerdialog(false);
    const std::string a = drive.read_file(barlistfilepath("A1"));
    const std::string b = drive.read_file(barlistfilepath("B2"));
    runtagpass(run);
    EXPECT_TRUE(drawn.tags.empty());
    EXPECT_EQ(drive.read_file(barlistfilepath("A1")), a);
    EXPECT_EQ(drive.read_file(barlistfilepath("B2")), b);
}

TEST_F(combinedrun, AListThatDoesNotLoadIsLeftOutAndNeverWritten) {
    listfiles({"A1", "GONE", "B2"});
    run.combinedrun = 2;
    dialogs.expect_message("GONE: This bar list could not be read. It is left out of the combined run and not marked.",
                           vbOK, std::string("Fenwarth Combined Run"));
    texts();
    tagsstart();
    totalskept(2);
    runtagpass(run);
    EXPECT_EQ(tagsizes().size(), 2u);
    EXPECT_FALSE(fileexists(barlistfilepath("GONE")));
    EXPECT_EQ(tagrunlist3, (std::vector<std::string>{"A1", "B2"}));
    EXPECT_EQ(fabsof("B2"), (std::vector<std::string>{"T"}));
}

} // namespace
} // namespace tlv::test
