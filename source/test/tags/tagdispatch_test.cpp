// The tag style dispatcher: the page rule (a page turns before a tag that begins one only when
// the page holds something), the sheet slot of a tag, and styles without a layout.
#include "tags/tagdispatch.h"

#include "core/settings.h"
#include "core/state.h"
#include "platform/printdoc.h"
#include "support/scripted_dialogs.h"
#include "tags/tagrun.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

using namespace tlv;

namespace {

// Every test starts from reset state and a new printer document that is already started, so page 1
// exists and page counts can be asserted; releasing the printer afterwards keeps one test's pages
// out of the next.
struct TagDispatch : ::testing::Test {
    void SetUp() override {
        reset_all_state();
        release_VSPrinter();
        VSPrinter().startdoc();
    }
    void TearDown() override { release_VSPrinter(); }
};

TEST_F(TagDispatch, SheetSlotFromTheTagsNumberInItsDocument) {
    struct row {
        int number, perpage, page, slot;
    } rows[] = {
        {1, 3, 1, 1}, {2, 3, 1, 2}, {3, 3, 1, 3}, {4, 3, 2, 1}, {7, 3, 3, 1},
        {1, 1, 1, 1}, {2, 1, 2, 1}, {9, 8, 2, 1}, {6, 6, 1, 6},
        {0, 3, 1, 1},  // before the first tag: still slot 1 of page 1
        {5, 0, 5, 1},  // no tags per page given counts as one
    };
    // The ordinary rows follow page = (number - 1) / perpage + 1 and slot = (number - 1) % perpage
    // + 1: tag 7 at 3 a page gives 6 / 3 + 1 = page 3 and 6 % 3 + 1 = slot 1.
    for (const auto& r : rows) {
        const tagsheetslot s = tagslot(r.number, r.perpage);
        EXPECT_EQ(s.page, r.page) << r.number << "/" << r.perpage;
        EXPECT_EQ(s.slot, r.slot) << r.number << "/" << r.perpage;
    }
}

// With the counter held at 4, the first group of styles takes it as the tag's number and the
// second takes one more, 5; a style in the wrong group would number its tags one off.
TEST_F(TagDispatch, TagNumberCountsBeforeOrAfterByStyle) {
    tagsprinted = 4;
    for (int style : {24, 36, 38, 42}) {
        cfg.installcode = static_cast<std::int16_t>(style);
        EXPECT_EQ(tagnumber(), 4) << style;
    }
    for (int style : {29, 31, 26}) {
        cfg.installcode = static_cast<std::int16_t>(style);
        EXPECT_EQ(tagnumber(), 5) << style;
    }
}

TEST_F(TagDispatch, PageStepTurnsOnlyAPageThatHoldsSomething) {
    printdoc& doc = VSPrinter();
    EXPECT_FALSE(tagpagestep());
    EXPECT_EQ(doc.pagecount(), 1);
    doc.text("X");
    // The text makes page 1 hold something, so this step turns to page 2; the next step finds page
    // 2 empty and stays, which leaves the count at 2.
    EXPECT_TRUE(tagpagestep());
    EXPECT_FALSE(tagpagestep());
    EXPECT_EQ(doc.pagecount(), 2);
}

TEST_F(TagDispatch, StylesWithoutALayoutDrawNothingAndSaySoOnce) {
    cfg.parmline411 = true;
    reprintfirsttag = true;
    for (int style : {43, 100, 107, 0, -1}) {
        scripted_dialogs dialogs;
        dialogs.expect_message("Tag style " + std::to_string(style) + " has no layout: its tags are not printed.", vbOK);
        resettagdispatch();
        cfg.installcode = static_cast<std::int16_t>(style);
        tagfieldarray fields = newtagfields();
        settagfield(fields, 5, "A1");
        tagbendset bend{};
        for (int t = 1; t <= 3; ++t) {
            tagsprinted = t;
            printtagbystyle(fields, bend, true);
        }
        EXPECT_FALSE(tagstyleavailable(style));
        // The printer is not released between styles, so a page or item left by one style would
        // show up here for the later ones too.
        EXPECT_EQ(VSPrinter().pagecount(), 1) << style << ": no blank page";
        EXPECT_TRUE(VSPrinter().pages().back().items.empty()) << style;
        ASSERT_EQ(dialogs.messages().size(), 1u) << style;
        EXPECT_EQ(dialogs.messages()[0], "Tag style " + std::to_string(style) + " has no layout: its tags are not printed.");
    }
}

TEST_F(TagDispatch, TheBusyPointerOfATagIsGoneWhenItHasBeenDrawn) {
    cfg.installcode = 29;
    tagfieldarray fields = newtagfields();
    settagfield(fields, 5, "A1");
    tagbendset bend{};
    tagsprinted = 1;
    printtagbystyle(fields, bend, true);
    // An item on the page proves the tag was really drawn, so the missing cursor below cannot come
    // from a tag that was skipped.
    EXPECT_FALSE(VSPrinter().pages().back().items.empty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
