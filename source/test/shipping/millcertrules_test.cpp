// The heat-record rules: the heat number base, the column texts and how typed texts are
// stored, the sort keys, the purge of old heats and the lines of the wide hardcopy.
#include "shipping/millcertrules.h"

#include "common/material_fixture.h"
#include "common/sorting.h"
#include "common/text.h"

#include <gtest/gtest.h>

namespace tlv {
namespace {

// Builds a record with company, heat number and a fixed grade. The date of entry goes into the
// first half of field 4; left empty, the heat counts as undated.
certrec heat(std::string_view company, std::string_view number, std::string_view entered = "") {
    certrec r{};
    r.certfld[1] = company;
    r.certfld[2] = number;
    r.certfld[3] = "#5-60";
    setcerthalf(r, 4, 1, entered);
    return r;
}

TEST(MillCertRules, HeatNumberBaseDropsOnlyAOneCharacterDuplicateSuffix) {
    // The suffix goes only when one character follows the star and something stands before it. Two
    // characters, a star at the end or a bare *2 leave the text whole, and so does A*B*C with its
    // second star. Outer blanks go in each case.
    const struct {
        const char* heat;
        const char* base;
    } cases[] = {{"0012345*2", "0012345"}, {" 0012345*2 ", "0012345"}, {"0012345*12", "0012345*12"},
                 {"*2", "*2"},              {" 0012345 ", "0012345"},   {"0012345*", "0012345*"},
                 {"A*B*C", "A*B*C"},         {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(heatnumbase(c.heat), c.base) << '"' << c.heat << '"';
}

TEST(MillCertRules, TypedTextsAreStoredInTheirFieldsAndHalves) {
    // Fields 4 and 5 each hold two texts of eight characters. Columns 5 and 24 are the first
    // halves, set to the left; columns 4 and 25 are the second halves, set to the right. What is
    // shown can differ from what is stored: E shows as EP, BL as B, and XYZ is stored but shows as
    // nothing. A text that is too long keeps its last eight characters.
    const struct {
        int col;
        bool chemistry;
        const char* typed;
        const char* shown;
        int field;
        const char* stored; // the whole 16-character field
    } cases[] = {
        {5, false, "5/7/2019", "05/07/19", 4, "05/07/19        "},
        {5, false, "no date", "", 4, "                "},
        {4, false, "e", "EP", 4, "               E"},
        {4, false, "bl", "B", 4, "              BL"},
        {4, false, "XYZ", "", 4, "             XYZ"},
        {24, false, " 1234 ", "1234", 5, "    1234        "},
        {25, false, "3/2/19", "03/02/19", 5, "        03/02/19"},
        {25, true, ".031", ".031", 5, "            .031"},
        {24, false, "123456789", "23456789", 5, "23456789        "},
        {1, false, "nucor", "NUCOR", 1, "nucor           "},
        {3, false, "  #5-60 ", "#5-60", 3, "  #5-60         "},
    };
    for (const auto& c : cases) {
        certrec r{};
        // Starting from sixteen blanks makes the half that is not typed into compare as blanks in
        // the stored text.
        r.certfld[4] = "                ";
        r.certfld[5] = "                ";
        // The chemistry flag decides how column 25 is read: as a date it becomes 03/02/19, as a
        // figure .031 is kept as typed.
        celltexttocertrec(r, c.typed, c.col, c.chemistry);
        EXPECT_EQ(r.certfld[c.field].str(), c.stored) << c.col << " " << c.typed;
        EXPECT_EQ(certcolumntext(r, c.col, c.chemistry), c.shown) << c.col << " " << c.typed;
    }
    // Each half leaves the other as it is.
    certrec r{};
    // Both columns live in field 4, so writing the date second would wipe the status if the whole
    // field were replaced.
    celltexttocertrec(r, "e", 4, false);
    celltexttocertrec(r, "1/2/20", 5, false);
    EXPECT_EQ(certcolumntext(r, 4, false), "EP");
    EXPECT_EQ(certcolumntext(r, 5, false), "01/02/20");
}

TEST(MillCertRules, ACopiedHeatGetsTodaysDatesButTheChemistryLayoutKeepsSnAndCb) {
    certrec r = heat("MILL", "H1", "01/01/18");
    setcerthalf(r, 4, 2, "E");
    setcerthalf(r, 5, 1, "2000");
    setcerthalf(r, 5, 2, "01/01/18");
    // Both layouts start from the same record, so each difference below comes from the chemistry
    // flag.
    certrec plain = r;
    // Both dates become today's, and the status and the first half of field 5 are emptied.
    stampcopiedheat(plain, "06/15/26", false);
    EXPECT_EQ(certcolumntext(plain, 5, false), "06/15/26");
    EXPECT_EQ(certcolumntext(plain, 4, false), "");
    EXPECT_EQ(certcolumntext(plain, 24, false), "");
    EXPECT_EQ(certcolumntext(plain, 25, false), "06/15/26");
    certrec chem = r;
    // In the chemistry layout the halves of field 5 hold figures, and a date stamped there would
    // overwrite one of them.
    setcerthalf(chem, 5, 1, ".012");
    setcerthalf(chem, 5, 2, ".003");
    stampcopiedheat(chem, "06/15/26", true);
    EXPECT_EQ(certcolumntext(chem, 5, true), "06/15/26");
    EXPECT_EQ(certcolumntext(chem, 24, true), ".012");
    EXPECT_EQ(certcolumntext(chem, 25, true), ".003");
}

// The order the keys give, as record numbers.
std::vector<int> sortedorder(const std::vector<certrec>& list, certsort by, bool ascending) {
    // Entry 0 is a placeholder, so the number of records is one less than the size.
    const int n = static_cast<int>(list.size()) - 1;
    std::vector<std::string> keys = certsortkeys(list, n, by);
    std::vector<std::int32_t> order(static_cast<std::size_t>(n) + 1);
    // The record numbers start in their own order and are moved along with the keys, so afterwards
    // they tell which record stands where.
    for (int i = 0; i <= n; ++i) order[static_cast<std::size_t>(i)] = i;
    sortrecords(keys, order, ascending);
    return {order.begin() + 1, order.end()};
}

TEST(MillCertRules, SortKeysOrderDatesNewestFirstSizeGradesByTablePlace) {
    std::vector<certrec> dates{{}, heat("A", "1", "12/30/99"), heat("A", "2", ""), heat("A", "3", "01/05/19"),
                               heat("A", "4", "03/02/19")};
    // The year counts before month and day, and 99 is read as older than 19: 12/30/99 comes after
    // both dates of 2019, and the undated heat comes last.
    EXPECT_EQ(sortedorder(dates, certsort::date, false), (std::vector<int>{4, 3, 1, 2}));

    test::put_material(3, "R", "I", "#4", "#4-60");
    // The row numbers have one and two digits, so the keys have to compare as numbers do; as plain
    // text 10 and 25 would come before 3.
    test::put_material(10, "R", "I", "#5", "#5-60");
    test::put_material(25, "R", "I", "#6", "#6-60");
    std::vector<certrec> sizes(5);
    const char* grades[] = {"", "#6-60", "#4-60", "#9-XX", "#5-60"};
    for (std::size_t i = 1; i <= 4; ++i) {
        sizes[i] = heat("A", std::to_string(i), "");
        sizes[i].certfld[3] = grades[i];
    }
    EXPECT_EQ(sortedorder(sizes, certsort::sizegrade, true), (std::vector<int>{3, 2, 4, 1}))
        << "not in the table first, then rows 3, 10, 25";

    std::vector<certrec> companies{{}, heat("zeta", "1"), heat("ABC", "2"), heat("Mill", "3")};
    EXPECT_EQ(sortedorder(companies, certsort::company, true), (std::vector<int>{2, 3, 1}));
    // The alphabet alone would not show that case is ignored, so the keys of abc and ABC are
    // compared directly.
    EXPECT_EQ(certsortkeys({{}, heat("abc", "1"), heat("ABC", "2")}, 2, certsort::company)[1],
              certsortkeys({{}, heat("ABC", "2")}, 1, certsort::company)[1]);
}

TEST(MillCertRules, PurgeKeepsTheDayItselfAndUndatedHeatsAndDropsBlankHeats) {
    // One heat for each case: the cutoff day itself, the day before it, no date, no heat number,
    // and a later date.
    std::vector<certrec> list{{}, heat("A", "KEEP1", "01/01/19"), heat("A", "DROP", "12/31/18"), heat("A", "KEEP2", ""),
                              heat("A", "", "05/05/20"), heat("A", "KEEP3", "06/01/26")};
    bool dropped = false;
    const std::vector<certrec> kept = purgeoldheats(list, "01/01/2019", dropped);
    EXPECT_TRUE(dropped);
    ASSERT_EQ(kept.size(), 4u);
    EXPECT_EQ(trimvalue(kept[1].certfld[2]), "KEEP1");
    EXPECT_EQ(trimvalue(kept[2].certfld[2]), "KEEP2");
    EXPECT_EQ(trimvalue(kept[3].certfld[2]), "KEEP3");

    // With an unreadable date no heat is removed for its age. Five entries are left: the
    // placeholder and four of the five heats. The flag goes back to false, as it does not count
    // the blank heat.
    const std::vector<certrec> none = purgeoldheats(list, "not a date", dropped);
    EXPECT_FALSE(dropped);
    EXPECT_EQ(none.size(), 5u) << "only the blank heat leaves";

    const std::vector<certrec> empty = purgeoldheats({{}, heat("A", "OLD", "01/01/10")}, "01/01/2019", dropped);
    EXPECT_TRUE(dropped);
    // When all heats go, one empty record stays after the placeholder, so the list still has an
    // entry 1.
    ASSERT_EQ(empty.size(), 2u);
    EXPECT_EQ(empty[1], certrec{});
}

TEST(MillCertRules, MarkedHeatsEndInIpAfterMoreThanThreeCharacters) {
    // *IP has just three characters and therefore counts as an ordinary company name. A name of
    // one character or none is neither marked nor unmarked.
    const struct {
        const char* company;
        bool marked, unmarked;
    } cases[] = {{"NUCOR*IP", true, false}, {"nucor*ip ", true, false}, {"*IP", false, true},
                 {"NUCOR", false, true},    {"N", false, false},        {"", false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(certmarked(heat(c.company, "1")), c.marked) << c.company;
        EXPECT_EQ(certunmarkedwithcompany(heat(c.company, "1")), c.unmarked) << c.company;
    }
}

TEST(MillCertRules, HardcopyPagesOfTwentyWithFormFeedsAndColumnsInPlace) {
    std::vector<certrec> list(46);
    for (int i = 1; i <= 45; ++i) list[static_cast<std::size_t>(i)] = heat("M", "H" + std::to_string(i), "01/02/19");
    // Company and heat number fill their columns to the last character, so the blank checked after
    // each shows that neither runs into the next column.
    list[1].certfld[1] = "ABCDEFGHIJKLMNOP";
    list[1].certfld[2] = "123456789012";
    list[1].certfld[6] = "12345";
    const std::vector<std::string> lines = millcerthardcopylines(list, 1, 45, "06/15/26", false, false);
    // 3 pages: 4 heading lines each, 2 form feeds, 2 lines a record.
    ASSERT_EQ(lines.size(), 3u * 4 + 2 + 45u * 2);
    // 4 heading lines and 20 records of 2 lines make 44, so the form feed is entry 44 and page 2
    // opens at 45. The same count puts the next one at 89.
    EXPECT_EQ(lines[44], "\f");
    EXPECT_EQ(lines[89], "\f");
    // The page text starts at 196 and takes six characters, which gives 202.
    for (std::size_t i : {0u, 45u, 90u}) EXPECT_EQ(lines[i].size(), 202u);
    EXPECT_EQ(lines[0].substr(0, 8), "06/15/26");
    EXPECT_EQ(lines[0].substr(79, 25), "MILL CERT DATABASE REPORT");
    EXPECT_EQ(lines[0].substr(196), "PAGE 1");
    EXPECT_EQ(lines[45].substr(196), "PAGE 2");
    EXPECT_EQ(lines[90].substr(196), "PAGE 3");
    const std::string& first = lines[4];
    EXPECT_EQ(first.substr(0, 16), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(first[16], ' ');
    EXPECT_EQ(first.substr(18, 12), "123456789012");
    EXPECT_EQ(first[30], ' ');
    EXPECT_EQ(first.substr(64, 5), "12345");
    EXPECT_EQ(first.substr(46, 8), "01/02/19");
    // The second line of a record is empty here and only spaces the records apart.
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[2].substr(56, 3), "MAT");
    EXPECT_EQ(lines[2].substr(186, 5), " LBS ");
    // Records 21 and 41 open pages 2 and 3; the last page holds 5 records.
    EXPECT_EQ(trimvalue(lines[49].substr(18, 12)), "H21");
    EXPECT_EQ(trimvalue(lines[94].substr(18, 12)), "H41");
    EXPECT_EQ(trimvalue(lines.back().substr(0, 5)), "");
    EXPECT_EQ(trimvalue(lines[lines.size() - 2].substr(18, 12)), "H45");

    setcerthalf(list[2], 5, 1, "2000");
    setcerthalf(list[2], 5, 2, "03/02/19");
    const std::vector<std::string> variant = millcerthardcopylines(list, 2, 2, "x", true, true);
    EXPECT_EQ(variant[2].substr(56, 3), "   ") << "no MAT heading under the customer switch";
    EXPECT_EQ(variant[2].substr(186, 5), " Sn  ");
    EXPECT_EQ(variant[4].substr(56, 8), variant[4].substr(194, 8)) << "the second half of field 5 twice";
}

} // namespace
} // namespace tlv
