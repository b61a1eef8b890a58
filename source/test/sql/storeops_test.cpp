// Every store operation a screen offers, run by its screen on the files, on the embedded SQL
// store (SQLite) without file copies and on the same store with file copies (line 470 set),
// each from the same site: all end holding the same jobs, releases, lines and estimates, the
// same files elsewhere, or refuse the same way; none holds a thing another let go. Without
// file copies the files the store keeps rows of (here old copies from before the store) stay
// byte for byte as they were; with them, those files hold what the files road holds.
#include "sql/edb_fixture.h"

#include "barlist/line_fixture.h"
#include "barlist/linecompare.h"
#include "barlistscreen/frmbarlst.h"
#include "blockops/drivecopy.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "jobs/frmjobmaster.h"
#include "jobs/joblinks.h"
#include "releases/frmrelmaster.h"
#include "releases/rellinks.h"
#include "store/barlistfile.h"
#include "store/deletefiles.h"
#include "store/filelocks.h"
#include "store/jobmasfile.h"
#include "store/releasefile.h"
#include "store/sqltwin.h"
#include "store/storeops.h"
#include "store/wholefile.h"
#include "platform/ansi.h"
#include "support/drive_faults.h"
#include "support/test_clock.h"

#include <QApplication>
#include <QSqlRecord>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

namespace tlv::test {
namespace {

using names = std::vector<std::string>;

// One site is built per value: files turns cfg.sqlstore off, sql turns it on without file copies,
// and sqlcopies turns on cfg.sqldualwrite as well. run_cases takes them in this order because the
// two SQL roads are compared with what the files road left.
enum class road { files, sql, sqlcopies };

// Used in the trace of a failed check, so that the message tells which of the three runs of a case
// went wrong.
const char* road_name(road r) {
    return r == road::files ? "files"
           : r == road::sql ? "embedded SQL store without file copies"
                            : "embedded SQL store with file copies (line 470)";
}

// Both answers are true without any screen being opened, so the releases screen can run by itself
// in a test. The object must outlive its installation, which is why the site keeps it as a member
// and uninstalls it in its destructor.
struct storeops_release_links : release_links {
    bool showjobmaster() override { return true; }
    bool showbarlist() override { return true; }
};

// The fields are set after blank_texts, so that the blanking cannot undo them. Metric sets both
// unit fields together, "S" with "M", otherwise "I" with "I"; addjob later reads lenim to choose
// the sizes of the job's lines.
jobline opsjob(const std::string& number, const std::string& name, const std::string& customer, bool metric) {
    jobline j{};
    blank_texts(j);
    j.Jobnumber = number;
    j.Jobname = name;
    j.customer = customer;
    j.szish = metric ? "S" : "I";
    j.lenim = metric ? "M" : "I";
    return j;
}

// The caller gives the full release number, job prefix included, such as "7601-1". Texts not named
// here stay as blank_texts leaves them.
relline opsrelease(const std::string& number, const std::string& usage) {
    relline r{};
    blank_texts(r);
    r.Releasenumber = number;
    r.Materialusage = usage;
    return r;
}

// Lines of three sizes, straight and bent, each mark naming the list and the line.
std::vector<barline> opslines(const std::string& list, int n, bool metric, bool tagfirst = false) {
    // Three sizes turn against four types and dimensions, so the pair of size and type repeats
    // only after twelve lines. The dimensions share the index of the types: entry 0 is the
    // straight bar without a type, the others are bent.
    static const char* const imperial[] = {"#4", "#5", "#8"};
    static const char* const sizes_metric[] = {"10M", "15M", "25M"};
    static const char* const types[] = {"", "17", "T1", "3"};
    static const char* const dims[] = {"A240", "A24 B12", "A18 B18 C6", "A30 B8"};
    // Slot 0 is a placeholder, as in the other line arrays here; the lines count from 1, so a list
    // of n lines gives a vector of n + 1.
    std::vector<barline> lines(1);
    for (int i = 1; i <= n; ++i) {
        barline l = bar(metric ? sizes_metric[i % 3] : imperial[i % 3], 2 * i, types[i % 4], dims[i % 4]);
        // Blanking comes after bar() and takes its texts too, so size, type and dimensions are set
        // once more below. Moving this call further down would lose the mark and the comment that
        // the checks look for.
        blank_texts(l);
        l.szgr = metric ? sizes_metric[i % 3] : imperial[i % 3];
        l.typ = types[i % 4];
        l.dim = dims_of(dims[i % 4]);
        l.line = i;
        l.qty = 2 * i;
        l.mark = "M" + std::to_string(i);
        // The comment holds the name of the list the line was made for and is not changed by a
        // rename. A line "7601-1/1" found under 7602-1 therefore proves that the old lines were
        // moved and not made anew.
        l.comment = list + "/" + std::to_string(i);
        if (tagfirst && i == 1) l.fab = "T";
        lines.push_back(l);
    }
    return lines;
}

// One site on one road: job 7601 of three releases (7601-1 with a detailing list too, 7601-2
// tagged on its first line), the metric job 6501, a list 7603-1 no release names, two
// estimates, side files of the job and its first release, and on the SQL road old copies of
// 7601's files from before the store.
class ops_site : public edb_test {
  public:
    test_clock clock{1000.0, 1.0}; // the program's pauses pass at once
    temp_drive removable{"EF"}; // E: a removable drive, F: an archive drive
    storeops_release_links links;
    road way;
    std::unique_ptr<frmRelmaster> releases;

    // Settings come first, then folders and links, then the data, because the put functions write
    // to the store that cfg names at that moment. The same calls thus lay down the same site on
    // each road.
    explicit ops_site(road r, edb_backend backend = edb_backend::sqlite) : way(r) {
        use(backend);
        // The chosen database is not available, so nothing is laid down and no setting is changed.
        // A test that asks for such a backend must look at skip before it uses the site.
        if (!skip.empty()) return;
        cfg.sqlstore = r != road::files;
        cfg.sqldualwrite = r == road::sqlcopies;
        cfg.locksjobmas = false;
        cfg.savedeletedfiles = true;
        app.barlistingmode = true;
        userrights.ALLOWDATAENTRY = userrights.ALLOWMODIFYJOBS = true;
        for (const char* f : {"REL", "BARLISTS", "MACROS", "ESTIMATE"})
            std::filesystem::create_directories(drive.path(std::string("X:\\TALVERN\\DATA\\") + f));
        std::filesystem::create_directories(removable.path("F:\\TALVERN\\DATA"));
        install_release_links(&links);
        createlockfile();
        // Only the road without file copies gets these. With copies, the store writes files of the
        // same names itself, and they must hold real lists.
        if (r == road::sql) {
            // Copies from before the store: never the data again, never touched.
            drive.write_file("X:\\TALVERN\\DATA\\REL\\7601.REL", std::string(693, 'x'));
            drive.write_file("X:\\TALVERN\\DATA\\BARLISTS\\7601-1.DAT", std::string(3500, 'o'));
            drive.write_file("X:\\TALVERN\\DATA\\BARLISTS\\7601-2.DAK", std::string(3500, 'k'));
        }
        const jobline j7601 = opsjob("7601", "TROMS\xD8 QUAY PILES", "NAKAMURA & NILSEN", false);
        // The literal is cut in two after \xD6 because a hex escape takes every hex digit that
        // follows: the D, E and A of DEGAARD would be read as part of it. \xD8 above needs no cut,
        // since a space follows.
        const jobline j6501 = opsjob("6501", "HALLSTATT QUAY WALL", "\xD6" "DEGAARD & NNAMDI", true);
        std::vector<jobline> jobs{jobline{}, j7601, j6501};
        EXPECT_TRUE(fputahjoblst(jobs).ok);
        addjob(j7601, {{"7601-1", "FOOTINGS"}, {"7601-2", "WALLS"}, {"7601-3", "PILE CAPS"}});
        addjob(j6501, {{"6501-1", "SLAB ON GRADE"}});
        // The lines are named 7601-1D though the release is 7601-1, so that a snapshot can tell
        // the detailing list from the bar list of the same number.
        putlist(j7601, opsrelease("7601-1", "FOOTINGS"), edb_detailing_kind, opslines("7601-1D", 2, false));
        // A list no release names.
        putlist(opsjob("7603", "", "", false), opsrelease("7603-1", ""), edb_barlist_kind, opslines("7603-1", 1, false));
        {
            // While this scope lives, the job list written is the estimating one. The braces end
            // it before the lists below, each of which sets its own kind in putlist.
            const list_kind_scope est(edb_estimate_kind);
            std::vector<jobline> ejobs{jobline{}, opsjob("E7601", "TROMS\xD8 ESTIMATE", "NAKAMURA & NILSEN", false),
                                       opsjob("E6501", "HALLSTATT ESTIMATE", "", true)};
            EXPECT_TRUE(fputahjoblst(ejobs).ok);
        }
        putlist(opsjob("E7601", "", "", false), opsrelease("E7601", ""), edb_estimate_kind, opslines("E7601", 2, false));
        putlist(opsjob("E6501", "", "", true), opsrelease("E6501", ""), edb_estimate_kind, opslines("E6501", 3, true));
        // From here on come files that are no records of the store. They lie on the drive on every
        // road, so deleting or renaming a job has to take them along even where the lists are
        // rows.
        drive.write_file("X:\\TALVERN\\DATA\\MACROS\\7601", "MACROS OF 7601\r\n");
        drive.write_file("X:\\TALVERN\\DATA\\BARLISTS\\7601-1.DEC", "DETAILING NOTES OF 7601-1");
        drive.write_file("X:\\TALVERN\\DATA\\REL\\7601.DOC", "JOB NOTES OF 7601");
        drive.write_file("X:\\TALVERN\\DATA\\ESTIMATE\\E7601.PRI", std::string(500, ' '));
        // Taken last, when the site is complete: these are the bytes that the road without file
        // copies must still show after the operation.
        storecopies = storecopybytes();
    }
    ~ops_site() {
        // Screens are closed while the links are still installed, because closing can store a list
        // and may call them. The hooks are global, so they are cleared here and do not reach into
        // the next site.
        closescreens();
        install_release_links(nullptr);
        joblinks().pickjobs = nullptr;
    }

