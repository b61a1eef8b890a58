// The SQL store's record writers and readers on the embedded SQLite file, on PostgreSQL and
// on PostgreSQL through ODBC: field-by-field round trips, the edge cases of the row tables,
// SQL metacharacters in every text, the groups the kinds keep apart, and the failures.
#include "sql/edb_fixture.h"

#include "platform/dialogs.h"
#include "sql/edbcreate.h"
#include "store/materialfile.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <span>
#include <sstream>

namespace tlv::test {

namespace {

barline fixture_bar(int line) {
    barline l;
    blank_texts(l);
    l.line = line;
    l.fab = "T";
    l.lab = "L1";
    l.ep = "E";
    l.adde = "A1";
    l.structure = "FOOTINGS";
    l.req = 2;
    l.times = 3;
    l.qty = 12;
    l.szgr = "#5";
    l.taglen = 480;
    l.cutlen = 470;
    l.mark = "A12";
    l.typ = "17";
    l.comment = "TOP BARS";
    for (int i = 1; i <= 12; ++i) l.dim[i] = i % 2 ? 48 * i : 0;
    l.markexists = "Y";
    l.varygroup = 4;
    l.k9 = 6;
    l.rccode = "R";
    l.rcshoplen = 300;
    l.lineweightlbs = 1234;
    for (int i = 1; i <= 49; ++i) l.dfinputs[i] = 1000 + i;
    l.noteonnextline = 1;
    l.taglenentered = -1;
    l.cutlenentered = 2;
    l.callno = 32000;
    l.functiongroup = 7;
    l.calloutondrawing = 1;
    l.acclbs = 99;
    l.accunits = "EA";
    l.accdesc = "CHAIRS";
    l.cadentityhandle = "1F2E";
    l.cadautolabelfcnco = "Y";
    l.estmult = 1.33f;
    l.detlabel = "D1";
    l.commentexpanded = "TOP BARS EACH WAY";
    // The fields the list file keeps beside the ones every store had.
    l.dim[0] = -7;
    l.dfinputs[0] = 9;
    l.relcode = 123456;
    l.holddims = -102;
    return l;
}

std::vector<barline> fixture_barlist() {
    std::vector<barline> lines(4);
    lines[1] = fixture_bar(1);
    // A comment line: no size-grade, kept all the same.
    barline& c = lines[2];
    blank_texts(c);
    c.line = 2;
    c.code = "C";
    c.comment = "SEE DETAIL 4";
    lines[3] = fixture_bar(3);
    lines[3].mark = "B7";
    lines[3].estmult = 0;
    return lines;
}

jobline fixture_job(const std::string& number) {
    jobline j;
    blank_texts(j);
    j.Jobnumber = number;
    j.Jobname = "CITY HALL";
    j.customer = "ACME CONCRETE";
    j.szish = "I";
    j.lenim = "I";
    j.contracttons = 250;
    j.startdate = "01/02/26";
    j.biddate = "12/01/25";
    j.location1 = "12 MAIN ST";
    j.location2 = "SUITE 4";
    j.Citystzip = "SPRINGFIELD";
    j.pojobno = "PO-77";
    j.phoneno = "555-0100";
    j.dot = "DOT9";
    j.idno = "ID3";
    j.inspectedby = "RK";
    j.contact = "PAT";
    j.fabrule = "RULE";
    for (int i = 1; i <= 10; ++i) j.enotes[i] = "NOTE " + std::to_string(i);
    j.customerjobno = "C-1";
    j.highestloadnumber = 12;
    j.loadcolor = "RED";
    j.companyindex = 2;
    j.jobcolor = "BLUE";
    j.muswitch = "Y";
    j.mtrrequired = "N";
    j.jobscrap = "3";
    j.roundtaglenroundcu = "Y";
    j.jobcomparetothises = "J0";
    j.jobtotals(20, 3) = 2148;
    j.jobtotals(4, 1) = 12;
    j.jobmarker = 2468;
    j.jobupdcount = 3;
    j.jobx3 = "ABC";
    j.jobx8[1] = -1;
    j.jobx8[8] = 8;
    return j;
}

// What a record reads back as: every field as written, its texts as a row keeps them.
template <class R>
R as_read(const R& record) {
    return as_stored(record);
}

relline fixture_release(const std::string& name) {
    relline r;
    blank_texts(r);
    r.relno = "X";
    r.Releasenumber = name;
    r.Materialusage = "FOUNDATION";
    r.Matcode = "M1";
    r.grade = "60";
    r.datetagged = "02/02/26";
    r.dwgno = "S-101";
    r.revision = "2";
    r.orderno = "O1";
    r.dateordered = "01/01/26";
    r.datetodeliver = "03/03/26";
    r.datetofab = "02/28/26";
    r.fablocation = "SHOP 2";
    r.fabinfo = "SHOP 2";
    r.inputby = "RK";
    for (int i = 1; i <= 10; ++i) r.notes[i] = "N" + std::to_string(i);
    r.reltotals(20, 1) = 1000;
    r.reltotals(20, 2) = 200;
    r.reltotals(20, 3) = 3000;
    r.reltotals(20, 4) = 400;
    r.reltotals(5, 1) = 77;
    r.relcolor = "GREEN";
    r.shipperno = "S9";
    r.relsymbol = "*";
    r.oldloadno = "7";
    r.lasttagnumber = 321;
    r.reldescriptor = "D";
    r.relbiditem = "BID1";
    r.shipperloadno = "L2";
    r.lightbenttotallbs = 11;
    r.epoxytotallbs = 22;
    r.epoxytotallbsshipp = 33;
    r.relx7[1] = 5;
    r.relx7[7] = -7;
    return r;
}

matline fixture_material(const std::string& mat6, int n) {
    matline m;
    blank_texts(m);
    m.category = "R";
    m.ish = "I";
    m.mat6 = mat6;
    m.mat12 = mat6 + " GR60";
    m.wtfactor = "1";
    m.lbsperunit = 1.043;
    m.priceunits = "CW";
    m.price1.tenthousandths = 123456; // 12.3456
    m.price2.tenthousandths = -5;
    m.price3.tenthousandths = 9990000;
    m.fabcode = "F";
    m.keycode = "K" + std::to_string(n);
    m.Tagsizetoprint = mat6;
    m.Taggradetoprint = "GR60";
    m.Millcerttoprint = "ASTM A615";
    m.sqftper = 3;
    m.mathashcode = 1000 + n;
    m.qtyperbag = 50;
    m.tagqtyperbundle = 10;
    m.Qbiitemname = "REBAR";
    return m;
}

const char* const barlist_path = "X:\\TALVERN\\DATA\\BARLISTS\\a17.DAT";

} // namespace

class EdbRoundTrip : public ::testing::TestWithParam<edb_backend>, public edb_test {
  protected:
    void SetUp() override {
        use(GetParam());
        if (!skip.empty()) GTEST_SKIP() << skip;
    }
};

TEST_P(EdbRoundTrip, JobsReleasesBarListAndMaterialsFieldByField) {
    // Job list of the bar-list mode.
    std::vector<jobline> jobs = {jobline{}, fixture_job("J100"), fixture_job("J200")};
    jobs[2].Jobname = "BRIDGE";
    jobs[1].jobtotals(3, 2) = 55;
    ASSERT_TRUE(twin.EDBfputahjoblst(jobs).ok);
    std::vector<jobline> readjobs(2);
    ASSERT_TRUE(twin.EDBfgetahjoblst(readjobs).ok);
    ASSERT_EQ(readjobs.size(), 3u);
    EXPECT_EQ(readjobs[1], as_read(jobs[1]));
    EXPECT_EQ(readjobs[2], as_read(jobs[2]));

    // Releases of a job given in lower case: stored under its upper-case key.
    std::vector<relline> releases = {relline{}, fixture_release("12A"), relline{}, fixture_release("12B")};
    ASSERT_TRUE(twin.EDBfputahrellst("j100", releases).ok);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Releases WHERE jobnumber='J100'").toInt(), 2);
    EXPECT_EQ(scalar("SELECT MAX(line) FROM Releases").toInt(), 2); // numbered without the gap
    std::vector<relline> readrel;
    ASSERT_TRUE(twin.EDBfgetahrellst("J100", readrel).ok);
    ASSERT_EQ(readrel.size(), 3u);
    EXPECT_EQ(readrel[1], as_read(releases[1]));
    EXPECT_EQ(readrel[2], as_read(releases[3]));
    EXPECT_EQ(readrel[1].Releasenumber.str(), "12A         ");
    EXPECT_EQ(readrel[1].fabinfo.str(), "SHOP 2" + std::string(14, ' '));

    // The bar list with its comment line.
    const std::vector<barline> lines = fixture_barlist();
    ASSERT_TRUE(twin.EDBfputahbarlst(barlist_path, lines).ok);
    std::vector<barline> read(2);
    ASSERT_TRUE(twin.EDBfgetahbarlst("A17", read).ok);
    ASSERT_EQ(read.size(), 4u);
    for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(read[i], as_read(lines[i])) << "line " << i;
    EXPECT_EQ(read[1].estmult, 1.33f);
    EXPECT_EQ(read[2].comment.str(), "SEE DETAIL 4" + std::string(18, ' '));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Barlines WHERE backupnumber=0 AND bardetest=0").toInt(), 3);

    // The header: the release row is rewritten in place; the job row it names stays the job
    // list's (another workstation's change of the job is not written over from a list).
    std::vector<relline> withlist = {relline{}, fixture_release("A17")};
    ASSERT_TRUE(twin.EDBfputahrellst("J200", withlist).ok);
    jobline job = fixture_job("J200");
    job.Jobname = "BRIDGE, REVISED";
    relline rel = fixture_release("A17");
    rel.dwgno = "S-200";
    ASSERT_TRUE(twin.EDBfputahbarlstheaderonly(barlist_path, job, rel).ok);
    jobline readjob;
    relline readheader;
    ASSERT_TRUE(twin.EDBfgetahbarlstheaderonly(barlist_path, readjob, readheader).ok);
    // The job as the job list wrote it, its own weights (not those of its releases' rows).
    EXPECT_EQ(readjob, as_read(jobs[2]));
    EXPECT_EQ(readjob.Jobname.str(), "BRIDGE" + std::string(19, ' '));
    EXPECT_EQ(readjob.jobtotals(20, 3), 2148);
    EXPECT_EQ(readheader, as_read(rel));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Jobs").toInt(), 2);
    bool exists = false;
    EXPECT_TRUE(twin.EDBrelexists("a17.DAT", exists).ok);
    EXPECT_TRUE(exists);
    EXPECT_TRUE(twin.EDBrelexists("A18", exists).ok);
    EXPECT_FALSE(exists);

    // Materials: each line comes back to its own place, gaps included.
    mattable.assign(1501, matline{});
    mattable[1] = fixture_material("#4", 1);
    mattable[2] = fixture_material("#5", 2);
    mattable[5] = fixture_material("#8", 5);
    mattable[5].matx12 = "CARRIED";
    matcount = 6;
    const std::vector<matline> written = mattable;
    ASSERT_TRUE(twin.EDBfputahmaterials().ok);
    mattable.assign(3, matline{});
    ASSERT_TRUE(twin.EDBfgetahmaterials().ok);
    ASSERT_EQ(mattable.size(), 1501u);
    EXPECT_EQ(mattable[1], as_read(written[1]));
    EXPECT_EQ(mattable[2], as_read(written[2]));
    EXPECT_EQ(mattable[3], matline{});
    EXPECT_EQ(mattable[5], as_read(written[5]));
    EXPECT_EQ(mattable[5].price1.tenthousandths, 123456);
    EXPECT_EQ(mattable[5].price2.tenthousandths, -5);
    // A table with no line in use is not written over the stored one.
    mattable.assign(1501, matline{});
    matcount = 0;
    ASSERT_TRUE(twin.EDBfputahmaterials().ok);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Materials").toInt(), 3);
    EXPECT_TRUE(dialogs.messages().empty());
}

// A store made before the tables held every field (its tables without the later columns):
// its first connection of the run gives them the columns, its rows read as they did (a job's
// totals those of its releases' rows, a list's lines in their line order) and a write stores
// every field.
TEST_P(EdbRoundTrip, AStoreMadeBeforeTheLaterColumnsGetsThemAndKeepsItsRows) {
    const sql_engine engine = GetParam() == edb_backend::sqlite ? sql_engine::sqlite : sql_engine::postgres;
    {
        // On one connection: the embedded file makes its missing tables at every opening.
        sql_connection c;
        std::string error;
        ASSERT_TRUE(EDBopenconnection(c, error)) << error;
        const auto run = [&](const std::string& statement) {
            QSqlQuery q(c.db());
            ASSERT_TRUE(q.exec(QString::fromStdString(statement))) << statement << ": " << q.lastError().text().toStdString();
        };
        for (const char* t : {"Jobs", "Releases", "Barlines", "Materials"}) run(std::string("DROP TABLE ") + t);
        for (const edb_table* t : {&edb_jobs(), &edb_releases(), &edb_barlines(), &edb_materials()}) {
            std::string make = "CREATE TABLE " + std::string(t->name) + " (";
            bool first = true;
            for (const auto* list : {&t->keys, &t->fields})
                for (const edb_column& col : *list) {
                    if (col.later) continue;
                    make += (first ? "" : ", ") + col.name + " " + edb_column_type(col, engine);
                    first = false;
                }
            run(make + ")");
        }
        run("INSERT INTO Jobs (line, barest, jobactive, Jobnumber, Jobname) VALUES (1, 0, 0, 'J7', 'OLD JOB')");
        run("INSERT INTO Releases (line, jobnumber, Releasenumber, totals201, totals203) VALUES (1, 'J7', 'J7-1', 100, 250)");
        for (const char* line : {"2", "1"})
            run(std::string("INSERT INTO Barlines (bardetest, backupnumber, releasenumber, line, szgr, mark) VALUES (0, 0, "
                            "'J7-1', ") +
                line + ", '#4', 'M" + line + "')");
    }
    // A new run: the first connection looks at the columns again.
    reset_all_state();
    cfg.datadrive = "X:";
    cfg.miscfolder = "C:\\TALVERN\\SYSTEM\\misc\\";
    cfg.sqlstore = true;
    cfg.sqlonetimecreate = false;
    app.barlistingmode = true;

    std::vector<jobline> jobs(2);
    ASSERT_TRUE(twin.EDBfgetahjoblst(jobs).ok);
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[1].jobtotals(20, 1), 100) << "an old row's totals are its releases'";
    EXPECT_EQ(jobs[1].jobtotals(20, 3), 250);
    std::vector<barline> lines(2);
    ASSERT_TRUE(twin.EDBfgetahbarlst("J7-1", lines).ok);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(trimvalue(lines[1].mark), "M1");
    EXPECT_EQ(trimvalue(lines[2].mark), "M2");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Barlines WHERE place IS NULL").toInt(), 0) << "old rows take their line as place";
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Barlines WHERE place=line").toInt(), 2);

