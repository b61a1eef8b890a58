// The tags of a line: per-tag fields, the first and second positions alternating across
// lines, tag numbers, hidden counts, tag style 4's fields and a line without bundles.
#include "tags/taglinetags.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace tlv::test {
namespace {

// One drawtag call as it arrived, kept so that a test can check the order and content of the tags
// after the run.
struct drawn {
    tagfieldarray fields;
    std::string set; // the first text of the bend field set
    // true for a tag on the first position of a pair, false for one on the second
    bool newtag;
};

// Stands in for the real drawer and prints nothing. The fields are stored by value, so a recorded
// tag keeps its texts when the array is filled again for the next bundle.
class recordingdrawer : public tagdrawer {
public:
    std::vector<drawn> tags;
    void drawtag(const tagfieldarray& fields, const bendfieldset& set, bool newtag) override {
        tags.push_back({fields, set[0], newtag});
    }
};

// Builds a style 1 line. The count of pieces is passed apart from the bundles, and each caller
// here keeps it equal to their sum, since a bundle's weight is its part of the pieces. The three
// sets carry different texts, so a recorded tag shows which set it was given.
linetags lineof(std::vector<std::int32_t> bundles, std::int32_t pieces, double weight) {
    linetags l;
    l.bundles = std::move(bundles);
    l.pieces = pieces;
    l.displayweight = weight;
    l.tagstyle = 1;
    l.lineindex = 3;
    l.linecount = 9;
    l.firstset[0] = "first";
    l.secondset[0] = "second";
    l.laterset[0] = "later";
    return l;
}

TEST(taglinetags, FieldsOfEachBundle) {
    recordingdrawer drawer;
    linetagcounters counters;
    counters.nexttagnumber = 7;
    tagfieldarray fields = newtagfields();
    taglinebundles(lineof({4, 4, 2}, 10, 1000), fields, counters, drawer);
    // Stops the test here on a wrong count, since the loop below indexes the tags by the wanted
    // rows.
    ASSERT_EQ(drawer.tags.size(), 3u);
    const std::vector<std::tuple<std::string, std::string, std::string, std::string>> want = {
        {"4", " 400LB", "TAG # 7", " 1 OF 3"}, {"4", " 400LB", "TAG # 8", " 2 OF 3"},
        {"2", " 200LB", "TAG # 9", " 3 OF 3"}};
    for (std::size_t i = 0; i < want.size(); ++i) {
        const tagfieldarray& f = drawer.tags[i].fields;
        EXPECT_EQ(f[2], std::get<0>(want[i])) << i;
        // Weight by pieces: 4 of 10 pieces of 1000 lb is 400, and 2 of 10 is 200.
        EXPECT_EQ(f[35], std::get<1>(want[i])) << i;
        EXPECT_EQ(f[32], std::get<2>(want[i])) << i;
        EXPECT_EQ(f[40], std::get<3>(want[i])) << i;
        EXPECT_EQ(f[51], "3 BDLS");
        EXPECT_EQ(f[52], "10 PCS");
        // The line's own place, from lineindex and linecount: the same on each of its tags, while
        // field 40 counts the bundles.
        EXPECT_EQ(f[91], " 3 OF 9");
    }
    // The counter holds the next free number: 7 plus three tags is 10.
    EXPECT_EQ(counters.nexttagnumber, 10);
    EXPECT_EQ(counters.tagsprinted, 3);
}

// The bundles share the line's weight: their whole weights add up to the line's, each within
// a unit of its own share (a 9,999-bar line of 23,820 lb in bundles of 200 is 23,820 lb in its
// tags and rows, not 50 rows rounded each on its own).
TEST(taglinetags, TheBundlesShareTheLinesWeight) {
    struct tcase {
        const char* name;
        std::vector<std::int32_t> bundles;
        std::int32_t pieces;
        double weight;
        bool decimals;
        // The texts match differences of rounded running totals. For 100 in thirds the totals are
        // 33, 67 and 100, which gives 33, 34 and 33.
        std::vector<std::string> texts; // field 35 of each tag
    };
    // 49 bundles of 200 and one of 199 make the 9,999 pieces.
    std::vector<std::int32_t> fifty(49, 200);
    fifty.push_back(199);
    const tcase cases[] = {
        {"three bundles of a third each", {4, 4, 2}, 10, 1000, false, {" 400LB", " 400LB", " 200LB"}},
        {"thirds that round down", {1, 1, 1}, 3, 100, false, {" 33LB", " 34LB", " 33LB"}},
        {"a metric line of 753.6 kg", {8, 8}, 16, 753.6, false, {" 377KG", " 377KG"}},
        {"hundredths", {1, 1, 1}, 3, 10, true, {"3.33KG", "3.34KG", "3.33KG"}},
        {"sevenths of 10 lb", {1, 1, 1, 1, 1, 1, 1}, 7, 10, false,
         {" 1LB", " 2LB", " 1LB", " 2LB", " 1LB", " 2LB", " 1LB"}},
    };
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.name);
        recordingdrawer drawer;
        linetagcounters counters;
        tagfieldarray fields = newtagfields();
        linetags l = lineof(c.bundles, c.pieces, c.weight);
        l.decimals = c.decimals;
        // The unit hangs on the case's name: one with "metric" in it is in kilograms, as is one
        // with decimals. Renaming a case can change its expected texts.
        l.poundsunit = std::string(c.name).find("metric") == std::string::npos && !c.decimals;
        taglinebundles(l, fields, counters, drawer);
        std::vector<std::string> got;
        for (const drawn& d : drawer.tags) got.push_back(d.fields[35]);
        EXPECT_EQ(got, c.texts);
    }

    recordingdrawer drawer;
    linetagcounters counters;
    tagfieldarray fields = newtagfields();
    taglinebundles(lineof(fifty, 9999, 23820), fields, counters, drawer);
    ASSERT_EQ(drawer.tags.size(), 50u);
    double sum = 0;
    for (const drawn& d : drawer.tags) {
        const double w = std::stod(d.fields[35]);
        // A bundle of 200 has a share of 476.45 lb, so its tag may say 476 or 477. Rounded alone,
        // the bundles would add up to 49 x 476 + 474 = 23,798.
        EXPECT_LE(std::abs(w - 23820.0 / 9999 * std::stod(d.fields[2])), 1) << d.fields[35];
        sum += w;
    }
    EXPECT_EQ(sum, 23820);
}

