// Line categories: accessory, mesh and hook-dimension lines, the keys that leave a line and
// the structure-function tests.
#include "barlist/linecategories.h"

#include "common/material_fixture.h"
#include "common/sizetable.h"
#include "core/settings.h"
#include "records/barline.h"

#include <gtest/gtest.h>

#include <string>

namespace tlv {
namespace {

barline sized(const char* size, const char* code = "") {
    barline l{};
    l.szgr = size;
    l.code = code;
    return l;
}

// A size table read from a size file, holding the sizes no material names.
void size_file_rows(std::initializer_list<const char*> codes) {
    cfg.sizefilename = "C:\\SIZES.CSV";
    std::vector<std::array<std::string, 9>> rows;
    for (const char* c : codes) rows.push_back({c, std::string(c) + " NAME"});
    sizetable.set_rows(rows);
    sizetableloaded = true;
    sizetablefrommaterials = false;
}

TEST(Isaccessoryline, AccMaterialsAndSizeTableSizes) {
    test::put_material(1, "R", "I", "5");
    test::put_material(2, "A", "I", "CHAIR");
    test::put_material(3, "M", "I", "6X6");
    size_file_rows({"BOLSTER"});
    const struct {
        const char* size;
        const char* code;
        bool accessory;
    } cases[] = {
        {"ACC", "", true},       {"acc", "", true},     {"CHAIR", "", true}, {"BOLSTER", "", true},
        {"5", "", false},        {"6X6", "", false},    {"NOSUCH", "", false},
        {"ACC", "C", false},     // a comment line is a function-code line, not an ACC line
        {"CHAIR", "GRID", true}, // a function code does not hide an accessory material
    };
    for (const auto& c : cases) {
        barline l = sized(c.size, c.code);
        EXPECT_EQ(isaccessoryline(l), c.accessory) << c.size << " code " << c.code;
    }
}

TEST(Ismeshline, StoredCodeOrMeshMaterial) {
    test::put_material(1, "M", "I", "6X6");
    test::put_material(2, "R", "I", "5");
    const struct {
        const char* size;
        const char* code;
        bool mesh;
    } cases[] = {
        {"5", "MESH", true}, {"5", "mesh", false}, {"6X6", "", true}, {"5", "", false}, {"", "", false},
    };
    for (const auto& c : cases) EXPECT_EQ(ismeshline(sized(c.size, c.code)), c.mesh) << c.size << "/" << c.code;
}

TEST(Hashookdims, OnlyPositiveJOHK) {
    barline l{};
    l.dim[8] = -4;
    EXPECT_FALSE(hashookdims(l));
    l.dim[7] = 5; // G is no hook dimension
    l.dim[12] = 5;
    EXPECT_FALSE(hashookdims(l));
    for (int k = 8; k <= 11; ++k) {
        barline h{};
        h.dim[k] = 1;
        EXPECT_TRUE(hashookdims(h)) << k;
    }
}

TEST(Isleavelinekey, VerticalAndEditingKeysOnly) {
    for (int key = 0; key < 256; ++key) {
        const bool leaves = key == 13 || (key >= 33 && key <= 36) || key == 38 || key == 40 || key == 45 || key == 46;
        EXPECT_EQ(isleavelinekey(static_cast<std::int16_t>(key)), leaves) << key;
    }
}

TEST(Structurefunctions, NumbersAndCodes) {
    for (int n = 0; n <= 35; ++n) {
        const auto k = static_cast<std::int16_t>(n);
        EXPECT_EQ(isstructurefcn(k), n == 19 || n == 20 || (n >= 30 && n <= 34)) << n;
        EXPECT_EQ(isbeamorpanlfcn(k), n == 19 || n == 20) << n;
    }
    EXPECT_TRUE(iscolmcode(" colm "));
    EXPECT_FALSE(iscolmcode("COL"));
    EXPECT_TRUE(isdrprcode("Drpr"));
    EXPECT_FALSE(isdrprcode("DRPRX"));
}

} // namespace
} // namespace tlv