    jobs[1] = fixture_job("  88");
    ASSERT_TRUE(twin.EDBfputahjoblst(jobs).ok);
    std::vector<jobline> again(2);
    ASSERT_TRUE(twin.EDBfgetahjoblst(again).ok);
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[1], as_read(jobs[1])) << "every field now";
    EXPECT_EQ(again[1].Jobnumber.str(), "  88    ");
    EXPECT_EQ(again[1].jobx3.str(), "ABC");
    EXPECT_EQ(again[1].jobx8[1], -1);
    bool held = false;
    ASSERT_TRUE(twin.EDBjobheld("88", edb_barlist_kind, held).ok);
    EXPECT_TRUE(held) << "a job number with leading blanks is found by its number";
    EXPECT_TRUE(dialogs.messages().empty());
}

// SQL metacharacters in every text field are stored and read back as typed (double quotes
// apart, which the store drops), the list's own name included.
TEST_P(EdbRoundTrip, MetacharactersInEveryTextSurvive) {
    const std::string pattern = "O'N;--%\\' OR '1'='1\";DROP TABLE Barlines;--%_\\\\x\"y";
    auto fill = [&](auto& record, std::size_t shift) {
        using R = std::remove_reference_t<decltype(record)>;
        for (const field_desc& f : record_layout<R>::fields())
            if (f.kind == field_kind::text)
                for (int k = 0; k < f.count; ++k) {
                    std::string t = pattern.substr((shift + static_cast<std::size_t>(k)) % 5);
                    t = t.substr(0, static_cast<std::size_t>(f.width));
                    while (!t.empty() && t.back() == ' ') t.pop_back();
                    if (t.empty() || t.front() == ' ') t = "'" + t;
                    char* p = static_cast<char*>(element_ptr(&record, f, k));
                    std::memset(p, ' ', static_cast<std::size_t>(f.width));
                    std::memcpy(p, t.data(), std::min(t.size(), static_cast<std::size_t>(f.width)));
                }
    };
    std::vector<barline> lines(3);
    for (std::size_t i = 1; i < 3; ++i) {
        lines[i] = fixture_bar(static_cast<int>(i));
        fill(lines[i], i);
    }
    const char* name = "X:\\TALVERN\\DATA\\BARLISTS\\O'N;--%.DAT";
    ASSERT_TRUE(twin.EDBfputahbarlst(name, lines).ok);
    std::vector<barline> read(2);
    ASSERT_TRUE(twin.EDBfgetahbarlst(name, read).ok);
    ASSERT_EQ(read.size(), 3u);
    for (std::size_t i = 1; i < 3; ++i) EXPECT_EQ(read[i], as_read(lines[i])) << "line " << i;

    std::vector<relline> releases = {relline{}, fixture_release("R")};
    fill(releases[1], 2);
    ASSERT_TRUE(twin.EDBfputahrellst("J'1;--", releases).ok);
    std::vector<relline> readrel;
    ASSERT_TRUE(twin.EDBfgetahrellst("J'1;--", readrel).ok);
    ASSERT_EQ(readrel.size(), 2u);
    EXPECT_EQ(readrel[1], as_read(releases[1]));

    std::vector<jobline> jobs = {jobline{}, fixture_job("J")};
    fill(jobs[1], 3);
    ASSERT_TRUE(twin.EDBfputahjoblst(jobs).ok);
    std::vector<jobline> readjobs;
    ASSERT_TRUE(twin.EDBfgetahjoblst(readjobs).ok);
    ASSERT_EQ(readjobs.size(), 2u);
    EXPECT_EQ(readjobs[1], as_read(jobs[1]));

    mattable.assign(1501, matline{});
    mattable[1] = fixture_material("#4", 1);
    fill(mattable[1], 4);
    matcount = 2;
    const matline written = mattable[1];
    ASSERT_TRUE(twin.EDBfputahmaterials().ok);
    ASSERT_TRUE(twin.EDBfgetahmaterials().ok);
    EXPECT_EQ(mattable[1], as_read(written));
    // Nothing else was touched: the four tables are there with only these rows.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Barlines").toInt(), 2);
}

