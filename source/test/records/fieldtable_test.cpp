/*
 * Checks the table-driven codec that turns records into fixed-size byte images and back. A small
 * sample record with one field of each kind gives exact bytes, descriptor shapes and packing
 * errors that can be worked out by hand. The typed suite then runs shared rules over the real
 * record types: an empty record is all zeros, and any bytes survive a decode and encode unchanged.
 * A last test sets each record's unrolled codec against the table, crossing the decoder of one
 * with the encoder of the other.
 */
#include "records/fieldtable.h"
#include "records/fixedcodec.h"

#include "records/barline.h"
#include "records/jobline.h"
#include "records/matline.h"
#include "records/oldrecords.h"
#include "records/osrunrec.h"
#include "records/shaperec.h"
#include "records/shiprec.h"
#include "store/golden.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace tlv {

// A small record with one field of every kind and shape.
struct sample {
    fixedtext<3> t;
    std::int16_t s = 0;
    // Both bounds are inclusive, so 0 to 2 means three elements and 12 bytes.
    based_array<std::int32_t, 0, 2> a;
    // Two rows by three columns, with both indexes starting at 1.
    array2d<std::int16_t, 2, 3> m;
    float f = 0;
    double d = 0;
    currency c;
    raw_bytes<2> r;
};

namespace {
// Each offset is the one before plus that field's size: a starts at 5 and takes 12 bytes, so m
// starts at 17. The image has no alignment gaps, whatever padding the struct has in memory.
constexpr std::array sample_fields = {
    field<&sample::t>("t", 0),  field<&sample::s>("s", 3),  field<&sample::a>("a", 5),
    field<&sample::m>("m", 17), field<&sample::f>("f", 29), field<&sample::d>("d", 33),
    field<&sample::c>("c", 41), field<&sample::r>("r", 49),
};
} // namespace

// The specialization must stand in the template's own namespace, which is why the unnamed
// namespace is closed before it and opened again after.
template <>
struct record_layout<sample> {
    // The last field starts at 49 and takes 2 bytes, which gives 51.
    static constexpr int size = 51;
    static std::span<const field_desc> fields() { return sample_fields; }
};