    // Writes the job's release list first and then one bar list per release. The job line itself
    // is not written here; the caller has already stored it with the job list.
    void addjob(const jobline& job, const std::vector<std::pair<std::string, std::string>>& rels) {
        std::vector<relline> list(1);
        for (const auto& [number, usage] : rels) list.push_back(opsrelease(number, usage));
        EXPECT_TRUE(fputahrellst(trimvalue(job.Jobnumber), list).ok);
        // The unit is read back from the job line, so the sizes of the lines always agree with the
        // header stored with them.
        const bool metric = sametext(job.lenim, "M");
        // 7601-2 gets 14 lines, the first one tagged. The others get 3 plus the length of the
        // number modulo 3: "7601-1" has six characters, so 3 + 0 = 3 lines.
        for (const auto& [number, usage] : rels)
            putlist(job, opsrelease(number, usage), edb_barlist_kind,
                    opslines(number, number == "7601-2" ? 14 : 3 + static_cast<int>(number.size() % 3), metric,
                             number == "7601-2"));
    }
    // The header is not passed on: fputahbarlstwithheader takes it from curjobline and currelline,
    // so both are set before the call. They stay set afterwards, and a screen opened later needs
    // its own job and release put there first, as listof and releasesof do.
    static void putlist(const jobline& job, const relline& rel, std::int32_t kind, const std::vector<barline>& lines) {
        // The kind reaches the path and the store only through this scope, so it has to be open
        // before barlistfilepath is called.
        const list_kind_scope mode(kind);
        curjobline = job;
        currelline = rel;
        EXPECT_TRUE(fputahbarlstwithheader(barlistfilepath(trimvalue(rel.Releasenumber)), lines).ok);
    }

    // The bar-list screen on a release of a job, as the releases screen opens it.
    frmBarlst& listof(const std::string& job, const std::string& release) {
        // Job and release are read back from the store of the road, not taken from the
        // constructor, so the screen starts from what was really stored. A number that is not
        // found leaves the former curjobline or currelline in place.
        std::vector<jobline> jobs(2);
        fgetahjoblst(jobs);
        for (std::size_t i = 1; i < jobs.size(); ++i)
            if (sametext(trimvalue(jobs[i].Jobnumber), job)) curjobline = jobs[i];
        std::vector<relline> rels(2);
        fgetahrellst(job, rels);
        for (std::size_t i = 1; i < rels.size(); ++i)
            if (sametext(trimvalue(rels[i].Releasenumber), release)) currelline = rels[i];
        list = std::make_unique<frmBarlst>();
        // Loading comes after both current lines are set, since the screen is given no other word
        // of which list it should show.
        list->Form_Load();
        return *list;
    }
    std::unique_ptr<frmBarlst> list;

    // Runs before the second snapshot as well as from the destructor; the second call finds
    // nothing open. The job screen is not owned here, so it is asked for and closed, while the
    // other two are also destroyed.
    void closescreens() {
        if (list) {
            // Leaving the list stores it with its header, as the releases screen gets it back.
            list->close();
            QApplication::processEvents();
            list.reset();
        }
        if (releases) {
            releases->close();
            QApplication::processEvents();
            releases.reset();
        }
        if (frmJobmaster* f = loadedjobmaster()) {
            f->close();
            QApplication::processEvents();
        }
    }
    frmJobmaster& jobs(bool estimating = false) {
        app.estimatingmode = estimating;
        app.barlistingmode = !estimating;
        show_frmJobmaster();
        frmJobmaster* f = loadedjobmaster();
        f->activateWindow();
        // Typing and focus need a window that is really up, so the call waits for it instead of
        // going on at once.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
        f->grid().set_focus();
        return *f;
    }
    // Types into a cell of a job line, as the user does.
    static void typejob(frmJobmaster& f, int index, int col, const std::string& text) {
        // The index is that of the job line, which need not be the grid row, hence the conversion
        // below. The last call performs the change and asks its questions while it runs, so a case
        // must queue the answers first. An empty number deletes the job, another number renames
        // it.
        f.zactivateindex(index, col);
        f.grid().set_text(f.gridrowforjobline(index), col, text);
        f.aroweditedperformallchanges(index, col);
    }
    // Sets curjobline from the stored list before the screen is made, as the releases screen shows
    // the releases of that job. The screen is owned by the site and stays open until closescreens.
    frmRelmaster& releasesof(const std::string& job) {
        std::vector<jobline> list(2);
        fgetahjoblst(list);
        for (std::size_t i = 1; i < list.size(); ++i)
            if (sametext(trimvalue(list[i].Jobnumber), job)) curjobline = list[i];
        releases = std::make_unique<frmRelmaster>();
        releases->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(releases.get()));
        releases->grid().set_focus();
        return *releases;
    }
    // An empty text deletes the release of the row and another number renames it. A row beyond the
    // last one makes a new release: after row 2 of three is deleted two are left, so row 3 is
    // added and then takes the typed number.
    void typerelease(int row, const std::string& text) {
        // A line after the last is made as the cursor makes it.
        if (row > releases->count()) releases->resetarraytotallines(row);
        spreadgrid& g = releases->grid();
        g.setactivecell(row, 1);
        g.set_text(row, 1, text);
        releases->zgrid_Change(1, row);
    }

