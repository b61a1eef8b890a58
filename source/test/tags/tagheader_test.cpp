// The release part of the tag fields and the first step of a tagged line: coating texts and
// codes by tag style, the material check of style 4, the job's bundling file, and the line's
// length, dimensions, size text and size number.
#include "tags/tagheader.h"

#include "barlist/line_fixture.h"
#include "common/material_fixture.h"
#include "core/settings.h"
#include "core/state.h"
#include "core/tagformatflags.h"
#include "records/jobline.h"
#include "store/datafile_fixture.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tlv::test {
namespace {

// Runs the two steps that fill a tag's fields against global settings and records. A test sets
// cfg, app, curjobline or currelline, takes the release texts from texts(), and passes them to
// releaseheaderfields, which fills f and bundles and may rewrite the texts. linetagstart then
// takes one bar line with the same texts and fills f and the line values. Both steps write into
// the fixture's one field array, so inside a test a field keeps its value until a later call
// replaces it.
class tagheader : public datafile_test {
  protected:
    tagfillrun run;
    tagbundlelimits bundles;
    tagfieldarray f = newtagfields();

    // The size text, such as SW2.9, is what a bar line is matched by, and the last text is the
    // name that some settings print instead: SW2.9 prints as SHEETS under style 1. Tests that need
    // more sizes add them under numbers 5 and 6.
    tagheader() {
        curjobline.customer = "ACME STEEL";
        curjobline.Jobname = "BRIDGE";
        curjobline.Jobnumber = "1234";
        currelline.Materialusage = "DECK";
        currelline.Releasenumber = "1234-05";
        currelline.grade = "60";
        put_material(1, "R", "I", "5", "#5 GR60");
        put_material(2, "M", "", "SW2.9", "SHEETS");
        put_material(3, "M", "", "S10", "S10");
        put_material(4, "M", "", "RX4", "ROLLS");
    }

    // The code is set before the load because the returned texts take their material code from the
    // release record.
    releasetexts texts(std::string_view matcode) {
        currelline.Matcode = matcode;
        return loadreleasetexts();
    }
};

// Field 10 and the code are expected separately because styles 31 and 38 write their two-character
// result back into the release texts, while styles 4 and 5 leave the code alone: "10" becomes EP
// in both places under style 31 but stays "10" under style 4.
struct coatingcase {
    const char* name;
    int code;
    const char* matcode;
    bool tagspass;
    std::string field10;
    std::string releasecode; // the material code of the release texts afterwards
};
// gtest prints a failing parameter through this operator; without it the case would show as raw
// bytes instead of its name.
std::ostream& operator<<(std::ostream& o, const coatingcase& c) { return o << c.name; }

// WithParamInterface adds only the parameter, since the gtest Test base already comes through
// tagheader; TestWithParam would bring in a second one.
class tagheadercoating : public tagheader, public ::testing::WithParamInterface<coatingcase> {};

TEST_P(tagheadercoating, FieldTenAndTheReleaseCode) {
    const coatingcase& c = GetParam();
    cfg.installcode = static_cast<std::int16_t>(c.code);
    run.tagspass = c.tagspass;
    releasetexts t = texts(c.matcode);
    ASSERT_TRUE(releaseheaderfields(run, t, f, bundles));
    EXPECT_EQ(f[10], c.field10);
    // Read after the call on purpose: t is passed to be changed, and the line step later works
    // from the changed code.
    EXPECT_EQ(t.materialcode, c.releasecode);
    EXPECT_EQ(f[6], "ACME STEEL");
    EXPECT_EQ(f[7], "BRIDGE");
    EXPECT_EQ(f[8], "DECK");
}

// Style 31 matches the whole code in either case, so "ip" gives IP, while style 38 looks at the
// first character and gives two blanks. Black and unknown codes both end as two blanks under style
// 31. The last argument turns each case name into a test name, so names must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    tagheader, tagheadercoating,
    ::testing::Values(
        coatingcase{"Style5Stainless", 5, "S", true, "    STAINLESS", "S"},
        // Code 5 has no check: an unknown code leaves 9 blanks.
        coatingcase{"Style5Epoxy", 5, "E", true, std::string(9, ' '), "E"},
        coatingcase{"Style4StainlessPasses", 4, "S", true, "    STAINLESS", "S"},
        coatingcase{"Style4Black", 4, "B", true, "      BLACK", "B"},
        coatingcase{"Style4TenMil", 4, "10", true, "   10 MIL EPOXY", "10"},
        coatingcase{"Style4LoadListPassHasNoCheck", 4, "E", false, std::string(9, ' '), "E"},
        coatingcase{"Style31UpperCasesIP", 31, "ip", true, "IP", "IP"},
        coatingcase{"Style31Black", 31, "B", true, "  ", "  "},
        coatingcase{"Style31TenMilIsEpoxy", 31, "10", true, "EP", "EP"},
        coatingcase{"Style31Galvanized", 31, "G", true, "GA", "GA"},
        coatingcase{"Style31Unknown", 31, "X", true, "  ", "  "},
        coatingcase{"Style38FirstCharacterOnly", 38, "ip", true, "  ", "  "},
        coatingcase{"Style38Seven", 38, "7", true, "EP", "EP"},
        coatingcase{"Style38Formsaver", 38, "F", true, "FS", "FS"},
        coatingcase{"OtherStylesLeaveFieldTen", 12, "G", true, "", "G"}),
    [](const auto& info) { return std::string(info.param.name); });