namespace {

using test::golden;

TEST(FieldTable, EncodesEveryKindLittleEndianAndTwoDimensionalColumnByColumn) {
    sample rec;
    rec.t = "ab";
    rec.s = -2;
    rec.a[0] = 0x01020304;
    rec.a[2] = -1;
    rec.m(2, 1) = 0x0102;
    rec.m(1, 2) = 7;
    rec.m(2, 3) = -3;
    rec.f = -2.5f;  // 0xC0200000
    rec.d = 1.5;    // 0x3FF8000000000000
    rec.c.tenthousandths = -12345;
    rec.r.bytes = {0xFF, 0x80};

    golden g(51);
    // Element a[1] is never assigned, so its four bytes from offset 9 stay zero.
    g.text(0, "ab", 3).i16(3, -2).i32(5, 0x01020304).i32(13, -1);
    // The row index runs fastest: (row, col) is element (col - 1) * 2 + (row - 1). So (2, 1) is
    // element 1, (1, 2) is element 2 and (2, 3) is element 5.
    g.i16(17 + 2 * 1, 0x0102).i16(17 + 2 * 2, 7).i16(17 + 2 * 5, -3);
    g.bits32(29, 0xC0200000u).bits64(33, 0x3FF8000000000000ull).i64(41, -12345);
    // Written low byte first, 0x80FF gives FF and then 80, the order of the raw bytes.
    g.le(49, 0x80FF, 2);
    EXPECT_EQ(encode_record(rec), g.bytes);

    sample back = decode_record<sample>(g.bytes);
    EXPECT_EQ(back.m(2, 3), -3);
    EXPECT_EQ(back.a[0], 0x01020304);
    EXPECT_EQ(back.d, 1.5);
    EXPECT_EQ(back.c.tenthousandths, -12345);
    EXPECT_EQ(encode_record(back), g.bytes);
}

TEST(FieldTable, DescriptorsTakeShapeFromTheMemberType) {
    const auto& a = sample_fields[2];
    EXPECT_EQ(a.kind, field_kind::int32);
    EXPECT_EQ(a.rank, 1);
    EXPECT_EQ(a.lo, 0);
    EXPECT_EQ(a.count, 3);
    const auto& m = sample_fields[3];
    EXPECT_EQ(m.rank, 2);
    EXPECT_EQ(m.rows, 2);
    EXPECT_EQ(m.cols, 3);
    EXPECT_EQ(m.bytes(), 12);
    sample rec;
    rec.m(1, 2) = 9;
    // Element 2 in storage order is (1, 2), the top of the second column; row-by-row storage would
    // put (1, 3) there.
    EXPECT_EQ(*static_cast<std::int16_t*>(element_ptr(&rec, m, 2)), 9);
}

TEST(FieldTable, PackingCheckFindsGapsOverlapsAndWrongSize) {
    EXPECT_TRUE(fields_are_packed(sample_fields, 51));
    EXPECT_FALSE(fields_are_packed(sample_fields, 52));
    auto gap = sample_fields;
    // Moving s from 3 to 4 leaves byte 3 in no field.
    gap[1].offset = 4;
    EXPECT_FALSE(fields_are_packed(gap, 51));
    auto overlap = sample_fields;
    // Now a starts at 4, on the second byte of s, which covers 3 and 4.
    overlap[2].offset = 4;
    EXPECT_FALSE(fields_are_packed(overlap, 51));
}

TEST(FieldTable, ShortImageReadsAsZeroPaddedAndOverwritesEveryField) {
    sample rec;
    rec.s = 5;
    rec.d = 2;
    // The image ends after the first byte of s. The missing high byte counts as zero, so s becomes
    // 1, and d loses its old value 2 instead of keeping it.
    decode_record(std::string_view("xyz\x01", 4), rec);
    EXPECT_EQ(rec.t.view(), "xyz");
    EXPECT_EQ(rec.s, 1);
    EXPECT_EQ(rec.d, 0);
    EXPECT_EQ(encode_record(rec), std::string("xyz\x01", 4) + std::string(47, '\0'));
}

TEST(FieldTable, ArraysDecodeWholeImagesAsFarAsBothReach) {
    std::vector<sample> recs(3);
    recs[0].s = 1;
    recs[1].s = 2;
    std::string two = encode_records(std::span<const sample>(recs.data(), 2));
    ASSERT_EQ(two.size(), 102u);

    std::vector<sample> out(3);
    out[2].s = 99;
    // The 7 bytes of "partial" are less than a whole 51-byte image and are ignored, so the count
    // is 2.
    EXPECT_EQ(decode_records(std::string_view(two + "partial"), std::span(out)), 2u);
    EXPECT_EQ(out[0].s, 1);
    EXPECT_EQ(out[1].s, 2);
    EXPECT_EQ(out[2].s, 99); // beyond the images: untouched

    std::vector<sample> one(1);
    // Here the destination is the shorter side, so only one of the two images is decoded.
    EXPECT_EQ(decode_records(std::string_view(two), std::span(one)), 1u);
    EXPECT_EQ(decode_records(std::string_view("short"), std::span(one)), 0u);
}

// The rules every record shares, checked on each record type.
template <class R>
class RecordImage : public testing::Test {};

using record_types =
    testing::Types<barline, jobline, relline, matline, oldbarline, olddetline, shiprec, certrec,
                   shaperec, osrunrec>;
TYPED_TEST_SUITE(RecordImage, record_types);

// The standard fixes the output of mt19937 for a given seed, so a failing image comes back on each
// run.
std::string random_bytes(std::size_t n, unsigned seed) {
    std::mt19937 gen(seed);
    std::string s(n, '\0');
    for (auto& c : s) c = static_cast<char>(gen() & 0xFF);
    return s;
}

TYPED_TEST(RecordImage, NeverAssignedRecordEncodesToZeros) {
    TypeParam rec{};
    EXPECT_EQ(encode_record(rec), std::string(record_size<TypeParam>, '\0'));
}

TYPED_TEST(RecordImage, AnyBytesDecodeAndEncodeBackUnchanged) {
    const auto size = static_cast<std::size_t>(record_size<TypeParam>);
    for (unsigned seed : {1u, 2u, 3u}) {
        std::string img = random_bytes(size, seed);
        TypeParam rec{};
        decode_record(img, rec);
        // Arbitrary bytes survive only if decoding keeps them all: trimming a text or normalizing
        // a flag or number would change the image.
        EXPECT_EQ(encode_record(rec), img) << "seed " << seed;
    }
    // All bits set gives -1 in the integers and NaN in the floating-point fields.
    std::string ones(size, '\xFF');
    EXPECT_EQ(encode_record(decode_record<TypeParam>(ones)), ones);

    std::string three = random_bytes(3 * size, 7);
    std::vector<TypeParam> recs(3);
    ASSERT_EQ(decode_records(std::string_view(three), std::span(recs)), 3u);
    EXPECT_EQ(encode_records(std::span<const TypeParam>(recs)), three);
}

// Each record's unrolled copies and the table engine give the same images and records.
TYPED_TEST(RecordImage, UnrolledCodecAgreesWithTheTable) {
    const auto fields = record_layout<TypeParam>::fields();
    const fixed_codec codec = fixed_codec_of(fields);
    // The pair must be present before it is called below, so this stops the test instead of merely
    // noting a failure.
    ASSERT_TRUE(codec.encode && codec.decode) << "every record type registers its unrolled copies";
    const auto size = static_cast<std::size_t>(record_size<TypeParam>);
    for (unsigned seed : {11u, 12u}) {
        const std::string img = random_bytes(size, seed);
        TypeParam by_table{}, unrolled{};
        decode_fields_by_table(fields, &by_table, img.data());
        codec.decode(&unrolled, img.data());
        // (Compared through images: random floats may be NaN, which never compare equal.)
        std::string out_table(size, '\0'), out_unrolled(size, '\1');
        // The decoders and encoders are crossed: what the unrolled copy decoded is written by the
        // table, and the reverse below, so a mistake made alike in both halves of one codec still
        // shows.
        encode_fields_by_table(fields, &unrolled, out_table.data());
        EXPECT_EQ(out_table, img) << "seed " << seed;
        // This buffer was filled with 1 bytes, not zeros, so that a byte the encoder skips does
        // not pass as a written zero.
        codec.encode(&by_table, out_unrolled.data());
        EXPECT_EQ(out_unrolled, img) << "seed " << seed;
    }
}

} // namespace
} // namespace tlv