    // The bytes of every file on the data drive whose records the store keeps.
    std::map<std::string, std::string> storecopybytes() const {
        std::map<std::string, std::string> out;
        // Three folders hold files of the store's records. Others, such as MACROS, are compared
        // through snapshot instead.
        for (const char* folder : {"REL", "BARLISTS", "ESTIMATE"}) {
            std::vector<std::string> found;
            listfiles(std::string("X:\\TALVERN\\DATA\\") + folder + "\\*.*", found);
            // The names found start at slot 1. The storecopyfile test keeps out files that only
            // lie beside the lists; snapshot uses the same test the other way round, so a file
            // falls to one of the two.
            for (std::size_t i = 1; i < found.size(); ++i)
                if (!found[i].empty() && storecopyfile(found[i]))
                    out[std::string(folder) + "\\" + ucase(found[i])] =
                        drive.read_file(std::string("X:\\TALVERN\\DATA\\") + folder + "\\" + found[i]);
        }
        return out;
    }
    // What storecopybytes gave at the end of the constructor. Whoever adds files to the site in
    // the constructor must do so before that call.
    std::map<std::string, std::string> storecopies;

    // Rows of a query, each row's columns joined by "|".
    names rows(const std::string& statement) {
        // Each query opens its own connection, so it reads what has been stored and not what a
        // screen still holds. The query object is declared after the connection and therefore ends
        // before it.
        sql_connection c;
        std::string error;
        names out;
        // A failure comes back as a row of text. It then shows up in the snapshot as a difference
        // from the files road, where an empty result could pass for an empty store.
        if (!EDBopenconnection(c, error)) return {"no connection: " + error};
        QSqlQuery q(c.db());
        if (!q.exec(QString::fromStdString(statement))) return {"query failed"};
        while (q.next()) {
            std::string row;
            // Columns are trimmed and upper-cased to give the same text as the keys made from file
            // names: release 7601-1 with kind 0 becomes "7601-1|0".
            for (int i = 0; i < q.record().count(); ++i)
                row += (i ? "|" : "") + ucase(trimvalue(qstring_to_ansi(q.value(i).toString())));
            out.push_back(row);
        }
        return out;
    }
};

// Gives comment, quantity, size, type and tag of each line that is not empty, as in
// "7601-2/1:2#5/17T " for the tagged first line of 7601-2. Marks and dimensions are not part of
// it. A list without lines gives an empty text, which snapshot takes as no list.
std::string linestext(const std::vector<barline>& lines) {
    std::string t;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (isemptybarline(lines[i])) continue;
        t += trimvalue(lines[i].comment) + ":" + std::to_string(lines[i].qty) + trimvalue(lines[i].szgr) + "/" +
             trimvalue(lines[i].typ) + trimvalue(lines[i].fab) + " ";
    }
    return t;
}

// What the site holds, read through the store the road uses, plus every key the store holds
// and every file elsewhere and beside the store's records. `view` files: as the files hold it
// (the file copies of the SQL store with them).
names snapshot(ops_site& s, std::optional<road> view = std::nullopt) {
    // Without a view the site is read by the road it was built for. With road::files on a site
    // with file copies, the same getters read the copies, which is how run_cases checks them
    // against the files road.
    const road way = view.value_or(s.way);
    const bool sqlstore = cfg.sqlstore;
    cfg.sqlstore = way != road::files;
    // Puts cfg.sqlstore back on every way out of the function. Without it, closing a screen or
    // running a later operation would go to the wrong store.
    struct put_back {
        bool was;
        ~put_back() { cfg.sqlstore = was; }
    } restore{sqlstore};
    names out;
    for (const bool est : {false, true}) {
        const list_kind_scope mode(est ? edb_estimate_kind : edb_barlist_kind);
        std::vector<jobline> list(2);
        fgetahjoblst(list);
        std::string t = est ? "estimating jobs:" : "jobs:";
        // Jobs are listed in stored order, so a job that goes away and comes back shows at its new
        // place in the line.
        for (std::size_t i = 1; i < list.size(); ++i)
            if (!isblank(list[i].Jobnumber)) t += " " + trimvalue(list[i].Jobnumber) + " " + trimvalue(list[i].Jobname);
        out.push_back(t);
    }
    // Besides the jobs of the site, these are the numbers the cases rename or copy to: 7602, 7603,
    // 7701 and 7702. A release left under another job would still show among the keys held below.
    const names jobnumbers{"6501", "7601", "7602", "7603", "7701", "7702"};
    // The lists any case may leave; a list under any other key shows among the keys held.
    names lists{"6501-1", "7601-1", "7601-2", "7601-3", "7601-4", "7601-5", "7602-1", "7602-2", "7602-3", "7603-1", "7701-1", "7701-2"};
    for (const std::string& job : jobnumbers) {
        std::vector<relline> rels(2);
        fgetahrellst(job, rels);
        std::string t = "releases of " + job + ":";
        for (std::size_t i = 1; i < rels.size(); ++i) {
            if (isblank(rels[i].Releasenumber)) continue;
            t += " " + trimvalue(rels[i].Releasenumber) + " " + trimvalue(rels[i].Materialusage);
            lists.push_back(trimvalue(rels[i].Releasenumber));
        }
        out.push_back(t);
    }
    // The releases found above are mostly in the fixed list already; without sorting and removing
    // doubles their lines would appear twice.
    std::sort(lists.begin(), lists.end());
    lists.erase(std::unique(lists.begin(), lists.end()), lists.end());
    for (const std::string& list : lists)
        for (const std::int32_t kind : {edb_barlist_kind, edb_detailing_kind}) {
            // The getter is given only the number, so this scope decides whether the bar list or
            // the detailing list of 7601-1 is read.
            const list_kind_scope mode(kind);
            std::vector<barline> lines(2);
            fgetahbarlst(list, lines);
            // Lists without lines are left out, so the check for a deleted list is simply that no
            // line for it exists.
            if (const std::string t = linestext(lines); !t.empty())
                out.push_back(list + (kind == edb_barlist_kind ? ".DAT " : ".DET ") + t);
        }
    for (const char* est : {"E7601", "E6501", "E7602"}) {
        const list_kind_scope mode(edb_estimate_kind);
        std::vector<barline> lines(2);
        fgetahbarlst(est, lines);
        if (const std::string t = linestext(lines); !t.empty()) out.push_back(std::string(est) + " " + t);
    }
    // Every key the store holds: the rows, or the files.
    if (way != road::files) {
        // Barlines has a row for each line of a list, hence DISTINCT: the 14 lines of 7601-2 give
        // one key. This finds rows an operation left behind even when no job or release leads to
        // them any more.
        for (const std::string& r : s.rows("SELECT DISTINCT releasenumber, bardetest FROM Barlines")) out.push_back("held lines " + r);
        for (const std::string& r : s.rows("SELECT jobnumber, releasenumber FROM Releases")) out.push_back("held release " + r);
        for (const std::string& r : s.rows("SELECT jobnumber, barest FROM Jobs")) out.push_back("held job " + r);
    } else {
        for (const auto& [folder, ext, kind] : std::vector<std::tuple<std::string, std::string, int>>{
                 {"BARLISTS", ".DAT", 0}, {"BARLISTS", ".DET", 1}, {"ESTIMATE", ".DAT", 2}}) {
            std::vector<std::string> found;
            listfiles("X:\\TALVERN\\DATA\\" + folder + "\\*" + ext, found);
            for (std::size_t i = 1; i < found.size(); ++i)
                if (!found[i].empty())
                    out.push_back("held lines " + filenamenodatdet(found[i]) + "|" + std::to_string(kind));
        }
        // The job number is the name of the .REL file, since the release line holds only its own
        // number. 7601.REL with release 7601-1 gives "held release 7601|7601-1".
        std::vector<std::string> relfiles;
        listfiles("X:\\TALVERN\\DATA\\REL\\*.REL", relfiles);
        for (std::size_t i = 1; i < relfiles.size(); ++i) {
            if (relfiles[i].empty()) continue;
            std::vector<relline> rels(2);
            bool found = false;
            fgetrellstfile("X:\\TALVERN\\DATA\\REL\\" + relfiles[i], rels, found);
            for (std::size_t k = 1; k < rels.size(); ++k)
                if (!isblank(rels[k].Releasenumber))
                    out.push_back("held release " + ucase(filenamenoext(relfiles[i])) + "|" + ucase(trimvalue(rels[k].Releasenumber)));
        }
        for (const bool est : {false, true}) {
            const list_kind_scope mode(est ? edb_estimate_kind : edb_barlist_kind);
            std::vector<jobline> list(2);
            fgetahjoblst(list);
            for (std::size_t i = 1; i < list.size(); ++i)
                if (!isblank(list[i].Jobnumber)) out.push_back("held job " + trimvalue(list[i].Jobnumber) + (est ? "|2" : "|0"));
        }
    }
    // The files beside the store's records and every file elsewhere.
    const std::filesystem::path data = s.drive.path("X:\\TALVERN\\DATA");
    for (const auto& e : std::filesystem::recursive_directory_iterator(data)) {
        if (!e.is_regular_file()) continue;
        const std::string rel = ucase(std::filesystem::relative(e.path(), data).string());
        // Files lying directly in DATA have no separator in their relative name and are passed
        // over, as are those the store has rows for; the latter are already compared by their
        // contents above.
        if (rel.find('/') == std::string::npos || storecopyfile(rel)) continue;
        // The whole contents go into the text, so a file that kept its name but changed its bytes
        // counts as a difference.
        out.push_back("file " + rel + " " + s.drive.read_file("X:\\TALVERN\\DATA\\" + replaceall(rel, "/", "\\")));
    }
    for (const char letter : {'E', 'F'}) {
        const std::filesystem::path root = s.removable.folder(letter);
        for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
            if (!e.is_regular_file()) continue;
            const std::string rel = replaceall(std::filesystem::relative(e.path(), root).string(), "/", "\\");
            const std::string path = std::string(1, letter) + ":\\" + rel;
            std::string t = path;
            const std::string u = ucase(rel);
            // On the two removable drives, release files, lists and job lists are compared by the
            // records read from them. Other files, such as macros and notes, are compared byte for
            // byte.
            if (u.size() > 4 && u.substr(u.size() - 4) == ".REL") {
                std::vector<relline> rels(2);
                bool found = false;
                fgetrellstfile(path, rels, found);
                for (std::size_t k = 1; k < rels.size(); ++k) t += " " + trimvalue(rels[k].Releasenumber);
            } else if (u.size() > 4 && (u.substr(u.size() - 4) == ".DAT" || u.substr(u.size() - 4) == ".DET")) {
                // The path names a drive of its own, so the file itself is read whichever store is
                // set. The text has header and lines together: "E:\7601-1.DET 7601/7601-1
                // 7601-1D/1:..." shows that the copy carries its job and release.
                std::vector<barline> lines(2);
                fgetahbarlst(path, lines, true);
                jobline job{};
                relline rel{};
                fgetbarlstheaderfile(path, job, rel);
                t += " " + trimvalue(job.Jobnumber) + "/" + trimvalue(rel.Releasenumber) + " " + linestext(lines);
            } else if (u.find("JOBMAS") != std::string::npos) {
                // The drive's job list, read as the archive copy reads it; its backups are the
                // files road's own.
                if (u.find(".TXT") == std::string::npos) continue;
                std::vector<jobline> list(2);
                bool read = false;
                fgetahjoblstfromdrive(list, std::string(1, letter) + ":", read);
                for (std::size_t i = 1; i < list.size(); ++i) t += " " + trimvalue(list[i].Jobnumber);
            } else {
                t += " " + s.removable.read_file(path);
            }
            out.push_back(t);
        }
    }
    // Directory walks and queries promise no order. Sorting lets two snapshots be compared with ==
    // and keeps a mere change of order from counting.
    std::sort(out.begin(), out.end());
    return out;
}

