// Custom bend shapes through the geometry builder (flat, out of the plane, straight, unusable
// turns) and the 3D leg assembly's units and rounding.
#include "bvbs/bcgeometry.h"

#include "bender/tagfields_fixture.h"
#include "bvbs/bvbsrecord.h"
#include "core/settings.h"
#include "core/tagformatflags.h"
#include "store/shapetable.h"

#include <gtest/gtest.h>

using namespace tlv;

namespace {

// A custom shape: its name, letters, leg formulas and stored turns (1 and 2 as the shape file
// holds them, the reverse of the leg text's).
void addshape(std::string_view name, std::string_view letters, std::initializer_list<std::string_view> formulas,
              std::initializer_list<std::int16_t> turns) {
    if (shapetable.empty()) shapetable.resize(1);
    shaperec s{};
    s.shapetype = name;
    s.shapex12 = letters;
    int i = 1;
    for (std::string_view f : formulas) s.shapelegs[i++] = f;
    i = 1;
    for (std::int16_t t : turns) s.shapenums[i++] = t;
    shapetable.push_back(s);
}

std::string shapebuild(std::string_view type, std::string_view dims) {
    auto f = test::tagfields(type, dims);
    std::int64_t reserved = 0;
    return buildbcgeometry(f, reserved, 0);
}

} // namespace

TEST(CustomShapes, FlatOutOfPlaneAndUnusable) {
    barcodestdformat = true;
    addshape("Z1", "AB", {"AB PI/2"}, {1});
    addshape("Z3", "ABC", {"AB PI/2", "BC PI/2"}, {1, 3});
    addshape("Z5", "AB", {"AB PI/2"}, {5});
    addshape("Z0", "AB", {"AB PI/2"}, {0});
    const std::string dims = "A480 B96 C192";
    // A stored turn 1 is turn 2 in the leg text.
    EXPECT_EQ(shapebuild("Z1", dims), "A100000902@B020000000@<XXXX");
    EXPECT_EQ(shapebuild("z1", dims), "A100000902@B020000000@<XXXX");
    // Out of the plane: leg vectors in inches.
    EXPECT_TRUE(isbendtype3d("Z3"));
    EXPECT_EQ(shapebuild("Z3", dims), "x120@y0@z0@x-24@y0@z0@x0@y0@z48@");
    // Without 3D bar codes the out-of-plane turn 3 is turn 1 of a flat shape.
    cfg.parmline439 = true;
    EXPECT_FALSE(isbendtype3d("Z3"));
    EXPECT_EQ(shapebuild("Z3", dims), "A100000902@B020000901@C040000000@<XXXX");
    // A turn of 5 builds nothing; one below 1 fails the bar-code test.
    EXPECT_EQ(shapebuild("Z5", dims), "");
    EXPECT_EQ(shapebuild("Z0", dims), "");
}

// A turn stored past the shape's last bend (left from an earlier, longer shape) is not read:
// the shape is flat, and its record a 2D one holding its leg codes.
TEST(CustomShapes, TurnsPastTheLastBendLeaveTheShapeFlat) {
    barcodestdformat = true;
    addshape("Z4", "AB", {"AB PI/2"}, {1, 0, 0, 3});
    const std::string legs = shapebuild("Z4", "A480 B96 C192");
    EXPECT_EQ(legs, "A100000902@B020000000@<XXXX");
    EXPECT_FALSE(isbendtype3d("Z4"));
    auto f = test::tagfields("Z4", "A480 B96 C192");
    const std::string record = buildbvbsbarcode(f, legs.substr(0, legs.size() - 5), "H@");
    EXPECT_EQ(record, "BF2D@H@Gl120@w-90@l24@w0@C75@\r\n");
}

TEST(CustomShapes, OneLetterShapeIsStraightWithLine328) {
    barcodestdformat = true;
    addshape("Z2", "A", {}, {});
    auto f = test::tagfields("Z2", "A480 B96");
    std::int64_t reserved = 0;
    EXPECT_EQ(buildbcgeometry(f, reserved, 0), "");
    cfg.parmline328 = true;
    EXPECT_EQ(buildbcgeometry(f, reserved, 0), "A100000001@B020000000@<XXXX");
    EXPECT_EQ(f[14], "STR");
}

TEST(ThreeDLegAssembly, UnitsAndRounding) {
    const std::vector<legvector> v{{10, 14, -10}, {2.5, -6, 0}};
    const struct {
        const char* name;
        bool stdformat, mm, none;
        const char* expected;
    } cases[] = {
        // Quarter inches to inches, halves to even twice: 10 is 2.5, written 2; 14 is 3.5, 4.
        {"inches", true, false, false, "x2@y4@z-2@x0@y-2@z0@"},
        {"millimetres of an inch tag", true, true, false, "x64@y89@z-64@x13@y-38@z0@"},
        {"millimetre tag", false, true, false, "x10@y14@z-10@x2@y-6@z0@"},
        {"no 3D text", true, false, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        barcodestdformat = c.stdformat;
        cfg.parmline327 = c.mm;
        cfg.parmline438 = c.none;
        EXPECT_EQ(threedlegassembly(v), c.expected);
    }
}
