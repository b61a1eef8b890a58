// The bar-list screen on every store road: the files alone, the embedded SQL store without and
// with file copies, a PostgreSQL server without and with them. Lists of a shop (three sizes,
// straight bars and one of every bend type, names that fill their fields, an empty line in
// the middle, more lines than a page), of a job in inches and one in millimetres: opened,
// changed by keys (a line typed, an empty line inserted), saved, opened again, taken to
// detailing and back. Every field of every line the screen holds after each step is the same
// on every road as on the files, and so are the questions asked.
#include "barlistscreen/frmbarlst.h"

#include "barlist/line_fixture.h"
#include "bending/bendtypecodes.h"
#include "common/barsize.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/material_fixture.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "records/fieldtable.h"
#include "records/jobline.h"
#include "releases/frmrelmaster.h"
#include "releases/rellinks.h"
#include "sql/edb_fixture.h"
#include "sql/edbcreate.h"
#include "sql/edbtwin.h"
#include "store/barlistfile.h"
#include "store/jobmasfile.h"
#include "store/releasefile.h"
#include "store/sqltwin.h"
#include "store/storeops.h"
#include "support/pg_cluster.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace tlv {
namespace barlstroads {

using names = std::vector<std::string>;

// Every box is answered Yes (OK where that is all it has) and written down.
class yes_dialogs : public dialogs {
  public:
    yes_dialogs() : previous_(&ui()) { install_dialogs(this); }
    ~yes_dialogs() override { install_dialogs(previous_); }
    yes_dialogs(const yes_dialogs&) = delete;
    yes_dialogs& operator=(const yes_dialogs&) = delete;
    int message(std::string_view prompt, int style, std::string_view title) override {
        shown.push_back(std::string(title) + ": " + std::string(prompt));
        const int buttons = style & 7;
        return buttons == vbOKOnly ? vbOK : buttons == vbOKCancel ? vbOK : vbYes;
    }
    std::string input(std::string_view prompt, std::string_view, std::string_view initial, bool*) override {
        shown.push_back("input: " + std::string(prompt));
        return std::string(initial);
    }
    std::string open_file(std::string_view, std::string_view, std::string_view) override { return ""; }
    std::string save_file(std::string_view, std::string_view, std::string_view) override { return ""; }
    std::string pick_folder(std::string_view, std::string_view) override { return ""; }
    names shown;

