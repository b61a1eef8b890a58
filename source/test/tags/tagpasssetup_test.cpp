// The pass set-up rules of a tag-run file: the starting number answers, the export path and
// the test-tag lines.
#include "tags/tagpasssetup.h"

#include "barlist/line_fixture.h"
#include "common/material_fixture.h"
#include "support/recording_sound.h"
#include "support/scripted_dialogs.h"
#include "common/text.h"

#include <gtest/gtest.h>

namespace tlv::test {
namespace {

// Four outcomes are told apart: a whole number from 1 to 32767 is accepted, an empty answer or 0
// ends the run, bad text is refused with a reason, and a number too large for 16 bits asks again
// with no reason. Thus 32767 passes and 32768 does not. In these cases the value stays 0 unless
// the answer is accepted.
TEST(tagpasssetup, StartingNumberAnswers) {
    using k = startnumber::kind;
    // Read whole: a text that is no whole number is refused (the box says it and asks again),
    // never the number it begins with.
    const std::vector<std::tuple<std::string, k, std::int16_t, std::string>> cases = {
        {"1", k::accepted, 1, ""},         {" 12 ", k::accepted, 12, ""},       {"32767", k::accepted, 32767, ""},
        {"", k::endrun, 0, ""},            {"0", k::endrun, 0, ""},             {"3x", k::refused, 0, "is not a number"},
        {"2abc", k::refused, 0, "is not a number"}, {"1 2", k::refused, 0, "is not a number"},
        {"2.5", k::refused, 0, "is not a whole number"}, {"-3", k::refused, 0, "is below 0"},
        {"abc", k::refused, 0, "is not a number"}, {"32768", k::askagain, 0, ""}, {"99999", k::askagain, 0, ""},
    };
    for (const auto& [answer, what, value, why] : cases) {
        const startnumber n = readstartnumber(answer);
        EXPECT_EQ(n.what, what) << answer;
        EXPECT_EQ(n.value, value) << answer;
        EXPECT_EQ(n.why, why) << answer;
    }
}

// The path is the folder as given, then the release trimmed and in upper case, then .TXT, so an
// empty folder leaves the bare file name.
TEST(tagpasssetup, ExportPath) {
    EXPECT_EQ(tagexportpath("E:\\LL\\", " r12 "), "E:\\LL\\R12.TXT");
    EXPECT_EQ(tagexportpath("", "r12"), "R12.TXT");
    // The message has to be scripted before the refused call, since that call shows it and then
    // returns no path.
    scripted_dialogs dialogs;
    recording_sound sound;
    dialogs.expect_message("Invalid for usage", 1, "Invalid Name");
    // A release number that would reach another folder is refused.
    EXPECT_EQ(tagexportpath("E:\\LL\\", "..\\..\\WINDOWS\\X"), std::nullopt);
}

// Puts an empty line in front, because bar lines count from 1 and element 0 is a placeholder.
std::vector<barline> listof(std::vector<barline> lines) {
    lines.insert(lines.begin(), barline{});
    return lines;
}

struct testtagcase {
    const char* name;
    std::vector<barline> lines;
    testtagoptions options;
    // One entry per expected test tag, in the order the tags are appended; an empty list means
    // that no tag is added and wantlength is not looked at.
    std::vector<std::string> wantsizes;
    // Quarter inches in an imperial job, millimetres in a metric one: 2 feet is 24 x 4 = 96, or 24
    // x 25.4 = 609.6, rounded to 610.
    std::int32_t wantlength;
};

TEST(tagpasssetup, TestTagLines) {
    put_material(1, "R", "", "#4");
    put_material(2, "R", "", "#5");
    barline tagged = bar("#5", 3);
    tagged.fab = "T";
    testtagoptions plain;
    testtagoptions longer;
    // Feet and inches: 2-6 is 30 inches, so 120 quarters, or 762 mm once the metric copy below
    // switches the mode.
    longer.testbarlength = "2-6";
    testtagoptions metric = longer;
    metric.imperialmode = false;
    testtagoptions overrides;
    overrides.overridetagged = true;
    testtagoptions shortbar;
    // 5 inches make 20 quarters, which is under the limit of 24, so the 2-foot length is expected
    // instead.
    shortbar.testbarlength = "0-5";

    const std::vector<testtagcase> cases = {
        {"sizes 4, 4 and 5", listof({bar("#4", 3), bar("#4", 1), bar("#5", 2)}), plain, {"4", "5"}, 96},
        {"asked length", listof({bar("#4", 3), bar("#4", 1), bar("#5", 2)}), longer, {"4", "5"}, 120},
        {"asked length, metric job", listof({bar("#5", 2)}), metric, {"5"}, 762},
        {"metric job, 2 feet", listof({bar("#5", 2)}), [] { testtagoptions o; o.imperialmode = false; return o; }(), {"5"}, 610},
        {"below 24 quarters keeps 2 feet", listof({bar("#5", 2)}), shortbar, {"5"}, 96},
        {"T lines skipped", listof({tagged}), plain, {}, 0},
        {"T lines printed too", listof({tagged}), overrides, {"5"}, 96},
        {"quantity 0 first", listof({bar("#4", 0), bar("#5", 1)}), plain, {"4", "5"}, 96},
        {"no lines", std::vector<barline>(2), plain, {}, 0},
    };
    for (const testtagcase& c : cases) {
        std::vector<barline> lines = c.lines;
        // The call appends to the list it is given and returns the size from before, which is also
        // the index of the first test tag.
        const std::size_t saved = addtesttaglines(lines, c.options);
        EXPECT_EQ(saved, c.lines.size()) << c.name;
        // Stops the test on a wrong count, as the loops below would otherwise index past the end.
        ASSERT_EQ(lines.size(), c.lines.size() + c.wantsizes.size()) << c.name;
        for (std::size_t i = 1; i < saved; ++i) EXPECT_EQ(lines[i], c.lines[i]) << c.name;
        for (std::size_t i = 0; i < c.wantsizes.size(); ++i) {
            const barline& t = lines[saved + i];
            // Compares only the leading size, so whatever follows it in the field is left open.
            EXPECT_EQ(t.szgr.view().substr(0, c.wantsizes[i].size()), c.wantsizes[i]) << c.name;
            EXPECT_EQ(t.qty, 2) << c.name;
            EXPECT_EQ(t.taglen, c.wantlength) << c.name;
            EXPECT_EQ(trimvalue(t.comment.view()), "TEST TAG") << c.name;
        }
    }
}

} // namespace
} // namespace tlv::test
