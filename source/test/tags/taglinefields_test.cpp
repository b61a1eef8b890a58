// The line-level tag fields: threading notes, the length texts of the shop-tag pass, the
// coupler allowance of the special items, the length difference, item texts, the angle
// note, the pin size of style 23, the line marker; and a line's fields never reaching the
// next line.
#include "tags/taglinefields.h"

#include "barlist/line_fixture.h"
#include "bending/pinsizes.h"
#include "common/material_fixture.h"
#include "core/settings.h"
#include "core/state.h"
#include "records/jobline.h"
#include "records/matline.h"
#include "store/datafile_fixture.h"

#include <gtest/gtest.h>

namespace tlv::test {
namespace {

// Each test gets a new fixture, but within one test the same run, fields and result pass through
// every fill, so what one line leaves behind can be seen by the next. Tests that compare cases
// therefore clear the field they look at, or count on the step writing over it.
class taglinefields : public datafile_test {
  protected:
    tagfillrun run;
    tagbundlelimits bundles;
    tagfieldarray f = newtagfields();
    releasetexts texts;
    taglinevalues values;
    taglineresult out;

    // The job, release and materials are set before the texts are loaded, because the texts are a
    // copy taken at this point. A test that changes the release or the style afterwards and needs
    // new texts has to load them again, as NextLineStartsWithTheLineFieldsEmpty does.
    taglinefields() {
        curjobline.Jobnumber = "1234";
        currelline.Releasenumber = "1234-05";
        currelline.Matcode = "B";
        put_material(1, "R", "I", "5", "#5");
        put_material(2, "R", "I", "6", "#6");
        put_material(3, "R", "I", "9", "#9");
        put_material(4, "R", "I", "8", "#8");
        put_material(5, "M", "", "SW2.9", "SHEETS");
        put_material(6, "A", "", "ACC", "ACCESSORY");
        texts = loadreleasetexts();
    }

