// The tag page set-up: the paper and orientation of each stock as printed, the tags per page,
// and the two small switches of the run.
#include "tags/tagpage.h"

#include "core/settings.h"
#include "core/state.h"
#include "platform/printdoc.h"
#include "tags/tagrun.h"

#include <gtest/gtest.h>

using namespace tlv;

namespace {

// Each test starts from cleared global state and a newly made printer document on user paper, and
// the document is released again afterwards so no paper setting reaches the next test.
struct TagPage : ::testing::Test {
    void SetUp() override {
        reset_all_state();
        release_VSPrinter();
        VSPrinter().set_papersize(paper_user);
    }
    void TearDown() override { release_VSPrinter(); }
};

// Each row sets a style, a variation and two switches, runs settagpage, and checks the started
// document together with the globals the tag run reads: sheet against tagruncheck1, perpage
// against tagrunvalue, ownpage against reprintfirsttag.
TEST_F(TagPage, StockAsPrinted) {
    struct row {
        int style, variation;
        bool custswitch38, parmline441;
        int orientation;
        // Measured with the orientation applied, so a landscape row gives its long side as across:
        // style 42 is 11 by 8.5 with orientation 1.
        double across, down; // inches as printed
        bool sheet;
        int perpage;
        bool ownpage;
    } rows[] = {
        {38, 3851, false, false, 1, 8.5, 4, true, 1, true},
        {38, 0, false, false, 0, 8.5, 11, true, 3, true},
        {38, 387, false, false, 0, 8.5, 14, true, 3, true},
        {41, 0, true, false, 0, 6.5, 4.5, false, 1, true},
        {41, 4103, false, false, 1, 6.5, 4.5, false, 1, true},
        {41, 0, false, false, 1, 6, 4, false, 1, true},
        {40, 0, false, false, 1, 6, 4, false, 1, true},
        {34, 0, false, false, 1, 6.5, 4.5, false, 1, true},
        {42, 0, false, false, 1, 11, 8.5, true, 6, true},
        {32, 0, false, false, 1, 8, 4, true, 1, false},
        {32, 323, false, true, 0, 4, 6, true, 1, false},
        {102, 0, false, false, 1, 8, 3.5, false, 1, true},
        {29, 0, false, false, 0, 3.5, 8, false, 1, true},
        {26, 0, false, false, 0, 3.5, 8, false, 1, true},
        {31, 0, false, false, 0, 8.5, 11, true, 3, false},
        {36, 0, false, false, 0, 8.5, 11, true, 8, true},
        {2, 0, false, false, 0, 13, 3, false, 1, false},
        {2, 202, false, false, 0, 13, 3, false, 1, true},
    };
    for (const auto& r : rows) {
        // Repeated for each row, because a switch or variation left from the row before would
        // otherwise choose the paper of this one.
        SetUp();
        cfg.installcode = static_cast<std::int16_t>(r.style);
        cfg.tagvariation = r.variation;
        app.custswitch38 = r.custswitch38;
        cfg.parmline441 = r.parmline441;
        settagpage();
        printdoc& doc = VSPrinter();
        doc.startdoc();
        const std::string what = std::to_string(r.style) + "/" + std::to_string(r.variation);
        EXPECT_EQ(doc.orientation(), r.orientation) << what;
        // The document measures in twips, 1440 to the inch: 8.5 inches across is 12240.
        EXPECT_DOUBLE_EQ(doc.pagewidth(), r.across * 1440) << what;
        EXPECT_DOUBLE_EQ(doc.pageheight(), r.down * 1440) << what;
        EXPECT_EQ(tagruncheck1, r.sheet) << what;
        EXPECT_EQ(tagrunvalue, r.perpage) << what;
        EXPECT_EQ(reprintfirsttag, r.ownpage) << what;
        EXPECT_EQ(doc.marginleft() + doc.margintop() + doc.marginright() + doc.marginbottom(), 0) << what;
    }
}

TEST_F(TagPage, PaperLeftAloneAndHeightOverrides) {
    printdoc& doc = VSPrinter();
    doc.set_paperwidth(5000);
    doc.set_paperheight(6000);
    // These styles must keep the 5000 by 6000 set above. State is not reset between them, so style
    // 50 also proves that settagpage clears the reprintfirsttag that style 106 set.
    for (int style : {24, 106, 50}) {
        cfg.installcode = static_cast<std::int16_t>(style);
        settagpage();
        EXPECT_EQ(doc.paperwidth(), 5000) << style;
        EXPECT_EQ(doc.paperheight(), 6000) << style;
        EXPECT_EQ(reprintfirsttag, style == 106) << style;
    }
    cfg.installcode = 3;
    cfg.parmline265 = 1.5;
    settagpage();
    EXPECT_DOUBLE_EQ(doc.paperheight(), 4.5 * 1440);
    EXPECT_DOUBLE_EQ(doc.paperwidth(), 13 * 1440);
    app.custswitch13 = true;
    cfg.parmline3 = 2.25;
    settagpage();
    EXPECT_DOUBLE_EQ(doc.paperheight(), 2.25 * 1440);
}

TEST_F(TagPage, UserPaperAndPendingMark) {
    printdoc& doc = VSPrinter();
    struct row {
        bool tagsrun, labelport;
        std::int16_t expected;
    } rows[] = {{true, false, paper_user}, {false, false, paper_letter}, {true, true, paper_letter}};
    for (const auto& r : rows) {
        // Back to letter each time, or the user paper set by the first row would hide a call that
        // changes nothing.
        doc.set_papersize(paper_letter);
        settaguserpaper(r.tagsrun, r.labelport);
        EXPECT_EQ(doc.papersize(), r.expected) << r.tagsrun << r.labelport;
    }
    tagpagepending = false;
    // While labelprinterflag is set the call leaves the mark false; once it is cleared, the same
    // call sets the mark.
    labelprinterflag = true;
    settagpagepending();
    EXPECT_FALSE(tagpagepending);
    labelprinterflag = false;
    settagpagepending();
    EXPECT_TRUE(tagpagepending);
}

} // namespace
