/*
 * Pins the 500-byte image of a bar line, byte for byte, against images built by hand. Records are
 * filled through their fields and encoded, and the result is compared with a golden buffer whose
 * offsets are written out here, apart from the layout table. The first test also decodes the
 * golden bytes, so both directions have to agree. The others cover element zero, overlong texts
 * and records laid end to end.
 */
#include "records/barline.h"

#include "store/golden.h"

#include <gtest/gtest.h>

#include <vector>

namespace tlv {
namespace {

using test::golden;

// Every field set to a value of its own, and the image written out from the layout.
TEST(BarLineImage, EveryFieldAtItsOffset) {
    barline b;
    b.fab = "T";
    b.lab = "L1";
    b.ep = "E";
    b.adde = "A1";
    b.structure = "FOOTING F1";
    b.req = 2;
    b.line = 17;
    b.code = "PANL";
    b.plusminus = "-";
    b.times = 3;
    b.qty = 40;
    b.szgr = "#5-60";
    b.taglen = 1000;
    b.cutlen = 990;
    b.mark = "5A01";
    b.typ = "T1";
    b.comment = "NOTE";
    // Thirteen dimensions, numbered from 0, take 13 * 4 = 52 bytes from offset 106, so the next
    // field starts at 158.
    for (int k = 0; k <= 12; ++k) b.dim[k] = 100 + k;
    b.markexists = "Y";
    b.varygroup = 4;
    b.k9 = 38;
    b.rccode = "R";
    b.rcshoplen = 995;
    b.lineweightlbs = 417;
    // Fifty different values expose a swapped or shifted element; they fill offsets 176 to 375.
    for (int k = 0; k <= 49; ++k) b.dfinputs[k] = -k;
    b.noteonnextline = -1;
    b.taglenentered = 1;
    b.cutlenentered = -1;
    b.callno = 12;
    b.functiongroup = 3;
    b.calloutondrawing = 1;
    b.relcode = 65666768;
    b.holddims = -305;
    b.acclbs = 55;
    b.accunits = "EA";
    b.accdesc = "CHAIRS";
    b.cadentityhandle = "1F2E";
    b.cadautolabelfcnco = "Y";
    b.estmult = 0.75f; // 0x3F400000
    b.detlabel = "DL1";
    b.commentexpanded = "LONG COMMENT";

    golden g(500);
    g.text(0, "T", 2).text(2, "L1", 2).text(4, "E", 2).text(6, "A1", 3).text(9, "FOOTING F1", 15);
    g.i32(24, 2).i32(28, 17).text(32, "PANL", 4).text(36, "-", 1).i32(37, 3).i32(41, 40);
    g.text(45, "#5-60", 12).i32(57, 1000).i32(61, 990).text(65, "5A01", 8).text(73, "T1", 3);
    g.text(76, "NOTE", 30);
    for (int k = 0; k <= 12; ++k) g.i32(106 + 4 * k, 100 + k);
    g.text(158, "Y", 1).i32(159, 4).i32(163, 38).text(167, "R", 1).i32(168, 995).i32(172, 417);
    for (int k = 0; k <= 49; ++k) g.i32(176 + 4 * k, -k);
    // These six are 16-bit fields, two bytes apart, unlike the 32-bit numbers before them, so a
    // wrong width would shift all that follows.
    g.i16(376, -1).i16(378, 1).i16(380, -1).i16(382, 12).i16(384, 3).i16(386, 1);
    g.i32(388, 65666768).i16(392, -305).i32(394, 55).text(398, "EA", 5).text(403, "CHAIRS", 30);
    // The float is given by its bit pattern, which 0.75 has exactly, so no rounding enters the
    // comparison.
    g.text(433, "1F2E", 8).text(441, "Y", 1).bits32(442, 0x3F400000u).text(446, "DL1", 4);
    g.text(450, "LONG COMMENT", 50);

    std::string img = encode_record(b);
    EXPECT_EQ(img.size(), 500u);
    EXPECT_EQ(img, g.bytes);
    EXPECT_EQ(decode_record<barline>(g.bytes), b);
}

TEST(BarLineImage, ElementZeroSurvivesAndLongTextsAreCut) {
    barline b;
    b.dim[0] = 77;
    b.dfinputs[0] = -9;
    b.commentexpanded = std::string(60, 'x'); // cut to 50
    b.mark = "ABCDEFGHIJ";                     // cut to 8
    std::string img = encode_record(b);
    ASSERT_EQ(img.size(), 500u);
    EXPECT_EQ(img.substr(450, 50), std::string(50, 'x'));
    EXPECT_EQ(img.substr(65, 8), "ABCDEFGH");
    // The two letters cut from the mark must not run over into the field that follows it at offset
    // 73.
    EXPECT_EQ(img.substr(73, 3), std::string(3, '\0')); // typ never assigned

    barline back = decode_record<barline>(img);
    EXPECT_EQ(back.dim[0], 77);
    EXPECT_EQ(back.dfinputs[0], -9);
    EXPECT_EQ(back.mark.view(), "ABCDEFGH");
}

TEST(BarLineImage, LinesBackToBackLineOneFirst) {
    std::vector<barline> lines(3);
    lines[0].line = 1;
    lines[1].line = 2;
    lines[2].mark = "M3";
    std::string img = encode_records(std::span<const barline>(lines));
    ASSERT_EQ(img.size(), 1500u);
    golden g(1500);
    // Record n, counted from 0, starts at n * 500, so the second line number lies at 528 and the
    // third mark at 1065. Everything not assigned stays zero.
    g.i32(28, 1).i32(500 + 28, 2).text(1000 + 65, "M3", 8);
    EXPECT_EQ(img, g.bytes);
}

} // namespace
} // namespace tlv
