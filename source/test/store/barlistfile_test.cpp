// Bar-list files against hand-built images: the byte layout of a new list, the line count of
// a file's length, the header rewrite with its weight text, saves that replace the whole
// file, the SQL and read-only routes, the upload after the save, the pricing side file and
// the header getters.
#include "store/barlistfile.h"

#include "core/state.h"
#include "store/datafile_fixture.h"
#include "store/golden.h"
#include "store/releasefile.h"
#include "store/wholefile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <tuple>

#include <unistd.h>

namespace tlv::test {
namespace {

const std::string list_path = "X:\\TALVERN\\DATA\\BARLISTS\\1234-1.DAT";

// Line i (1-based) of the sample lists.
barline sample_line(int i) {
    barline b;
    b.line = i;
    b.qty = 10 * i;
    b.szgr = "#5";
    b.mark = "5A0" + std::to_string(i);
    return b;
}

std::vector<barline> sample_lines(int n) {
    std::vector<barline> lines(static_cast<std::size_t>(n) + 1);
    for (int i = 1; i <= n; ++i)
        lines[static_cast<std::size_t>(i)] = sample_line(i);
    return lines;
}

// The image of sample line i, built from the layout by hand.
void put_sample_line(golden& g, std::size_t base, int i) {
    g.i32(base + 28, i)
        .i32(base + 41, 10 * i)
        .text(base + 45, "#5", 12)
        .text(base + 65, "5A0" + std::to_string(i), 8);
}

// A list of n sample lines with job 1234 and release 1234-1, as the writer must lay it out.
golden sample_list_image(int n, std::string_view marker) {
    golden g(3000 + 500 * static_cast<std::size_t>(n));
    g.text(0, marker, marker.size());
    g.text(200 + 0, "1234", 8).text(200 + 59, "I", 1);
    g.text(2000 + 0, "1234-1", 8).text(2000 + 638, "1234-1", 12); // Releasenumber taken from relno
    for (int i = 1; i <= n; ++i)
        put_sample_line(g, 3000 + 500 * static_cast<std::size_t>(i - 1), i);
    return g;
}

class barlistfile_test : public datafile_test {
  protected:
    barlistfile_test() {
        curjobline.Jobnumber = "1234";
        curjobline.lenim = "I";
        currelline.relno = "1234-1";
    }
};

TEST_F(barlistfile_test, a_new_list_is_marker_job_release_and_lines_byte_for_byte) {
    for (bool estimating : {false, true}) {
        app.estimatingmode = estimating;
        currelline.Releasenumber = fixedtext<12>(); // repaired from relno at every save
        ASSERT_TRUE(fputahbarlstwithheader(list_path, sample_lines(3)));
        const std::string bytes = drive.read_file(list_path);
        ASSERT_EQ(bytes.size(), 4500u);
        EXPECT_EQ(bytes, sample_list_image(3, estimating ? "TALVRNXESTMODE" : "TALVRNX").bytes)
            << estimating;
        if (!estimating) {
            EXPECT_EQ(bytes.substr(7, 193), std::string(193, '\0'));
        }
    }
}

TEST_F(barlistfile_test, a_list_reads_back_into_the_current_records_and_lines) {
    drive.write_file(list_path, sample_list_image(3, "TALVRNX").bytes);
    std::vector<barline> lines;
    ASSERT_TRUE(fgetahbarlstwithheader(list_path, lines));
    ASSERT_EQ(lines.size(), 4u);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(lines[static_cast<std::size_t>(i)], sample_line(i)) << i;
    EXPECT_EQ(trimvalue(curjobline.Jobnumber), "1234");
    EXPECT_EQ(trimvalue(currelline.Releasenumber), "1234-1");
    ASSERT_TRUE(fputahbarlstwithheader(list_path, lines));
    EXPECT_EQ(drive.read_file(list_path), sample_list_image(3, "TALVRNX").bytes)
        << "load, save, compare";
}

TEST_F(barlistfile_test, the_line_count_follows_the_file_length) {
    // A file that ends inside its header or inside a line reads as far as it goes, and says
    // that it was not read whole.
    struct row {
        std::size_t length;
        std::size_t lines; // array size less element 0
        bool first_is_sample;
        bool whole;
    } rows[] = {
        {0, 1, false, true},    {1000, 1, false, false}, {3000, 1, false, true}, {3499, 1, false, false},
        {3500, 1, true, true},  {3750, 1, true, false},  {4499, 2, true, false}, {4500, 3, true, true},
    };
    for (const row& r : rows) {
        golden g = sample_list_image(3, "TALVRNX");
        g.bytes.resize(r.length);
        drive.write_file(list_path, g.bytes);
        std::vector<barline> lines;
        EXPECT_EQ(fgetahbarlst(list_path, lines).ok, r.whole) << r.length;
        ASSERT_EQ(lines.size(), r.lines + 1) << r.length;
        EXPECT_EQ(lines[1] == sample_line(1), r.first_is_sample) << r.length;
        if (!r.first_is_sample) {
            EXPECT_EQ(lines[1], barline{}) << r.length;
        }
    }
}

TEST_F(barlistfile_test, header_fields_past_the_end_of_a_short_file_are_not_read) {
    golden g = sample_list_image(1, "TALVRNX");
    g.bytes.resize(1500); // the job record and nothing of the release record
    drive.write_file(list_path, g.bytes);
    jobline job;
    relline rel;
    rel.orderno = "KEPT";
    ASSERT_TRUE(fgetahbarlstheaderonly(list_path, job, rel));
    EXPECT_EQ(trimvalue(job.Jobnumber), "1234");
    EXPECT_EQ(trimvalue(rel.orderno), "KEPT");
}

// A long list is read in pieces; the same lines come from the whole-file route of the local
// work copies, and a list that cannot be read leaves the lines as they were.
TEST_F(barlistfile_test, a_long_list_reads_the_same_in_pieces_and_whole) {
    golden g = sample_list_image(300, "TALVRNX");
    g.bytes += std::string(499, 'P'); // a partial line at the end is not read
    drive.write_file(list_path, g.bytes);
    std::vector<barline> streamed = sample_lines(500);
    const store_result read = fgetahbarlstwithheader(list_path, streamed);
    EXPECT_NE(read.error.find("ends inside a record: its last 499 bytes"), std::string::npos) << read.error;
    ASSERT_EQ(streamed.size(), 301u);
    EXPECT_EQ(streamed, sample_lines(300));
    EXPECT_EQ(trimvalue(currelline.Releasenumber), "1234-1");

    cfg.workcopyfiles = true;
    std::vector<barline> whole;
    EXPECT_EQ(fgetahbarlstwithheader(list_path, whole).error, read.error);
    EXPECT_EQ(whole, streamed);
    cfg.workcopyfiles = false;

    const std::string folder_path = "X:\\TALVERN\\DATA\\BARLISTS\\FOLDER.DAT";
    std::filesystem::create_directories(drive.path("X:\\TALVERN\\DATA\\BARLISTS") / "FOLDER.DAT");
    dialogs.expect_message("FOLDER.DAT", vbNo).expect_message("FOLDER.DAT", vbNo);
    std::vector<barline> kept = sample_lines(2);
    EXPECT_FALSE(fgetahbarlst(folder_path, kept));
    EXPECT_EQ(kept, sample_lines(2));
}

// Files of generated lines, whole and cut short, around the pieces the plain load reads them
// in (512 lines), each piece read to the place in a page its bytes have in the file: read into
// a list that held other, longer lines, they come back as the work copy's whole read gives them
// (the same lines, the same failure), and nothing of the list before stays. Most lines hold
// printable texts; every 97th is random bytes, a record that is no bar line.
TEST_F(barlistfile_test, the_plain_load_gives_what_the_whole_read_gives) {
    std::mt19937 random(11);
    const std::size_t counts[] = {1, 511, 512, 513, 1024, 1025, 1600};
    for (const std::size_t count : counts) {
        for (const std::size_t partial : {std::size_t{0}, std::size_t{250}}) {
            std::string bytes = sample_list_image(0, "TALVRNX").bytes;
            for (std::size_t i = 1; i <= count + (partial > 0 ? 1 : 0); ++i) {
                std::string image(500, ' ');
                for (char& c : image) c = i % 97 == 0 ? static_cast<char>(random() % 256) : static_cast<char>(32 + random() % 95);
                if (i % 97 != 0) {
                    const auto line = static_cast<std::int32_t>(i);
                    std::memcpy(image.data() + 28, &line, sizeof line);
                }
                bytes += i > count ? image.substr(0, partial) : image;
            }
            drive.write_file(list_path, bytes);
            const std::vector<barline> before = sample_lines(1700);
            std::vector<barline> streamed = before;
            const store_result read = fgetahbarlstwithheader(list_path, streamed);
            cfg.workcopyfiles = true;
            std::vector<barline> whole = before;
            const store_result wholeread = fgetahbarlstwithheader(list_path, whole);
            cfg.workcopyfiles = false;
            EXPECT_EQ(read.ok, partial == 0 && count < 97) << count << " " << partial;
            EXPECT_EQ(read.error, wholeread.error) << count << " " << partial;
            ASSERT_EQ(streamed.size(), count + 1) << count << " " << partial;
            EXPECT_TRUE(streamed == whole) << count << " " << partial;
            EXPECT_EQ(streamed[count].line, count % 97 == 0 ? whole[count].line : static_cast<std::int32_t>(count));
        }
    }
}

// A list cut short by another program while it is read (after its open, before the header or a
// piece is read): the try that met the cut fails, the next reads the list as it stands, and the
// load gives what a load of the cut list gives, never the lines read before the cut as a whole
// list. The same for the releases' pieces and for a file read whole.
TEST_F(barlistfile_test, a_file_cut_while_it_is_read_loads_as_it_stands_after) {
    struct cut_case {
        int lines;          // the list's lines when it is opened
        int before_read;    // the read(2) before which it is cut (1: the header's)
        std::size_t cut_to; // its length after the cut
    };
    const cut_case cases[] = {
        {1300, 1, 3000 + 500 * 700}, {1300, 2, 3000 + 500 * 700}, {1300, 3, 3000 + 500 * 1000 + 250},
        {1300, 3, 3000},             {600, 2, 3000 + 500 * 599},  {600, 1, 1200},
    };
    for (const cut_case& c : cases) {
        drive.write_file(list_path, sample_list_image(c.lines, "TALVRNX").bytes);
        int reads = 0;
        io_fault_injection().before_read = [&](int) {
            if (++reads == c.before_read) ASSERT_EQ(::truncate(drive.path(list_path).c_str(), static_cast<off_t>(c.cut_to)), 0);
        };
        std::vector<barline> cut = sample_lines(2);
        const store_result read = fgetahbarlstwithheader(list_path, cut);
        io_fault_injection().before_read = nullptr;
        std::vector<barline> after = sample_lines(2);
        const store_result readafter = fgetahbarlstwithheader(list_path, after);
        EXPECT_EQ(read.ok, readafter.ok) << c.lines << " " << c.before_read << " " << c.cut_to;
        EXPECT_EQ(read.error, readafter.error) << c.before_read << " " << c.cut_to;
        EXPECT_TRUE(cut == after) << c.before_read << " " << c.cut_to << ": " << cut.size() << " lines, " << after.size();
        EXPECT_EQ(after.size() - 1, std::max<std::size_t>((std::max<std::size_t>(c.cut_to, 3000) - 3000) / 500, 1));
    }

    const std::string rel_path = "X:\\TALVERN\\DATA\\REL\\12.REL";
    std::filesystem::create_directories(drive.path("X:\\TALVERN\\DATA\\REL"));
    for (const auto [records, before_read, cut_to] : {std::tuple{600, 2, 300}, std::tuple{600, 3, 511}, std::tuple{300, 1, 0}}) {
        std::string bytes;
        for (int i = 1; i <= records; ++i) bytes += std::string("R") + std::to_string(i) + std::string(692 - std::to_string(i).size(), ' ');
        drive.write_file(rel_path, bytes);
        int reads = 0;
        io_fault_injection().before_read = [&](int) {
            if (++reads == before_read) ASSERT_EQ(::truncate(drive.path(rel_path).c_str(), 693 * cut_to), 0);
        };
        std::vector<relline> cut;
        const store_result read = fgetahrellst("12", cut);
        io_fault_injection().before_read = nullptr;
        std::vector<relline> after;
        const store_result readafter = fgetahrellst("12", after);
        EXPECT_EQ(read.ok, readafter.ok) << records << " " << before_read;
        EXPECT_TRUE(cut == after) << before_read << " " << cut_to << ": " << cut.size() << " releases, " << after.size();
        EXPECT_EQ(after.size() - 1, static_cast<std::size_t>(std::max(cut_to, 1)));
    }

    const std::string text_path = "X:\\TALVERN\\DATA\\CUT.TXT";
    drive.write_file(text_path, std::string(300000, 'x'));
    int reads = 0;
    io_fault_injection().before_read = [&](int) {
        if (++reads == 1) ASSERT_EQ(::truncate(drive.path(text_path).c_str(), 1000), 0);
    };
    const file_bytes whole = read_whole_file(text_path);
    io_fault_injection().before_read = nullptr;
    EXPECT_EQ(whole.status, read_status::failed);
    EXPECT_NE(whole.error.find("cut short while it was read"), std::string::npos) << whole.error;
    EXPECT_EQ(read_whole_file(text_path).bytes, std::string(1000, 'x'));
}

TEST_F(barlistfile_test, a_missing_list_leaves_its_targets_alone) {
    std::vector<barline> lines = sample_lines(2);
    ASSERT_TRUE(fgetahbarlst(list_path, lines));
    EXPECT_EQ(lines, sample_lines(2));
    jobline job;
    job.Jobname = "UNCHANGED";
    relline rel;
    ASSERT_TRUE(fgetahbarlstheaderonly(list_path, job, rel));
    EXPECT_EQ(trimvalue(job.Jobname), "UNCHANGED");
    EXPECT_TRUE(barlistisimperial(list_path));
    EXPECT_EQ(getbarlstjobnumber(list_path), "");
    EXPECT_EQ(getbarlstepoxylbs(list_path), 0);
}

TEST_F(barlistfile_test, saving_fewer_lines_leaves_exactly_the_new_lines) {
    ASSERT_TRUE(fputahbarlstwithheader(list_path, sample_lines(5)));
    std::vector<barline> two = sample_lines(2);
    two[1].mark = "NEW";
    ASSERT_TRUE(fputahbarlstwithheader(list_path, two));
    EXPECT_EQ(drive.read_file(list_path).size(), 4000u);
    std::vector<barline> lines;
    fgetahbarlst(list_path, lines);
    EXPECT_EQ(lines, two);

    ASSERT_TRUE(fputahbarlst(list_path, sample_lines(1)));
    const std::string bytes = drive.read_file(list_path);
    EXPECT_EQ(bytes.size(), 3500u);
    EXPECT_EQ(bytes.substr(0, 3000), sample_list_image(1, "TALVRNX").bytes.substr(0, 3000))
        << "header kept";
}

TEST_F(barlistfile_test, lines_only_into_a_new_file_leave_a_zero_header) {
    ASSERT_TRUE(fputahbarlst(list_path, sample_lines(2)));
    const std::string bytes = drive.read_file(list_path);
    ASSERT_EQ(bytes.size(), 4000u);
    EXPECT_EQ(bytes.substr(0, 3000), std::string(3000, '\0'));
    EXPECT_EQ(bytes.substr(3000), sample_list_image(2, "TALVRNX").bytes.substr(3000));
}

TEST_F(barlistfile_test, the_header_rewrite_puts_the_weight_text_and_keeps_every_other_byte) {
    golden g = sample_list_image(2, "TALVRNX");
    g.text(1500, "between the records", 19); // a byte area the writers never write
    drive.write_file(list_path, g.bytes);
    jobline job;
    job.Jobnumber = "5678";
    relline rel;
    rel.relno = "5678-1";
    rel.reltotals(20, 1) = 1000;
    rel.reltotals(20, 2) = 250;
    rel.reltotals(20, 3) = 0;
    rel.reltotals(20, 4) = 4000;
    ASSERT_TRUE(fputahbarlstheaderonly(list_path, job, rel));

    golden want = g;
    want.text(0, "TALVRNX   WT = 5250          ", 29);
    want.text(200, "5678", 8);
    want.bytes[200 + 59] = '\0'; // lenim of the new job record was never assigned
    golden relimage(693);
    relimage.text(0, "5678-1", 8).text(638, "5678-1", 12);
    relimage.i32(283 + 4 * 19, 1000).i32(283 + 4 * 39, 250).i32(283 + 4 * 79, 4000);
    want.bytes.replace(2000, 693, relimage.bytes);
    EXPECT_EQ(drive.read_file(list_path), want.bytes);

    app.estimatingmode = true;
    ASSERT_TRUE(fputahbarlstheaderonly(list_path, job, rel));
    EXPECT_EQ(drive.read_file(list_path).substr(0, 36), "TALVRNXESTMODE   WT = 5250          ");
}

TEST_F(barlistfile_test, header_rewrites_never_create_a_list) {
    ASSERT_TRUE(fputahbarlstheaderonly(list_path, curjobline, currelline));
    EXPECT_FALSE(drive.exists(list_path));

    relline rel;
    EXPECT_TRUE(updatebarlstheaders(curjobline, rel)) << "a blank release number writes nothing";
    rel.Releasenumber = "1234-1";
    drive.write_file("X:\\TALVERN\\DATA\\BARLISTS\\1234-1.DET",
                     sample_list_image(1, "TALVRNX").bytes);
    ASSERT_TRUE(updatebarlstheaders(curjobline, rel));
    EXPECT_EQ(drive.read_file("X:\\TALVERN\\DATA\\BARLISTS\\1234-1.DET").substr(0, 15),
              "TALVRNX   WT = ");
    EXPECT_FALSE(drive.exists(list_path)) << "only the kind of list the release has";
}

TEST_F(barlistfile_test, the_sql_store_takes_the_list_unless_the_file_is_forced) {
    fake_twin twin;
    cfg.sqlstore = true;
    drive.write_file(list_path, sample_list_image(2, "TALVRNX").bytes);
    twin.lines = sample_lines(1);
    std::vector<barline> lines;
    fgetahbarlst(list_path, lines);
    EXPECT_EQ(lines, sample_lines(1));
    fgetahbarlst(list_path, lines, true);
    EXPECT_EQ(lines, sample_lines(2));

    ASSERT_TRUE(fputahbarlstwithheader(list_path, sample_lines(4)));
    EXPECT_EQ(twin.calls.back(), "EDBfputahbarlst");
    EXPECT_EQ(drive.read_file(list_path).size(), 4000u) << "no dual write: the file stays";
    cfg.sqldualwrite = true;
    ASSERT_TRUE(fputahbarlstwithheader(list_path, sample_lines(4)));
    EXPECT_EQ(drive.read_file(list_path).size(), 5000u);
    cfg.sqlreadflat = true;
    fgetahbarlst(list_path, lines);
    EXPECT_EQ(lines, sample_lines(4));
}

TEST_F(barlistfile_test, read_only_mode_writes_nothing_anywhere) {
    fake_twin twin;
    recording_web web;
    cfg.jobtrackerused = true;
    cfg.readonlymode = true;
    EXPECT_TRUE(fputahbarlstwithheader(list_path, sample_lines(2)));
    EXPECT_TRUE(fputahbarlst(list_path, sample_lines(2)));
    EXPECT_TRUE(fputbarlstpri("X:\\TALVERN\\DATA\\BARLISTS\\1234-1.PRI", {}));
    cfg.sqlstore = true;
    EXPECT_TRUE(fputahbarlstwithheader(list_path, sample_lines(2)));
    EXPECT_FALSE(drive.exists(list_path));
    EXPECT_TRUE(twin.calls.empty());
    EXPECT_EQ(web.uploads, 0);
}

TEST_F(barlistfile_test, the_upload_comes_after_a_save_that_succeeded) {
    recording_web web;
    cfg.jobtrackerused = true;
    bool saved_first = false;
    web.on_upload = [&] { saved_first = drive.read_file(list_path).size() == 4000; };
    ASSERT_TRUE(fputahbarlstwithheader(list_path, sample_lines(2)));
    EXPECT_EQ(web.uploads, 1);
    EXPECT_TRUE(saved_first);

    io_fault_injection().failing_writes = -1;
    EXPECT_FALSE(fputahbarlstwithheader(list_path, sample_lines(3)).ok);
    EXPECT_EQ(web.uploads, 1) << "no upload of a list that was not saved";
    EXPECT_EQ(drive.read_file(list_path).size(), 4000u);
}

TEST_F(barlistfile_test, a_save_through_the_local_work_copy_ends_with_exactly_the_new_list) {
    cfg.workcopyfiles = true;
    ASSERT_TRUE(fputahbarlstwithheader(list_path, sample_lines(5)));
    ASSERT_TRUE(fputahbarlstwithheader(list_path, sample_lines(3)));
    EXPECT_EQ(drive.read_file(list_path), sample_list_image(3, "TALVRNX").bytes);
    EXPECT_FALSE(drive.exists(cfg.miscfolder + "1234-1.DAT"));
}

TEST_F(barlistfile_test, the_diagnostic_trace_shows_every_step_in_order) {
    cfg.debugtrace = true;
    for (const char* label :
         {"b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8", "b9", "b10", "b11", "b12"})
        dialogs.expect_message(label, vbOK);
    ASSERT_TRUE(fputahbarlstwithheader(list_path, sample_lines(1)));
}

TEST_F(barlistfile_test, the_pricing_side_file_holds_fifty_texts_of_ten) {
    const std::string pri = "X:\\TALVERN\\DATA\\BARLISTS\\1234-1.PRI";
    std::vector<std::string> prices;
    ASSERT_TRUE(fgetbarlstpri(pri, prices));
    ASSERT_EQ(prices.size(), 51u);
    for (std::size_t i = 1; i <= 50; ++i)
        EXPECT_EQ(prices[i], std::string(10, ' ')) << i;

    prices[1] = "12.50";
    prices[50] = "longer than ten";
    ASSERT_TRUE(fputbarlstpri(pri, prices));
    golden want(500);
    for (std::size_t i = 0; i < 50; ++i)
        want.text(i * 10, "", 10);
    want.text(0, "12.50", 10).text(490, "longer tha", 10);
    EXPECT_EQ(drive.read_file(pri), want.bytes);

    drive.write_file(pri, "0123456789abc");
    ASSERT_TRUE(fgetbarlstpri(pri, prices));
    EXPECT_EQ(prices[1], "0123456789");
    EXPECT_EQ(prices[2], "abc       ");
    EXPECT_EQ(prices[3], std::string(10, ' '));
}

TEST_F(barlistfile_test, header_getters_give_one_trimmed_field) {
    golden g = sample_list_image(1, "TALVRNX");
    g.text(200 + 59, "M", 1).text(200 + 8, "Harbour Bridge", 25).text(200 + 245, "Ann", 15);
    g.text(2000 + 130, "JK", 3)
        .text(2000 + 68, "PO-7", 8)
        .text(2000 + 38, "E", 2)
        .text(2000 + 8, "Deck", 30);
    g.i32(2000 + 657, 812);
    drive.write_file(list_path, g.bytes);
    EXPECT_EQ(getbarlstlenim(list_path), "M");
    EXPECT_FALSE(barlistisimperial(list_path));
    EXPECT_EQ(getbarlstjobnumber(list_path), "1234");
    EXPECT_EQ(getbarlstjobname(list_path), "Harbour Bridge");
    EXPECT_EQ(getbarlstcontact(list_path), "Ann");
    EXPECT_EQ(getbarlstinputby(list_path), "JK");
    EXPECT_EQ(getbarlstorderno(list_path), "PO-7");
    EXPECT_EQ(getbarlstmatcode(list_path), "E");
    EXPECT_EQ(getbarlstmatusage(list_path), "Deck");
    EXPECT_EQ(getbarlstepoxylbs(list_path), 812);
}

// Records that are no bar lines (a whole header before random bytes, a line number no list
// has, a control byte in a text) make the read a failure naming the first one: the lines come
// as read, and no writer writes into the file until it reads whole. Lines any version wrote
// (line numbers 0, never-set texts of NULs, Latin-1 letters, a pasted tab, a one-byte flag as
// the earlier product's conversion copies it) read whole.
TEST_F(barlistfile_test, records_that_are_no_bar_lines_fail_the_read_and_stop_the_writers) {
    const struct {
        const char* name;
        std::function<void(std::vector<barline>&)> change;
        const char* says; // "" when the list reads whole
    } cases[] = {
        {"as written", [](auto&) {}, ""},
        {"line numbers 0, NUL texts, Latin-1, a tab and an earlier product's flag byte",
         [](auto& l) {
             l[1].line = 0;
             l[2] = barline{};
             l[3].comment = "B\xc9TON\tARM\xc9";
             l[3].markexists = "\x01";
         },
         ""},
        {"line number past a list", [](auto& l) { l[2].line = 32768; },
         " holds a record that is no bar line, line 2 (its line number 32768 is no line of a list)"},
        {"negative line number", [](auto& l) { l[3].line = -1; },
         " holds a record that is no bar line, line 3 (its line number -1 is no line of a list)"},
        {"control byte in a mark", [](auto& l) { l[1].mark = "5A\x01"; },
         " holds a record that is no bar line, line 1 (its field mark holds the control byte 1)"},
        {"DEL in the long comment", [](auto& l) { l[3].commentexpanded = "A\x7f"; },
         " holds a record that is no bar line, line 3 (its field commentexpanded holds the control byte 127)"},
        {"random records",
         [](auto& l) {
             std::mt19937 random(128);
             for (std::size_t k = 1; k < l.size(); ++k) {
                 std::string bytes(500, '\0');
                 for (char& c : bytes) c = static_cast<char>(random() & 0xff);
                 decode_record(bytes, l[k]);
             }
         },
         nullptr},
    };
    for (bool zipstore : {false, true}) {
        cfg.zipstoreon = zipstore;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (zipstore ? ", zip store" : ""));
            std::vector<barline> lines = sample_lines(3);
            c.change(lines);
            std::string image = sample_list_image(0, "TALVRNX").bytes;
            for (std::size_t k = 1; k < lines.size(); ++k) image += encode_record(lines[k]);
            drive.write_file(list_path, image);
            std::vector<barline> read;
            const store_result r = fgetahbarlstwithheader(list_path, read);
            ASSERT_EQ(read.size(), 4u);
            for (std::size_t k = 1; k <= 3; ++k) EXPECT_EQ(encode_record(read[k]), encode_record(lines[k])) << k;
            if (c.says && !*c.says) {
                EXPECT_TRUE(r.ok) << r.error;
                EXPECT_TRUE(fputahbarlstwithheader(list_path, read));
                continue;
            }
            EXPECT_FALSE(r.ok);
            if (c.says) EXPECT_EQ(r.error, list_path + c.says + ": it is read as it stands and not saved over");
            else {
                const std::string start = list_path + " holds 3 records that are no bar lines, the first line 1 (";
                EXPECT_EQ(r.error.substr(0, start.size()), start);
            }
            EXPECT_FALSE(fputahbarlstwithheader(list_path, read).ok);
            EXPECT_FALSE(fputahbarlst(list_path, read).ok);
            EXPECT_FALSE(updatebarlstheaders(curjobline, currelline).ok);
            EXPECT_TRUE(drive.read_file(list_path) == image) << "the file is as it was";
        }
    }
    cfg.zipstoreon = false;
}

