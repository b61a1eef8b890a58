// The bar-code records that a bending machine already reads right, pinned byte for byte:
// straight bars, hooks, stirrups, L and U bars, arcs and spirals, in an imperial and a metric
// job, each built through the tag's record chain with the tag length of its dimensions (an
// arc's length among them), which its legs and arcs add up to.
#include "tags/tagbarcodeblock.h"

#include "support/temp_drive.h"
#include "tags/tagrecord_fixture.h"

#include <gtest/gtest.h>

using namespace tlv;

namespace {

// One row pairs the dimensions of a bar with the exact record expected for it. The same type can
// stand in several rows, once for each unit, so a row is told apart by its type, dimensions and
// unit together.
struct golden {
    const char* type;
    // Letter and value pairs parted by spaces, not always in alphabetical order (type 10 puts R
    // before C). Arc lengths are typed in, not solved here, so they have to agree with the radius:
    // the half turn of type 10 has R 120 and B 377, which is 120 times pi.
    const char* dims; // quarter inches, or millimetres in a metric job
    // Selects the job's units and also how the dimensions are turned into tag fields, so one flag
    // keeps both in step.
    bool metric;
    // True just in the straight-bar rows, where the setting lets a straight bar have a record. The
    // bent bars are pinned with it off, which shows that their records do not depend on it.
    bool line328;
    // A header up to "@G", then the geometry (l a leg, r a radius, w an angle in degrees, negative
    // for a turn the other way), then the check block after the last C. T1 and T2 share C75
    // although their bends differ, so the check block alone does not tell two records apart and
    // the whole text is compared.
    const char* record; // without its CR LF
};

} // namespace