// What one snapshot holds that the other does not, one line each ("-" only in a, "+" only in b).
std::string difference(const names& a, const names& b) {
    // Looks only at whether a text occurs in the other snapshot, so order and repeats play no
    // part. Two snapshots with the same texts give an empty string, which is what the checks
    // expect.
    std::string out;
    for (const std::string& x : a)
        if (std::find(b.begin(), b.end(), x) == b.end()) out += "- " + x + "\n";
    for (const std::string& x : b)
        if (std::find(a.begin(), a.end(), x) == a.end()) out += "+ " + x + "\n";
    return out;
}

// Matches a part of a line, so the checks rely on separators: "7601-1.DAT " with its space means
// that lines are listed for that list, and "E:\" alone finds any file on the drive.
bool holds(const names& snap, const std::string& part) {
    return std::any_of(snap.begin(), snap.end(), [&](const std::string& s) { return s.find(part) != std::string::npos; });
}

// A case is plain data for run_cases, which builds a fresh site for each road and calls prepare,
// then run, then check. Functions must take the site from their argument and keep nothing, as they
// run three times.
struct store_case {
    const char* name;
    // Runs the operation by its screen, with the questions it asks answered.
    std::function<void(ops_site&)> run;
    // What the files road must show of it (both roads then show the same).
    std::function<void(ops_site&, const names&)> check;
    // The operation is refused: the site stays as it was.
    bool refused = false;
    // Lays down what the operation starts from beside the site (files on another drive).
    std::function<void(ops_site&)> prepare = nullptr;
};

// Runs each case on both roads and compares.
void run_cases(const std::vector<store_case>& cases) {
    for (const store_case& c : cases) {
        SCOPED_TRACE(c.name);
        // Filled by the files road and the road without file copies, and compared after the inner
        // loop. The road with file copies is compared at once, since seen[0] is ready by then.
        names seen[2];
        std::vector<std::string> messages[2];
        for (const road r : {road::files, road::sql, road::sqlcopies}) {
            SCOPED_TRACE(road_name(r));
            // Clears settings, modes and other global state the last run changed. It has to come
            // before the site is made, whose constructor then sets what the site needs.
            reset_all_state();
            ops_site site(r);
            // Comes before the first snapshot, so the files it lays down belong to the start and
            // are not taken for a result of the operation.
            if (c.prepare) c.prepare(site);
            const names before = snapshot(site);
            c.run(site);
            // An open list is stored on closing. Without this the snapshot could miss lines, and a
            // late write would go unnoticed.
            site.closescreens();
            // A question that was expected but never asked fails the case here, even if the data
            // came out right.
            EXPECT_EQ(site.dialogs.remaining(), 0u);
            const names now = snapshot(site);
            if (c.refused) {
                EXPECT_EQ(difference(before, now), "") << "a refused operation changed the site";
            }
            if (r == road::files) {
                seen[0] = now;
                // Guards against a case that passes because nothing happened: three untouched
                // sites would agree with each other as well.
                if (!c.refused) {
                    EXPECT_NE(seen[0], before) << "the operation changed nothing";
                }
                // The check runs on the files road only. The SQL roads need no check of their own,
                // because their snapshots must equal this one.
                c.check(site, seen[0]);
            } else if (r == road::sql) {
                seen[1] = now;
                EXPECT_EQ(site.storecopybytes(), site.storecopies) << "the old copies of the store's files stay as they are";
            } else {
                // Two comparisons are needed: the first reads the rows, the second the files
                // written beside them. A rename that reached the table but not its file copy would
                // pass the first and fail the second.
                EXPECT_EQ(difference(seen[0], now), "") << "the SQL store with file copies and the files differ after it";
                EXPECT_EQ(difference(seen[0], snapshot(site, road::files)), "")
                    << "the store's file copies and the files road differ";
            }
        }
        // Stands after the loop because it needs both results. By now the sites are gone, and only
        // their snapshots are compared.
        EXPECT_EQ(difference(seen[0], seen[1]), "") << "the files and the SQL store differ after it";
    }
}

// Queues the answer to a question the operation will ask, so it has to be called before the
// operation, in the order of the questions. The text need only be a part of the message, and the
// title is given where it tells which job or release is meant.
void yes(ops_site& s, std::string_view text, std::optional<std::string> title = std::nullopt) {
    s.dialogs.expect_message(text, vbYes, std::move(title));
}
void ok(ops_site& s, std::string_view text, std::optional<std::string> title = std::nullopt) {
    s.dialogs.expect_message(text, vbOK, std::move(title));
}

