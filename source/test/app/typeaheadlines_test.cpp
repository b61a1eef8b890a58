// Keys typed at once after a question answered Yes whose answer removes or moves lines, by real
// key events at a fast typist's pace: they go, all of them and in order, to the line the cursor
// stands on as the typist saw it (the new empty line after the last one went), or every one of
// them is set aside and counted; none lands in a line kept.
#include "app/typeahead_fixture.h"

#include "barlist/linecompare.h"

#include <string>
#include <vector>

namespace tlv {

namespace {

// The lines of a list that hold anything, as the checks read them: qty, size, tag length, mark.
std::vector<std::string> shoplines(const std::vector<barline>& lines) {
    std::vector<std::string> out;
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (!isemptybarline(lines[i])) out.push_back(shopline(lines[i]));
    return out;
}

// Waits until every key typed is in, no box stands and `f` has the typing again.
void linessettled(form& f) {
    ahead_wait([&] { return !keys_held_ahead() && no_box() && QApplication::activeWindow() == &f; }, 6000);
}

class typeahead_lines_test : public typeahead_shop_test {
  protected:
    // The list of 8201-1: 20 lines of three sizes, the last two 5 #5 12-03 5C19 and 66 #3 3-10 3C20.
    static std::vector<barline> twentylines() {
        std::vector<barline> lines(1);
        const char* sizes[] = {"4", "5", "6"};
        for (int i = 1; i <= 18; ++i)
            lines.push_back(shopbar(sizes[i % 3], i + 1, 240 + 24 * i, std::string(sizes[i % 3]) + "C" + std::to_string(i)));
        lines.push_back(shopbar("5", 5, 147 * 4 / 1, "5C19"));
        lines.push_back(shopbar("3", 66, 46 * 4, "3C20"));
        return lines;
    }
    void inlist(std::string_view job, std::string_view rel, const std::function<void(form&)>& inside) {
        releases(job, rel, [&](form& rels) { EXPECT_TRUE(typeahead(rels.access_letter("cmdGotolist"), "frmBarlst", "", inside)); });
    }
};

} // namespace

// Bar list 8201-1 (20 lines): Delete on Lin of a line, "Are you SURE" read and answered Yes, and
// at once a line typed: qty, size, length, mark, Down. The last line deleted, the cursor stands
// on the new empty line 20 and the line goes there, every key; a middle line deleted, the cursor
// stands on the line moved up into its place, a line kept: none of the keys is used, and a box
// says how many. No other line changes but by the deletion.
TEST_F(typeahead_lines_test, a_line_typed_at_once_after_yes_to_delete_line) {
    writelist("8201", "8201-1", jobsbefore[2], releasesof("8201")[1], twentylines());
    const std::vector<std::string> before = shoplines(listof("8201-1"));
    ASSERT_EQ(before.size(), 20u);
    const struct {
        const char* name;
        int line;                       // the line deleted
        const char* to;                 // the keys that bring the cursor to its Lin
        std::vector<std::string> typed; // the lines typed after the deletion, as saved
        const char* setaside;           // what the box of keys not used says
    } cases[] = {
        {"the last line", 20, "{Ctrl+End}{Shift+Tab}", {"9 4 340 4D20"}, ""},
        {"a middle line", 11, "{Ctrl+Home}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Shift+Tab}", {},
         "15 keys typed ahead were not used"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writelist("8201", "8201-1", jobsbefore[2], releasesof("8201")[1], twentylines());
        box_reader reader(typist);
        reader.scripts = {{"Delete Line", QString(), QStringLiteral("{Alt+Y}"), QStringLiteral("\t9\t4\t7-1\t\t4D20{Down}")}};
        std::string at;
        inlist("8201", "8201-1", [&](form& list) {
            typist.type(QString::fromLatin1(c.to));
            linessettled(list);
            at = aheadrow(list, 9);
            typist.type(QStringLiteral("{Del}"));
            linessettled(list);
            ahead_wait([&] { return reader.count("Keys Typed Ahead") == (*c.setaside ? 1 : 0); }, 2000);
            linessettled(list);
        });
        EXPECT_NE(at.find("col 9"), std::string::npos) << at;
        EXPECT_EQ(reader.count("Delete Line " + std::to_string(c.line)), 1) << testing::PrintToString(reader.titles);
        EXPECT_EQ(setaside(reader), c.setaside);
        std::vector<std::string> expected = before;
        expected.erase(expected.begin() + (c.line - 1));
        expected.insert(expected.end(), c.typed.begin(), c.typed.end());
        EXPECT_EQ(shoplines(listof("8201-1")), expected);
    }
}

} // namespace tlv
