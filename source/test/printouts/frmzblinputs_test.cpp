// The choices form of the bar-list printout: what it writes back for typed styles, chosen
// kinds and page lengths, Cancel and the close box, the recut option and the bar-list number.
#include "printouts/frmzblinputs.h"

#include "core/settings.h"
#include "printouts/printoutstate.h"
#include "store/parmslines.h"
#include "support/modal_driver.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace tlv::test {
namespace {

// Puts the proposal into the shared choices: page length 75 in [9], style 2 in [10], entries 2 and
// 4 on. Other entries, such as 11 and 16, keep what an earlier run left there.
void propose() {
    tagprintchoices[9] = 75;
    tagprintchoices[10] = 2;
    setchoice(2, true);
    setchoice(4, true);
}

struct kind_case {
    const char* name;
    const char* style;   // typed into the style box
    const char* kind;    // option chosen afterwards; "" none
    std::int16_t result; // [10]
    int entry;           // the kind's entry that comes back true; 0 none
};
void PrintTo(const kind_case& c, std::ostream* os) { *os << c.name; }

class ChoicesKinds : public ::testing::TestWithParam<kind_case> {};

TEST_P(ChoicesKinds, StyleAndKind) {
    const kind_case& c = GetParam();
    propose();
    // The steps are handed over before the form is shown. The style is typed first and the kind
    // chosen second, because the kind may overrule the style: 4 followed by optStandardbarlist
    // comes back as 1.
    modal_driver driver([&](form& f) {
        f.textbox("txtBarliststyle")->setText(c.style);
        if (*c.kind) f.option(c.kind)->setChecked(true);
        f.button("cmdOkay")->click();
    });
    temp_drive drive;
    show_frmzBLinputs();
    EXPECT_EQ(tagprintchoices[10], c.result);
    // An entry of 0 matches neither 5 nor 6, so those cases demand that both flags are false.
    for (int e : {5, 6}) EXPECT_EQ(choiceset(e), e == c.entry) << "entry " << e;
    EXPECT_FALSE(choiceset(16));
}

// A typed 9 alone is written back as 4, and portrait chosen after 9 or 4 gives 1. The bend and dot
// schedules keep the typed 4 and 3 and are told apart by entries 6 and 5.
INSTANTIATE_TEST_SUITE_P(
    Typed, ChoicesKinds,
    ::testing::Values(kind_case{"nine_is_landscape", "9", "", 4, 0},
                      kind_case{"nine_then_portrait", "9", "optStandardbarlist", 1, 0},
                      kind_case{"four_then_portrait", "4", "optStandardbarlist", 1, 0},
                      kind_case{"four_then_bend_schedule", "4", "optBendschedule", 4, 6},
                      kind_case{"five_stays_portrait", "5", "", 5, 0},
                      kind_case{"three_dot_schedule", "3", "optDotschedule", 3, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Choices, PageLengthBelowThirtyIsSeventyFive) {
    // The limit itself is accepted: 30 stays 30, while 29 and an empty box both give 75. An empty
    // page length is therefore no error.
    for (const auto& c : {std::pair{"29", 75}, std::pair{"30", 30}, std::pair{"", 75}}) {
        const char* const typed = c.first;
        const int result = c.second;
        propose();
        modal_driver driver([&](form& f) {
            f.textbox("txtPagelength")->setText(typed);
            f.button("cmdOkay")->click();
        });
        temp_drive drive;
        show_frmzBLinputs();
        EXPECT_EQ(tagprintchoices[9], result) << typed;
    }
}

TEST(Choices, CancelAndCloseBox) {
    propose();
    {
        modal_driver driver([](form& f) { f.button("cmdCancel")->click(); });
        show_frmzBLinputs();
    }
    EXPECT_TRUE(choiceset(16));
    {
        // propose() is not called again, so this form opens with entry 16 still true from Cancel.
        // The check below shows that the flag is cleared during the second showing.
        modal_driver driver([](form& f) { f.close(); });
        show_frmzBLinputs();
    }
    EXPECT_FALSE(choiceset(16)) << "the close box goes on with the printout";
}

TEST(Choices, RecutOptionOnlyWhenProposedAndNeverChosenByItself) {
    propose();
    // Entry 11 goes in as the offer that makes the option visible and comes out as the answer. The
    // option starts unchecked, so closing at once turns the entry false.
    setchoice(11, true);
    modal_driver driver([](form& f) {
        EXPECT_TRUE(f.option("optWendlerecutlist")->isVisibleTo(&f));
        EXPECT_FALSE(f.option("optWendlerecutlist")->isChecked());
        f.close();
    });
    show_frmzBLinputs();
    EXPECT_FALSE(choiceset(11));
}

TEST(Choices, BarListNumberBox) {
    temp_drive drive;
    // A stored 0 hides the box and stays 0. With 120 stored, an untouched box or a typed 0 leaves
    // 120, and 300 replaces it.
    const struct {
        std::int16_t before;
        const char* typed; // nullptr: left as shown
        std::int16_t after;
    } cases[] = {{0, nullptr, 0}, {120, nullptr, 120}, {120, "0", 120}, {120, "300", 300}};
    for (const auto& c : cases) {
        propose();
        cfg.parmline37 = c.before;
        parmslines.setvaluenumber(37, c.before); // as the preferences hold it
        modal_driver driver([&](form& f) {
            EXPECT_EQ(f.textbox("txtBarlistsequencenumber")->isVisibleTo(&f), c.before != 0);
            if (c.typed) f.textbox("txtBarlistsequencenumber")->setText(c.typed);
            f.close();
        });
        show_frmzBLinputs();
        EXPECT_EQ(cfg.parmline37, c.after) << (c.typed ? c.typed : "as shown");
    }
}

// A shown box whose text is no whole number is refused and said when the form closes: nothing
// is printed (as after Cancel) and the running bar-list number stays as stored.
TEST(Choices, ATypedNumberThatIsNoneIsRefusedAndNothingPrinted) {
    temp_drive drive;
    // 2x and 60 6 begin with digits and are refused all the same, so the whole text has to be a
    // number. 12.5 is one, but not whole, and gets a different message.
    const struct {
        const char *box, *typed, *said;
    } cases[] = {{"txtBarliststyle", "x", "x is not a number: the field Barlist Style"},
                 {"txtBarliststyle", "2x", "2x is not a number: the field Barlist Style"},
                 {"txtPagelength", "60 6", "60 6 is not a number: the field Page Length"},
                 {"txtBarlistsequencenumber", "barlist#", "barlist# is not a number: the field Bar List Number"},
                 {"txtBarlistsequencenumber", "12.5", "12.5 is not a whole number: the field Bar List Number"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        propose();
        cfg.parmline37 = 120;
        parmslines.setvaluenumber(37, 120);
        scripted_dialogs dialogs;
        dialogs.expect_message(c.said, vbOK);
        modal_driver driver([&](form& f) {
            f.textbox(c.box)->setText(c.typed);
            f.button("cmdOkay")->click();
        });
        show_frmzBLinputs();
        // An empty script means the refusal was really shown; the two checks below would also hold
        // after a plain Cancel.
        EXPECT_EQ(dialogs.remaining(), 0u);
        EXPECT_TRUE(choiceset(16)) << "nothing is printed";
        EXPECT_EQ(cfg.parmline37, 120);
    }
}

} // namespace
} // namespace tlv::test
