// One generated sequence of the screens' store operations - job lists, release lists, lists of
// both kinds written by the screens of either kind, the production list made from a detailing
// list, the detailing list made from a production list, the totals update, renames and
// deletes of releases and jobs, an order number taken - run on the files and on the SQL store
// (the embedded file and PostgreSQL, each with and without file copies), each road on a fresh
// installation of its own. After every step every record the store gives back is compared
// field by field with what the files give, and with file copies the files themselves too; the
// questions the steps asked are the same. What the manual names as the store's own keeping is
// laid over both sides first: the unused end of a text as blanks, the job master file's save
// stamps, and the empty lines of the job and release lists.
#include "sql/edb_fixture.h"

#include "barlist/barlistcreate.h"
#include "barlist/barlistservices.h"
#include "barlist/linecompare.h"
#include "common/altsize.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "records/fieldtable.h"
#include "sql/edbcreate.h"
#include "sql/edbusers.h"
#include "store/barlistfile.h"
#include "store/jobmasfile.h"
#include "store/jobtotals.h"
#include "store/parmsfile.h"
#include "store/parmslines.h"
#include "store/releasefile.h"
#include "store/sqltwin.h"
#include "store/storeops.h"
#include "support/test_clock.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>

namespace tlv::test {
namespace storedifferential {

using names = std::vector<std::string>;

enum class sqlroad { sqlite, sqlitecopies, postgres, postgrescopies };

std::ostream& operator<<(std::ostream& os, sqlroad r) {
    switch (r) {
    case sqlroad::sqlite: return os << "SQLite";
    case sqlroad::sqlitecopies: return os << "SQLiteWithFileCopies";
    case sqlroad::postgres: return os << "PostgreSQL";
    case sqlroad::postgrescopies: return os << "PostgreSQLWithFileCopies";
    }
    return os;
}

std::string sqlroad_name(const ::testing::TestParamInfo<sqlroad>& info) {
    std::ostringstream os;
    os << info.param;
    return os.str();
}

// The boxes a road shows: each is recorded and answered with its safe answer (No, Cancel).
class recorded_dialogs : public dialogs {
  public:
    recorded_dialogs() : previous_(&ui()) { install_dialogs(this); }
    ~recorded_dialogs() override { install_dialogs(previous_); }
    recorded_dialogs(const recorded_dialogs&) = delete;
    recorded_dialogs& operator=(const recorded_dialogs&) = delete;
    int message(std::string_view prompt, int style, std::string_view title) override {
        shown.push_back(std::string(title) + ": " + std::string(prompt));
        const int buttons = style & 7;
        return buttons == vbOKOnly ? vbOK : buttons == vbOKCancel ? vbCancel : buttons == vbYesNoCancel ? vbCancel : vbNo;
    }
    std::string input(std::string_view prompt, std::string_view, std::string_view, bool* cancelled) override {
        shown.push_back("input: " + std::string(prompt));
        if (cancelled) *cancelled = true;
        return "";
    }
    std::string open_file(std::string_view, std::string_view, std::string_view) override { return ""; }
    std::string save_file(std::string_view, std::string_view, std::string_view) override { return ""; }
    std::string pick_folder(std::string_view, std::string_view) override { return ""; }
    names shown;

