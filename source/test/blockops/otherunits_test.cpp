// The lines of a list of another job come into the open list, or go out of it into that
// list, only when both jobs measure lengths and name sizes alike: a metric job's 2400 mm read
// as quarter inches would be 50 feet. Copying a list in, converting an estimate and taking
// lines off into another list are refused for a list of other units, naming both, with
// nothing changed; a list of the same units still comes in as it stands.
#include "blockops/convertlist.h"
#include "blockops/insertlist.h"
#include "blockops/takeoff.h"

#include "blockops/blockops_fixture.h"

#include <functional>

namespace tlv {
namespace {

class otherunits_test : public test::blockops_fixture {
  protected:
    otherunits_test() {
        curjobline.lenim = "I";
        curjobline.szish = "I";
    }
    // A list of job 5678 measured as `lenim` and sized as `szish`, the current job kept.
    static void putotherjob(std::string_view name, std::string_view lenim, std::string_view szish, int m) {
        const jobline kept = curjobline;
        const relline keptrel = currelline;
        curjobline.Jobnumber = "5678";
        curjobline.lenim = lenim;
        curjobline.szish = szish;
        currelline.Releasenumber = name;
        mode(m);
        std::vector<barline> lines = marked({"P1", "P2"});
        for (barline& b : lines) b.taglen = 2400;
        putlist(name, lines);
        curjobline = kept;
        currelline = keptrel;
    }
};

TEST_F(otherunits_test, AListOfOtherUnitsNeverComesInOrGoesOutAsItStands) {
    struct command {
        const char* name;
        int mode, listmode; // the open list's mode, the other list's
        const char* title;
        std::function<void(frmBarlst&)> run;
    };
    const command commands[] = {
        {"copy a list in", 1, 1, "Insert File",
         [](frmBarlst& s) { insertfileatlinex(s, "5678-2", 1, 1, 9999, false, false); }},
        {"convert an estimate", 2, 3, "Convert Estimating File",
         [](frmBarlst& s) { insertconverteddetailingfiletoorfromestimate(s, "5678-2", 1, 1, 9999, false, false); }},
        {"take off into a list", 1, 1, "Selective Takeoff to Barlist File",
         [](frmBarlst& s) { detailingselectivetakeoff(s, "5678-2", "", "S", false); }},
    };
    const struct {
        const char *lenim, *szish, *said;
    } others[] = {{"M", "S", "metric lengths (mm)"}, {"I", "S", "soft metric sizes"}, {"M", "I", "metric lengths (mm)"}};
    for (const command& c : commands)
        for (const auto& o : others) {
            SCOPED_TRACE(std::string(c.name) + " from lengths " + o.lenim + ", sizes " + o.szish);
            putotherjob("5678-2", o.lenim, o.szish, c.listmode);
            const std::string other = drive.drive.read_file(barlistfilepath("5678-2"));
            std::vector<barline> lines = marked({"A", "B"});
            lines[1].fab = "S";
            frmBarlst& s = open(c.mode, lines);
            const std::vector<barline> before = s.barlines;
            dialogs.expect_message("5678-2 holds " + std::string(o.said), vbOK, std::string(c.title));
            c.run(s);
            EXPECT_EQ(dialogs.remaining(), 0u);
            EXPECT_TRUE(s.barlines == before) << "the open list changed";
            mode(c.listmode);
            EXPECT_EQ(drive.drive.read_file(barlistfilepath("5678-2")), other) << "the other list changed";
        }
    // Of the same units, the lines come in with the lengths they have.
    putotherjob("5678-2", "I", "I", 1);
    frmBarlst& s = open(1, marked({"A"}));
    dialogs.expect_message("Are you SURE", vbYes);
    insertfileatlinex(s, "5678-2", 1, 1, 9999, false, false);
    ASSERT_EQ(s.linecount(), 3);
    EXPECT_EQ(s.barlines[1].taglen, 2400);
    EXPECT_EQ(trimvalue(s.barlines[1].mark.view()), "P1");
}

} // namespace
} // namespace tlv