  private:
    dialogs* previous_;
};

// A text of exactly `width` characters: `head`, then letters to the end of the field.
std::string full(std::string head, std::size_t width) {
    for (char c = 'A'; head.size() < width; c = c == 'Z' ? 'A' : static_cast<char>(c + 1)) head += c;
    head.resize(width);
    return head;
}

struct shopjob {
    const char* number;
    const char* release;
    bool metric;
};

// The list of a shop: straight bars of three sizes, then one bar of every bend type the
// program knows, each with its marks and comments filling their fields; an empty line in the
// middle; far more lines than a page.
std::vector<barline> shoplist(const shopjob& job) {
    const std::vector<std::string> types = builtinbendtypecodes();
    const char* const sizes[3] = {job.metric ? "10M" : "#4", job.metric ? "15M" : "#5", job.metric ? "25M" : "#8"};
    std::vector<barline> lines(1);
    const std::size_t straight = 6;
    for (std::size_t i = 0; i < straight + types.size(); ++i) {
        barline b = test::bar(sizes[i % 3], static_cast<std::int32_t>(1 + i % 9), i < straight ? "" : types[i - straight]);
        const std::int32_t length = job.metric ? static_cast<std::int32_t>(1200 + 10 * i) : static_cast<std::int32_t>(192 + 4 * i);
        b.taglen = b.cutlen = length;
        if (i >= straight) {
            b.dim[1] = length / 3;
            b.dim[2] = length / 4;
        }
        b.mark = full("M" + std::to_string(i), b.mark.size());
        b.comment = full("NOTE " + std::to_string(i) + " ", b.comment.size());
        b.commentexpanded = full("LONG NOTE " + std::to_string(i) + " ", b.commentexpanded.size());
        b.accdesc = full("ACC ", b.accdesc.size());
        lines.push_back(b);
        if (i == 20) lines.push_back(barline{}); // the empty line in the middle
    }
    for (std::size_t k = 1; k < lines.size(); ++k) lines[k].line = static_cast<std::int32_t>(k);
    lines[22].line = 0; // the empty line keeps no number
    return lines;
}

// Every field of the lines 1..count, one text each, texts as both roads keep them.
names fieldsof(const std::vector<barline>& lines, std::int32_t count, const std::string& label) {
    names out{label + ": " + std::to_string(count) + " lines"};
    for (std::int32_t k = 1; k <= count && k < static_cast<std::int32_t>(lines.size()); ++k) {
        const barline l = test::as_stored(lines[static_cast<std::size_t>(k)]);
        for (const field_desc& f : record_layout<barline>::fields())
            for (int e = 0; e < f.count; ++e) {
                const void* p = element_ptr(const_cast<barline*>(&l), f, e);
                std::ostringstream v;
                switch (f.kind) {
                case field_kind::text: v << '\'' << std::string_view(static_cast<const char*>(p), static_cast<std::size_t>(f.width)) << '\''; break;
                case field_kind::int16: v << *static_cast<const std::int16_t*>(p); break;
                case field_kind::int32: v << *static_cast<const std::int32_t*>(p); break;
                case field_kind::float32: v << *static_cast<const float*>(p); break;
                case field_kind::float64: v << *static_cast<const double*>(p); break;
                case field_kind::currency: v << static_cast<const currency*>(p)->tenthousandths; break;
                case field_kind::bytes: break;
                }
                out.push_back(label + " line " + std::to_string(k) + " " + std::string(f.name) + "[" + std::to_string(e) +
                              "] = " + v.str());
            }
    }
    return out;
}

// The first lines where two records differ.
std::string firstdifferences(const names& a, const names& b) {
    std::string out;
    int shown = 0;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()) && shown < 8; ++i) {
        const std::string x = i < a.size() ? a[i] : "(none)";
        const std::string y = i < b.size() ? b[i] : "(none)";
        if (x == y) continue;
        out += "  files: " + x + "\n  here:  " + y + "\n";
        ++shown;
    }
    return out;
}

struct road {
    const char* name;
    bool sql;
    bool copies;
    bool server;
};

const road roads[] = {
    {"files", false, false, false},
    {"embedded SQL store", true, false, false},
    {"embedded SQL store with file copies", true, true, false},
    {"PostgreSQL", true, false, true},
    {"PostgreSQL with file copies", true, true, true},
};

class barlstroads_test : public ::testing::Test {
  protected:
    test::sound_drive drive;

    barlstroads_test() {
        cfg.miscfolder = "C:\\TALVERN\\SYSTEM\\misc\\";
        cfg.parmline69 = -1; // no automatic save in the middle of the steps
        const char* const sizes[6] = {"#4", "#5", "#8", "10M", "15M", "25M"};
        for (int k = 0; k < 6; ++k) test::put_material(k + 1, "R", k < 3 ? "I" : "H", sizes[k]);
    }

    // One road on a drive of its own: what the screen holds after each step, and the boxes.
    struct roadrun {
        std::vector<names> held;
        names asked;
        std::string skip;
    };