  private:
    dialogs* previous_;
};

// --- The generated data ---------------------------------------------------------------------------

// Texts of the shop: letters, digits, the marks a field holds, a few Latin-1 letters; never a
// control byte (a file holding one is no list).
const std::string textchars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 -/&.#'\xC4\xC9\xD6\xD8\xDC";

class generator {
  public:
    explicit generator(unsigned seed) : rng_(seed) {}
    int pick(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
    bool chance(int percent) { return pick(100) < percent; }
    std::int32_t number(std::int32_t lo, std::int32_t hi) {
        return lo + static_cast<std::int32_t>(rng_() % static_cast<unsigned>(hi - lo + 1));
    }
    // A text of at most `width` characters: sometimes left as NULs (never typed), sometimes
    // with leading blanks, sometimes filling the field.
    void text(char* p, int width) {
        if (chance(8)) {
            std::fill_n(p, width, '\0');
            return;
        }
        const int n = chance(20) ? width : pick(width + 1);
        const int lead = n > 1 && chance(15) ? 1 + pick(2) : 0;
        std::fill_n(p, width, ' ');
        for (int i = lead; i < n; ++i) p[i] = textchars[static_cast<std::size_t>(pick(static_cast<int>(textchars.size())))];
    }
    // Every field of a record given a value of its kind.
    template <class R>
    void fill(R& record) {
        for (const field_desc& f : record_layout<R>::fields())
            for (int k = 0; k < f.count; ++k) {
                void* p = element_ptr(&record, f, k);
                switch (f.kind) {
                case field_kind::text: text(static_cast<char*>(p), f.width); break;
                case field_kind::int16: *static_cast<std::int16_t*>(p) = static_cast<std::int16_t>(number(-32768, 32767)); break;
                case field_kind::int32: *static_cast<std::int32_t*>(p) = number(-2000000000, 2000000000); break;
                case field_kind::float32: *static_cast<float*>(p) = static_cast<float>(number(-100000, 100000)) / 64.0f; break;
                case field_kind::float64: *static_cast<double*>(p) = number(-100000, 100000) / 1024.0; break;
                case field_kind::currency: static_cast<currency*>(p)->tenthousandths = number(-2000000000, 2000000000); break;
                case field_kind::bytes: break;
                }
            }
    }

    jobline job(const std::string& number) {
        jobline j{};
        fill(j);
        j.Jobnumber = number;
        // A job's number names its files: the other numbers of the job are its own.
        for (fixedtext<15>* t : {&j.pojobno, &j.customerjobno}) *t = "P" + trimvalue(*t);
        return j;
    }
    relline release(const std::string& number) {
        relline r{};
        fill(r);
        r.Releasenumber = number;
        r.orderno = "O" + trimvalue(r.orderno); // never the job's number: no question of the rename
        if (chance(50)) r.shipperloadno = ""; // the older load number, when there is one, moves there
        return r;
    }
    // A list of 1 to 12 lines: bar lines, comment lines, empty lines between them (often one
    // in the middle: the lines after it keep their places), line numbers in any order.
    std::vector<barline> lines() {
        std::vector<barline> out(1);
        const int n = 1 + pick(12);
        const int middle = n >= 3 && chance(40) ? 2 + pick(n - 2) : 0;
        for (int i = 1; i <= n; ++i) {
            barline l{};
            const bool empty = i == middle || chance(10);
            if (!empty) fill(l);
            // A row of the grid left untyped holds no line number either.
            if (empty) l.line = chance(50) ? 0 : i;
            else l.line = chance(85) ? i : number(0, 32767);
            if (!empty && chance(10)) l.szgr = chance(50) ? "5S" : "  11S"; // an alternate size
            if (i == n && isemptybarline(l)) l.mark = "LAST"; // the list ends with a line
            out.push_back(l);
        }
        return out;
    }

  private:
    std::mt19937 rng_;
};

// --- The sites --------------------------------------------------------------------------------

constexpr const char* jobnumbers[] = {"7701", "  88", "6502", "7703"};

std::string releasename(const std::string& job, int k) { return trimvalue(job) + "-" + std::to_string(k); }

// A list's path of a kind, under its kind's working mode.
std::string listpath(const std::string& release, std::int32_t kind) {
    const list_kind_scope mode(kind);
    return ucase(barlistfilepath(release));
}

// One installation on one road.
class road_site {
  public:
    temp_drive drive{"C", temp_drive::fill::install};
    test_clock clock{1000.0, 1.0};
    recorded_dialogs dialogs;
    edb_twin twin;
    std::unique_ptr<pg_cluster> pg;
    bool sql = false;
    bool copies = false;
    std::string skip;