TEST(storeops_test, DeletingAndRenamingJobsReleasesAndEstimatesTakeTheSameRoadInTheFilesAndTheSqlStore) {
    run_cases({
        {"a job deleted on the jobs screen, with its releases and both kinds of lists",
         [](ops_site& s) {
             // The title is checked too, because it names the job: a deletion started on the wrong
             // line would ask about another number.
             yes(s, "Are you SURE", std::string("Delete Job 7601 and ALL of its Releases?"));
             ops_site::typejob(s.jobs(), 1, 1, "");
         },
         [](ops_site& s, const names& snap) {
             EXPECT_FALSE(holds(snap, "7601-1.DAT "));
             EXPECT_FALSE(holds(snap, "7601-1.DET "));
             EXPECT_FALSE(holds(snap, "TROMS\xD8 QUAY"));
             EXPECT_TRUE(holds(snap, "6501-1.DAT 6501-1/1"));
             EXPECT_TRUE(s.drive.exists("X:\\TALVERN\\DATA\\DELETED\\BARLISTS\\7601-1.DEC")) << "the release's notes are kept";
             EXPECT_TRUE(s.drive.exists("X:\\TALVERN\\DATA\\DELETED\\REL\\7601.DOC"));
         }},
        {"a release deleted on the releases screen; a new release of its number starts empty",
         [](ops_site& s) {
             // After row 2 is emptied the rows below move up, so 7601-3 stands in row 2 and the
             // new release goes into row 3. Its number is the deleted one, which would bring back
             // the 14 old lines if any of them had been left in the store.
             s.releasesof("7601");
             yes(s, "Are you SURE", std::string("Delete Release 7601-2"));
             s.typerelease(2, "");
             s.typerelease(3, "7601-2");
         },
         [](ops_site& s, const names& snap) {
             EXPECT_FALSE(holds(snap, "7601-2.DAT "));
             EXPECT_TRUE(holds(snap, "releases of 7601: 7601-1 FOOTINGS 7601-3 PILE CAPS 7601-2"));
             EXPECT_TRUE(s.drive.exists("X:\\TALVERN\\DATA\\DELETED\\BARLISTS\\7601-2.DAT"));
         }},
        {"a release deleted with line 407 N keeps no copy",
         [](ops_site& s) {
             // Set after the site is built, since its constructor turns the keeping of deleted
             // files on.
             cfg.savedeletedfiles = false;
             s.releasesof("7601");
             yes(s, "Are you SURE", std::string("Delete Release 7601-1"));
             s.typerelease(1, "");
         },
         [](ops_site& s, const names& snap) {
             EXPECT_FALSE(holds(snap, "7601-1.DAT "));
             EXPECT_FALSE(holds(snap, "7601-1.DET "));
             // The notes must be gone from both places: neither moved to DELETED nor left beside
             // the lists.
             EXPECT_FALSE(s.drive.exists("X:\\TALVERN\\DATA\\DELETED\\BARLISTS\\7601-1.DEC"));
             EXPECT_FALSE(s.drive.exists("X:\\TALVERN\\DATA\\BARLISTS\\7601-1.DEC"));
         }},
        {"a tagged release under line 528 is neither deleted nor renamed",
         [](ops_site& s) {
             // 7601-2 is the release whose first line carries the tag. The deletion and the rename
             // are each tried, which is why the message is expected twice, and the line must still
             // read 7601-2/1:2#5/17T afterwards.
             cfg.parmline528 = true;
             s.releasesof("7601");
             ok(s, "You can't DELETE or RENAME a Release which has been TAGGED!");
             ok(s, "You can't DELETE or RENAME a Release which has been TAGGED!");
             s.typerelease(2, "");
             s.typerelease(2, "7601-9");
         },
         [](ops_site&, const names& snap) { EXPECT_TRUE(holds(snap, "7601-2.DAT 7601-2/1:2#5/17T")); }, true},
        {"a job renamed: its releases, both kinds of lists, its macros and its line",
         [](ops_site& s) {
             yes(s, "Rename Job # from 7601 to 7602", std::string("Rename Job # - Are you Sure ??"));
             yes(s, "Are you SURE you are sure??");
             ops_site::typejob(s.jobs(), 1, 1, "7602");
         },
         [](ops_site& s, const names& snap) {
             // The release numbers have to follow the job: under 7602 the old 7601-1 may not
             // remain, and 7602-1 takes its place in the next check.
             EXPECT_TRUE(holds(snap, "releases of 7602: 7601-1") == false);
             EXPECT_TRUE(holds(snap, "releases of 7602: 7602-1 FOOTINGS 7602-2 WALLS 7602-3 PILE CAPS"));
             // The key is new but the line still names 7601-1D, so these are the detailing lines
             // of the old number under the new one.
             EXPECT_TRUE(holds(snap, "7602-1.DET 7601-1D/1"));
             EXPECT_TRUE(holds(snap, "7602-2.DAT 7601-2/1"));
             EXPECT_FALSE(holds(snap, "7601-1.DAT "));
             EXPECT_TRUE(s.drive.exists("X:\\TALVERN\\DATA\\MACROS\\7602"));
             EXPECT_TRUE(s.drive.exists("X:\\TALVERN\\DATA\\BARLISTS\\7602-1.DEC"));
             EXPECT_TRUE(s.drive.exists("X:\\TALVERN\\DATA\\REL\\7602.DOC"));
         }},
        {"a job renamed onto a number whose list the store holds is refused",
         [](ops_site& s) {
             // 7603 is neither a job nor has it releases, but the list 7603-1 exists. Renaming
             // 6501 would make 6501-1 into 7603-1 and meet that list, so a look at the job list
             // alone would not be enough to refuse it.
             yes(s, "Rename Job # from 6501 to 7603");
             yes(s, "Are you SURE you are sure??");
             ok(s, "Job Renaming failed: ", std::string("Job Renaming Failed"));
             ops_site::typejob(s.jobs(), 2, 1, "7603");
         },
         [](ops_site&, const names& snap) { EXPECT_TRUE(holds(snap, "releases of 6501: 6501-1 SLAB ON GRADE")); }, true},
        {"a release renamed: its lines of both kinds, its row and its notes",
         [](ops_site& s) {
             s.releasesof("7601");
             yes(s, "Note: This will NOT rename the Plendrix drawing");
             ok(s, "has just been RENAMED TO: 7601-5", std::string("Rename Release"));
             s.typerelease(1, "7601-5");
         },
         [](ops_site& s, const names& snap) {
             // The lines keep the comments they had under 7601-1, for the bar list here and the
             // detailing list below, while the number they are stored under is 7601-5.
             EXPECT_TRUE(holds(snap, "7601-5.DAT 7601-1/1"));
             EXPECT_TRUE(holds(snap, "7601-5.DET 7601-1D/1"));
             EXPECT_FALSE(holds(snap, "7601-1.DAT "));
             EXPECT_TRUE(holds(snap, "releases of 7601: 7601-5 FOOTINGS"));
             EXPECT_TRUE(s.drive.exists("X:\\TALVERN\\DATA\\BARLISTS\\7601-5.DEC"));
         }},
        {"a release renamed onto a number the store holds is refused",
         [](ops_site& s) {
             s.releasesof("7601");
             // The two numbers are taken in different ways: 6501-1 is a release of another job,
             // and 7603-1 is a list that no release names. Both must be refused.
             ok(s, "You can't Change the name to an Existing Release Number!");
             ok(s, "You can't Change the name to an Existing Release Number!");
             s.typerelease(1, "6501-1");
             s.typerelease(1, "7603-1");
         },
         [](ops_site&, const names& snap) { EXPECT_TRUE(holds(snap, "7601-1.DAT 7601-1/1")); }, true},
        {"an estimate deleted on the estimating jobs screen",
         [](ops_site& s) {
             yes(s, "Are you SURE", std::string("Delete Estimating Job E7601 and Estimating List and Pricing files?"));
             ops_site::typejob(s.jobs(true), 1, 1, "");
         },
         [](ops_site& s, const names& snap) {
             EXPECT_FALSE(holds(snap, "E7601 E7601/1"));
             EXPECT_TRUE(holds(snap, "estimating jobs: E6501"));
             EXPECT_TRUE(s.drive.exists("X:\\TALVERN\\DATA\\DELETED\\ESTIMATE\\E7601.PRI"));
         }},
        {"Delete Jobs of estimating deletes every estimate of the range; the list left empty is saved",
         [](ops_site& s) {
             frmJobmaster& f = s.jobs(true);
             yes(s, "Are you SURE", std::string("Delete Estimating Job E6501 , Estimating List and Pricing?"));
             yes(s, "Are you SURE", std::string("Delete Estimating Job E7601 , Estimating List and Pricing?"));
             f.Deleteestimates(1, 2);
         },
         [](ops_site&, const names& snap) {
             // The heading must still be there with nothing after it. If the empty list were not
             // saved, the two deleted estimates would come back with the next read.
             EXPECT_TRUE(holds(snap, "estimating jobs:"));
             EXPECT_FALSE(holds(snap, "estimating jobs: E"));
             EXPECT_FALSE(holds(snap, "E6501 E6501/1"));
         }},
    });
}