    // A fresh drive on the road: its store made, its file copies on or off. "" or why the road
    // cannot be had here.
    std::string beginroad(const road& r, edb_twin& store, std::unique_ptr<pg_cluster>& pg) {
        std::filesystem::remove_all(drive.drive.path("C:\\TALVERN"));
        for (const char* f : {"C:\\TALVERN\\DATA\\BARLISTS", "C:\\TALVERN\\DATA\\REL", "C:\\TALVERN\\SYSTEM\\misc"})
            makefolder(f);
        if (r.server) {
            pg = std::make_unique<pg_cluster>();
            if (!pg->ok()) return pg->why();
            drive.drive.write_file(cfg.miscfolder + "EDBconnectstring.txt", pg->connect_text() + "\r\n");
        }
        if (r.sql) {
            install_sql_twin(&store);
            cfg.sqlstore = true;
            cfg.sqldualwrite = r.copies;
            cfg.locksjobmas = !r.copies;
            userrights = user_rights{};
            userrights.ALLOWDATAENTRY = userrights.ALLOWREPORTPRINT = userrights.ALLOWPRINTINGTAGS = true;
            EXPECT_EQ(EDBmaketables(), "");
        }
        app.barlistingmode = true;
        app.detailingmode = app.estimatingmode = false;
        return "";
    }
    void endroad() {
        install_sql_twin(nullptr);
        cfg.sqlstore = false;
        cfg.sqldualwrite = false;
        cfg.locksjobmas = false;
        std::filesystem::remove(drive.drive.path(cfg.miscfolder + "EDBconnectstring.txt"));
    }
    // The job and its release as the jobs and releases screens keep them.
    static void setjob(const shopjob& job) {
        curjobline = jobline{};
        curjobline.Jobnumber = job.number;
        curjobline.Jobname = full("SHOP JOB ", curjobline.Jobname.size());
        curjobline.customer = full("CUSTOMER ", curjobline.customer.size());
        curjobline.szish = job.metric ? "H" : "I";
        curjobline.lenim = job.metric ? "M" : "I";
        currelline = relline{};
        currelline.Releasenumber = job.release;
        currelline.Materialusage = full(std::string("USE ") + job.release + " ", currelline.Materialusage.size());
        setunitsfromjob();
    }

    roadrun runroad(const road& r, const shopjob& job) {
        roadrun out;
        edb_twin store;
        std::unique_ptr<pg_cluster> pg;
        out.skip = beginroad(r, store, pg);
        if (!out.skip.empty()) return out;
        yes_dialogs answers;
        setjob(job);
        std::vector<jobline> jobs{jobline{}, curjobline};
        EXPECT_TRUE(fputahjoblst(jobs));
        std::vector<relline> rels{relline{}, currelline};
        EXPECT_TRUE(fputahrellst(job.number, rels));
        const std::string path = barlistfilepath(job.release);
        EXPECT_TRUE(fputahbarlstwithheader(path, shoplist(job)));

        auto open = [&] {
            auto s = std::make_unique<frmBarlst>();
            s->Form_Load();
            s->show();
            s->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(s.get()));
            s->zgrid().set_focus();
            return s;
        };
        auto key = [](int k) { QTest::keyClick(QApplication::focusWidget(), Qt::Key(k)); };
        auto note = [&](frmBarlst& s, const std::string& step) {
            out.held.push_back(fieldsof(s.barlines, s.linecount(), step));
        };

        std::unique_ptr<frmBarlst> screen = open();
        note(*screen, "opened");
        // A quantity typed on line 3, an empty line inserted before line 30 (Insert on its line
        // number), a quantity typed on the last line; saved, then left by Esc.
        screen->zactivateindex(3, 15);
        QTest::keyClicks(QApplication::focusWidget(), "7");
        key(Qt::Key_Return);
        screen->zactivateindex(30, 9);
        key(Qt::Key_Insert);
        screen->zactivateindex(screen->linecount(), 15);
        QTest::keyClicks(QApplication::focusWidget(), "4");
        key(Qt::Key_Return);
        note(*screen, "typed");
        screen->cmdSavefile_Click();
        screen->zgrid().set_focus();
        key(Qt::Key_Escape);
        QApplication::processEvents();
        screen.reset();
        screen = open();
        note(*screen, "opened again");
        // To detailing: the detailing list made from the bar list, shown in its place.
        screen->cmdBarlistingordetailing_Click();
        note(*screen, "detailing");
        // Back: the bar list made again from the detailing list.
        screen->cmdBarlistingordetailing_Click();
        note(*screen, "back to the bar list");
        screen->zgrid().set_focus();
        key(Qt::Key_Escape);
        QApplication::processEvents();
        screen.reset();
        screen = open();
        note(*screen, "opened at last");
        screen->hide();
        screen.reset();
        out.asked = answers.shown;
        for (std::string& a : out.asked) a = replaceall(a, path, "<list>");