// Every character of every text of two characters or more is looked at: a control byte at a
// text's first or last place makes its line no bar line, whichever field it is in and
// wherever the field lies in the record. A tab or line end, the bytes beside the control
// range (NUL, blank, "~", 128, 255) and a control byte in a one-character flag leave a line a
// bar line.
TEST_F(barlistfile_test, a_control_byte_anywhere_in_a_text_is_found) {
    const unsigned char foreign[] = {1, 8, 11, 12, 14, 31, 127};
    const std::string taken = std::string("\t\r\n\0 ~\x80\xff", 8);
    std::vector<std::string> images;
    std::size_t checked = 0;
    std::string first_field;
    const std::string plain = encode_record(sample_line(1));
    for (const field_desc& f : record_layout<barline>::fields()) {
        if (f.kind != field_kind::text) continue;
        const auto at = static_cast<std::size_t>(f.offset), width = static_cast<std::size_t>(f.width);
        if (width == 1) {
            images.push_back(plain);
            images.back()[at] = '\x01';
            continue;
        }
        for (std::size_t place : {at, at + width - 1}) {
            images.push_back(plain);
            images.back()[place] = static_cast<char>(foreign[checked++ % std::size(foreign)]);
        }
        if (first_field.empty()) first_field = f.name;
        images.push_back(plain);
        const std::size_t n = std::min(width, taken.size());
        images.back().replace(at + width - n, n, taken.substr(0, n));
    }
    std::string image = sample_list_image(0, "TALVRNX").bytes;
    for (std::size_t k = 0; k < images.size(); ++k) {
        std::string line = images[k];
        const auto number = static_cast<std::int32_t>(k + 1);
        std::memcpy(line.data() + 28, &number, 4); // a place that holds no text
        image += line;
    }
    for (bool zipstore : {false, true}) {
        SCOPED_TRACE(zipstore ? "zip store" : "plain file");
        cfg.zipstoreon = zipstore;
        drive.write_file(list_path, image);
        std::vector<barline> read;
        const store_result r = fgetahbarlstwithheader(list_path, read);
        ASSERT_EQ(read.size(), images.size() + 1);
        EXPECT_EQ(r.error, list_path + " holds " + std::to_string(checked) +
                               " records that are no bar lines, the first line 1 (its field " + first_field +
                               " holds the control byte 1): it is read as it stands and not saved over");
    }
    cfg.zipstoreon = false;
}