// Lists on a removable drive, as another workstation's copy wrote them.
void usbjob(const std::string& job) {
    // Written with the functions that take a path, so the drive gets the same files on every road
    // and the store does not see them. The lists differ in length, and only the second release has
    // a detailing list.
    std::vector<relline> rels{relline{}, opsrelease(job + "-1", "RAFT"), opsrelease(job + "-2", "PIERS")};
    EXPECT_TRUE(fputrellstfile("E:\\" + job + ".REL", rels).ok);
    const jobline j = opsjob(job, "REYKJAV\xCDK PIER", "SIGUR\xD0SSON & CO", false);
    EXPECT_TRUE(fputbarlstfile("E:\\" + job + "-1.DAT", j, rels[1], opslines(job + "-1", 3, false)).ok);
    EXPECT_TRUE(fputbarlstfile("E:\\" + job + "-2.DAT", j, rels[2], opslines(job + "-2", 40, false)).ok);
    EXPECT_TRUE(fputbarlstfile("E:\\" + job + "-2.DET", j, rels[2], opslines(job + "-2D", 2, false)).ok);
}

// A list of job 7601 in the import folder E:\IMPORT, made elsewhere.
void importfile(const std::string& release, const std::string& usage, int lines) {
    // The header names job 7601, but the lines are called INCOMING, so that after an import they
    // can be told from the lines the release had before.
    makefolder("E:\\IMPORT");
    const jobline j = opsjob("7601", "TROMS\xD8 QUAY PILES", "NAKAMURA & NILSEN", false);
    EXPECT_TRUE(fputbarlstfile("E:\\IMPORT\\" + release + ".DAT", j, opsrelease(release, usage),
                               opslines("INCOMING", lines, false))
                    .ok);
}

// Copy Job to, to or from drive E, answered to its end.
void copyjob(ops_site& s, const std::string& job, const std::string& renameto, bool todrive) {
    ok(s, "Insert USB Flash Drive into Drive E");
    ok(s, "Copy Procedure successfully completed");
    // Starts as false, so the check below proves that the copy itself reported its end. Cases that
    // expect a refusal start from true for the same reason.
    bool done = false;
    s.jobs().Copyjobwithrelstofromfloppy(job, "E", renameto, todrive, done);
    EXPECT_TRUE(done);
}

// Import and Merge of the one file of E:\IMPORT, with the question about it.
void importone(ops_site& s, const std::function<void()>& about) {
    // The questions are asked in a fixed order, and the one about the file comes between the count
    // of files and the result. The caller's function is therefore called in the middle, to queue
    // its answer at the right place.
    s.dialogs.expect_message("Browse for Import and Merge FOLDER?", vbNo);
    s.dialogs.expect_input("Enter Drive letter", "E:\\IMPORT");
    ok(s, "Insert USB Flash Drive or CD into Drive E");
    ok(s, "Files to be Imported = 1");
    about();
    ok(s, "Files Imported = 1");
    s.dialogs.expect_message("Would you like to EMPTY", vbNo);
    s.jobs().cmdImportmergedatdetfiles_Click();
}

TEST(storeops_test, CopiesAndImportsTakeTheSameRoadInTheFilesAndTheSqlStore) {
    run_cases({
        {"Copy Job to a USB drive copies the job's release file and every list",
         [](ops_site& s) { copyjob(s, "7601", "", true); },
         [](ops_site&, const names& snap) {
             EXPECT_TRUE(holds(snap, "E:\\7601.REL 7601-1 7601-2 7601-3"));
             // Job and release come from the header of the copied file, the rest from its lines;
             // both must have been written for this to be found.
             EXPECT_TRUE(holds(snap, "E:\\7601-1.DET 7601/7601-1 7601-1D/1"));
             EXPECT_TRUE(holds(snap, "E:\\7601-2.DAT 7601/7601-2 7601-2/1"));
         }},
        {"Copy Job from a USB drive under a new number stores its releases and lists",
         [](ops_site& s) { copyjob(s, "8801", "7701", false); },
         [](ops_site&, const names& snap) {
             EXPECT_TRUE(holds(snap, "releases of 7701: 7701-1 RAFT 7701-2 PIERS"));
             // The release number has taken the new job's prefix, 8801-2 to 7701-2, while the
             // lines still name the list on the drive.
             EXPECT_TRUE(holds(snap, "7701-2.DAT 8801-2/1"));
             EXPECT_TRUE(holds(snap, "7701-2.DET 8801-2D/1"));
             EXPECT_TRUE(holds(snap, "jobs: 7601 TROMS\xD8 QUAY PILES 6501 HALLSTATT QUAY WALL 7701 REYKJAV\xCDK PIER"));
         },
         false, [](ops_site&) { usbjob("8801"); }},
        {"Copy Job from a USB drive refuses a release the new number does not fit, storing nothing",
         [](ops_site& s) {
             ok(s, "Insert USB Flash Drive into Drive E");
             ok(s, "Release Name prefix does not match Job: 9902-1 versus 8802", std::string("Can not proceed"));
             // Starts as true, so the refusal has to set it. The second release, 9902-1, does not
             // begin with 8802; the first one does and could be stored, but must not be when the
             // job as a whole is refused.
             bool done = true;
             s.jobs().Copyjobwithrelstofromfloppy("8802", "E", "7702", false, done);
             EXPECT_FALSE(done);
         },
         [](ops_site&, const names& snap) { EXPECT_FALSE(holds(snap, "7702-")); }, true,
         [](ops_site&) {
             std::vector<relline> rels{relline{}, opsrelease("8802-1", "RAFT"), opsrelease("9902-1", "PIERS")};
             EXPECT_TRUE(fputrellstfile("E:\\8802.REL", rels).ok);
             EXPECT_TRUE(fputbarlstfile("E:\\8802-1.DAT", opsjob("8802", "", "", false), rels[1], opslines("8802-1", 3, false)).ok);
         }},
        {"Save Jobs of estimating copies each estimate to the USB drive",
         [](ops_site& s) {
             ok(s, "Insert USB Flash Drive into Drive E", std::string("Copy To USB Flash Drive"));
             s.jobs(true).Copyestimatestofloppy(1, 2, "E");
         },
         [](ops_site&, const names& snap) {
             EXPECT_TRUE(holds(snap, "E:\\E7601.DAT"));
             EXPECT_TRUE(holds(snap, "E6501/1:2"));
         }},
        {"Archive Jobs moves a job to the archive drive and back",
         [](ops_site& s) {
             // Stands in for the window in which the user picks jobs; true means the choice was
             // confirmed. The same hook serves both directions, and the site's destructor clears
             // it.
             joblinks().pickjobs = [](const std::vector<jobline>&, std::vector<std::string>& picked) {
                 picked = {"7601"};
                 return true;
             };
             ok(s, "1 Jobs have just been Successfully Copied.");
             ok(s, "1 Jobs have just been Successfully Copied.");
             frmJobmaster& f = s.jobs();
             f.Copyjobstofromarchivedrive("F", true, true);
             EXPECT_EQ(trimvalue(f.jobarray[1].Jobnumber), "6501");
             f.Copyjobstofromarchivedrive("F", false, false);
         },
         [](ops_site& s, const names& snap) {
             EXPECT_TRUE(holds(snap, "F:\\TALVERN\\DATA\\BARLISTS\\7601-2.DAT 7601/7601-2 7601-2/1"));
             EXPECT_TRUE(holds(snap, "F:\\TALVERN\\DATA\\MACROS\\7601 MACROS OF 7601"));
             EXPECT_TRUE(holds(snap, "7601-2.DAT 7601-2/1"));
             EXPECT_TRUE(holds(snap, "jobs: 6501 HALLSTATT QUAY WALL 7601"));
             EXPECT_TRUE(s.drive.exists("X:\\TALVERN\\DATA\\MACROS\\7601"));
         }},
        {"Import and Merge over a release the store holds replaces its lines and merges its header",
         [](ops_site& s) { importone(s, [&] { s.dialogs.expect_input("File Already Exists", "R"); }); },
         [](ops_site&, const names& snap) {
             EXPECT_TRUE(holds(snap, "7601-1.DAT INCOMING/1"));
             // The usage in the store was FOOTINGS; the longer text can only have come from the
             // header of the imported file.
             EXPECT_TRUE(holds(snap, "releases of 7601: 7601-1 FOOTINGS REVISED"));
         },
         false, [](ops_site&) { importfile("7601-1", "FOOTINGS REVISED", 5); }},
        {"Import and Merge of a new release adds it with its header",
         [](ops_site& s) { importone(s, [&] { ok(s, "Importing NEW File 7601-4.DAT"); }); },
         [](ops_site&, const names& snap) {
             EXPECT_TRUE(holds(snap, "7601-4.DAT INCOMING/1"));
             EXPECT_TRUE(holds(snap, "7601-3 PILE CAPS 7601-4 DECK EDGE"));
         },
         false, [](ops_site&) { importfile("7601-4", "DECK EDGE", 2); }},
    });
}