        endroad();
        return out;
    }

    // The releases screen of a job with three releases, each with its bar list (the second its
    // detailing list too): the second renamed, the first deleted, by typing over their numbers;
    // then what the site holds: the releases, and every list of every number named, with its
    // header's release.
    roadrun runreleases(const road& r, const shopjob& job) {
        roadrun out;
        edb_twin store;
        std::unique_ptr<pg_cluster> pg;
        out.skip = beginroad(r, store, pg);
        if (!out.skip.empty()) return out;
        yes_dialogs answers;
        struct quiet : release_links {
            bool showjobmaster() override { return true; }
            bool showbarlist() override { return true; }
        } links;
        install_release_links(&links);
        setjob(job);
        const std::string j = job.number;
        const names numbers{j + "-1", j + "-2", j + "-3"};
        std::vector<jobline> jobs{jobline{}, curjobline};
        EXPECT_TRUE(fputahjoblst(jobs));
        std::vector<relline> rels(1);
        for (const std::string& n : numbers) {
            relline rel{};
            rel.Releasenumber = n;
            rel.Materialusage = full("USE " + n + " ", rel.Materialusage.size());
            rels.push_back(rel);
        }
        EXPECT_TRUE(fputahrellst(j, rels));
        for (std::size_t k = 0; k < numbers.size(); ++k) {
            currelline = rels[k + 1];
            std::vector<barline> lines = shoplist(job);
            lines.resize(12 + 5 * k); // lists of their own lengths
            for (const std::int32_t kind : {edb_barlist_kind, edb_detailing_kind}) {
                if (kind == edb_detailing_kind && k != 1) continue;
                const list_kind_scope mode(kind);
                EXPECT_TRUE(fputahbarlstwithheader(barlistfilepath(numbers[k]), lines));
            }
        }
        auto screen = std::make_unique<frmRelmaster>();
        screen->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
        screen->grid().set_focus();
        const auto enter = [&](int row, const std::string& text) {
            spreadgrid& g = screen->grid();
            g.setactivecell(row, 1);
            g.set_text(row, 1, text);
            screen->zgrid_Change(1, row);
        };
        enter(2, j + "-7");
        enter(1, "");
        screen->close();
        QApplication::processEvents();
        screen.reset();
        install_release_links(nullptr);

        names held;
        std::vector<relline> stored(2);
        held.push_back(std::string("releases read: ") + (fgetahrellst(j, stored) ? "ok" : "failed"));
        for (std::size_t i = 1; i < stored.size(); ++i)
            if (!isblank(stored[i].Releasenumber))
                held.push_back("release " + trimvalue(stored[i].Releasenumber) + " " + trimvalue(stored[i].Materialusage));
        out.held.push_back(held);
        for (const std::string& n : {j + "-1", j + "-2", j + "-3", j + "-7"})
            for (const std::int32_t kind : {edb_barlist_kind, edb_detailing_kind}) {
                const list_kind_scope mode(kind);
                const std::string path = barlistfilepath(n);
                const std::string label = n + (kind == edb_barlist_kind ? ".DAT" : ".DET");
                const store_answer there = barlistheld(path);
                names list{label + (there.read ? there.yes ? " held" : " not held" : " unknown: " + there.read.error)};
                if (there.yes) {
                    std::vector<barline> lines(2);
                    const store_result read = fgetahbarlst(path, lines);
                    list.push_back(label + (read ? " read" : " not read: " + read.error));
                    const names f = fieldsof(lines, static_cast<std::int32_t>(lines.size()) - 1, label);
                    list.insert(list.end(), f.begin(), f.end());
                    jobline hj;
                    relline hr;
                    fgetahbarlstheaderonly(path, hj, hr);
                    list.push_back(label + " header release " + trimvalue(hr.Releasenumber) + " " + trimvalue(hr.Materialusage));
                }
                out.held.push_back(list);
            }
        // The rename's message names the list's file where a file was renamed, else the
        // release: the same either way.
        out.asked = answers.shown;
        for (std::string& a : out.asked) a = replaceall(a, ".DAT", "");
        endroad();
        return out;
    }
};