// tagspass is not set here, so the test relies on a new tagfillrun being in the tags pass; with
// the flag false, code E passes under style 4. The message is registered before the call that
// shows it.
TEST_F(tagheader, Style4EndsTheRunOnAnUnknownMaterialCode) {
    cfg.installcode = 4;
    dialogs.expect_message("MUST TERMINATE TAGS BECAUSE THE MATERIAL CODE IS INVALID (B,G,1,7)", vbOK);
    releasetexts t = texts("E");
    EXPECT_FALSE(releaseheaderfields(run, t, f, bundles));
}

TEST_F(tagheader, FieldElevenEmptiedForTheCodeStyles) {
    for (int code : {10, 31, 32, 40, 12}) {
        cfg.installcode = static_cast<std::int16_t>(code);
        // Refilled for each style because f is shared by the whole loop; style 12 is the
        // counter-check that must leave the text standing.
        f[11] = "old";
        releasetexts t = texts("B");
        releaseheaderfields(run, t, f, bundles);
        EXPECT_EQ(f[11], code == 12 ? "old" : "") << code;
    }
}

// The limit tells which file was read: 11 is the job's own, 22 the default. The default serves
// when custom bundling is off, when the job has no file, and when the job number is empty or holds
// a path.
TEST_F(tagheader, EachJobItsOwnBundlingFile) {
    const std::string folder = "X:\\TALVERN\\DATA\\BUNDLING\\";
    std::filesystem::create_directories(drive.path("X:\\TALVERN\\DATA\\BUNDLING"));
    // Each file whole: 540 lines, the first the straight-bar pieces of size 2.
    std::string empty;
    // Counts from 1 so that 539 empty lines follow the one value line, which makes the 540.
    for (int i = 1; i < 540; ++i) empty += "\r\n";
    drive.write_file(folder + "default", "22\r\n" + empty);
    drive.write_file(folder + "1234", "11\r\n" + empty);
    const struct {
        const char* job;
        bool nocustom;
        std::int32_t limit;
    } cases[] = {{"1234", false, 11}, {"1234", true, 22}, {"5678", false, 22}, {"", false, 22}, {"..\\1234", false, 22}};
    for (const auto& c : cases) {
        curjobline.Jobnumber = c.job;
        run.nocustombundling = c.nocustom;
        releasetexts t = texts("B");
        // Cleared for each case because the last four all expect 22, and a limit left from the
        // case before would pass for a fresh read.
        bundles = {};
        ASSERT_TRUE(releaseheaderfields(run, t, f, bundles));
        EXPECT_EQ(bundles.limits(2, 1, 1), c.limit) << c.job << " " << c.nocustom;
    }
}

// With no tag length set, the line takes its cut length, 120. Dimensions are stored by letter from
// index 1, so A10 lands at 1 and B20 at 2, while J80 goes to 11 and R30 to 12. Field 1 is the part
// of release number 1234-05 after the dash.
TEST_F(tagheader, LineStartTakesTheCutLengthAndTheDimensions) {
    releasetexts t = texts("B");
    barline line = bar("5", 4, "17", "A10 B20 J80 R30");
    line.cutlen = 120;
    taglinevalues v;
    ASSERT_EQ(linetagstart(run, t, line, f, bundles, v), linestart::tag);
    EXPECT_EQ(line.taglen, 120);
    EXPECT_EQ(v.dims, (tagdimarray{0, 10, 20, 0, 0, 0, 0, 0, 0, 0, 0, 80, 30}));
    EXPECT_EQ(v.linepieces, 4);
    EXPECT_EQ(v.linesizenumber, 5);
    EXPECT_EQ(f[1], "05");
    EXPECT_EQ(f[37], "1234");
    EXPECT_EQ(f[3], "#5");
    // A straight line has no dimensions; a set tag length is kept.
    barline straight = bar("5", 2, "", "A10");
    // The set 96 wins over the cut length of 120. v still holds the bent line's dimensions here,
    // so the last check also shows that a straight line clears them and ignores its own A10.
    straight.taglen = 96;
    straight.cutlen = 120;
    ASSERT_EQ(linetagstart(run, t, straight, f, bundles, v), linestart::tag);
    EXPECT_EQ(straight.taglen, 96);
    EXPECT_EQ(v.dims, newtagdimensions());
}