// The bar-list screen's list to a removable drive and back from it, the archive copy that
// leaves the job here, and an import into a release of a job another workstation has open
// (its lock there): the same on every road, the last refused with its files left to import.
TEST(storeops_test, ListsToAndFromAFileArchiveCopiesAndAnImportIntoAJobInUseTakeTheSameRoad) {
    run_cases({
        {"the bar-list screen copies its list to a USB drive",
         [](ops_site& s) {
             // The list is opened before the copy, because the screen's own lines are what is
             // written to the drive.
             frmBarlst& f = s.listof("7601", "7601-2");
             ok(s, "Insert USB Flash Drive into Drive E", std::string("Copy To USB Flash Drive"));
             ok(s, "File has been succesfully copied to USB Flash Drive/path.");
             std::string entry = "E";
             copytofromfloppyask(f, entry, true);
         },
         [](ops_site&, const names& snap) {
             EXPECT_TRUE(holds(snap, "E:\\7601-2.DAT 7601/7601-2 7601-2/1:2#5/17T 7601-2/2:4#8/T1"));
         }},
        {"the bar-list screen copies a list back from a USB drive, its header replacing the store's",
         [](ops_site& s) {
             frmBarlst& f = s.listof("7601", "7601-1");
             ok(s, "Insert USB Flash Drive into Drive E", std::string("Copy From USB Flash Drive"));
             yes(s, "USB Flash Drive Job and Release Info follows", std::string("Copy FROM USB Flash Drive - Job & Release Info (careful)?"));
             yes(s, "Are you SURE");
             yes(s, "Are you SURE you are SURE");
             ok(s, "NEW COMPUTER DISK Job and Release Info follows", std::string("Job and Release Info was copied from USB Flash Drive"));
             std::string entry = "E";
             copytofromfloppyask(f, entry, false);
             // The stored list had 3 lines and the file has 6, so the screen itself must already
             // show the lines from the drive, not only the store after closing.
             EXPECT_EQ(f.linecount(), 6);
         },
         [](ops_site&, const names& snap) {
             // The space after 17 stands where a tag would be, so this also proves that the line
             // is untagged.
             EXPECT_TRUE(holds(snap, "7601-1.DAT FROM THE SITE/1:2#5/17 "));
             EXPECT_TRUE(holds(snap, "releases of 7601: 7601-1 FOOTINGS AS BUILT"));
         },
         false,
         [](ops_site&) {
             const jobline j = opsjob("7601", "TROMS\xD8 QUAY PILES", "NAKAMURA & NILSEN", false);
             EXPECT_TRUE(fputbarlstfile("E:\\7601-1.DAT", j, opsrelease("7601-1", "FOOTINGS AS BUILT"),
                                        opslines("FROM THE SITE", 6, false))
                             .ok);
         }},
        {"Archive Jobs copies a job to the archive drive and leaves it here",
         [](ops_site& s) {
             joblinks().pickjobs = [](const std::vector<jobline>&, std::vector<std::string>& picked) {
                 picked = {"6501"};
                 return true;
             };
             ok(s, "1 Jobs have just been Successfully Copied.");
             // With the third argument false the job is copied and stays here, unlike in the move
             // to the archive drive above.
             s.jobs().Copyjobstofromarchivedrive("F", true, false);
         },
         [](ops_site& s, const names& snap) {
             EXPECT_TRUE(holds(snap, "F:\\TALVERN\\DATA\\BARLISTS\\6501-1.DAT 6501/6501-1 6501-1/1"));
             EXPECT_TRUE(holds(snap, "jobs: 7601 TROMS\xD8 QUAY PILES 6501 HALLSTATT QUAY WALL"));
             EXPECT_TRUE(holds(snap, "6501-1.DAT 6501-1/1"));
             EXPECT_FALSE(s.drive.exists("X:\\TALVERN\\DATA\\REL\\6501.LOC")) << "the job's lock is freed";
         }},
        {"Import and Merge into a release of a job open on another workstation is refused",
         [](ops_site& s) {
             // The site turns job locks off, so this case needs them on. It must happen before the
             // lock is taken below.
             cfg.locksjobmas = true;
             app.jobmasmodified = true;
             ASSERT_TRUE(Locrelfilenow(true, "7601")); // the other workstation's
             s.dialogs.expect_message("Browse for Import and Merge FOLDER?", vbNo);
             s.dialogs.expect_input("Enter Drive letter", "E:\\IMPORT");
             ok(s, "Insert USB Flash Drive or CD into Drive E");
             ok(s, "Files to be Imported = 1");
             s.dialogs.expect_input("File Already Exists", "R");
             ok(s, "Job 7601 is in use on another workstation, so 7601-1 is not imported into 7601-1 and stays in the "
                   "import folder.");
             ok(s, "Files of jobs in use elsewhere (not imported) = 1: 7601-1");
             // Emptying is agreed to on purpose: the folder is cleared of files that were dealt
             // with, and the one refused must still be there afterwards.
             yes(s, "Would you like to EMPTY");
             ok(s, "Import FOLDER has been Emptied");
             s.jobs().cmdImportmergedatdetfiles_Click();
             EXPECT_TRUE(fileexists("E:\\IMPORT\\7601-1.DAT")) << "the file stays to import";
             // The lock is given back before the closing snapshot, which must equal the one taken
             // when no lock was held.
             Locrelfilenow(false, "7601");
             app.jobmasmodified = false;
         },
         [](ops_site&, const names& snap) { EXPECT_TRUE(holds(snap, "7601-1.DAT 7601-1/1")); }, true,
         [](ops_site&) { importfile("7601-1", "FOOTINGS REVISED", 5); }},
    });
}