TEST_F(barlstroads_test, EveryRoadHoldsWhatTheFilesHoldAfterEveryStep) {
    const shopjob jobs[] = {{"6411", "6411-2", false}, {"6412", "6412-1", true}};
    for (const shopjob& job : jobs) {
        SCOPED_TRACE(std::string(job.metric ? "metric job " : "imperial job ") + job.number);
        const roadrun files = runroad(roads[0], job);
        ASSERT_EQ(files.held.size(), 6u);
        // The files road itself: the empty line stays at its place, the inserted one too.
        const std::size_t n = shoplist(job).size() - 1;
        const auto has = [&](std::size_t step, const std::string& text) {
            const names& h = files.held[step];
            return std::find(h.begin(), h.end(), text) != h.end();
        };
        EXPECT_EQ(files.held[0][0], "opened: " + std::to_string(n) + " lines");
        EXPECT_TRUE(has(0, "opened line 22 mark[0] = '        '")) << "the empty line in the middle";
        EXPECT_EQ(files.held[2][0], "opened again: " + std::to_string(n + 1) + " lines");
        EXPECT_TRUE(has(2, "opened again line 3 qty[0] = 7"));
        EXPECT_TRUE(has(2, "opened again line 30 qty[0] = 0")) << "the inserted line";
        EXPECT_TRUE(has(2, "opened again line " + std::to_string(n + 1) + " qty[0] = 4"));
        EXPECT_EQ(files.held[3][0], "detailing: " + std::to_string(n + 1) + " lines");
        for (std::size_t r = 1; r < std::size(roads); ++r) {
            SCOPED_TRACE(roads[r].name);
            const roadrun here = runroad(roads[r], job);
            if (!here.skip.empty()) {
                std::cout << roads[r].name << " not run: " << here.skip << "\n";
                continue;
            }
            ASSERT_EQ(here.held.size(), files.held.size());
            for (std::size_t k = 0; k < files.held.size(); ++k) {
                EXPECT_EQ(here.held[k], files.held[k]) << "after step " << k + 1 << ":\n"
                                                       << firstdifferences(files.held[k], here.held[k]);
            }
            EXPECT_EQ(here.asked, files.asked);
        }
    }
}

TEST_F(barlstroads_test, RenamedAndDeletedReleasesHoldOnEveryRoadWhatTheyHoldOnTheFiles) {
    const shopjob job{"6413", "6413-1", false};
    const roadrun files = runreleases(roads[0], job);
    ASSERT_EQ(files.held.size(), 9u);
    // The files road itself: 6413-2 is now 6413-7 with both its lists, 6413-1 is gone.
    EXPECT_EQ(files.held[0], (names{"releases read: ok", "release 6413-7 " + full("USE 6413-2 ", 30),
                                    "release 6413-3 " + full("USE 6413-3 ", 30)}));
    EXPECT_EQ(files.held[1], names{"6413-1.DAT not held"});
    EXPECT_EQ(files.held[3], names{"6413-2.DAT not held"});
    EXPECT_EQ(files.held[7][0], "6413-7.DAT held");
    EXPECT_EQ(files.held[8][0], "6413-7.DET held");
    EXPECT_EQ(files.held[7].back(), "6413-7.DAT header release 6413-7 " + full("USE 6413-2 ", 30));
    for (std::size_t r = 1; r < std::size(roads); ++r) {
        SCOPED_TRACE(roads[r].name);
        const roadrun here = runreleases(roads[r], job);
        if (!here.skip.empty()) {
            std::cout << roads[r].name << " not run: " << here.skip << "\n";
            continue;
        }
        ASSERT_EQ(here.held.size(), files.held.size());
        for (std::size_t k = 0; k < files.held.size(); ++k) {
            EXPECT_EQ(here.held[k], files.held[k]) << firstdifferences(files.held[k], here.held[k]);
        }
        EXPECT_EQ(here.asked, files.asked);
    }
}

} // namespace barlstroads
} // namespace tlv