    explicit road_site(std::optional<sqlroad> road) {
        reset_all_state();
        cfg.datadrive = "C:";
        cfg.miscfolder = "C:\\TALVERN\\SYSTEM\\misc\\";
        EXPECT_TRUE(getparms());
        parmslines.setvaluenumber(540, 7001);
        EXPECT_TRUE(putparms());
        cfg.nextordernumber = 7001;
        for (const char* f : {"REL", "BARLISTS", "ESTIMATE"})
            std::filesystem::create_directories(drive.path(std::string("C:\\TALVERN\\DATA\\") + f));
        app.barlistingmode = true;
        cfg.locksjobmas = false;
        // The alternate sizes of an earlier product's lists, read as its sizes.
        cfg.altsizes = true;
        fillaltsizetable();
        if (!road) return;
        sql = true;
        copies = *road == sqlroad::sqlitecopies || *road == sqlroad::postgrescopies;
        if (*road == sqlroad::postgres || *road == sqlroad::postgrescopies) {
            pg = std::make_unique<pg_cluster>();
            if (!pg->ok()) {
                skip = pg->why();
                return;
            }
            drive.write_file("C:\\TALVERN\\SYSTEM\\misc\\EDBconnectstring.txt", pg->connect_text() + "\r\n");
        }
        install_sql_twin(&twin);
        cfg.sqlstore = true;
        cfg.sqldualwrite = copies;
        EXPECT_EQ(EDBmaketables(), "");
    }
    ~road_site() {
        install_sql_twin(nullptr);
        altsizetable.clear();
        reset_all_state();
    }
};

// A record as both roads keep it: the texts as a row keeps them; for a job line, without the
// job master file's save stamps.
template <class R>
R kept(const R& record) {
    R r = as_stored(record);
    if constexpr (std::is_same_v<R, jobline>) {
        r.jobmarker = 0;
        r.jobupdcount = 0;
    }
    return r;
}

// Every field of a record, one line each: "<prefix> <field>[element] = <value>".
template <class R>
void fields(const std::string& prefix, const R& record, names& out) {
    const R r = kept(record);
    for (const field_desc& f : record_layout<R>::fields())
        for (int k = 0; k < f.count; ++k) {
            const void* p = element_ptr(const_cast<R*>(&r), f, k);
            std::ostringstream v;
            switch (f.kind) {
            case field_kind::text: {
                v << '\'';
                for (const char c : std::string_view(static_cast<const char*>(p), static_cast<std::size_t>(f.width)))
                    if (c >= 32 && c < 127) v << c;
                    else v << "\\x" << std::hex << (static_cast<unsigned>(c) & 0xff) << std::dec;
                v << '\'';
                break;
            }
            case field_kind::int16: v << *static_cast<const std::int16_t*>(p); break;
            case field_kind::int32: v << *static_cast<const std::int32_t*>(p); break;
            case field_kind::float32: v << *static_cast<const float*>(p); break;
            case field_kind::float64: v << *static_cast<const double*>(p); break;
            case field_kind::currency: v << static_cast<const currency*>(p)->tenthousandths; break;
            case field_kind::bytes: break;
            }
            out.push_back(prefix + " " + std::string(f.name) + (f.count > 1 ? "[" + std::to_string(k) + "]" : "") + " = " +
                          v.str());
        }
}

// What the site holds, as the store it reads gives it: the job lists, every job's releases,
// every list of each kind of every release ever named (its count of lines and every field of
// every line), and the estimates. The empty lines of the job and release lists are left out.
names snapshot(const std::set<std::string>& releases) {
    names out;
    std::set<std::string> jobs;
    for (const char* j : jobnumbers) jobs.insert(trimvalue(j));
    for (const bool est : {false, true}) {
        const list_kind_scope mode(est ? edb_estimate_kind : edb_barlist_kind);
        std::vector<jobline> list(2);
        const store_result read = fgetahjoblst(list);
        out.push_back(std::string(est ? "estimating" : "job") + " list read: " + (read ? "ok" : read.error));
        int n = 0;
        for (std::size_t i = 1; i < list.size(); ++i) {
            if (isblank(list[i].Jobnumber)) continue;
            fields((est ? "estimating job " : "job ") + std::to_string(++n), list[i], out);
            jobs.insert(trimvalue(list[i].Jobnumber));
        }
    }
    for (const std::string& job : jobs) {
        std::vector<relline> rels(2);
        const store_result read = fgetahrellst(job, rels);
        out.push_back("releases of " + job + " read: " + (read ? "ok" : read.error));
        int n = 0;
        for (std::size_t i = 1; i < rels.size(); ++i)
            if (!isblank(rels[i].Releasenumber)) fields("release " + job + "/" + std::to_string(++n), rels[i], out);
    }
    std::vector<std::pair<std::string, std::int32_t>> lists;
    for (const std::string& r : releases)
        for (const std::int32_t kind : {edb_barlist_kind, edb_detailing_kind}) lists.emplace_back(r, kind);
    for (const std::string& job : jobs) lists.emplace_back(job, edb_estimate_kind);
    for (const auto& [name, kind] : lists) {
        const std::string path = listpath(name, kind);
        const std::string label = "list " + name + (kind == edb_barlist_kind ? ".DAT" : kind == edb_detailing_kind ? ".DET" : ".EST");
        const store_answer held = barlistheld(path);
        const store_count count = storedlinecount(path);
        out.push_back(label + " held " + (held.read ? (held.yes ? "yes" : "no") : held.read.error) + ", lines " +
                      (count.read ? std::to_string(count.count) : count.read.error));
        if (!held.yes) continue;
        std::vector<barline> lines(2);
        const store_result read = fgetahbarlst(path, lines);
        out.push_back(label + " read: " + (read ? "ok" : read.error));
        for (std::size_t i = 1; i < lines.size(); ++i) fields(label + " line " + std::to_string(i), lines[i], out);
    }
    return out;
}

// The first differences of two snapshots, for the failure message.
std::string difference(const names& files, const names& store) {
    std::string out;
    int shown = 0;
    const std::set<std::string> a(files.begin(), files.end()), b(store.begin(), store.end());
    for (const std::string& x : files)
        if (!b.count(x) && shown++ < 12) out += "  files: " + x + "\n";
    for (const std::string& x : store)
        if (!a.count(x) && shown++ < 24) out += "  store: " + x + "\n";
    return out;
}

// --- The steps ---------------------------------------------------------------------------------

// What a road holds and is told after each step.
struct road_record {
    std::vector<names> held;         // through the road's own reads
    std::vector<names> filesheld;    // through the files (the SQL store's file copies)
    std::vector<names> asked;        // the boxes each step showed
    std::vector<std::string> taken;  // the order numbers taken
    std::vector<std::string> accounts; // after each step on accounts: the store's, or the model's
};

// The state a sequence works on, the same on every road: which jobs and releases are named.
struct sequence_state {
    std::vector<std::string> jobs{"7701", "  88"};
    std::map<std::string, std::vector<std::string>> releases{{"7701", {"7701-1"}}, {"  88", {"88-1"}}};
    std::set<std::string> named{"7701-1", "88-1"};
    int nextrelease = 2;
};

struct step {
    std::string name;
    std::function<void(road_record&)> run;
};

jobline storedjob(const std::string& number) {
    std::vector<jobline> list(2);
    fgetahjoblst(list);
    for (std::size_t i = 1; i < list.size(); ++i)
        if (sametext(trimvalue(list[i].Jobnumber), trimvalue(number))) return list[i];
    jobline j{};
    j.Jobnumber = number;
    return j;
}

relline storedrelease(const std::string& job, const std::string& release) {
    std::vector<relline> rels(2);
    fgetahrellst(trimvalue(job), rels);
    for (std::size_t i = 1; i < rels.size(); ++i)
        if (sametext(trimvalue(rels[i].Releasenumber), release)) return rels[i];
    relline r{};
    r.Releasenumber = release;
    return r;
}

// The releases screen saves the job's releases `names`: typed anew, or as stored.
void putreleases(const std::string& job, const std::vector<std::string>& names, generator& g, bool changed) {
    std::vector<relline> list(1);
    for (const std::string& r : names) list.push_back(changed ? g.release(r) : storedrelease(job, r));
    // The releases screen writes the rows it holds; an empty row in progress goes too.
    if (changed && g.chance(20)) list.push_back(relline{});
    EXPECT_TRUE(fputahrellst(trimvalue(job), list).ok);
}

// The sequence, made once from a seed: every road runs the same steps on the same data.
std::vector<step> sequence(unsigned seed, sequence_state& s) {
    generator g(seed);
    std::vector<step> steps;
    auto add = [&](std::string name, std::function<void(road_record&)> run) { steps.push_back({std::move(name), std::move(run)}); };

    // The site as the jobs and releases screens make it.
    {
        std::vector<jobline> jobs(1);
        for (const std::string& j : s.jobs) jobs.push_back(g.job(j));
        add("the job list", [jobs](road_record&) mutable { EXPECT_TRUE(fputahjoblst(jobs).ok); });
    }
    for (const std::string& j : s.jobs) {
        std::vector<relline> rels(1);
        for (const std::string& r : s.releases.at(j)) rels.push_back(g.release(r));
        add("the releases of " + j, [j, rels](road_record&) mutable { EXPECT_TRUE(fputahrellst(trimvalue(j), rels).ok); });
    }
    // The accounts as the administrator leaves them, a model of what the store must hold: each
    // account and its rights (data entry, printing, tags, jobs, setup, read only).
    std::map<std::string, std::string> accounts{{"ADMIN", "XXXXX."}};
    // Every kind of step first, BRONWYN's account added, given every right, deleted and added
    // again among them; then steps of any kind.
    const std::vector<int> first{0, 1, 2, 3, 11, 4, 5, 11, 6, 7, 11, 8, 9, 11, 10, 12};
    int accountsteps = 0;
    for (std::size_t k = 0; k < first.size() + 20; ++k) {
        const std::string job = s.jobs[static_cast<std::size_t>(g.pick(static_cast<int>(s.jobs.size())))];
        std::vector<std::string>& rels = s.releases[job];
        const std::string rel = rels.empty() ? std::string() : rels[static_cast<std::size_t>(g.pick(static_cast<int>(rels.size())))];
        const bool prelude = k < first.size();
        switch (prelude ? first[k] : g.pick(13)) {
        case 12: {
            // The estimating screens: the estimate's job line and its lines.
            const jobline estimate = g.job(job);
            const std::vector<barline> lines = g.lines();
            add("the estimate of " + job + " saved", [estimate, lines](road_record&) mutable {
                const list_kind_scope mode(edb_estimate_kind);
                std::vector<jobline> list(2);
                fgetahjoblst(list);
                bool found = false;
                for (std::size_t i = 1; i < list.size(); ++i)
                    if (sametext(trimvalue(list[i].Jobnumber), trimvalue(estimate.Jobnumber))) {
                        list[i] = estimate;
                        found = true;
                    }
                if (!found) list.push_back(estimate);
                EXPECT_TRUE(fputahjoblst(list).ok);
                curjobline = estimate;
                currelline = relline{};
                currelline.Releasenumber = trimvalue(estimate.Jobnumber);
                EXPECT_TRUE(fputahbarlstwithheader(barlistfilepath(trimvalue(estimate.Jobnumber)), lines).ok);
            });
            break;
        }
        case 11: {
            // The account screen: an account added (Read Only alone), given every right, or deleted.
            enum class act { add, grant, remove };
            const std::string name = prelude ? "BRONWYN" : g.chance(50) ? "BRONWYN" : "CAROL";
            act what = !accounts.count(name) ? act::add : g.chance(50) ? act::grant : act::remove;
            if (prelude) what = std::array<act, 4>{act::add, act::grant, act::remove, act::add}[static_cast<std::size_t>(accountsteps++ % 4)];
            if (what == act::add) accounts[name] = ".....X";
            else if (what == act::grant) accounts[name] = "XXXXX.";
            else accounts.erase(name);
            std::string expected;
            for (const auto& [n, rights] : accounts) expected += n + ":" + rights + " ";
            add(std::string(what == act::add ? "account added: " : what == act::grant ? "every right given: " : "account deleted: ") +
                    name,
                [name, what, expected](road_record& r) {
                    if (!cfg.sqlstore) {
                        r.accounts.push_back(expected); // no accounts on the files: the model
                        return;
                    }
                    const std::string user = app.username;
                    const user_rights held = userrights;
                    app.username = "ADMIN";
                    std::string hash;
                    EDBusernameisvalid("ADMIN", hash);
                    std::int32_t status = 0;
                    if (what == act::add) EDBusernameaddordelete(name, "PW", true, status);
                    if (what == act::remove) EDBusernameaddordelete(name, "", false, status);
                    EXPECT_EQ(status, edb_account_done);
                    if (what == act::grant) {
                        edb_rights_row row;
                        EDBgetprivilegesrow(row, name);
                        userrights = user_rights{};
                        userrights.ALLOWDATAENTRY = userrights.ALLOWREPORTPRINT = userrights.ALLOWPRINTINGTAGS =
                            userrights.ALLOWMODIFYJOBS = userrights.ALLOWSETUPPREF = true;
                        EXPECT_TRUE(EDBputprivileges(row, name).ok);
                    }
                    std::string stored;
                    for (const std::string& n : EDBgetuserlist()) {
                        EDBgetprivileges(n);
                        stored += n + ":";
                        for (const bool right : {userrights.ALLOWDATAENTRY, userrights.ALLOWREPORTPRINT,
                                                 userrights.ALLOWPRINTINGTAGS, userrights.ALLOWMODIFYJOBS,
                                                 userrights.ALLOWSETUPPREF, userrights.ALLOWREADONLY})
                            stored += right ? 'X' : '.';
                        stored += " ";
                    }
                    r.accounts.push_back(stored);
                    userrights = held;
                    app.username = user;
                });
            break;
        }
        case 0: {
            // A list saved by the bar-list screen of its own kind, with its header.
            if (rel.empty()) break;
            const std::int32_t kind = g.chance(50) ? edb_barlist_kind : edb_detailing_kind;
            const std::vector<barline> lines = g.lines();
            add("the bar-list screen saves " + rel + (kind ? ".DET" : ".DAT"), [job, rel, kind, lines](road_record&) {
                const list_kind_scope mode(kind);
                curjobline = storedjob(job);
                currelline = storedrelease(job, rel);
                EXPECT_TRUE(fputahbarlstwithheader(barlistfilepath(rel), lines).ok);
            });
            break;
        }
        case 1: {
            // A screen of one kind writes the lines of the other kind's list.
            if (rel.empty()) break;
            const std::int32_t kind = g.chance(50) ? edb_barlist_kind : edb_detailing_kind;
            const std::vector<barline> lines = g.lines();
            add("a screen of the other kind writes " + rel + (kind ? ".DET" : ".DAT"), [rel, kind, lines](road_record&) {
                const std::string path = listpath(rel, kind);
                const list_kind_scope mode(kind == edb_barlist_kind ? edb_detailing_kind : edb_barlist_kind);
                EXPECT_TRUE(fputahbarlst(path, lines).ok);
            });
            break;
        }
        case 2:
            // The detailing road: the production list made from the detailing list.
            if (rel.empty()) break;
            add("the production list of " + rel + " made from its detailing list", [job, rel](road_record&) {
                const list_kind_scope mode(edb_detailing_kind);
                curjobline = storedjob(job);
                currelline = storedrelease(job, rel);
                barlistcreationallowed(listpath(rel, edb_detailing_kind));
            });
            break;
        case 3:
            // The bar-list screen's switch to detailing: the detailing list made from the list.
            if (rel.empty()) break;
            add("the detailing list of " + rel + " made from its production list", [rel](road_record&) {
                const store_answer held = barlistheld(listpath(rel, edb_barlist_kind));
                if (held.read && held.yes) copydattodet(listpath(rel, edb_barlist_kind));
            });
            break;
        case 4:
            // The releases screen: rows typed and saved, the totals update after them.
            add("the releases screen saves the releases of " + job,
                [job, names = rels, seedg = generator(static_cast<unsigned>(g.number(1, 1 << 30)))](road_record&) mutable {
                putreleases(job, names, seedg, true);
                curjobline = storedjob(job);
                EXPECT_TRUE(updatejobmastotalsfromrels().ok);
            });
            break;
        case 5: {
            // The jobs screen saves the job list with a job changed.
            const jobline changed = g.job(job);
            add("the jobs screen changes job " + job, [job, changed](road_record&) {
                std::vector<jobline> list(2);
                EXPECT_TRUE(fgetahjoblst(list).ok);
                for (std::size_t i = 1; i < list.size(); ++i)
                    if (sametext(trimvalue(list[i].Jobnumber), trimvalue(job))) list[i] = changed;
                EXPECT_TRUE(fputahjoblst(list).ok);
            });
            break;
        }
        case 6: {
            // A new release, with its lists to come.
            const std::string name = releasename(job, s.nextrelease++);
            rels.push_back(name);
            s.named.insert(name);
            add("a new release " + name,
                [job, names = rels, seedg = generator(static_cast<unsigned>(g.number(1, 1 << 30)))](road_record&) mutable {
                putreleases(job, names, seedg, false);
            });
            // The releases screen writes the new row as typed.
            const relline typed = g.release(name);
            add("the new release " + name + " typed", [job, name, typed](road_record&) {
                std::vector<relline> list(2);
                fgetahrellst(trimvalue(job), list);
                for (std::size_t i = 1; i < list.size(); ++i)
                    if (sametext(trimvalue(list[i].Releasenumber), name)) list[i] = typed;
                EXPECT_TRUE(fputahrellst(trimvalue(job), list).ok);
            });
            break;
        }
        case 7: {
            // The releases screen renames a release.
            if (rel.empty()) break;
            const std::string to = releasename(job, s.nextrelease++);
            std::replace(rels.begin(), rels.end(), rel, to);
            s.named.insert(to);
            add("release " + rel + " renamed " + to, [job, rel, to](road_record&) {
                const std::string from = listpath(rel, edb_barlist_kind);
                const release_rename plan = planreleaserename(from, listpath(to, edb_barlist_kind), "", false,
                                                              filesofstoreoperation());
                std::vector<std::pair<std::string, std::string>> moved;
                const store_op_result done = renamereleaseinstore(trimvalue(job), rel, to, plan, moved);
                EXPECT_TRUE(done.done()) << done.refused;
                // The screen saves its rows with the new number.
                std::vector<relline> list(2);
                fgetahrellst(trimvalue(job), list);
                bool found = false;
                for (std::size_t i = 1; i < list.size(); ++i)
                    if (sametext(trimvalue(list[i].Releasenumber), rel) || sametext(trimvalue(list[i].Releasenumber), to)) {
                        list[i].Releasenumber = to;
                        found = true;
                    }
                if (found) {
                    EXPECT_TRUE(fputahrellst(trimvalue(job), list).ok);
                }
            });
            break;
        }
        case 8: {
            // The releases screen erases a release.
            if (rel.empty() || rels.size() < 2) break;
            rels.erase(std::find(rels.begin(), rels.end(), rel));
            add("release " + rel + " deleted", [job, rel](road_record&) {
                const store_op_result done = deletereleasefromstore(trimvalue(job), rel);
                EXPECT_TRUE(done.done()) << done.refused;
                std::vector<relline> list(2);
                fgetahrellst(trimvalue(job), list);
                std::vector<relline> kept(1);
                for (std::size_t i = 1; i < list.size(); ++i)
                    if (!sametext(trimvalue(list[i].Releasenumber), rel)) kept.push_back(list[i]);
                EXPECT_TRUE(fputahrellst(trimvalue(job), kept).ok);
            });
            break;
        }
        case 9: {
            // A job added on the jobs screen, or one erased.
            if (s.jobs.size() < 4) {
                const std::string added = jobnumbers[s.jobs.size()];
                s.jobs.push_back(added);
                s.releases[added] = {releasename(added, 1)};
                s.named.insert(releasename(added, 1));
                const jobline typed = g.job(added);
                add("job " + added + " added", [typed](road_record&) {
                    std::vector<jobline> list(2);
                    fgetahjoblst(list);
                    list.push_back(typed);
                    EXPECT_TRUE(fputahjoblst(list).ok);
                });
                add("its first release",
                    [added, names = s.releases[added], seedg = generator(static_cast<unsigned>(g.number(1, 1 << 30)))](
                        road_record&) mutable { putreleases(added, names, seedg, true); });
            } else if (s.jobs.size() > 2) {
                const std::string gone = s.jobs.back();
                s.jobs.pop_back();
                s.releases.erase(gone);
                add("job " + gone + " deleted", [gone](road_record&) {
                    const store_op_result done = deletejobfromstore(trimvalue(gone), false);
                    EXPECT_TRUE(done.done()) << done.refused;
                    std::vector<jobline> list(2);
                    fgetahjoblst(list);
                    std::vector<jobline> kept(1);
                    for (std::size_t i = 1; i < list.size(); ++i)
                        if (!sametext(trimvalue(list[i].Jobnumber), trimvalue(gone))) kept.push_back(list[i]);
                    EXPECT_TRUE(fputahjoblst(kept).ok);
                });
            }
            break;
        }
        case 10:
            add("an order number taken", [](road_record& r) {
                std::string held;
                const store_result take = takeparmcounter(
                    540,
                    [](const std::string& value) -> std::optional<std::string> {
                        return std::to_string(std::stol(trimvalue(value)) + 1);
                    },
                    held);
                r.taken.push_back(take ? trimvalue(held) : "not taken: " + take.error);
            });
            break;
        }
    }
    return steps;
}

// Runs the sequence on one road; false with `skip` when the road cannot be had here.
bool runroad(std::optional<sqlroad> road, unsigned seed, road_record& record, std::string& skip) {
    road_site site(road);
    if (!site.skip.empty()) {
        skip = site.skip;
        return false;
    }
    sequence_state state;
    const std::vector<step> steps = sequence(seed, state);
    for (const step& st : steps) {
        SCOPED_TRACE(st.name);
        const std::size_t before = site.dialogs.shown.size();
        st.run(record);
        record.asked.emplace_back(site.dialogs.shown.begin() + static_cast<std::ptrdiff_t>(before), site.dialogs.shown.end());
        record.held.push_back(snapshot(state.named));
        if (site.copies) {
            const bool was = cfg.sqlstore;
            cfg.sqlstore = false;
            record.filesheld.push_back(snapshot(state.named));
            cfg.sqlstore = was;
        }
    }
    return true;
}

class StoreDifferential : public ::testing::TestWithParam<sqlroad> {};

TEST_P(StoreDifferential, EveryRecordAndFieldAfterEveryStepIsWhatTheFilesHold) {
    // Two sequences on the embedded file; one on a server (each step reads the whole site).
    const bool server = GetParam() == sqlroad::postgres || GetParam() == sqlroad::postgrescopies;
    for (const unsigned seed : server ? std::vector<unsigned>{20240611u} : std::vector<unsigned>{1546u, 20240611u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        road_record files, store;
        std::string skip;
        ASSERT_TRUE(runroad(std::nullopt, seed, files, skip)) << skip;
        if (!runroad(GetParam(), seed, store, skip)) GTEST_SKIP() << skip;
        sequence_state names;
        const std::vector<step> steps = sequence(seed, names);
        ASSERT_EQ(files.held.size(), steps.size());
        ASSERT_EQ(store.held.size(), steps.size());
        for (std::size_t i = 0; i < steps.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i + 1) + ": " + steps[i].name);
            EXPECT_EQ(store.asked[i], files.asked[i]) << "the same questions on both roads";
            EXPECT_EQ(store.held[i], files.held[i]) << "what the SQL store gives differs from the files:\n"
                                                     << difference(files.held[i], store.held[i]);
            if (!store.filesheld.empty()) {
                EXPECT_EQ(store.filesheld[i], files.held[i]) << "the file copies differ from the files road's files:\n"
                                                             << difference(files.held[i], store.filesheld[i]);
            }
            if (HasFailure()) return; // the first step that differs is the one to read
        }
        EXPECT_EQ(store.taken, files.taken) << "the order numbers taken";
        EXPECT_EQ(store.accounts, files.accounts) << "the accounts and their rights, as the model holds them";
    }
}

INSTANTIATE_TEST_SUITE_P(Roads, StoreDifferential,
                         ::testing::Values(sqlroad::sqlite, sqlroad::sqlitecopies, sqlroad::postgres, sqlroad::postgrescopies),
                         sqlroad_name);

} // namespace storedifferential
} // namespace tlv::test