TEST_F(tagheader, LinesThatGetNoTag) {
    releasetexts t = texts("B");
    taglinevalues v;
    barline none = bar("5", 0);
    EXPECT_EQ(linetagstart(run, t, none, f, bundles, v), linestart::notag);
    // Only a count of zero drops a line; a negative count still gets a tag.
    barline negative = bar("5", -3);
    EXPECT_EQ(linetagstart(run, t, negative, f, bundles, v), linestart::tag);
    barline unknown = bar("99", 3);
    EXPECT_EQ(linetagstart(run, t, unknown, f, bundles, v), linestart::notag);
    // Must come after the cases above: this pass skips straight lines, so the straight line of -3
    // pieces would get no tag either.
    run.talverntagpass = true;
    barline straight = bar("5", 3);
    EXPECT_EQ(linetagstart(run, t, straight, f, bundles, v), linestart::notag);
    barline bent = bar("5", 3, "17", "A10");
    EXPECT_EQ(linetagstart(run, t, bent, f, bundles, v), linestart::tag);
}

// Mesh gets a number by the letters of its size, not by its digits. SW2.9 also begins with S, yet
// must get 20 and not the 24 of S10.
TEST_F(tagheader, MeshSizeNumbers) {
    releasetexts t = texts("B");
    const std::pair<const char*, std::int16_t> cases[] = {{"SW2.9", 20}, {"S10", 24}, {"RX4", 23}};
    for (const auto& [size, number] : cases) {
        barline line = bar(size, 2);
        line.code = "MESH";
        taglinevalues v;
        ASSERT_EQ(linetagstart(run, t, line, f, bundles, v), linestart::tag) << size;
        EXPECT_EQ(v.linesizenumber, number) << size;
        EXPECT_EQ(f[3], size);
    }
    // Style 1 shows the name of a mesh line without a length.
    cfg.installcode = 1;
    barline line = bar("SW2.9", 2);
    taglinevalues v;
    linetagstart(run, t, line, f, bundles, v);
    EXPECT_EQ(f[3], "SHEETS");
}

TEST_F(tagheader, SizeTextsByStyle) {
    releasetexts t = texts("B");
    taglinevalues v;
    barline line = bar("5", 2);
    cfg.installcode = 13;
    // Set on the texts, not on the release record, because the line step reads the grade from t.
    // Style 13 appends a leading letter of the grade, so B60 gives #5B and 60 adds nothing.
    t.grade = "B60";
    linetagstart(run, t, line, f, bundles, v);
    EXPECT_EQ(f[3], "#5B");
    t.grade = "60";
    linetagstart(run, t, line, f, bundles, v);
    EXPECT_EQ(f[3], "#5");
    EXPECT_EQ(f[36], "60");
    cfg.installcode = 12;
    app.parmsossizemode = true;
    // The size must exist before the line is started, or the line would get no tag. In this mode
    // field 3 shows the material's name, #6, in place of the size 6 G60.
    put_material(5, "R", "I", "6 G60", "#6");
    barline sos = bar("6 G60", 2);
    linetagstart(run, t, sos, f, bundles, v);
    EXPECT_EQ(f[3], "#6");
}