// Every byte value at every place of a line's image but its line number, one line each, in
// lists of 124 places: a line fails the read exactly when the byte is a foreign one (1 to 31
// but a tab or a line end, or 127) in a text field of two characters or more. The read's count
// and first line are those the field table gives, whatever the load's quick screen lets through.
TEST_F(barlistfile_test, every_byte_value_at_every_place_is_told_as_its_field_says) {
    std::vector<int> checked(500, 0); // 1: a place of a text field of two characters or more
    for (const field_desc& f : record_layout<barline>::fields())
        if (f.kind == field_kind::text && f.width >= 2)
            std::fill_n(checked.begin() + f.offset, f.bytes(), 1);
    const auto foreign = [](int v) { return (v >= 1 && v < 32 && v != '\t' && v != '\r' && v != '\n') || v == 127; };
    std::vector<std::size_t> places;
    for (std::size_t p = 0; p < 500; ++p)
        if (p < 28 || p >= 32) places.push_back(p);
    const std::string plain = encode_record(sample_line(1));
    constexpr std::size_t per_list = 124;
    for (std::size_t from = 0; from < places.size(); from += per_list) {
        const std::size_t to = std::min(places.size(), from + per_list);
        std::string image = sample_list_image(0, "TALVRNX").bytes;
        image.reserve(image.size() + (to - from) * 256 * 500);
        std::size_t count = 0, first = 0, k = 0;
        for (std::size_t i = from; i < to; ++i)
            for (int v = 0; v < 256; ++v) {
                std::string line = plain;
                line[places[i]] = static_cast<char>(v);
                const auto number = static_cast<std::int32_t>(++k);
                std::memcpy(line.data() + 28, &number, 4);
                image += line;
                if (checked[places[i]] && foreign(v) && count++ == 0) first = k;
            }
        SCOPED_TRACE("places from " + std::to_string(places[from]));
        drive.write_file(list_path, image);
        std::vector<barline> read;
        const store_result r = fgetahbarlstwithheader(list_path, read);
        ASSERT_EQ(read.size(), k + 1);
        if (count == 0) {
            EXPECT_TRUE(r.ok) << r.error; // places of numbers and one-character flags alone
            continue;
        }
        EXPECT_EQ(r.error.substr(0, r.error.find(" (")),
                  list_path + " holds " + std::to_string(count) + " records that are no bar lines, the first line " +
                      std::to_string(first));
    }
}

TEST(BarListLineCount, FromTheFileSizeByName) {
    temp_drive drive("C");
    app.barlistingmode = true;
    struct {
        std::size_t bytes;
        int16_t lines;
    } cases[] = {{3000, 0}, {3500, 1}, {4499, 2}, {4500, 3}, {2000, 0}, {0, 0}};
    for (const auto& c : cases) {
        drive.write_file("C:\\TALVERN\\DATA\\BARLISTS\\1234-05.DAT", std::string(c.bytes, '\0'));
        EXPECT_EQ(barlistlinecount("1234-05"), c.lines) << c.bytes;
    }
    EXPECT_EQ(barlistlinecount("1234-06"), 0);
}

} // namespace
} // namespace tlv::test
