// Keeping and putting back print settings, copies and collation, printer names and ports.
#include "common/printsettings.h"

#include "core/settings.h"
#include "platform/printdoc.h"
#include "support/fake_printers.h"

#include <gtest/gtest.h>

namespace tlv {
namespace {

// A new document already has one page. Zero and negative numbers leave it at that, and 1 adds the
// second.
TEST(PrintSettings, NewPageOnlyForAPositiveNumber) {
    fake_printers printers;
    VSPrinter().startdoc();
    previewnewpage(0);
    previewnewpage(-1);
    EXPECT_EQ(VSPrinter().pagecount(), 1);
    previewnewpage(1);
    EXPECT_EQ(VSPrinter().pagecount(), 2);
}

// The argument picks the direction: true stores the current settings, false puts the stored ones
// back. Putting back before anything was stored must leave the document alone.
TEST(PrintSettings, KeptSettingsComeBack) {
    fake_printers printers;
    printdoc& d = VSPrinter();
    keepprintsettings(false); // nothing kept yet: nothing changes
    EXPECT_EQ(d.fontname(), "Arial");
    d.set_papersize(paper_legal);
    d.set_fontsize(9.75);
    d.set_fontname("courier");
    d.set_copies(3);
    keepprintsettings(true);
    // All four settings are moved away from the kept values, so a setting that wasn't put back
    // would show up below.
    d.set_papersize(paper_letter);
    d.set_fontsize(20);
    d.set_fontname("Arial");
    d.set_copies(1);
    keepprintsettings(false);
    EXPECT_EQ(d.papersize(), paper_legal);
    EXPECT_EQ(d.fontsize(), 9.75);
    EXPECT_EQ(d.fontname(), "courier");
    EXPECT_EQ(d.copies(), 3);
    // Zero copies means nothing to put back, so the 5 set next survives the call while the other
    // settings are still restored.
    keptcopies = 0; // a kept 0 leaves the current copies
    d.set_copies(5);
    keepprintsettings(false);
    EXPECT_EQ(d.copies(), 5);
}

// The font state is kept by its own pair of calls, separate from keepprintsettings. Each value is
// changed in between, so the checks can't pass on leftovers.
TEST(PrintSettings, KeptFontStateComesBack) {
    fake_printers printers;
    printdoc& d = VSPrinter();
    d.set_fontname("Times New Roman");
    d.set_fontsize(11);
    d.set_fontbold(true);
    d.set_fontitalic(true);
    d.set_fontstrikethrough(true);
    d.set_fontunderline(true);
    d.set_fontcharset(2);
    d.set_textangle(900);
    keepprintfontsettings(true);
    d.set_fontname("courier");
    d.set_fontsize(30);
    d.set_fontbold(false);
    d.set_fontitalic(false);
    d.set_fontstrikethrough(false);
    d.set_fontunderline(false);
    d.set_fontcharset(0);
    d.set_textangle(0);
    keepprintfontsettings(false);
    EXPECT_EQ(d.fontname(), "Times New Roman");
    EXPECT_EQ(d.fontsize(), 11);
    EXPECT_TRUE(d.fontbold());
    EXPECT_TRUE(d.fontitalic());
    EXPECT_TRUE(d.fontstrikethrough());
    EXPECT_TRUE(d.fontunderline());
    EXPECT_EQ(d.fontcharset(), 2);
    EXPECT_EQ(d.textangle(), 900);
}

// One copy leaves collation as it was. With more than one, the call sets it either way: on
// normally, off when parmline381 is set.
TEST(PrintSettings, CopiesCollateUnlessLine381) {
    fake_printers printers;
    printdoc& d = VSPrinter();
    d.set_collate(false);
    setprintcopies(1);
    EXPECT_EQ(d.copies(), 1);
    EXPECT_FALSE(d.collate()); // untouched
    setprintcopies(3);
    EXPECT_EQ(d.copies(), 3);
    EXPECT_TRUE(d.collate());
    cfg.parmline381 = true;
    setprintcopies(2);
    EXPECT_EQ(d.copies(), 2);
    EXPECT_FALSE(d.collate());
    // Collation is turned on by hand first: parmline381 is still set, so had the call gone on to
    // that step, it would have turned it off.
    d.set_collate(true);
    setprintcopies(5000); // refused: the collating step is not reached
    EXPECT_EQ(d.copies(), 2);
    EXPECT_TRUE(d.collate());
}

// Blanks around the name and its case don't matter, but the whole name must match, and the answer
// has the spelling of the printer list. A part of a name or an empty one gives an empty text.
TEST(PrintSettings, PrinterNameAsListed) {
    fake_printers printers;
    EXPECT_EQ(findprintername("  office laser "), "Office Laser");
    EXPECT_EQ(findprintername("Office"), "");
    EXPECT_EQ(findprintername(""), "");
}

// The text passed in is rewritten in place, even when the answer is false: "lpt3" becomes "LPT3:"
// though it isn't found to be a port. A single digit from 1 up may stand for the port, so " 2 "
// becomes "LPT2:", while "25" and "0" stay as typed.
TEST(PrintSettings, PrinterPorts) {
    fake_printers printers;
    struct {
        const char* typed;
        const char* rewritten;
        bool port;
    } cases[] = {
        {"lpt2", "LPT2:", true},  {" 2 ", "LPT2:", true}, {"LPT1:", "LPT1:", true}, {"lpt3", "LPT3:", false},
        {"25", "25", false},      {"LPT", "LPT", false},  {" lptx", "LPTX", false}, {"", "", false},
        {"0", "0", false},
    };
    for (const auto& c : cases) {
        // The function changes its argument, so each case needs a string of its own to compare
        // afterwards.
        std::string port = c.typed;
        EXPECT_EQ(isprinterport(port), c.port) << c.typed;
        EXPECT_EQ(port, c.rewritten) << c.typed;
    }
}

} // namespace
} // namespace tlv