    // The first step and the line fields of one line, as the run does them.
    linestart fill(barline& line) {
        const linestart s = linetagstart(run, texts, line, f, bundles, values);
        // The second step takes the values the first one worked out, and runs only when that step
        // answers that the line gets a tag. Otherwise the result still holds what the line before
        // it left there.
        if (s == linestart::tag) filltaglinefields(run, texts, line, f, values, out);
        return s;
    }
};

TEST_F(taglinefields, Style4ThreadingNotes) {
    cfg.installcode = 4;
    // The thread size in the note follows the bar size: size 6 gives 3/4", while size 9 gets a
    // note with no fraction. Type C has a one-line note, and type 17 shows that a plain bend
    // leaves both fields empty.
    const struct {
        const char* size;
        const char* type;
        std::string f43;
        std::string f44;
    } cases[] = {
        {"6", "NC", "THREAD ONE END 2\"", "TO FIT A 3/4\" NC"},
        {"9", "NC", "THREAD ONE END 2\"", "TO FIT AN NC"},
        {"5", "C", "LENTON THREAD ONE END", ""},
        {"5", "17", "", ""},
    };
    for (const auto& c : cases) {
        // New fields for each case, so the note of the case before cannot pass for this one's.
        f = newtagfields();
        barline line = bar(c.size, 2, c.type, "A10");
        line.taglen = 480;
        ASSERT_EQ(fill(line), linestart::tag) << c.size << c.type;
        EXPECT_EQ(f[43], c.f43) << c.size << c.type;
        EXPECT_EQ(f[44], c.f44) << c.size << c.type;
    }
}

// The shop-tag pass works with the cut length even where it prints none. Until the cut length is
// marked as entered, the length texts stay empty though 480 is the length used; once it is, 480
// quarter inches print as 10-00. Outside that pass the tag length, 500, is used.
TEST_F(taglinefields, ShopTagPassPrintsTheCutLengthOrNothing) {
    run.talverntagpass = true;
    barline line = bar("5", 2, "Z9Q", "A10");
    line.taglen = 500;
    line.cutlen = 480;
    ASSERT_EQ(fill(line), linestart::tag);
    EXPECT_EQ(f[4], "");
    EXPECT_EQ(f[39], "");
    EXPECT_EQ(out.lengthused, 480);
    line.cutlenentered = 1;
    ASSERT_EQ(fill(line), linestart::tag);
    EXPECT_EQ(f[4], "10-00 ");
    EXPECT_EQ(out.lengthtext, "10-00 ");
    EXPECT_EQ(out.lengthused, 480);
    run.talverntagpass = false;
    fill(line);
    EXPECT_EQ(out.lengthused, 500);
    // 480 quarter inches x 6.35 are 3048 mm.
    EXPECT_EQ(f[38], "  3048") << "the cut length, in millimetres while the format switch is off";
}

TEST_F(taglinefields, CouplerAllowanceOfTheSpecialItems) {
    run.lengthfieldformat = true;
    // Size 5 doubled: -3.46 inches, 14 quarter inches; 494 rounds to 496 (10 ft 4 in).
    const struct {
        const char* type;
        const char* dims;
        // Type 555 with A and B takes the allowance twice. With A alone it takes it once, about 7
        // quarter inches: 487 rounds up to 488, which is 10-02. Type 111 takes it once even with
        // both letters given, and type 17 takes none, so its 480 stays 10-00.
        std::string f38;
    } cases[] = {{"555", "A10 B5", "10-04 "}, {"555", "A10", "10-02 "}, {"111", "A10 B5", "10-02 "}, {"17", "A10 B5", "10-00 "}};
    for (const auto& c : cases) {
        barline line = bar("5", 2, c.type, c.dims);
        line.taglen = 480;
        fill(line);
        EXPECT_EQ(f[38], c.f38) << c.type << " " << c.dims;
    }
    // Style 5: no second length when the cut length equals the tag length.
    cfg.installcode = 5;
    barline line = bar("5", 2, "17", "A10");
    line.taglen = line.cutlen = 480;
    fill(line);
    EXPECT_EQ(f[38], "");
}

TEST_F(taglinefields, LengthDifferenceInWholeInches) {
    // The difference is the cut length less the tag length, in quarter inches rounded to whole
    // inches: 480 - 464 = 16 gives +4, and 465 - 480 = -15, or -3.75 inches, gives -4. Equal
    // lengths print -0, since the plus sign is for a longer cut length. A line without a bend type
    // gets no text.
    const struct {
        const char* type;
        std::int32_t taglen, cutlen;
        std::string f78;
    } cases[] = {{"17", 464, 480, "+4"}, {"17", 480, 465, "-4"}, {"17", 480, 480, "-0"}, {"", 464, 480, ""}};
    for (const auto& c : cases) {
        barline line = bar("5", 2, c.type, "A10");
        line.taglen = c.taglen;
        line.cutlen = c.cutlen;
        fill(line);
        EXPECT_EQ(f[78], c.f78) << c.taglen << " " << c.cutlen;
    }
    // Metric: 100 mm are 16 quarter inches, 4 inches.
    app.imperialmode = false;
    app.metricmode = true;
    barline line = bar("5", 2, "17", "A10");
    line.taglen = 1000;
    line.cutlen = 1100;
    fill(line);
    EXPECT_EQ(f[78], "+4");
}

TEST_F(taglinefields, AccessoryAndMeshItems) {
    barline acc = bar("ACC", 12);
    acc.accunits = "EA";
    acc.accdesc = "CHAIRS 3 INCH";
    acc.taglen = 48;
    fill(acc);
    EXPECT_EQ(f[58], "ACCESSORIES ITEM");
    EXPECT_EQ(f[59], "12 EA");
    // The description is filled out to 30 characters, 13 of its own and 17 spaces.
    EXPECT_EQ(f[60], "CHAIRS 3 INCH" + std::string(17, ' '));
    // The line has a tag length of 48, yet an accessory prints no length.
    EXPECT_EQ(f[4], "");
    EXPECT_EQ(out.lengthtext, "");

    barline mesh = bar("SW2.9", 3);
    mesh.code = "MESH";
    mesh.taglen = 480;
    fill(mesh);
    EXPECT_EQ(f[58], "MESH SHEETS");
    EXPECT_EQ(f[59], "Qty : 3   Length: 10-00");
    // The description comes from the material's record, as the line itself gives none.
    EXPECT_EQ(f[60], "Desc: SHEETS");
    EXPECT_EQ(f[4], "") << "a tags pass loses the length text after field 59 took it";
    // A load-list pass of form 3 keeps it.
    run.tagspass = false;
    cfg.parmline514 = 3;
    fill(mesh);
    EXPECT_EQ(f[4], "10-00 ");
    cfg.itemkinddot = true;
    fill(mesh);
    EXPECT_EQ(f[58], ".");
}

TEST_F(taglinefields, AngleNoteOf9FXFromArcAndRadius) {
    cfg.parmline238 = true;
    // 314 / 100 x 180 / 3.14159 is 180 degrees.
    barline line = bar("5", 2, "9FX", "C314 R100");
    line.taglen = 480;
    fill(line);
    EXPECT_EQ(f[68], "Angles Arcs 180 Others 90");
    // No radius: no arc angle, and nothing fails.
    barline noradius = bar("5", 2, "9FX", "C314");
    noradius.taglen = 480;
    fill(noradius);
    EXPECT_EQ(f[68].find("Arcs 180"), std::string::npos) << f[68];
    // Without line 238 there is no note at all.
    cfg.parmline238 = false;
    fill(line);
    EXPECT_EQ(f[68], "");
}

// Style 23 writes no pin of its own (its record takes the mandrel of the diameter, as every
// style's does), whatever the pin table says.
TEST_F(taglinefields, Style23WritesNoPinOfItsOwn) {
    cfg.installcode = 23;
    barline line = bar("8", 2, "82", "C5 E5");
    line.taglen = 480;
    // The first round, 0, leaves the pin table as it stands; the next two write 48 and then 24
    // into it, and the field must stay empty each time.
    for (const std::int32_t pin : {0, 48, 24}) {
        if (pin) bdtableint[1][8] = pin;
        fill(line);
        EXPECT_EQ(f[94], "") << pin;
    }
}

TEST_F(taglinefields, MarkAndLineNumberMarker) {
    barline line = bar("5", 2, "17", "A10");
    line.taglen = 480;
    line.mark = "5A01";
    line.line = 12;
    fill(line);
    // A mark is filled out to 8 characters, but an empty mark stays empty, as the second half of
    // the test shows, where the line number takes its place as the marker in field 69.
    EXPECT_EQ(f[5], "5A01    ");
    EXPECT_EQ(f[69], "");
    cfg.installcode = 39;
    cfg.tagvariation = 3901;
    line.mark = "";
    fill(line);
    EXPECT_EQ(f[5], "");
    EXPECT_EQ(f[69], "12");
}

TEST_F(taglinefields, NextLineStartsWithTheLineFieldsEmpty) {
    cfg.installcode = 4;
    currelline.Matcode = "B";
    texts = loadreleasetexts();
    ASSERT_TRUE(releaseheaderfields(run, texts, f, bundles));
    // Every dimension letter is given, along with a mark, a comment and a threading type, so that
    // many line fields hold text before they are cleared.
    barline line = bar("6", 2, "NC", "A1 B2 C3 D4 E5 F6 G7 J8 O9 H10 K11 R12");
    line.taglen = 480;
    line.cutlen = 470;
    line.mark = "6A01";
    line.comment = "NOTE";
    ASSERT_EQ(fill(line), linestart::tag);
    // Without these two checks the loop below could pass on fields that were never filled.
    ASSERT_FALSE(f[15].empty());
    ASSERT_FALSE(f[43].empty());
    clearlinetagfields(f, false);
    for (std::size_t i = 2; i <= 100; ++i) {
        // Fields 6 to 10, like field 1, belong to the release header, which is written once before
        // the lines. Clearing them between lines would lose them for the tags that follow.
        if (i >= 6 && i <= 10) continue;
        EXPECT_EQ(f[i], "") << "field " << i;
    }
    EXPECT_EQ(f[1], "05");
    EXPECT_EQ(f[10], "      BLACK");
    // Style 4 never gets a tag number text from these steps.
    ASSERT_EQ(fill(line), linestart::tag);
    EXPECT_EQ(f[32], "");
}

TEST_F(taglinefields, MaterialTagTextsReplaceSizeAndGrade) {
    matline& m = put_material(7, "R", "I", "7", "#7");
    // The texts are set through the reference after the material is stored, and the fill below
    // finds them there. A material without such texts, like size 5 further down, prints its own
    // "#5".
    m.Tagsizetoprint = "#7 TAG";
    m.Taggradetoprint = "GR75";
    barline line = bar("7", 2);
    line.taglen = 480;
    fill(line);
    EXPECT_EQ(f[3], "#7 TAG");
    EXPECT_EQ(f[36], "GR75");
    barline plain = bar("5", 2);
    plain.taglen = 480;
    fill(plain);
    EXPECT_EQ(f[3], "#5");
}

TEST_F(taglinefields, AngleNoteTypesWithoutABenderString) {
    cfg.parmline238 = true;
    const struct {
        const char* type;
        std::string f68;
    } cases[] = {{"SP", ""}, {"T99", ""}, {"S4A", "Angles All are 90"}};
    for (const auto& c : cases) {
        // The old text shows that the step writes the field even when it has no note to give: for
        // SP and T99 it must end up empty, not untouched.
        f[68] = "old";
        barline line = bar("5", 2, c.type, "A10 B10");
        line.taglen = 480;
        fill(line);
        EXPECT_EQ(f[68], c.f68) << c.type;
    }
}

TEST_F(taglinefields, SiteVariantPinAndStyleTexts) {
    cfg.sitecode101 = true;
    put_material(7, "R", "I", "3", "#3");
    barline small = bar("3", 2);
    small.taglen = 480;
    fill(small);
    EXPECT_EQ(f[94], "36"); // a #3 bar is the soft metric 10
    // Cleared so that the 36 of the #3 bar cannot be taken for a pin of the #5 bar.
    f[94].clear();
    barline five = bar("5", 2);
    five.taglen = 480;
    fill(five);
    EXPECT_EQ(f[94], "");
    cfg.sitecode101 = false;

    cfg.installcode = 20;
    cfg.parmline302 = true;
    barline line = bar("5", 2);
    line.commentexpanded = "LONG COMMENT";
    line.structure = "`PWALL1";
    fill(line);
    // The expanded comment is filled out to 50 characters and the structure to 15, its leading `P
    // included.
    EXPECT_EQ(f[88], "LONG COMMENT" + std::string(38, ' '));
    EXPECT_EQ(f[89], "`PWALL1" + std::string(8, ' '));
    EXPECT_EQ(f[100], "");
    cfg.installcode = 41;
    app.custswitch51 = true;
    fill(line);
    // The text is the four letters that follow `P in the structure. With a single character after
    // it, as in `PA below, the field stays empty.
    EXPECT_EQ(f[100], "WALL");
    line.structure = "`PA";
    f[100].clear();
    fill(line);
    EXPECT_EQ(f[100], "");
}

TEST_F(taglinefields, OperatorCharactersByStyle) {
    run.tagchars = "XY";
    const struct {
        int style;
        std::int32_t line283;
        bool wanted;
    } cases[] = {{22, 0, true}, {25, 0, true}, {27, 0, true}, {16, 2, true}, {16, 4, true}, {16, 3, false}, {12, 0, false}};
    for (const auto& c : cases) {
        cfg.installcode = static_cast<std::int16_t>(c.style);
        cfg.parmline283 = c.line283;
        f[93].clear();
        barline line = bar("5", 2);
        line.taglen = 480;
        fill(line);
        EXPECT_EQ(f[93], c.wanted ? "XY" : "") << c.style << " " << c.line283;
    }
}

} // namespace
} // namespace tlv::test
