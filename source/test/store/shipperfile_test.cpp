// Shipper, mill certificate and custom shape files against hand-built images: exact sizes,
// record counts of lengths, the list of one record that is never written, the backups and
// their ages, and read-only mode.
#include "store/certfile.h"
#include "store/shapefile.h"
#include "store/shipperfile.h"

#include "store/datafile_fixture.h"
#include "store/golden.h"

#include <gtest/gtest.h>

namespace tlv::test {
namespace {

// The three files sit on the test's own data drive, which each test fills by hand. The stores find
// them from a short name or from no name at all, so these spellings must match the paths the
// stores build.
const std::string ship_path = "X:\\TALVERN\\DATA\\SHIPPER\\SHIPFILS\\S100";
const std::string cert_path = "X:\\TALVERN\\DATA\\SHIPPER\\MILLCERT\\CERTFILE";
const std::string shape_path = "X:\\TALVERN\\DATA\\BENDING\\KURVATA.DAT";

class shipperfile_test : public datafile_test {};

// The default shiprec encodes to a full-size record, so the fields set here land at fixed offsets
// whatever else is blank.
TEST_F(shipperfile_test, a_shipper_file_is_exactly_one_record) {
    shiprec rec;
    rec.jobno = "1234";
    rec.shiprels(2, 1) = "REL-2";
    rec.shiprels(1, 2) = "SECOND";
    ASSERT_TRUE(fputshiprec("S100", rec));
    const std::string bytes = drive.read_file(ship_path);
    // The size is asserted before the offsets are used, since substr throws when its start lies
    // past the end. Element (2, 1) at 569 comes before (1, 2) at 1439, so the first index runs
    // fastest in the file; swapping the loops of the encoder would break files already written.
    ASSERT_EQ(bytes.size(), 21609u);
    EXPECT_EQ(bytes.substr(569, 5), "REL-2");
    EXPECT_EQ(bytes.substr(1439, 6), "SECOND");

    shiprec back;
    // The lower-case name reaches the file written as S100.
    ASSERT_TRUE(fgetshiprec("s100", back));
    EXPECT_EQ(back, rec);
    shiprec kept;
    kept.jobno = "KEEP";
    // A blank name and a name without a file both count as successful reads that leave the
    // caller's record alone, so a caller can't tell from the result that nothing was loaded.
    ASSERT_TRUE(fgetshiprec("  ", kept));
    ASSERT_TRUE(fgetshiprec("S999", kept));
    EXPECT_EQ(trimvalue(kept.jobno), "KEEP");

    // In read-only mode the write reports success and changes no byte; a caller must not take
    // success as proof that the file was written.
    cfg.readonlymode = true;
    rec.jobno = "CHANGED";
    ASSERT_TRUE(fputshiprec("S100", rec));
    EXPECT_EQ(drive.read_file(ship_path), bytes);
}

// A shipper file that is not one whole record (cut short, or longer) is a failed read that
// says why, naming the file; its whole record comes with it when it has one, and no writer
// writes into the file until a read finds it whole again. The writer alone refuses to
// replace such a file too.
TEST_F(shipperfile_test, a_file_that_is_not_one_whole_record_is_refused_and_kept) {
    shiprec rec;
    rec.jobno = "1234";
    rec.shiprels(1, 1) = "REL-1";
    const std::string image = encode_record(rec);
    ASSERT_EQ(image.size(), 21609u);
    // One row per file length. The text in why is the start of the message after the path, so a
    // row may give as much of it as matters; an empty why means the read succeeds.
    struct file_case {
        const char* name;
        std::string bytes;
        const char* why; // "" when read whole
        bool record;     // the record comes with the read
    };
    // One record is 21,609 bytes. With one byte more, the division leaves one whole record and a
    // rest of 1, so the record is delivered although the read fails. The empty file has no record
    // and no rest: it reads as a success, and the caller's record keeps its value.
    const file_case cases[] = {
        {"whole", image, "", true},
        {"cut to 10,811 bytes", image.substr(0, 10811),
         " ends inside a record: its last 10,811 bytes are not a whole 21,609-byte record, and only the 0 whole "
         "shippers before them were read",
         false},
        {"one byte short", image.substr(0, 21608), " ends inside a record: its last 21,608 bytes", false},
        {"one byte more", image + "z", " ends inside a record: its last 1 bytes", true},
        {"two records", image + image, " holds 2 shippers, more than the 1 a shipper file can hold: only the first 1 were read",
         true},
        {"empty", "", "", false},
    };
    for (const file_case& c : cases) {
        SCOPED_TRACE(c.name);
        drive.write_file(ship_path, c.bytes);
        shiprec back;
        // The preset value shows whether the read touched the record: it must survive when no
        // whole record was there.
        back.jobno = "KEPT";
        const store_result read = fgetshiprec("S100", back);
        EXPECT_EQ(read.ok, std::string(c.why).empty()) << read.error;
        if (!read.ok) {
            EXPECT_EQ(read.error.substr(0, ship_path.size() + std::string(c.why).size()), ship_path + c.why);
        }
        EXPECT_EQ(trimvalue(back.jobno), c.record ? "1234" : "KEPT");
        shiprec changed = rec;
        changed.jobno = "CHANGED";
        // The write follows the read of the same file, so it must succeed exactly when that read
        // did. The whole and the empty file are replaced; the others must keep their bytes.
        EXPECT_EQ(static_cast<bool>(fputshiprec("S100", changed)), read.ok);
        if (!read.ok) {
            EXPECT_EQ(drive.read_file(ship_path), c.bytes) << "not written into";
        }
    }

    // A file no read has met is not replaced by the writer either.
    const std::string other = "X:\\TALVERN\\DATA\\SHIPPER\\SHIPFILS\\S200";
    // S200 is written without a read before it, so the refusal can't come from an earlier failed
    // read and has to come from the writer looking at the file itself.
    drive.write_file(other, image.substr(0, 10811));
    const store_result written = fputshiprec("S200", rec);
    EXPECT_FALSE(written);
    EXPECT_NE(written.error.find("ends inside a record"), std::string::npos) << written.error;
    EXPECT_EQ(drive.read_file(other), image.substr(0, 10811));
}

TEST_F(shipperfile_test, certificates_are_counted_by_whole_records) {
    // A file ending inside a record reads its whole records and says it was not read whole.
    struct row {
        // A certificate record is 368 bytes: 3680 is ten of them, and 3700 is ten with 20 bytes
        // over, which still gives ten records but a failed result. Length 0 gives one empty record
        // and succeeds.
        std::size_t length;
        std::size_t records;
        bool whole;
    } rows[] = {{0, 1, true}, {3680, 10, true}, {3700, 10, false}};
    for (const row& r : rows) {
        golden g(r.length);
        // The checked field starts 16 bytes into its record, so the tenth record has it at 16 +
        // 368 * 9 = 3328. A file of no bytes has no room for either text.
        if (r.length) g.text(16, "HEAT-1", 16).text(16 + 368 * 9, "HEAT-10", 16);
        drive.write_file(cert_path, g.bytes);
        std::vector<certrec> list;
        EXPECT_EQ(fgetcertlst(list).ok, r.whole) << r.length;
        // Lists are 1-based: element 0 is a placeholder, hence one element more than there are
        // records.
        ASSERT_EQ(list.size(), r.records + 1) << r.length;
        if (r.length) {
            EXPECT_EQ(trimvalue(list[1].certfld[2]), "HEAT-1");
            EXPECT_EQ(trimvalue(list[10].certfld[2]), "HEAT-10");
        }
    }
    std::filesystem::remove(drive.path(cert_path));
    std::vector<certrec> list;
    ASSERT_TRUE(fgetcertlst(list));
    EXPECT_EQ(list.size(), 2u) << "a missing file gives one empty record";
}

TEST_F(shipperfile_test, a_certificate_list_of_one_record_is_written_only_when_asked) {
    // Padded to 368 bytes, the old content is one whole record.
    const std::string earlier = std::string("earlier") + std::string(368 - 7, ' ');
    drive.write_file(cert_path, earlier);
    // Two elements mean one record, because element 0 is not written. Without the second argument
    // the call succeeds and leaves the file as it was.
    std::vector<certrec> one(2);
    one[1].certfld[2] = "H1";
    ASSERT_TRUE(fputcertlst(one));
    EXPECT_EQ(drive.read_file(cert_path), earlier);
    ASSERT_TRUE(fputcertlst(one, true));
    EXPECT_EQ(drive.read_file(cert_path), encode_record(one[1]));
    // A vector of one element holds just the placeholder, so there is nothing to write, and even
    // the explicit request leaves the file alone.
    ASSERT_TRUE(fputcertlst(std::vector<certrec>(1), true));
    EXPECT_EQ(drive.read_file(cert_path), encode_record(one[1])) << "an empty list never";
}

TEST_F(shipperfile_test, certificate_backups_keep_the_old_file_by_their_ages) {
    std::vector<certrec> list(3);
    list[1].certfld[2] = "H1";
    list[2].certfld[2] = "H2";
    ASSERT_TRUE(fputcertlst(list));
    const std::string first = drive.read_file(cert_path);
    EXPECT_EQ(first.size(), 736u);
    EXPECT_FALSE(drive.exists(cert_path + ".BAK")) << "no old file, no copy";
    // The changed field makes the second image differ from the first, so the checks can tell a
    // copy taken before the write from one taken after it.
    list[2].certfld[2] = "H2B";
    ASSERT_TRUE(fputcertlst(list));
    const std::string image = drive.read_file(cert_path);
    EXPECT_EQ(drive.read_file(cert_path + ".BAK"), first) << "the file before the write";
    EXPECT_EQ(drive.read_file(cert_path + ".BAC"), first);

    // Both copies get the same age of two days, which lies between the two limits: .BAK is renewed
    // after more than one day, .BAC after more than three.
    for (const char* ext : {".BAK", ".BAC"}) {
        drive.write_file(cert_path + ext, "old");
        age_file(cert_path + ext, 2);
    }
    ASSERT_TRUE(fputcertlst(list));
    EXPECT_EQ(drive.read_file(cert_path + ".BAK"), image) << "two days is more than one";
    EXPECT_EQ(drive.read_file(cert_path + ".BAC"), "old") << "two days is not more than three";

    // With the zip store on, the plain file and its copies must stay untouched, while a read with
    // the same setting finds the new list.
    cfg.zipstoreon = true;
    list[1].certfld[2] = "ZIPPED";
    ASSERT_TRUE(fputcertlst(list));
    EXPECT_EQ(drive.read_file(cert_path), image) << "the zip store keeps it in its archive";
    EXPECT_EQ(drive.read_file(cert_path + ".BAC"), "old") << "no backups in the zip store";
    std::vector<certrec> back;
    ASSERT_TRUE(fgetcertlst(back));
    EXPECT_EQ(trimvalue(back[1].certfld[2]), "ZIPPED");
}

TEST_F(shipperfile_test, custom_shapes_are_backed_up_on_a_later_day_than_their_change) {
    // Two shape records of 831 bytes, with the type at offset 0 and the form at offset 16.
    golden g(831 * 2);
    g.text(0, "S1", 3).text(16, "A+B", 20).text(831, "S2", 3);
    drive.write_file(shape_path, g.bytes);
    std::vector<shaperec> shapes;
    // It is the read that makes the backup, and it does so when the file's last change lies on an
    // earlier day; a file changed today gets no copy.
    ASSERT_TRUE(fgetcustomshapes(shapes));
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_EQ(trimvalue(shapes[1].shapeform1), "A+B");
    EXPECT_EQ(trimvalue(shapes[2].shapetype), "S2");
    EXPECT_FALSE(drive.exists("X:\\TALVERN\\DATA\\BENDING\\KURVATA.BAK")) << "changed today";

    age_file(shape_path, 1);
    // The path in lower case still counts as the shape file and is backed up. The copy's name
    // replaces the extension, unlike the certificate copies, which append theirs.
    ASSERT_TRUE(fgetcustomshapes(shapes, "x:\\talvern\\data\\bending\\kurvata.dat"));
    EXPECT_EQ(drive.read_file("X:\\TALVERN\\DATA\\BENDING\\KURVATA.BAK"), g.bytes);

    // The vector still holds two shapes from the read before, so this also shows that a missing
    // file clears the old list.
    ASSERT_TRUE(fgetcustomshapes(shapes, "X:\\NONE.DAT"));
    EXPECT_EQ(shapes.size(), 2u) << "one empty shape";
    EXPECT_EQ(shapes[1], shaperec{});
}

} // namespace
} // namespace tlv::test
