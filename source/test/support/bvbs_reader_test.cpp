// The guideline reader the record tests rely on: a record that keeps the rules reads clean, and
// each broken rule is told; the bar a record draws.
#include "support/bvbs_reader.h"

#include <gtest/gtest.h>

using namespace tlv::test;

namespace {

// The record with the check number the guideline's sum gives, and CR LF.
std::string sealed(std::string body) {
    long sum = 0;
    for (char c : body) sum += static_cast<unsigned char>(c);
    sum += 'C';
    return body + "C" + std::to_string(96 - sum % 32) + "@\r\n";
}

const std::string header = "BF2D@Hj1@r2@i1@p@l1000@n10@e0.888@d12@gB500A@s48@v@";

} // namespace

TEST(BvbsReader, KeepsAndBreaksTheRules) {
    const struct {
        std::string record;
        const char* fault; // "" when it reads clean
    } cases[] = {
        {sealed(header + "Gl400@w90@l600@w0@"), ""},
        {sealed(header + "Gl400@w-180@r300@w360@l0@w90@l600@w0@"), ""},
        {sealed("BFWE@Hj@r@i1@p@l3000@n5@e50@d15@g@s60@v@Gr300@w360@n2@g50@n7@g150@n1@g50@"), ""},
        {sealed("BF3D@Hj@r@i1@p@l3000@n5@e50@d15@g@s60@v@Gx0@y0@z-6@x12@y0@z0@"), ""},
        {header + "Gl400@w90@l600@w0@C95@\r\n", "check number"},
        {sealed(header + "Gl400@w90@l600@w0@").substr(0, header.size() + 22), "CR LF"},
        {sealed(header + "Gl400@w-245@l600@w0@"), "beyond 180"},
        {sealed(header + "Gl400@w0@r300@w368@"), "within a full turn"},
        {sealed(header + "Gl400@w0@r300@w0@l600@w0@"), "within a full turn"},
        {sealed(header + "Gl400@w0@r0@w90@l600@w0@"), "radius"},
        {sealed(header + "Gl@w90@l600@w0@"), "not a number"},
        {sealed(header + "Gl400@w90@l600@w90@"), "last straight leg"},
        {sealed(header + "Gl400@w90@l600@"), "without its angle"},
        {sealed("BF2D@Hj@r@i1@p@l1000@n0@d12@s48@v@Gl400@w0@"), "pieces"},
        {sealed("BF2D@Hj@r@i1@p@n1@d12@s48@v@Gl400@w0@"), "'l' missing"},
        {sealed("BFWE@Hj@r@i1@p@l3000@n5@d15@s60@v@Gr300@w360@n2@g50@n-2@g150@n1@g50@"), "turns n'-2'"},
        {sealed("BF9X@Hj@r@i1@p@l3000@n5@d15@s60@v@Gl1@w0@"), "not a bending record"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        const bvbsread r = readbvbs(c.record);
        std::string faults;
        for (const std::string& f : r.faults) faults += f + "; ";
        if (*c.fault == 0) EXPECT_TRUE(r.ok()) << faults;
        else EXPECT_NE(faults.find(c.fault), std::string::npos) << faults;
    }
}

TEST(BvbsReader, TheBarARecordDraws) {
    // A hook of 180 around a leg of length 0 turns twice at one point; the arc keeps its sweep.
    const bvbsread r = readbvbs(sealed(header + "Gl120@w180@l0@w180@l10@w90@r30@w-90@l24@w0@"));
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(piecestext(bvbspieces(r)), "l120 h0 | l10 h0 | r30 h90 s-90 | l24 h0");
    // The same bar with a bend written the other way round.
    EXPECT_EQ(piecestext(piecesof({{false, 5, -245}, {false, 7, 0}})), "l5 h0 | l7 h115");
}