// The label form ("5/16mm": the bar number and its metric size) of styles 10, 31, 32 and 40
// is for a job of imperial sizes; a job of metric sizes gets its own size. Preference line 18
// is the shop's own choice of form, kept in either unit.
TEST_F(tagheader, SizeLabelFormByStyleAndTheJobsSizes) {
    put_material(6, "R", "S", "13", "13mm");
    const struct {
        int style;
        bool imperial; // the job's sizes
        bool tagspass;
        bool line18;
        // Narrows style 32 to the tags pass: with it on, the load list pass prints #5 instead of
        // 5/16mm.
        bool switch53;
        const char* field3;
    } cases[] = {
        {32, true, true, false, false, "5/16mm"},
        {32, true, false, false, false, "5/16mm"}, // style 32's own form, in the load list pass too
        {32, true, true, false, true, "5/16mm"},
        {32, true, false, false, true, "#5"},
        {10, true, true, false, false, "5/16mm"},
        {31, true, true, false, false, "5/16mm"},
        {40, true, true, false, false, "5/16mm"},
        {40, true, false, false, false, "#5"},
        {12, true, true, false, false, "#5"},
        {32, false, true, false, false, "13mm"},
        {32, false, false, false, false, "13mm"},
        {10, false, true, false, false, "13mm"},
        {31, false, true, false, false, "13mm"},
        {40, false, true, false, false, "13mm"},
        {12, false, true, false, false, "13mm"},
        {12, true, true, true, false, "5/16mm"},
        {12, false, true, true, false, "4/13mm"},
        {32, false, true, true, false, "4/13mm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("style " + std::to_string(c.style) + (c.imperial ? ", imperial" : ", metric") +
                     (c.tagspass ? ", tags" : ", load list") + (c.line18 ? ", line 18" : "") +
                     (c.switch53 ? ", custswitch53" : ""));
        cfg.installcode = static_cast<std::int16_t>(c.style);
        app.imperialsizes = c.imperial;
        // Kept opposite to the imperial flag so that the job has exactly one kind of size.
        app.softmetricsizes = !c.imperial;
        cfg.sizelabelform = c.line18;
        app.custswitch53 = c.switch53;
        run.tagspass = c.tagspass;
        releasetexts t = texts("B");
        taglinevalues v;
        barline line = bar(c.imperial ? "5" : "13", 2);
        ASSERT_EQ(linetagstart(run, t, line, f, bundles, v), linestart::tag);
        EXPECT_EQ(f[3], c.field3);
        // The size number is the bar number in either unit, so metric size 13 counts as 4, the
        // same 4 that leads the label 4/13mm.
        EXPECT_EQ(v.linesizenumber, c.imperial ? 5 : 4);
    }
}

TEST_F(tagheader, ReleaseNameAndStyle38LineCoating) {
    releasetexts t = texts("G");
    taglinevalues v;
    barline line = bar("5", 2);
    cfg.installcode = 6;
    linetagstart(run, t, line, f, bundles, v);
    EXPECT_EQ(f[1], "1234-05");
    cfg.installcode = 38;
    // Turns the release's G into GA, which the first line keeps because it has no coating of its
    // own. A line's ep then takes its place: 10 gives EP and SS stays SS.
    ASSERT_TRUE(releaseheaderfields(run, t, f, bundles));
    linetagstart(run, t, line, f, bundles, v);
    EXPECT_EQ(f[10], "GA");
    line.ep = "10";
    linetagstart(run, t, line, f, bundles, v);
    EXPECT_EQ(f[10], "EP");
    line.ep = "SS";
    linetagstart(run, t, line, f, bundles, v);
    EXPECT_EQ(f[10], "SS");
}

// For this customer the line's pieces come from k9, 10, or are 0 under code R, while the recut
// quantity is the full 30. Otherwise the line keeps its 30 pieces and has no recut.
TEST_F(tagheader, RecutPiecesOfTheRecutVariants) {
    cfg.hidelenmode = true;
    releasetexts t = texts("B");
    barline line = bar("5", 30);
    line.k9 = 10;
    line.rcshoplen = 6010;
    const struct {
        bool oske;
        const char* rccode;
        std::int32_t pieces;
        std::int32_t recut;
    } cases[] = {{true, "", 10, 30}, {true, "R", 0, 30}, {true, "I", 10, 30}, {false, "R", 30, 0}};
    // The same line serves every case, so the last one, back at 30, also shows that its own count
    // was not used up.
    for (const auto& c : cases) {
        run.customeroske = c.oske;
        line.rccode = c.rccode;
        taglinevalues v;
        linetagstart(run, t, line, f, bundles, v);
        EXPECT_EQ(v.linepieces, c.pieces) << c.oske << c.rccode;
        EXPECT_EQ(v.recutquantity, c.recut) << c.oske << c.rccode;
    }
}

// No release step runs here, so the customer in field 6 is filled by the line step itself. Field
// 42 joins the run letter and the master bundle number.
TEST_F(tagheader, MasterOrderAndTheType35Flag) {
    releasetexts t = texts("B");
    taglinevalues v;
    run.mastertagorder = true;
    run.tagrunletter = "M";
    run.masterbundle = 7;
    barline line = bar("5", 2, "35", "A10");
    linetagstart(run, t, line, f, bundles, v);
    EXPECT_EQ(f[42], "M7");
    EXPECT_EQ(f[6], "ACME STEEL");
    EXPECT_TRUE(tagrunflag2);
    // The flag is a global that outlives the call, so a type 35 line with this dimension set has
    // to turn it off again.
    line.dim[8] = 5;
    linetagstart(run, t, line, f, bundles, v);
    EXPECT_FALSE(tagrunflag2);
}

} // namespace
} // namespace tlv::test