TEST(taglinetags, PairsAlternateAcrossLines) {
    recordingdrawer drawer;
    linetagcounters counters;
    tagfieldarray fields = newtagfields();
    taglinebundles(lineof({4, 4, 2}, 10, 1000), fields, counters, drawer);
    // The same counters go on: three tags came before, so this line opens on the second position
    // and takes the second set. Its next tag is a first position again, but takes the later set
    // because it does not open the line.
    taglinebundles(lineof({1, 1}, 2, 10), fields, counters, drawer);
    std::vector<std::pair<std::string, bool>> got;
    for (const drawn& d : drawer.tags) got.emplace_back(d.set, d.newtag);
    const std::vector<std::pair<std::string, bool>> want = {
        {"first", true}, {"later", false}, {"later", true}, {"second", false}, {"later", true}};
    EXPECT_EQ(got, want);

    recordingdrawer own;
    linetagcounters c2;
    linetags everypage = lineof({1, 1}, 2, 10);
    // With this set, each tag is a first position and the pair does not advance.
    everypage.reprintfirsttag = true;
    taglinebundles(everypage, fields, c2, own);
    ASSERT_EQ(own.tags.size(), 2u);
    EXPECT_TRUE(own.tags[0].newtag && own.tags[1].newtag);
    EXPECT_EQ(own.tags[0].set, "first");
    EXPECT_EQ(c2.pairstart, 1);
}

TEST(taglinetags, HiddenCountsStyle4AndNoNumbers) {
    tagfieldarray fields = newtagfields();
    recordingdrawer drawer;
    linetagcounters counters;
    linetags hidden = lineof({4, 4, 2}, 10, 1000);
    hidden.hidecounts = true;
    taglinebundles(hidden, fields, counters, drawer);
    for (const drawn& d : drawer.tags) {
        EXPECT_EQ(d.fields[40], "");
        EXPECT_EQ(d.fields[51], "");
        EXPECT_EQ(d.fields[52], "");
    }

    drawer.tags.clear();
    linetags style4 = lineof({1}, 1, 123);
    style4.tagstyle = 4;
    taglinebundles(style4, fields, counters, drawer);
    ASSERT_EQ(drawer.tags.size(), 1u);
    EXPECT_EQ(drawer.tags[0].fields[32], "");
    EXPECT_EQ(drawer.tags[0].fields[35], "   123");

    drawer.tags.clear();
    // -1 turns numbering off: field 32 stays empty and the counter is not moved.
    counters.nexttagnumber = -1;
    linetags light = lineof({1}, 1, 0.4); // below one pound: no weight shown
    taglinebundles(light, fields, counters, drawer);
    EXPECT_EQ(drawer.tags[0].fields[32], "");
    // The array also served the style 4 line, so its 123 must not show here.
    EXPECT_EQ(drawer.tags[0].fields[35], "");
    EXPECT_EQ(counters.nexttagnumber, -1);
}

TEST(taglinetags, ListPassAndNoBundles) {
    tagfieldarray fields = newtagfields();
    recordingdrawer drawer;
    linetagcounters counters;
    linetags list = lineof({4, 4, 2}, 10, 1000);
    list.tagspass = false;
    taglinebundles(list, fields, counters, drawer);
    EXPECT_TRUE(drawer.tags.empty());
    EXPECT_EQ(counters.nexttagnumber, 4); // listed tags are numbered too
    taglinebundles(lineof({}, 0, 0), fields, counters, drawer);
    EXPECT_TRUE(drawer.tags.empty());
    EXPECT_EQ(counters.nexttagnumber, 4);
    // Three drawn tags would have left the next line on the second position; listed ones do not
    // turn the pair.
    EXPECT_EQ(counters.pairstart, 1);
}

} // namespace
} // namespace tlv::test