// A drive that cannot be written: the copy is not called done, the deletion is refused before
// anything changed, on both roads.
TEST(storeops_test, AReadOnlyDriveRefusesTheSameWayOnBothRoads) {
    run_cases({
        {"Copy Job to a read-only USB drive says so and is not done",
         [](ops_site& s) {
             // The folder is read-only only while this object lives. It ends with the function, so
             // closing the screens and taking the snapshot work on a normal drive again.
             const read_only_folder ro(s.removable.folder('E'));
             EXPECT_FALSE(ro.reason().empty());
             ok(s, "Insert USB Flash Drive into Drive E");
             s.dialogs.expect_message("Error saving JOB (try a new disk?)", vbCancel);
             bool done = true;
             s.jobs().Copyjobwithrelstofromfloppy("7601", "E", "", true, done);
             EXPECT_FALSE(done);
         },
         [](ops_site&, const names& snap) { EXPECT_FALSE(holds(snap, "E:\\")); }, true},
        {"Save Jobs to a read-only USB drive says so",
         [](ops_site& s) {
             const read_only_folder ro(s.removable.folder('E'));
             ok(s, "Insert USB Flash Drive into Drive E");
             // Cancel ends the whole run: two estimates were asked for, but no message about the
             // second one is expected.
             s.dialogs.expect_message("Error saving ESTIMATE E7601", vbCancel);
             s.jobs(true).Copyestimatestofloppy(1, 2, "E");
         },
         [](ops_site&, const names& snap) { EXPECT_FALSE(holds(snap, "E:\\")); }, true},
        {"a job whose lists' folder is read-only is not deleted",
         [](ops_site& s) {
             // The folder matters without file copies too, as 7601-1.DEC lies in it and has to go
             // with the job. On every road the deletion must fail before any row or file is
             // touched.
             const read_only_folder ro(s.drive.path("X:\\TALVERN\\DATA\\BARLISTS"));
             yes(s, "Are you SURE", std::string("Delete Job 7601 and ALL of its Releases?"));
             ok(s, "Job 7601 was not deleted:", std::string("Job Deletion"));
             frmJobmaster& f = s.jobs();
             ops_site::typejob(f, 1, 1, "");
             // The user had already emptied the cell, so the screen has to put the number back;
             // otherwise it would show a deletion that did not take place.
             EXPECT_EQ(trimvalue(f.jobarray[1].Jobnumber), "7601");
             EXPECT_NE(s.dialogs.messages().back().find("Nothing was changed."), std::string::npos);
         },
         [](ops_site&, const names& snap) { EXPECT_TRUE(holds(snap, "7601-1.DAT 7601-1/1")); }, true},
        {"a release whose lists' folder is read-only is not deleted",
         [](ops_site& s) {
             const read_only_folder ro(s.drive.path("X:\\TALVERN\\DATA\\BARLISTS"));
             frmRelmaster& f = s.releasesof("7601");
             yes(s, "Are you SURE", std::string("Delete Release 7601-1"));
             ok(s, "Release 7601-1 was not deleted:", std::string("Delete Release 7601-1"));
             s.typerelease(1, "");
             // Both the line in memory and the cell of the grid must have their number again. The
             // cell alone would look right while the next save stored a release without a number.
             EXPECT_EQ(trimvalue(f.rellines[1].Releasenumber), "7601-1");
             EXPECT_EQ(f.grid().text(1, 1), "7601-1");
         },
         [](ops_site&, const names& snap) { EXPECT_TRUE(holds(snap, "releases of 7601: 7601-1 FOOTINGS")); }, true},
    });
}

// The server lost in the middle of a store operation (its own connection ended by the server
// while it works): every row is as it was, the files moved are moved back, and the screen says
// why nothing was done.
TEST(storeops_test, AServerLostInTheMiddleOfAStoreOperationKeepsEveryRowAndSaysSo) {
    ops_site s(road::sql, edb_backend::postgres);
    // Without a server the constructor returned early and there is no site to work on, so this
    // must come before the first statement.
    if (!s.skip.empty()) GTEST_SKIP() << s.skip;
    // The trigger ends the very connection that is writing. The termination is only a signal, so
    // the sleep keeps the function from returning until it has taken effect; no row gets past it.
    s.exec("CREATE FUNCTION lose() RETURNS trigger AS $$ BEGIN PERFORM pg_terminate_backend(pg_backend_pid()); "
           "PERFORM pg_sleep(5); RETURN NULL; END $$ LANGUAGE plpgsql");
    // One snapshot serves all the steps. They share one site, so each has to leave it exactly as
    // it was for the next one to start right.
    const names before = snapshot(s);
    struct step {
        const char* name;
        // The middle part of the CREATE TRIGGER statement. The table must be its last word, as the
        // DROP below takes it from there.
        const char* trigger; // where the server goes
        std::function<void()> run;
    };
    const std::vector<step> steps{
        {"a job deleted", "BEFORE DELETE ON Jobs",
         [&] {
             yes(s, "Are you SURE", std::string("Delete Job 7601 and ALL of its Releases?"));
             ok(s, "Job 7601 was not deleted:", std::string("Job Deletion"));
             frmJobmaster& f = s.jobs();
             ops_site::typejob(f, 1, 1, "");
             EXPECT_EQ(trimvalue(f.jobarray[1].Jobnumber), "7601");
         }},
        {"a job renamed", "BEFORE UPDATE ON Jobs",
         [&] {
             yes(s, "Rename Job # from 7601 to 7602");
             yes(s, "Are you SURE you are sure??");
             ok(s, "Job Renaming failed: ", std::string("Job Renaming Failed"));
             frmJobmaster& f = s.jobs();
             ops_site::typejob(f, 1, 1, "7602");
             EXPECT_EQ(trimvalue(f.jobarray[1].Jobnumber), "7601");
         }},
        {"a release renamed", "BEFORE DELETE ON Releases",
         [&] {
             s.releasesof("7601");
             yes(s, "Note: This will NOT rename the Plendrix drawing");
             ok(s, "Release 7601-1 could not be renamed:", std::string("Rename Release"));
             s.typerelease(1, "7601-5");
         }},
        {"a job copied in", "BEFORE INSERT ON Barlines",
         [&] {
             // The files on drive E are made inside the step and removed again at its end, because
             // the shared snapshot was taken with an empty drive. The folder itself is made anew,
             // since snapshot walks through it.
             usbjob("8801");
             ok(s, "Insert USB Flash Drive into Drive E");
             s.dialogs.expect_message("Error saving JOB (try a new disk?)", vbCancel);
             ok(s, "Job 7701 could not be stored:", std::string("Can not proceed"));
             bool done = true;
             s.jobs().Copyjobwithrelstofromfloppy("8801", "E", "7701", false, done);
             EXPECT_FALSE(done);
             std::filesystem::remove_all(s.removable.folder('E'));
             std::filesystem::create_directories(s.removable.folder('E'));
         }},
    };
    for (const step& st : steps) {
        SCOPED_TRACE(st.name);
        s.exec(std::string("CREATE TRIGGER lose ") + st.trigger + " FOR EACH ROW EXECUTE FUNCTION lose()");
        st.run();
        const std::vector<std::string> said = s.dialogs.messages();
        EXPECT_TRUE(std::any_of(said.begin(), said.end(), [](const std::string& m) {
            return m.find("connection to the database was lost") != std::string::npos;
        })) << "the screen says the server was lost";
        // DROP TRIGGER needs the table, which is the text after the last space: "BEFORE DELETE ON
        // Jobs" gives "Jobs". The trigger goes before the screens are closed, so that what they
        // store on closing does not end the connection again.
        s.exec(std::string("DROP TRIGGER lose ON ") + std::string(st.trigger).substr(std::string(st.trigger).rfind(' ') + 1));
        s.closescreens();
        EXPECT_EQ(s.dialogs.remaining(), 0u);
        // Compared as whole snapshots, rows and files together, so a file that was moved before
        // the server went away must be back in its place.
        EXPECT_EQ(snapshot(s), before) << "every row and file as it was";
        EXPECT_EQ(s.storecopybytes(), s.storecopies);
    }
}

} // namespace
} // namespace tlv::test