// A double quote is part of a text: stored, read back and exported as held. A NUL inside a
// text ends it on every back end (PostgreSQL refused the whole save of such a record).
TEST_P(EdbRoundTrip, QuotesStayAndANulEndsATextAlikeOnEveryBackEnd) {
    std::vector<barline> lines = numbered_list(3, "B\"1");
    lines[1].comment = "#5 @ 12\" OC";
    lines[2].comment = std::string_view("TOP\0BARS EW", 12);
    lines[3].mark = std::string_view("\0\0M3\0X", 6);
    ASSERT_TRUE(twin.EDBfputahbarlst(barlist_path, lines).ok);
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Barlines").toInt(), 3);
    std::vector<barline> read(2);
    ASSERT_TRUE(twin.EDBfgetahbarlst("A17", read).ok);
    ASSERT_EQ(read.size(), 4u);
    EXPECT_EQ(trimvalue(read[1].comment), "#5 @ 12\" OC");
    EXPECT_EQ(trimvalue(read[1].mark), "B\"1");
    EXPECT_EQ(trimvalue(read[2].comment), "TOP");
    EXPECT_EQ(trimvalue(read[3].mark), "M3");

    std::vector<jobline> jobs = {jobline{}, fixture_job("J1")};
    jobs[1].Jobname = "12\" SLAB";
    ASSERT_TRUE(twin.EDBfputahjoblst(jobs).ok);
    std::vector<jobline> readjobs;
    ASSERT_TRUE(twin.EDBfgetahjoblst(readjobs).ok); // Jobname is a column read trimmed
    ASSERT_EQ(readjobs.size(), 2u);
    EXPECT_EQ(trimvalue(readjobs[1].Jobname), "12\" SLAB");

    const std::filesystem::path folder = drive.path("X:\\TALVERN\\DATA\\SQLTOCSV");
    std::filesystem::create_directories(folder);
    dialogs.expect_message("Do you want to erase the CSV files", vbYes);
    EDBexporttocsv();
    std::ifstream in(folder / "BARSBAR.CSV", std::ios::binary);
    std::stringstream csv;
    csv << in.rdbuf();
    EXPECT_NE(csv.str().find("\"#5 @ 12\"\" OC\","), std::string::npos) << csv.str();
}

