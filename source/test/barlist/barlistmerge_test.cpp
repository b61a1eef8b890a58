// The lines of several bar lists merged into one array.
#include "barlist/barlistmerge.h"

#include "store/barlistfile.h"
#include "store/datafile_fixture.h"

#include <gtest/gtest.h>

namespace tlv::test {
namespace {

class barlistmerge_test : public datafile_test {
  protected:
    // Slot 0 of a line array holds no bar line, so marks[i] goes to lines[i + 1]. An empty mark
    // leaves a default line in the file, the gap that the merge has to drop. The job number
    // travels through the global curjobline, which supplies the header.
    void write_list(const std::string& name, const std::string& job,
                    std::vector<std::string> marks) {
        curjobline.Jobnumber = job;
        std::vector<barline> lines(marks.size() + 1);
        for (std::size_t i = 0; i < marks.size(); ++i) {
            if (marks[i].empty()) continue; // an empty line
            lines[i + 1].mark = marks[i];
            lines[i + 1].qty = 1;
        }
        ASSERT_TRUE(fputahbarlstwithheader("X:\\TALVERN\\DATA\\BARLISTS\\" + name + ".DAT", lines));
    }
};

TEST_F(barlistmerge_test, non_empty_lines_of_every_named_list_are_appended_in_order) {
    write_list("A-1", "A", {"A1", "", "A2"});
    write_list("B-1", "B", {"B1"});
    // Cleared because write_list left "B" in it; the later check on "B" then proves that the load
    // filled it.
    curjobline = jobline{};
    std::vector<barline> lines(5);
    std::int32_t count = -1;
    // Blank names and the missing list add nothing. A-1 gives two lines, B-1 one, so count is 3
    // and the array is 4 long with slot 0.
    loadbarlistsmerged({"", "a-1", "   ", "MISSING", "C:\\ELSEWHERE\\B-1.DAT"}, lines, count);
    EXPECT_EQ(count, 3);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(trimvalue(lines[1].mark), "A1");
    EXPECT_EQ(trimvalue(lines[2].mark), "A2");
    EXPECT_EQ(trimvalue(lines[3].mark), "B1") << "a full path is read from the bar-list folder";
    EXPECT_EQ(trimvalue(curjobline.Jobnumber), "B") << "the last list's header";

    // The same array goes in again, so the old lines must go. With nothing found it keeps two
    // entries, not one.
    loadbarlistsmerged({"", "MISSING"}, lines, count);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(lines.size(), 2u);
}

} // namespace
} // namespace tlv::test
