// QuickBooks item names: parent items of material codes and the alias file.
#include "quickbooks/qbitemnames.h"

#include "core/settings.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

namespace tlv {

// A leading R* or M*, in either case, is replaced by a parent item, REBAR: or MESH: while no class
// is configured. Mode 1 does this even with the parents flag off. The prefix is looked for before
// blanks are trimmed, so " R*#5 " comes back trimmed but without a parent.
TEST(qbitemnames, material_codes_go_under_their_parent_items) {
    const struct {
        bool parents;
        int mode;
        const char* item;
        const char* name;
    } cases[] = {
        {true, 3, "R*#5", "REBAR:#5"}, {true, 3, "m*6X6", "MESH:6X6"}, {true, 3, "#5", "#5"},
        {true, 3, " R*#5 ", "R*#5"},   {false, 3, "R*#5", "R*#5"},     {false, 1, "R*#5", "REBAR:#5"},
    };
    for (const auto& c : cases) {
        cfg.qbparentitems = c.parents;
        cfg.qbmode = c.mode;
        cfg.qbrebaritemclass.clear();
        cfg.qbitemclass.clear();
        EXPECT_EQ(qbifullitemname(c.item), c.name) << c.item;
    }
    cfg.qbparentitems = true;
    // A configured class takes the place of REBAR.
    cfg.qbrebaritemclass = "BARS";
    EXPECT_EQ(qbifullitemname("R*#5"), "BARS:#5");
}

TEST(qbitemnames, aliases_are_read_to_the_first_blank_line_and_200_lines) {
    std::string late;
    for (int i = 4; i <= 250; ++i) late += i == 201 ? "LATE alias TOO LATE\r\n" : "X" + std::to_string(i) + "\r\n";
    const struct {
        const char* what;
        std::string file;
        // The name to look up. MY ALIAS is not found, since its line splits at the first ALIAS and
        // is stored under MY, so it comes back unchanged.
        const char* name;
        const char* alias;
    } cases[] = {
        {"found, upper-cased", "CAB\r\nSTK\r\nFAB\r\nR*#5 alias Rebar 5\r\n", "r*#5", "REBAR 5"},
        {"a blank line 4 hides later aliases", "CAB\r\nSTK\r\nFAB\r\n\r\nR*#5 alias Rebar 5\r\n", "R*#5", "R*#5"},
        {"a name with ALIAS in it splits at its first", "CAB\r\nSTK\r\nFAB\r\nMY ALIAS alias X\r\n", "MY ALIAS", "MY ALIAS"},
        {"line 201 is never read", "CAB\r\nSTK\r\nFAB\r\n" + late, "LATE", "LATE"},
        {"the keyword is itself without its own alias", "CAB\r\nSTK\r\nFAB\r\n", "getcablestockfab", "getcablestockfab"},
        // A byte-order mark is no part of the first item's name; a file of CR line ends reads as any.
        {"after a byte-order mark", "\xEF\xBB\xBF" "CAB\r\nSTK\r\nFAB\r\nR*#5 alias Rebar 5\r\n", "R*#5", "REBAR 5"},
        {"UTF-16", std::string("\xFF\xFE" "C\0A\0B\0\r\0S\0T\0K\0\r\0F\0A\0B\0\r\0X\0 \0a\0l\0i\0a\0s\0 \0Y\0", 44), "X", "Y"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        temp_drive drive;
        cfg.datadrive = "C:";
        // The lines are loaded once and kept, so they are emptied to make each case read its own
        // file.
        qbaliaslines = {};
        drive.write_file("C:\\TALVERN\\DATA\\SHIPPER\\QBAlias.txt", c.file);
        EXPECT_EQ(qbiitemalias(c.name), c.alias);
        // Called for its effect: the keyword copies the first three lines of the file into the
        // three item names checked below.
        qbiitemalias("GETCABLESTOCKFAB");
        EXPECT_EQ(qbcableitemname, "CAB");
        EXPECT_EQ(qbstockitemname, "STK");
        EXPECT_EQ(qbfabitemname, "FAB");
    }
}

TEST(qbitemnames, no_alias_file_gives_the_names_unchanged_and_no_summary_items) {
    temp_drive drive;
    cfg.datadrive = "C:";
    // The old value shows that the keyword clears the name when there is no file, instead of
    // leaving it.
    qbcableitemname = "OLD";
    EXPECT_EQ(qbiitemalias("R*#5"), "R*#5");
    EXPECT_EQ(qbiitemalias("getcablestockfab"), "getcablestockfab");
    EXPECT_EQ(qbcableitemname, "");
    // Loaded once a run: a file written later is not seen.
    drive.write_file("C:\\TALVERN\\DATA\\SHIPPER\\QBAlias.txt", "A\r\nB\r\nC\r\nR*#5 alias X\r\n");
    EXPECT_EQ(qbiitemalias("R*#5"), "R*#5");
}

} // namespace tlv
