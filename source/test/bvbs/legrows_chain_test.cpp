// The leg tables as one chain: which codes have a row, what the builder gives for eligible
// codes without one and for rows of codes that get no bar code, the form of every leg text
// over random tags, and the rows the bender string shares.
#include "bender/bcgeomhelpers.h"
#include "bender/bendercode.h"
#include "bvbs/bcgeometry.h"
#include "core/settings.h"
#include "core/state.h"
#include "legrows_fixture.h"

#include <gtest/gtest.h>

#include <random>
#include <regex>

using namespace tlv;

namespace {

std::string chainbuild(std::vector<std::string> f) {
    std::int64_t reserved = 0;
    return buildbcgeometry(f, reserved, 0);
}

// Every code of the chain's rows.
std::vector<std::string> rowcodes() {
    std::vector<std::string> codes;
    for (const bcrow& r : bcrowtable()) {
        std::string t(r.types);
        for (std::size_t i = 0; i < t.size();) {
            const std::size_t end = std::min(t.find(' ', i), t.size());
            if (end > i) codes.push_back(t.substr(i, end - i));
            i = end + 1;
        }
    }
    return codes;
}

bool hasrow(std::string_view type) {
    const auto codes = rowcodes();
    return std::find(codes.begin(), codes.end(), type) != codes.end();
}

// A 2D leg text, a 3D leg text, or the spiral text of SP and T99.
bool wellformed(const std::string& text, std::string_view type) {
    static const std::regex flat("([A-Z*][0-9]{5}[0-9]{3}[012]@)*<XXXX");
    static const std::regex space("(x-?[0-9]+@y-?[0-9]+@z-?[0-9]+@)+");
    static const std::regex spiral("r[0-9]+@w360@(n[1-9][0-9]*@g[0-9.]+@)+");
    if (text.empty()) return true;
    if (std::regex_match(text, flat) || std::regex_match(text, space)) return true;
    return (type == "SP" || type == "T99") && std::regex_match(text, spiral);
}

} // namespace

TEST(LegRowsChain, CodesWithoutARowAndRowsWithoutABarCode) {
    barcodestdformat = true;
    // Eligible codes the tables give no row.
    for (const char* code : {"111", "112", "555", "LK9", "LKX", "LKY", "LKZ"}) {
        SCOPED_TRACE(code);
        EXPECT_TRUE(bendtypehasbcgeometry(code));
        EXPECT_FALSE(hasrow(code));
        EXPECT_EQ(chainbuild(test::tagfields(code, "H50 K50")), "");
    }
    // Rows whose codes get no bar code: names longer than a tag's bend type, which the
    // eligibility test refuses first.
    for (const char* code : {"DTSxx", "S19xx"}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(bendtypehasbcgeometry(code));
        EXPECT_TRUE(hasrow(code));
        EXPECT_NE(test::legtext(code, "H50 K50 O100 A100 B100"), "");
        EXPECT_EQ(chainbuild(test::tagfields(code, "H50 K50 O100 A100 B100")), "");
    }
    // Rows that describe their shapes: their tags carry the row's legs.
    for (const char* code : {"46A", "CU", "GU", "HJ", "S3A", "S8A", "ST", "UX"}) {
        SCOPED_TRACE(code);
        EXPECT_TRUE(bendtypehasbcgeometry(code));
        const std::string legs = test::legtext(code, "H50 K50 O100 A100 B100");
        EXPECT_NE(legs, "");
        EXPECT_EQ(chainbuild(test::tagfields(code, "H50 K50 O100 A100 B100")), legs);
    }
}

TEST(LegRowsChain, EveryEligibleCodeOverRandomTags) {
    std::vector<std::string> eligible;
    for (const std::string& code : rowcodes())
        if (bendtypehasbcgeometry(code) && std::find(eligible.begin(), eligible.end(), code) == eligible.end())
            eligible.push_back(code);
    ASSERT_GT(eligible.size(), 350u);
    std::mt19937 rng(37);
    std::uniform_int_distribution<int> pick(0, 9), length(0, 1200), small(0, 12);
    const char* letters = "ABCDEFGHKOJR";
    int built = 0;
    for (int form = 0; form < 2; ++form) {
        const bool metric = form == 1;
        for (const std::string& code : eligible) {
            for (int n = 0; n < 500; ++n) {
                barcodestdformat = !metric;
                cfg.parmline439 = pick(rng) == 0;
                cfg.altbendnumbers = pick(rng) < 5;
                app.cadmode = pick(rng) == 0;
                std::string dims;
                for (const char* l = letters; *l; ++l) {
                    const int kind = pick(rng);
                    const int v = kind == 0 ? 0 : kind < 3 ? small(rng) : length(rng);
                    dims += std::string(1, *l) + std::to_string(v) + " ";
                }
                auto f = test::tagfields(code, dims, metric);
                if (pick(rng) == 0) f[15 + static_cast<std::size_t>(pick(rng))] += "FB";
                const auto before = f;
                std::int64_t reserved = 0;
                const std::string text = buildbcgeometry(f, reserved, 0);
                if (!text.empty()) ++built;
                ASSERT_TRUE(wellformed(text, code)) << code << " " << dims << " metric " << metric << ": " << text;
                f[14] = before[14];
                ASSERT_EQ(f, before) << code << " " << dims;
            }
        }
    }
    EXPECT_GT(built, 100000);
}

TEST(LegRowsChain, SharedRowsGiveTheBenderString) {
    const char* dims = "A480 B96 C240 D120 E60 F36 G300";
    for (const char* code : {"1", "2", "8", "17", "24", "S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8", "S9", "T1", "T2"}) {
        SCOPED_TRACE(code);
        for (bool metric : {false, true}) {
            barcodestdformat = !metric;
            const auto f = test::tagfields(code, dims, metric);
            double shapevalue = 0;
            const std::string bender = bendercodestring(f, shapevalue, 0, false);
            ASSERT_NE(bender, "");
            EXPECT_EQ(chainbuild(f), bender);
        }
    }
}
