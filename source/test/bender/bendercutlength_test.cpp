// Cut lengths of bent lines on the default installation with the program's links in place:
// the bend count reads each type's bends and angles from the bender code string. The
// default preferences make tags whole inches and cut the deduction to whole inches; the
// pin sizes are the default file's and the 90-degree deductions the built-in ones.
#include "app/startup.h"

#include "bending/bendcount.h"
#include "bending/linelength.h"
#include "bending/pinsizes.h"
#include "records/barline.h"
#include "store/parmsfile.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <string>

using namespace tlv;

namespace {

struct cutcase {
    const char* name;
    const char* type;
    const char* size;
    const char* dims; // inches
    std::int32_t tag;  // quarter inches
    std::int32_t cut;
};

std::ostream& operator<<(std::ostream& os, const cutcase& c) { return os << c.type << " " << c.dims; }

barline line_of(const cutcase& c) {
    barline line{};
    line.typ = c.type;
    line.szgr = c.size;
    const std::string_view dims = c.dims;
    std::size_t i = 0;
    while (i < dims.size()) {
        const char letter = dims[i++];
        std::size_t j = dims.find(' ', i);
        if (j == std::string_view::npos) j = dims.size();
        const std::size_t at = std::string_view("ABCDEFGJOHKR").find(letter);
        line.dim[static_cast<int>(at) + 1] = 4 * std::stoi(std::string(dims.substr(i, j - i)));
        i = j + 1;
    }
    return line;
}

class InstalledCutLengths : public ::testing::TestWithParam<cutcase> {
protected:
    InstalledCutLengths() : drive("C", temp_drive::fill::install) {
        install_program_links();
        getparms();
        fgetpinsizes();
    }
    temp_drive drive;
};

TEST_P(InstalledCutLengths, TagLessTheBendsOfItsString) {
    const cutcase& c = GetParam();
    barline line = line_of(c);
    bool bad = false;
    calctagcutlen(line, bad, false, 0);
    EXPECT_FALSE(bad);
    EXPECT_EQ(line.taglen, c.tag);
    EXPECT_EQ(line.cutlen, c.cut);
}

std::string cutcasename(const ::testing::TestParamInfo<cutcase>& info) { return info.param.name; }

// Deductions, class and inches a bend: 2 #5 two 90s of class 1 at 1.8 = 3.6 -> 3 in; 17 #4
// two at 1.5; T1 #4 three 90s of class 2 at 1.2, its 135s nothing; T2 #5 five at 1.7 = 8.5;
// S1 #4 two; S6 #4 four; 3 #5 four 45s (theta of C and H 045) at 0.598 = 2.39 -> 2 in; 36 #8
// one 120 whose obtuse rule deducts 60 degrees, 1.477 -> 1 in; 1 #6 two 180s nothing.
const cutcase installed_cases[] = {
    {"Type2", "2", "#5", "A12 B36 G12", 240, 228},
    {"Type17", "17", "#4", "B24 C48 D24", 384, 372},
    {"T1", "T1", "#4", "A4 B12 C18 D12 E18 G4", 272, 260},
    {"T2", "T2", "#5", "A6 B12 C24 D12 E24 G6", 336, 304},
    {"S1", "S1", "#4", "A4 B10 C16 D10 G4", 176, 168},
    {"S6", "S6", "#4", "A6 B10 C16 D10 G6", 192, 176},
    {"Type3", "3", "#5", "A6 B24 C17 D36 E17 F24 G6 H12", 520, 512},
    {"Type36", "36", "#8", "A8 B36 C30 H26", 296, 292},
    {"Type1", "1", "#6", "A8 B60 G8", 304, 304},
    // T33 #4: five 90s of class 2 at 1.2 = 6.0; T34 #5: seven at 1.7 = 11.9 -> 11 in.
    {"T33", "T33", "#4", "A4 B12 C12 D12 E12 F12 G4", 320, 296},
    {"T34", "T34", "#5", "A6 B12 C12 D12 E12 F12 G6 J12", 336, 292},
};
INSTANTIATE_TEST_SUITE_P(Default, InstalledCutLengths, ::testing::ValuesIn(installed_cases), cutcasename);

} // namespace

// Without its builder the bend count gives no figure for a type it reads from the string:
// the cut length is left as it was instead of showing the tag length less nothing.
TEST(BendCountLink, NoBuilderNoDeduction) {
    temp_drive drive("C", temp_drive::fill::install);
    install_program_links();
    getparms();
    fgetpinsizes();
    install_bendercode_builder(nullptr);
    barline line = line_of({"Type2", "2", "#5", "A12 B36 G12", 0, 0});
    line.cutlen = 7;
    bool bad = false;
    calctagcutlen(line, bad, false, 0);
    EXPECT_EQ(line.taglen, 240);
    EXPECT_EQ(line.cutlen, 7) << "not computed";
    // The fixed-rule types need no string.
    barline fixed = line_of({"T31", "T31", "#4", "A12 B12 C12 D12 E12 F12 G12", 0, 0});
    calctagcutlen(fixed, bad, false, 0);
    EXPECT_LT(fixed.cutlen, fixed.taglen);
}