// A key is compared upper-cased by the database on both sides: a release name whose letters
// the program and the server upper-case differently (the micro sign) still finds its rows, so
// a second save replaces the first instead of adding to it.
TEST_P(EdbRoundTrip, KeysCompareAlikeWhateverTheEngineUpperCases) {
    const std::string name = "X:\\TALVERN\\DATA\\BARLISTS\\a\xB5m.DAT";
    ASSERT_TRUE(twin.EDBfputahbarlst(name, numbered_list(3, "OLD")).ok);
    ASSERT_TRUE(twin.EDBfputahbarlst(name, numbered_list(3, "NEW")).ok);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Barlines").toInt(), 3);
    std::vector<barline> read(2);
    ASSERT_TRUE(twin.EDBfgetahbarlst(name, read).ok);
    ASSERT_EQ(read.size(), 4u);
    EXPECT_EQ(trimvalue(read[2].mark), "NEW");
    std::vector<relline> releases = {relline{}, fixture_release("R1")};
    ASSERT_TRUE(twin.EDBfputahrellst("j\xB5", releases).ok);
    ASSERT_TRUE(twin.EDBfputahrellst("J\xB5", releases).ok);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Releases").toInt(), 1);
}

// The edge cases of the row tables, each on tables made fresh for it.
struct edb_edge_case {
    const char* name;
    std::function<void(edb_test&)> run;
};

std::ostream& operator<<(std::ostream& os, const edb_edge_case& c) { return os << c.name; }