TEST(TagRecordGolden, RecordsThatReadRightStayByteForByte) {
    // Made once and held until the last row is done, while the program's state is reset for each
    // row.
    temp_drive drive{"C"};
    // Imperial lengths are summed in quarter inches and then cut down to whole inches: type 10 has
    // 96 + 377 + 96 = 569 quarters, 142.25 inches, so l142. Metric lengths stay in millimetres:
    // 600 + 2356 + 600 gives l3556. A rise such as H in type 9 adds nothing to l; its arc B 310 on
    // R 240 spans 74 degrees, hence w74. In the SP rows B is a diameter (96 quarters give r12) and
    // D a number of turns: 480 quarters are 10 feet, read as 10, just as the metric D10, and the
    // record splits them into 1 + 8 + 1.
    const golden table[] = {
        {"STR", "A960", false, true, "BF2D@HjR1@r1@iM1@p@l240@n5@e50@d16@g@s64@v@Gl240@w0@C76@"},
        {"1", "A480 G40", false, false, "BF2D@HjR1@r1@iM1@p@l130@n5@e50@d16@g@s64@v@Gl120@w180@l0@w180@l10@w0@C72@"},
        {"2", "A48 B480 G48", false, false, "BF2D@HjR1@r1@iM1@p@l144@n5@e50@d16@g@s64@v@Gl12@w90@l120@w90@l12@w0@C78@"},
        {"T9", "A24 B240 G36", false, false, "BF2D@HjR1@r1@iM1@p@l75@n5@e50@d16@g@s64@v@Gl6@w135@l60@w90@l9@w0@C79@"},
        {"T5", "A24 B240 G36", false, false, "BF2D@HjR1@r1@iM1@p@l75@n5@e50@d16@g@s64@v@Gl6@w180@l60@w90@l9@w0@C79@"},
        {"T17", "A24 B240 G36", false, false, "BF2D@HjR1@r1@iM1@p@l75@n5@e50@d16@g@s64@v@Gl6@w135@l60@w135@l9@w0@C95@"},
        {"N", "A480 B40", false, false, "BF2D@HjR1@r1@iM1@p@l130@n5@e50@d16@g@s64@v@Gl120@w180@l10@w0@C84@"},
        {"E", "B480 C96", false, false, "BF2D@HjR1@r1@iM1@p@l144@n5@e50@d16@g@s64@v@Gl120@w90@l24@w0@C90@"},
        {"W", "B480 C96", false, false, "BF2D@HjR1@r1@iM1@p@l144@n5@e50@d16@g@s64@v@Gl120@w135@l24@w0@C74@"},
        {"G", "A480 G40", false, false, "BF2D@HjR1@r1@iM1@p@l130@n5@e50@d16@g@s64@v@Gl120@w180@l10@w0@C84@"},
        {"17", "B96 C480 D96", false, false, "BF2D@HjR1@r1@iM1@p@l168@n5@e50@d16@g@s64@v@Gl24@w90@l120@w90@l24@w0@C66@"},
        {"U", "A480 B96", false, false, "BF2D@HjR1@r1@iM1@p@l144@n5@e50@d16@g@s64@v@Gl120@w0@l24@w0@C83@"},
        {"20", "B96 C480 D96", false, false, "BF2D@HjR1@r1@iM1@p@l168@n5@e50@d16@g@s64@v@Gl24@w90@l120@w-90@l24@w0@C85@"},
        {"8", "A48 B480 G48", false, false, "BF2D@HjR1@r1@iM1@p@l144@n5@e50@d16@g@s64@v@Gl12@w90@l120@w-90@l12@w0@C65@"},
        {"T1", "A16 B72 C96 D72 E96 G16", false, false, "BF2D@HjR1@r1@iM1@p@l92@n5@e50@d16@g@s64@v@Gl4@w135@l18@w90@l24@w90@l18@w90@l24@w135@l4@w0@C75@"},
        {"T2", "A16 B72 C96 D72 E96 G16", false, false, "BF2D@HjR1@r1@iM1@p@l92@n5@e50@d16@g@s64@v@Gl4@w90@l18@w90@l24@w90@l18@w90@l24@w90@l4@w0@C75@"},
        {"T6", "A16 B72 C96 D72 E96 G16", false, false, "BF2D@HjR1@r1@iM1@p@l92@n5@e50@d16@g@s64@v@Gl4@w90@l18@w90@l24@w90@l18@w90@l24@w135@l4@w0@C91@"},
        {"S1", "A16 B72 C96 D72 G16", false, false, "BF2D@HjR1@r1@iM1@p@l68@n5@e50@d16@g@s64@v@Gl4@w-135@l18@w90@l24@w90@l18@w-135@l4@w0@C96@"},
        {"9", "B310 R240 H48", false, false, "BF2D@HjR1@r1@iM1@p@l77@n5@e50@d16@g@s64@v@Gr60@w74@C67@"},
        {"9A", "B310 R240 H48", false, false, "BF2D@HjR1@r1@iM1@p@l77@n5@e50@d16@g@s64@v@Gr60@w74@C67@"},
        {"10", "A96 B377 R120 C96", false, false, "BF2D@HjR1@r1@iM1@p@l142@n5@e50@d16@g@s64@v@Gl24@w0@r30@w-180@l24@w0@C80@"},
        {"11", "A96 B48 C188 R120 D96", false, false, "BF2D@HjR1@r1@iM1@p@l107@n5@e50@d16@g@s64@v@Gl24@w180@l12@w0@r30@w90@l24@w0@C77@"},
        {"T36", "A24 B96 C151 R48 D96 E48 G24", false, false, "BF2D@HjR1@r1@iM1@p@l109@n5@e50@d16@g@s64@v@Gl6@w90@l24@w0@r12@w-180@l24@w90@l12@w90@l6@w0@C90@"},
        {"SP", "B96 C24 D480", false, false, "BFWE@HjR1@r1@iM1@p@l755@n5@e50@d16@g@s64@v@Gr12@w360@n1@g2@n8@g6@n1@g2@C76@"},
        {"T99", "B96 C24 D480", false, false, "BFWE@HjR1@r1@iM1@p@l755@n5@e50@d16@g@s64@v@Gr12@w360@n1@g2@n8@g6@n1@g2@C76@"},
        {"SP1", "B96 C126 R48 D96 H240", false, false, "BF2D@HjR1@r1@iM1@p@l79@n5@e50@d16@g@s64@v@Gl24@w0@r12@w-150@l24@w0@C90@"},
        {"STR", "A6096", true, true, "BF2D@HjR1@r1@iM1@p@l6096@n5@e50@d15@g@s60@v@Gl6096@w0@C83@"},
        {"2", "A300 B3000 G300", true, false, "BF2D@HjR1@r1@iM1@p@l3600@n5@e50@d15@g@s60@v@Gl300@w90@l3000@w90@l300@w0@C83@"},
        {"T9", "A150 B1500 G200", true, false, "BF2D@HjR1@r1@iM1@p@l1850@n5@e50@d15@g@s60@v@Gl150@w135@l1500@w90@l200@w0@C89@"},
        {"T5", "A150 B1500 G200", true, false, "BF2D@HjR1@r1@iM1@p@l1850@n5@e50@d15@g@s60@v@Gl150@w180@l1500@w90@l200@w0@C89@"},
        {"T17", "A150 B1500 G200", true, false, "BF2D@HjR1@r1@iM1@p@l1850@n5@e50@d15@g@s60@v@Gl150@w135@l1500@w135@l200@w0@C73@"},
        {"N", "A3000 B250", true, false, "BF2D@HjR1@r1@iM1@p@l3250@n5@e50@d15@g@s60@v@Gl3000@w180@l250@w0@C93@"},
        {"E", "B3000 C600", true, false, "BF2D@HjR1@r1@iM1@p@l3600@n5@e50@d15@g@s60@v@Gl3000@w90@l600@w0@C79@"},
        {"W", "B3000 C600", true, false, "BF2D@HjR1@r1@iM1@p@l3600@n5@e50@d15@g@s60@v@Gl3000@w135@l600@w0@C95@"},
        {"G", "A3000 G250", true, false, "BF2D@HjR1@r1@iM1@p@l3250@n5@e50@d15@g@s60@v@Gl3000@w180@l250@w0@C93@"},
        {"17", "B600 C3000 D600", true, false, "BF2D@HjR1@r1@iM1@p@l4200@n5@e50@d15@g@s60@v@Gl600@w90@l3000@w90@l600@w0@C80@"},
        {"U", "A3000 B600", true, false, "BF2D@HjR1@r1@iM1@p@l3600@n5@e50@d15@g@s60@v@Gl3000@w0@l600@w0@C72@"},
        {"20", "B600 C3000 D600", true, false, "BF2D@HjR1@r1@iM1@p@l4200@n5@e50@d15@g@s60@v@Gl600@w90@l3000@w-90@l600@w0@C67@"},
        {"8", "A300 B3000 G300", true, false, "BF2D@HjR1@r1@iM1@p@l3600@n5@e50@d15@g@s60@v@Gl300@w90@l3000@w-90@l300@w0@C70@"},
        {"T1", "A100 B450 C600 D450 E600 G100", true, false, "BF2D@HjR1@r1@iM1@p@l2300@n5@e50@d15@g@s60@v@Gl100@w135@l450@w90@l600@w90@l450@w90@l600@w135@l100@w0@C92@"},
        {"T2", "A100 B450 C600 D450 E600 G100", true, false, "BF2D@HjR1@r1@iM1@p@l2300@n5@e50@d15@g@s60@v@Gl100@w90@l450@w90@l600@w90@l450@w90@l600@w90@l100@w0@C92@"},
        {"T6", "A100 B450 C600 D450 E600 G100", true, false, "BF2D@HjR1@r1@iM1@p@l2300@n5@e50@d15@g@s60@v@Gl100@w90@l450@w90@l600@w90@l450@w90@l600@w135@l100@w0@C76@"},
        {"S1", "A100 B450 C600 D450 G100", true, false, "BF2D@HjR1@r1@iM1@p@l1700@n5@e50@d15@g@s60@v@Gl100@w-135@l450@w90@l600@w90@l450@w-135@l100@w0@C65@"},
        {"9", "B1931 R1500 H300", true, false, "BF2D@HjR1@r1@iM1@p@l1931@n5@e50@d15@g@s60@v@Gr1500@w74@C72@"},
        {"9A", "B1931 R1500 H300", true, false, "BF2D@HjR1@r1@iM1@p@l1931@n5@e50@d15@g@s60@v@Gr1500@w74@C72@"},
        {"10", "A600 B2356 R750 C600", true, false, "BF2D@HjR1@r1@iM1@p@l3556@n5@e50@d15@g@s60@v@Gl600@w0@r750@w-180@l600@w0@C96@"},
        {"11", "A600 B300 C1178 R750 D600", true, false, "BF2D@HjR1@r1@iM1@p@l2678@n5@e50@d15@g@s60@v@Gl600@w180@l300@w0@r750@w90@l600@w0@C74@"},
        {"T36", "A150 B600 C942 R300 D600 E300 G150", true, false, "BF2D@HjR1@r1@iM1@p@l2742@n5@e50@d15@g@s60@v@Gl150@w90@l600@w0@r300@w-180@l600@w90@l300@w90@l150@w0@C74@"},
        {"SP", "B600 C150 D10", true, false, "BFWE@HjR1@r1@iM1@p@l18897@n5@e50@d15@g@s60@v@Gr300@w360@n1@g50@n8@g150@n1@g50@C75@"},
        {"T99", "B600 C150 D10", true, false, "BFWE@HjR1@r1@iM1@p@l18897@n5@e50@d15@g@s60@v@Gr300@w360@n1@g50@n8@g150@n1@g50@C75@"},
        {"SP1", "B600 C785 R300 D600 H1500", true, false, "BF2D@HjR1@r1@iM1@p@l1985@n5@e50@d15@g@s60@v@Gl600@w0@r300@w-150@l600@w0@C72@"},
    };
    for (const golden& g : table) {
        // Names the row in a failure message, with the unit added because a type appears in both
        // unit groups.
        SCOPED_TRACE(std::string(g.type) + " " + g.dims + (g.metric ? " mm" : " in"));
        reset_all_state();
        test::recordunits(g.metric);
        cfg.parmline328 = g.line328;
        // No place is passed for the reason a record is withheld, so a bar that gets none comes
        // back as an empty string and shows up as a mismatch below.
        const std::string record = tagbarcoderecord(test::recordtagfields(g.type, g.dims, g.metric), {});
        // The line ending is part of what is pinned, added here to keep the table readable. EXPECT
        // rather than ASSERT lets the loop go on, so one run lists every row that differs.
        EXPECT_EQ(record, std::string(g.record) + "\r\n");
    }
}