TEST_P(EdbRoundTrip, EdgeCasesOfTheRowTables) {
    const bool sqlite = GetParam() == edb_backend::sqlite;
    const std::vector<edb_edge_case> cases = {
        {"a table without notes4", [](edb_test& t) {
             t.exec("ALTER TABLE Releases DROP COLUMN notes4");
             cfg.debugedb = true;
             t.dialogs.expect_message("connect string is", vbOK);
             t.dialogs.expect_message("no column notes4", vbOK, std::string("File Conversion Error"));
             t.dialogs.expect_message("EDBxrecreleasefromrelline completed for R1", vbOK, std::string("File Conversion"));
             std::vector<relline> list = {relline{}, fixture_release("R1")};
             EXPECT_TRUE(t.twin.EDBfputahrellst("J1", list).ok);
             cfg.debugedb = false;
             // The writer abandons the row whose column failed.
             EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM Releases").toInt(), 0);
             t.exec("INSERT INTO Releases (line, jobnumber, Releasenumber, notes3, notes5) VALUES (1, 'J1', 'R1', 'N3', 'N5')");
             std::vector<relline> read;
             EXPECT_TRUE(t.twin.EDBfgetahrellst("J1", read).ok);
             ASSERT_EQ(read.size(), 2u);
             EXPECT_EQ(read[1].notes[3].str(), "N3" + std::string(13, ' '));
             EXPECT_EQ(read[1].notes[4], fixedtext<15>{});
             EXPECT_EQ(read[1].notes[5].str(), "N5" + std::string(13, ' '));
         }},
        {"a table without dfinputs30", [](edb_test& t) {
             t.exec("ALTER TABLE Barlines DROP COLUMN dfinputs30");
             EXPECT_TRUE(t.twin.EDBfputahbarlst(barlist_path, fixture_barlist()).ok);
             EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM Barlines").toInt(), 0);
             t.exec("INSERT INTO Barlines (bardetest, backupnumber, releasenumber, line, szgr, dfinputs29, dfinputs31) "
                    "VALUES (0, 0, 'A17', 1, '#4', 29, 31)");
             std::vector<barline> read(2);
             EXPECT_TRUE(t.twin.EDBfgetahbarlst("A17", read).ok);
             ASSERT_EQ(read.size(), 2u);
             EXPECT_EQ(read[1].dfinputs[29], 29);
             EXPECT_EQ(read[1].dfinputs[30], 0);
             EXPECT_EQ(read[1].dfinputs[31], 31);
         }},
        {"a Null estmult, a callno of 70000 and a lasttagnumber of 40000", [sqlite](edb_test& t) {
             if (!sqlite) {
                 t.exec("ALTER TABLE Barlines ALTER COLUMN callno TYPE INTEGER");
                 t.exec("ALTER TABLE Releases ALTER COLUMN lasttagnumber TYPE INTEGER");
             }
             EXPECT_TRUE(t.twin.EDBfputahbarlst(barlist_path, fixture_barlist()).ok);
             t.exec("UPDATE Barlines SET estmult=NULL, callno=70000 WHERE line=1");
             std::vector<barline> read(2);
             EXPECT_TRUE(t.twin.EDBfgetahbarlst("A17", read).ok);
             ASSERT_EQ(read.size(), 4u);
             EXPECT_EQ(read[1].estmult, 0.0f);
             EXPECT_EQ(read[1].callno, 0);
             EXPECT_EQ(read[1].qty, 12); // the rest of the row is read
             EXPECT_EQ(read[3].callno, 32000);
             std::vector<relline> list = {relline{}, fixture_release("R1")};
             EXPECT_TRUE(t.twin.EDBfputahrellst("J1", list).ok);
             t.exec("UPDATE Releases SET lasttagnumber=40000, dateordered=NULL");
             std::vector<relline> rels;
             EXPECT_TRUE(t.twin.EDBfgetahrellst("J1", rels).ok);
             ASSERT_EQ(rels.size(), 2u);
             EXPECT_EQ(rels[1].lasttagnumber, 0);
             EXPECT_EQ(rels[1].dateordered, fixedtext<8>{});
             EXPECT_EQ(rels[1].datetodeliver.str(), "03/03/26");
         }},
        {"rows stored in line order 3, 1, 2", [](edb_test& t) {
             for (int line : {3, 1, 2}) {
                 const QString mark = QStringLiteral("M%1").arg(line);
                 t.exec("INSERT INTO Barlines (bardetest, backupnumber, releasenumber, line, szgr, mark) VALUES (0, 0, 'A17', ?, '#4', ?)",
                        {line, mark});
                 t.exec("INSERT INTO Jobs (line, barest, jobactive, Jobnumber) VALUES (?, 0, 0, ?)", {line, QStringLiteral("J%1").arg(line)});
                 t.exec("INSERT INTO Materials (line, mat6, mathashcode) VALUES (?, ?, ?)", {line, mark, 10 * line});
             }
             std::vector<barline> read(2);
             EXPECT_TRUE(t.twin.EDBfgetahbarlst("A17", read).ok);
             ASSERT_EQ(read.size(), 4u);
             for (int i = 1; i <= 3; ++i) EXPECT_EQ(read[static_cast<std::size_t>(i)].mark.str(), "M" + std::to_string(i) + "      ");
             std::vector<jobline> jobs;
             EXPECT_TRUE(t.twin.EDBfgetahjoblst(jobs).ok);
             ASSERT_EQ(jobs.size(), 4u);
             for (int i = 1; i <= 3; ++i) EXPECT_EQ(jobs[static_cast<std::size_t>(i)].Jobnumber.str(), "J" + std::to_string(i) + "      ");
             EXPECT_TRUE(t.twin.EDBfgetahmaterials().ok);
             for (int i = 1; i <= 3; ++i) EXPECT_EQ(mattable[static_cast<std::size_t>(i)].mathashcode, 10 * i);
             EXPECT_TRUE(isblank(mattable[4].mat6));
         }},
        {"texts as stored, cut to their width", [sqlite](edb_test& t) {
             if (!sqlite) t.exec("ALTER TABLE Jobs ALTER COLUMN Jobname TYPE VARCHAR(40)");
             t.exec("INSERT INTO Releases (line, jobnumber, Releasenumber, dwgno, relcolor, relbiditem) "
                    "VALUES (1, 'J1', 'R1', ' \"S1', ' \"RED', '  BID')");
             t.exec("INSERT INTO Jobs (line, barest, jobactive, Jobnumber, Jobname) VALUES (1, 0, 0, 'J1', ?)",
                    {QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZA")});
             std::vector<relline> rels;
             EXPECT_TRUE(t.twin.EDBfgetahrellst("j1", rels).ok);
             ASSERT_EQ(rels.size(), 2u);
             EXPECT_EQ(rels[1].dwgno.str(), " \"S1    ");
             EXPECT_EQ(rels[1].relcolor.str(), " \"RED   ");
             EXPECT_EQ(rels[1].relbiditem.str(), "  BID     ");
             std::vector<jobline> jobs;
             EXPECT_TRUE(t.twin.EDBfgetahjoblst(jobs).ok);
             ASSERT_EQ(jobs.size(), 2u);
             EXPECT_EQ(jobs[1].Jobname.str(), "ABCDEFGHIJKLMNOPQRSTUVWXY");
         }},
        {"a Null price, 1600 material rows", [](edb_test& t) {
             std::vector<std::vector<QVariant>> rows;
             for (int line = 1; line <= 1600; ++line)
                 rows.push_back({line, QStringLiteral("M%1").arg(line), line == 2 ? QVariant() : QVariant(QStringLiteral("12.3456"))});
             t.exec_rows("INSERT INTO Materials (line, mat6, price1, price2) VALUES (?, ?, ?, 2.5)", rows);
             EXPECT_TRUE(t.twin.EDBfgetahmaterials().ok);
             ASSERT_EQ(mattable.size(), 1501u);
             EXPECT_EQ(mattable[1].price1.tenthousandths, 123456);
             EXPECT_EQ(mattable[2].price1.tenthousandths, 0);
             EXPECT_EQ(mattable[2].price2.tenthousandths, 25000);
             EXPECT_EQ(mattable[1500].mat6.str(), "M1500 ");
         }},
    };
    for (const edb_edge_case& c : cases) {
        SCOPED_TRACE(c.name);
        remake_tables();
        c.run(*this);
        if (HasFatalFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, EdbRoundTrip,
                         ::testing::Values(edb_backend::sqlite, edb_backend::postgres, edb_backend::odbc),
                         edb_backend_name);

// Rows of one kind are a group of their own: a save replaces its group only.
class EdbGroups : public ::testing::Test, public edb_test {};

TEST_F(EdbGroups, KindsKeepTheirRowsApart) {
    ASSERT_TRUE(twin.EDBfputahbarlst(barlist_path, numbered_list(3, "BAR")).ok);
    app.detailingmode = true;
    ASSERT_TRUE(twin.EDBfputahbarlst("a17.DET", numbered_list(2, "DET")).ok);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Barlines WHERE bardetest=1 AND backupnumber=0").toInt(), 2);
    // Two empty lines are two rows, as the file holds two lines; a list of no line leaves no
    // detailing rows, and the bar-list rows stay.
    ASSERT_TRUE(twin.EDBfputahbarlst("a17.DET", std::vector<barline>(3)).ok);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Barlines WHERE bardetest=1").toInt(), 2);
    ASSERT_TRUE(twin.EDBfputahbarlst("a17.DET", std::vector<barline>(1)).ok);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Barlines WHERE bardetest=1").toInt(), 0);
    std::vector<barline> untouched = numbered_list(1, "KEEP");
    ASSERT_TRUE(twin.EDBfgetahbarlst("A17", untouched).ok);
    EXPECT_EQ(untouched.size(), 2u) << "no rows of this kind leave the lines as they were";
    EXPECT_EQ(untouched[1].mark.str(), "KEEP    ");
    app.detailingmode = false;
    std::vector<barline> bars;
    ASSERT_TRUE(twin.EDBfgetahbarlst("A17", bars).ok);
    EXPECT_EQ(bars.size(), 4u);

    // Estimating jobs have their own kind; the header reader of a detailing list finds the
    // bar-list job.
    std::vector<jobline> barjobs = {jobline{}, fixture_job("J1")};
    ASSERT_TRUE(twin.EDBfputahjoblst(barjobs).ok);
    app.estimatingmode = true;
    std::vector<jobline> estjobs = {jobline{}, fixture_job("E1"), fixture_job("E2")};
    ASSERT_TRUE(twin.EDBfputahjoblst(estjobs).ok);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Jobs WHERE barest=2").toInt(), 2);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Jobs WHERE barest=0").toInt(), 1);
    app.estimatingmode = false;
    app.detailingmode = true;
    std::vector<relline> rels = {relline{}, fixture_release("A17")};
    ASSERT_TRUE(twin.EDBfputahrellst("J1", rels).ok);
    jobline job;
    relline rel;
    ASSERT_TRUE(twin.EDBfgetahbarlstheaderonly("a17.DET", job, rel).ok);
    EXPECT_EQ(job.Jobnumber.str(), "J1      ");
    // A release whose job has no row of this kind fills the release only.
    app.detailingmode = false;
    app.estimatingmode = true;
    jobline kept;
    kept.Jobname = "KEPT";
    relline filled;
    ASSERT_TRUE(twin.EDBfgetahbarlstheaderonly("a17.DAT", kept, filled).ok);
    EXPECT_EQ(kept.Jobname.str(), "KEPT" + std::string(21, ' '));
    EXPECT_EQ(filled.Releasenumber.str(), "A17         ");
    // An estimate's name keeps its extension in the key: found only under the same name.
    ASSERT_TRUE(twin.EDBfputahbarlst("X:\\TALVERN\\DATA\\ESTIMATE\\e1.est", numbered_list(2, "EST")).ok);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Barlines WHERE releasenumber='E1.EST' AND bardetest=2").toInt(), 2);
    std::vector<barline> est(2), other(2);
    ASSERT_TRUE(twin.EDBfgetahbarlst("E1.EST", est).ok);
    EXPECT_EQ(est.size(), 3u);
    ASSERT_TRUE(twin.EDBfgetahbarlst("E1", other).ok);
    EXPECT_EQ(other.size(), 2u);
    // A job without release rows reads as one empty release.
    std::vector<relline> none = {relline{}, fixture_release("X"), fixture_release("Y")};
    ASSERT_TRUE(twin.EDBfgetahrellst("NOSUCH", none).ok);
    ASSERT_EQ(none.size(), 2u);
    EXPECT_EQ(none[1], relline{});
    // The header writer of a list without a release row writes nothing and says nothing.
    ASSERT_TRUE(twin.EDBfputahbarlstheaderonly("NOSUCH.DAT", fixture_job("J9"), fixture_release("NOSUCH")).ok);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Jobs WHERE Jobnumber='J9'").toInt(), 0);
}

// The kind of a list's rows is the one its name gives, whatever screen writes or reads it: a
// detailing screen writing the production list writes production rows, and back.
TEST_F(EdbGroups, TheKindIsTheNamesWhateverTheWorkingMode) {
    const struct {
        const char* mode;
        const char* name;
        int kind;
    } cases[] = {
        {"barlisting", "X:\\TALVERN\\DATA\\BARLISTS\\A17.DET", 1},
        {"detailing", "X:\\TALVERN\\DATA\\BARLISTS\\A17.DAT", 0},
        {"detailing", "a17.dat", 0},
        {"barlisting", "A17.DET", 1},
        {"estimating", "X:\\TALVERN\\DATA\\BARLISTS\\A17.DAT", 0},
        {"barlisting", "X:\\TALVERN\\DATA\\ESTIMATE\\E17.DAT", 2},
        {"detailing", "A17", 1},
        {"barlisting", "A17", 0},
        {"estimating", "E17", 2},
    };
    const auto setmode = [](const std::string& m) {
        app.barlistingmode = m == "barlisting";
        app.detailingmode = m == "detailing";
        app.estimatingmode = m == "estimating";
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.name);
        exec("DELETE FROM Barlines");
        setmode(c.mode);
        EXPECT_EQ(listkindof(c.name), c.kind);
        ASSERT_TRUE(twin.EDBfputahbarlst(c.name, numbered_list(2, "K")).ok);
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM Barlines WHERE bardetest=" + std::to_string(c.kind)).toInt(), 2);
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM Barlines").toInt(), 2) << "no row of another kind";
        // Read back from a screen of each other mode by the same name.
        for (const char* other : {"barlisting", "detailing", "estimating"}) {
            setmode(other);
            if (listkindof(c.name) != c.kind) continue; // a bare name is the mode's
            std::vector<barline> read(2);
            ASSERT_TRUE(twin.EDBfgetahbarlst(c.name, read).ok);
            EXPECT_EQ(read.size(), 3u) << other;
        }
    }
    setmode("barlisting");
}

// Every field of every record, each element of it, has exactly one column: a record comes
// back from the store as it was written.
TEST(EdbColumns, EveryFieldOfEveryRecordHasOneColumn) {
    const auto check = [](const edb_table& t, std::span<const field_desc> fields) {
        for (const field_desc& f : fields)
            for (int k = 0; k < f.count; ++k) {
                int columns = 0;
                for (const edb_column& c : t.fields) columns += c.field == &f && c.element == k;
                EXPECT_EQ(columns, 1) << t.name << " " << f.name << "[" << k << "]";
            }
    };
    check(edb_jobs(), record_layout<jobline>::fields());
    check(edb_releases(), record_layout<relline>::fields());
    check(edb_barlines(), record_layout<barline>::fields());
    check(edb_materials(), record_layout<matline>::fields());
}

// The switches and the connection text.
struct edb_kind_case {
    bool detailing, estimating;
    int listkind, jobkind;
};
std::ostream& operator<<(std::ostream& os, const edb_kind_case& c) {
    return os << (c.detailing ? "detailing" : "") << (c.estimating ? "estimating" : "") << "->" << c.listkind << "/"
              << c.jobkind;
}

TEST(EdbSwitches, KindNumbersOfTheWorkingMode) {
    for (const edb_kind_case c : {edb_kind_case{false, false, 0, 0}, edb_kind_case{true, false, 1, 0},
                                  edb_kind_case{false, true, 2, 2}, edb_kind_case{true, true, 2, 2}}) {
        SCOPED_TRACE(::testing::PrintToString(c));
        app.detailingmode = c.detailing;
        app.estimatingmode = c.estimating;
        EXPECT_EQ(EDBbardetestvalue(), c.listkind);
        EXPECT_EQ(EDBbarestvalue(), c.jobkind);
    }
}

TEST(EdbSwitches, ConnectionTexts) {
    temp_drive drive{"CX"};
    cfg.datadrive = "X:";
    cfg.miscfolder = "C:\\TALVERN\\SYSTEM\\misc\\";
    const std::string file = "C:\\TALVERN\\SYSTEM\\misc\\EDBconnectstring.txt";
    EXPECT_EQ(edb_connect_text(), "SQLITE;Database=X:\\TALVERN\\DATA\\TALVERNEDB.DB") << "no file";
    drive.write_file(file, "   \r\nPSQL;host=h\r\n");
    EXPECT_EQ(edb_connect_text(), "SQLITE;Database=X:\\TALVERN\\DATA\\TALVERNEDB.DB") << "a blank first line";
    drive.write_file(file, "  PSQL;host=db1;dbname=shop  \r\n");
    EXPECT_EQ(EDBgetconnectstring(), "PSQL;host=db1;dbname=shop");

    struct parse_case {
        const char* text;
        bool ok;
        sql_engine engine;
        const char* database;
        const char* user;
        const char* options;
    };
    for (const parse_case& c : {
             parse_case{"ODBC;", true, sql_engine::odbc, "TALVERNEDB", "", ""},
             parse_case{"odbc;DSN=shop;UID=rk;PWD=secret", true, sql_engine::odbc, "shop;UID=rk", "", ""},
             parse_case{"ODBC;PWD={a;b};DSN=shop;Opt={x;y}", true, sql_engine::odbc, "shop;Opt={x;y}", "", ""},
             parse_case{"PSQL;host=db1;port=5433;user=rk;password=secret;sslmode=require", true, sql_engine::postgres,
                        "talvernedb", "rk", "sslmode=require"},
             parse_case{"SQLITE;Database='X:\\TALVERN\\DATA\\SHOP.DB'", true, sql_engine::sqlite, "", "", ""},
             parse_case{"SQLITE;Database=Q:\\SHOP.DB", false, sql_engine::sqlite, "", "", ""},
             parse_case{"ODBC;Data Source='.\\SQLExpress'", true, sql_engine::odbc, "TALVERNEDB;Data Source=.\\SQLExpress", "", ""},
             parse_case{"ODBC;Driver=/usr/lib/psqlodbcw.so;Server=db1;PWD=x", true, sql_engine::odbc,
                        "Driver=/usr/lib/psqlodbcw.so;Server=db1", "", ""},
             parse_case{"MSSQL;Server=x", false, sql_engine::sqlite, "", "", ""},
         }) {
        SCOPED_TRACE(c.text);
        sql_target t;
        std::string error;
        ASSERT_EQ(parse_sql_target(c.text, edb_dsn, t, error), c.ok) << error;
        if (!c.ok) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(t.engine, c.engine);
        const std::string database =
            c.engine == sql_engine::sqlite ? drive.path("X:\\TALVERN\\DATA\\SHOP.DB").string() : std::string(c.database);
        EXPECT_EQ(t.database, database);
        EXPECT_EQ(t.user, c.user);
        EXPECT_EQ(t.options, c.options);
    }
    EXPECT_EQ(masked_connect_text("PSQL;host=h;Password=s3cret;PWD = x"), "PSQL;host=h;Password=********;PWD =********");
    // A password in braces or quotes, ';' and all, is masked whole.
    EXPECT_EQ(masked_connect_text("ODBC;DSN=x;PWD={a;b};UID=rk"), "ODBC;DSN=x;PWD=********;UID=rk");
    EXPECT_EQ(masked_connect_text("PSQL;password='a;b'"), "PSQL;password=********");
    // The client key's passphrase is a secret too.
    EXPECT_EQ(masked_connect_text("PSQL;host=h;sslkey=k.pem;SSLPassword=k3y!;user=rk"),
              "PSQL;host=h;sslkey=k.pem;SSLPassword=********;user=rk");
}

TEST(EdbSwitches, TraceShowsTheMaskedTextOnceARun) {
    temp_drive drive{"CX"};
    scripted_dialogs dialogs;
    cfg.datadrive = "X:";
    cfg.miscfolder = "C:\\TALVERN\\SYSTEM\\misc\\";
    cfg.debugedb = true;
    drive.write_file("C:\\TALVERN\\SYSTEM\\misc\\EDBconnectstring.txt", "ODBC;DSN=nosuchdsn;PWD=hunter2\r\n");
    dialogs.expect_message("connect string is ODBC;DSN=nosuchdsn;PWD=********", vbOK);
    sql_connection first, second;
    std::string error;
    EXPECT_FALSE(EDBopenconnection(first, error));
    EXPECT_FALSE(EDBopenconnection(second, error));
    for (const std::string& m : dialogs.messages()) EXPECT_EQ(m.find("hunter2"), std::string::npos) << m;
    EXPECT_EQ(dialogs.messages().size(), 1u);
}

// An unreachable database: one box per failing step, No ends the call; readers leave what the
// caller had, and say that they failed.
class EdbUnreachable : public ::testing::Test, public edb_test {
  protected:
    void SetUp() override {
        // A port nobody listens on.
        set_connect_text("PSQL;host=127.0.0.1;port=1;dbname=none;user=none;connect_timeout=2");
    }
};

// A screen's save says a refused save itself: while it does, the unreachable store shows no
// box of its own, and each write's failure names its operation and why.
TEST_F(EdbUnreachable, WritesForACallerThatSaysTheFailureShowNoBox) {
    const edb_caller_says_failure saying;
    std::vector<barline> lines = numbered_list(2, "OLD");
    mattable.assign(3, fixture_material("#4", 1));
    setmaterialcount();
    std::vector<relline> rels(2);
    rels[1].Releasenumber = "J1-1";
    const struct {
        const char* name;
        std::function<store_result()> write;
    } writes[] = {
        {"EDBfputahbarlst", [&] { return twin.EDBfputahbarlst(barlist_path, lines); }},
        {"EDBfputahbarlstheaderonly", [&] { return twin.EDBfputahbarlstheaderonly(barlist_path, fixture_job("J1"), rels[1]); }},
        {"EDBfputahrellst", [&] { return twin.EDBfputahrellst("J1", rels); }},
        {"EDBfputahmaterials", [&] { return twin.EDBfputahmaterials(); }},
    };
    for (const auto& w : writes) {
        SCOPED_TRACE(w.name);
        const store_result r = w.write();
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find(std::string("Error during ") + w.name), std::string::npos) << r.error;
    }
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(EdbUnreachable, ReadersSayTheyFailedAndKeepWhatTheCallerHad) {
    dialogs.expect_message("Error during EDBfgetahbarlst. Continue anyway? \r\n", vbNo, std::string("File Conversion Error"),
                           vbYesNo + vbDefaultButton2);
    std::vector<barline> lines = numbered_list(2, "OLD");
    const store_result r = twin.EDBfgetahbarlst("A17", lines);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("EDBfgetahbarlst"), std::string::npos);
    EXPECT_EQ(lines, numbered_list(2, "OLD"));

    dialogs.expect_message("Error during EDBfgetahrellst", vbYes);
    std::vector<relline> rels(4);
    EXPECT_FALSE(twin.EDBfgetahrellst("J1", rels).ok);
    EXPECT_EQ(rels.size(), 2u);

    dialogs.expect_message("Error during EDBfputahbarlst", vbNo, std::string("File Conversion Error"));
    EXPECT_FALSE(twin.EDBfputahbarlst(barlist_path, lines).ok);
    dialogs.expect_message("Error during EDBfputahjoblst", vbNo, std::string("EDB Job File Error"));
    EXPECT_FALSE(twin.EDBfputahjoblst({jobline{}, fixture_job("J1")}).ok);

    // Skipping errors: no box; the materials read leaves 1500 cleared lines, the job list
    // read leaves the caller's array.
    sqlskiperrors = true;
    mattable.assign(5, fixture_material("#4", 1));
    EXPECT_FALSE(twin.EDBfgetahmaterials().ok);
    ASSERT_EQ(mattable.size(), 1501u);
    EXPECT_EQ(mattable[1], matline{});
    std::vector<jobline> jobs = {jobline{}, fixture_job("KEEP")};
    EXPECT_FALSE(twin.EDBfgetahjoblst(jobs).ok);
    EXPECT_EQ(jobs[1].Jobnumber.str(), "KEEP    ");
    // A store that cannot answer says so: the release is not taken for a missing one.
    bool exists = true;
    EXPECT_FALSE(twin.EDBrelexists("A17", exists).ok);
    EXPECT_FALSE(exists);
    EXPECT_EQ(dialogs.messages().size(), 4u);
    // With the store not in use the existence test asks nothing at all.
    sqlskiperrors = false;
    cfg.sqlonetimecreate = true;
    EXPECT_FALSE(twin.EDBrelexists("A17", exists).ok);
    EXPECT_EQ(dialogs.messages().size(), 4u);
}

} // namespace tlv::test
