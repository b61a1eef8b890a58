// Keys typed at once after a question answered Yes whose answer removes or moves lines, by real
// key events at a fast typist's pace: they go, all of them and in order, to the line the cursor
// stands on as the typist saw it (the new empty line after the last one went), or every one of
// them is set aside and counted; none lands in a line kept.
#include "app/typeahead_fixture.h"

#include "barlist/linecompare.h"

#include <QInputDialog>
#include <QMessageBox>

#include <deque>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace tlv {

namespace {

// The lines of a list that hold anything, as the checks read them: qty, size, tag length, mark.
std::vector<std::string> shoplines(const std::vector<barline>& lines) {
    std::vector<std::string> out;
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (!isemptybarline(lines[i])) out.push_back(shopline(lines[i]));
    return out;
}

// Waits until every key typed is in, no box stands and `f` has the typing again.
void linessettled(form& f) {
    ahead_wait([&] { return !keys_held_ahead() && no_box() && QApplication::activeWindow() == &f; }, 6000);
}

// A typist at a real pace: each key is given at its moment on the real clock, 5 to 40 ms after
// the one before, as the window system gives it (to the window with the focus, with its time),
// while the program works and its boxes come and go. A box the typist did not foresee is read
// and answered by Return once seen; a question the typist foresaw is waited for, read and
// answered as the script says, with the keys typed at once after the answer. Keys are given from
// posted calls, which run inside a box's own loop as well.
class paced_typist : public QObject {
public:
    paced_typist(ahead_typist& t, unsigned seed, int fastest = 5, int slowest = 40)
        : typist_(t), rng_(seed), fastest_(fastest), slowest_(slowest) {
        clock_.start();
    }

    // Keys typed in one burst, after a pause of `pause_ms`.
    void burst(const QString& typed, int pause_ms = 0) {
        bool first = true;
        for (const ahead_key& k : ahead_keys(typed)) {
            queue_.push_back({k, first ? pause_ms : gap(), {}});
            first = false;
        }
    }
    // Waits until a box whose title begins with `title` has been read, then types `answer` and
    // `then` at once.
    void answer(const std::string& title, const QString& answer, const QString& then = {}) {
        const std::size_t at = queue_.size();
        burst(answer + then);
        if (at < queue_.size()) queue_[at].box = title;
    }
    // Types everything queued; true once every key is given, no box stands and nothing is held.
    bool run(int limit_ms) {
        base_ = typist_.clock + 1000;
        next_at_ = clock_.elapsed();
        post();
        const bool ended = ahead_wait([this] { return idle(); }, limit_ms);
        stopped_ = true;
        typist_.clock = base_ + static_cast<quint64>(clock_.elapsed()) + 1000;
        return ended;
    }
    const std::vector<std::string>& titles() const { return titles_; }

private:
    struct item {
        ahead_key key;
        int gap_ms;
        std::string box; // a box to wait for and read before this key
    };
    int gap() { return std::uniform_int_distribution<int>(fastest_, slowest_)(rng_); }
    static QDialog* shownbox() {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box || !(qobject_cast<QMessageBox*>(box) || qobject_cast<QInputDialog*>(box))) return nullptr;
        if (!box->isVisible() || !box->isActiveWindow() || QGuiApplication::focusWindow() != box->windowHandle()) return nullptr;
        return box;
    }
    bool idle() {
        if (!queue_.empty() || shownbox() || keys_held_ahead()) {
            quiet_.invalidate();
            return false;
        }
        if (!quiet_.isValid()) quiet_.start();
        return quiet_.elapsed() > 600;
    }
    void post() { QMetaObject::invokeMethod(this, [this] { pump(); }, Qt::QueuedConnection); }
    void give(const ahead_key& k) {
        last_key_at_ = clock_.elapsed();
        typist_.clock = base_ + static_cast<quint64>(last_key_at_);
        typist_.key(k);
    }
    void pump() {
        if (stopped_) return;
        post(); // first: a box the key raises runs its own loop, where this goes on
        QDialog* box = shownbox();
        if (box != seen_) {
            seen_ = box;
            if (box) {
                titles_.push_back(box->windowTitle().toStdString());
                reading_ms_ = std::uniform_int_distribution<int>(350, 700)(rng_);
                seen_for_.start();
                answered_ = false;
            }
        }
        const qint64 now = clock_.elapsed();
        // A box still up a while after its answer (the answer came on the heels of a key typed
        // into it, so the box took it as typed on) is read and answered again.
        if (box && answered_ && seen_for_.elapsed() >= reading_ms_ + 1000) {
            answered_ = false;
            seen_for_.start();
        }
        // The typist looks up between bursts: a box is read once the burst typed is done.
        const bool looking = queue_.empty() || queue_.front().gap_ms >= 100 || !queue_.front().box.empty();
        // A box is read after it came and after the typist's last key: an answer on the heels of
        // a key typed is a key typed on, not an answer.
        const bool read = seen_for_.elapsed() >= reading_ms_ && now - last_key_at_ >= reading_ms_;
        if (box && !answered_ && looking && read) {
            const std::string title = box->windowTitle().toStdString();
            if (!queue_.empty() && !queue_.front().box.empty() && title.rfind(queue_.front().box, 0) == 0) {
                // The question foreseen: its answer, and what follows at once.
                queue_.front().box.clear();
                next_at_ = now;
            } else {
                answered_ = true;
                give(ahead_keys(QStringLiteral("\r")).front());
                return;
            }
        }
        // Between bursts, a box up is read and answered before the typist types on.
        if (box && looking && (queue_.empty() || queue_.front().box.empty())) return;
        if (!queue_.empty() && !queue_.front().box.empty()) {
            // The question foreseen did not come (a key before it was not used): the typist sees
            // none, gives no answer and types on.
            if (!waited_.isValid()) waited_.start();
            if (waited_.elapsed() < 2500) return;
            queue_.pop_front();
            waited_.invalidate();
            next_at_ = now;
            return;
        }
        waited_.invalidate();
        if (queue_.empty() || now < next_at_) return;
        const item k = queue_.front();
        queue_.pop_front();
        if (!queue_.empty()) next_at_ = now + queue_.front().gap_ms;
        give(k.key);
    }

    ahead_typist& typist_;
    std::mt19937 rng_;
    int fastest_, slowest_; // the gaps between two keys of a burst, in ms
    std::deque<item> queue_;
    QElapsedTimer clock_, seen_for_, quiet_, waited_;
    quint64 base_ = 0;
    qint64 next_at_ = 0;
    qint64 last_key_at_ = -100000; // when the last key was given
    int reading_ms_ = 0;
    QPointer<QDialog> seen_;
    bool answered_ = false;
    bool stopped_ = false;
    std::vector<std::string> titles_;
};

class typeahead_lines_test : public typeahead_shop_test {
  protected:
    // The list of 8201-1: 20 lines of three sizes, the last two 5 #5 12-03 5C19 and 66 #3 3-10 3C20.
    static std::vector<barline> twentylines() {
        std::vector<barline> lines(1);
        const char* sizes[] = {"4", "5", "6"};
        for (int i = 1; i <= 18; ++i)
            lines.push_back(shopbar(sizes[i % 3], i + 1, 240 + 24 * i, std::string(sizes[i % 3]) + "C" + std::to_string(i)));
        lines.push_back(shopbar("5", 5, 147 * 4 / 1, "5C19"));
        lines.push_back(shopbar("3", 66, 46 * 4, "3C20"));
        return lines;
    }
    void inlist(std::string_view job, std::string_view rel, const std::function<void(form&)>& inside) {
        releases(job, rel, [&](form& rels) { EXPECT_TRUE(typeahead(rels.access_letter("cmdGotolist"), "frmBarlst", "", inside)); });
    }
};

} // namespace

// Bar list 8201-1 (20 lines): Delete on Lin of a line, "Are you SURE" read and answered Yes, and
// at once a line typed: qty, size, length, mark, Down. The last line deleted, the cursor stands
// on the new empty line 20 and the line goes there, every key; a middle line deleted, the cursor
// stands on the line moved up into its place, a line kept: none of the keys is used, and a box
// says how many. No other line changes but by the deletion.
TEST_F(typeahead_lines_test, a_line_typed_at_once_after_yes_to_delete_line) {
    writelist("8201", "8201-1", jobsbefore[2], releasesof("8201")[1], twentylines());
    const std::vector<std::string> before = shoplines(listof("8201-1"));
    ASSERT_EQ(before.size(), 20u);
    const struct {
        const char* name;
        int line;                       // the line deleted
        const char* to;                 // the keys that bring the cursor to its Lin
        std::vector<std::string> typed; // the lines typed after the deletion, as saved
        const char* setaside;           // what the box of keys not used says
    } cases[] = {
        {"the last line", 20, "{Ctrl+End}{Shift+Tab}", {"9 4 340 4D20"}, ""},
        {"a middle line", 11, "{Ctrl+Home}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Shift+Tab}", {},
         "15 keys typed ahead were not used"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writelist("8201", "8201-1", jobsbefore[2], releasesof("8201")[1], twentylines());
        box_reader reader(typist);
        reader.scripts = {{"Delete Line", QString(), QStringLiteral("{Alt+Y}"), QStringLiteral("\t9\t4\t7-1\t\t4D20{Down}")}};
        std::string at;
        inlist("8201", "8201-1", [&](form& list) {
            typist.type(QString::fromLatin1(c.to));
            linessettled(list);
            at = aheadrow(list, 9);
            typist.type(QStringLiteral("{Del}"));
            linessettled(list);
            ahead_wait([&] { return reader.count("Keys Typed Ahead") == (*c.setaside ? 1 : 0); }, 2000);
            linessettled(list);
        });
        EXPECT_NE(at.find("col 9"), std::string::npos) << at;
        EXPECT_EQ(reader.count("Delete Line " + std::to_string(c.line)), 1) << testing::PrintToString(reader.titles);
        EXPECT_EQ(setaside(reader), c.setaside);
        std::vector<std::string> expected = before;
        expected.erase(expected.begin() + (c.line - 1));
        expected.insert(expected.end(), c.typed.begin(), c.typed.end());
        EXPECT_EQ(shoplines(listof("8201-1")), expected);
    }
}

// Over a number on the jobs and the releases screens, typed at once: Space, BackSpace five
// times, ** (no character a file name keeps) and Tab, then ZZ Tab YY Tab. The number is refused
// with no box and goes back; the keys typed on after it were typed for cells the screen is not
// at: none of them is used, a box says how many, and no job or release on file changes.
TEST_F(typeahead_lines_test, the_keys_typed_on_after_a_number_refused_with_no_box_are_set_aside) {
    const std::string jobs = read("C:\\TALVERN\\DATA\\jobmas.TXT");
    const std::string rels = read(relfilepath("8201"));
    const auto jobrecords = [] {
        std::vector<jobline> all(1);
        EXPECT_TRUE(fgetahjoblst(all));
        std::vector<std::string> out;
        for (std::size_t i = 1; i < all.size(); ++i) out.push_back(encode_record(all[i]));
        return out;
    };
    // The jobs as the screen saves them untouched.
    EXPECT_TRUE(typeahead('B', "frmJobmaster", "", {}));
    const std::vector<std::string> jobsbefore = jobrecords();
    const std::vector<relline> relsbefore = releasesof("8201");
    const QString typed = QStringLiteral(" {BS}{BS}{BS}{BS}{BS}{BS}{BS}{BS}**\tZZ\tYY\t");
    for (const bool release : {false, true}) {
        SCOPED_TRACE(release ? "a release number" : "a job number");
        box_reader reader(typist);
        std::string at;
        const auto over = [&](form& f) {
            typist.type(QStringLiteral("{Ctrl+Home}{Down}"));
            linessettled(f);
            if (release) typist.type(QStringLiteral("{Up}"));
            linessettled(f);
            typist.type(typed);
            linessettled(f);
            ahead_wait([&] { return reader.count("Keys Typed Ahead") == 1; }, 2000);
            linessettled(f);
            at = aheadrow(f, 3);
        };
        if (release) releases("8201", "8201-1", over);
        else EXPECT_TRUE(typeahead('B', "frmJobmaster", "", over));
        EXPECT_EQ(reader.titles, std::vector<std::string>{"Keys Typed Ahead"});
        EXPECT_EQ(setaside(reader), "6 keys typed ahead were not used");
        if (release) {
            EXPECT_EQ(at, "row 1 col 4: [8201-1] [] []") << "the cursor where the refusing Tab left it";
        } else {
            EXPECT_EQ(at, "row 2 col 2: [8201] [Kvarnholmen Br\xfc" "cke S\xfc" "d] [O'Donnell & Reyes Wharf]");
        }
        EXPECT_EQ(jobrecords(), jobsbefore) << "every job as it was";
        const std::vector<relline> now = releasesof("8201");
        ASSERT_EQ(now.size(), relsbefore.size());
        for (std::size_t i = 1; i < now.size(); ++i) EXPECT_EQ(encode_record(now[i]), encode_record(relsbefore[i])) << "release " << i;
    }
    (void)jobs;
    (void)rels;
}

// On the jobs, releases and bar-list screens, the cursor on a cell of a line, Entry Tips by its
// letter and the viewer left by Esc: the focus is back in the grid, on the cell it left, and the
// screen is still there.
TEST_F(typeahead_lines_test, after_entry_tips_the_focus_is_back_on_the_cell_it_left) {
    writelist("8201", "8201-1", jobsbefore[2], releasesof("8201")[1], twentylines());
    const auto tips = [&](form& f, const QString& to) {
        typist.type(to);
        linessettled(f);
        const std::string before = aheadrow(f, 2);
        // The viewer is left by Esc once it is there (it waits in its own loop meanwhile).
        const typed_while_shown leave(typist, "frmViewfile", QStringLiteral("{Esc}"));
        typist.type(QStringLiteral("{Alt+") + QChar(f.access_letter("cmdEntrytips")) + u'}');
        linessettled(f);
        EXPECT_TRUE(leave.done) << f.name() << ": the viewer opened";
        QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(focus && f.findChild<spreadgrid*>() && f.findChild<spreadgrid*>()->isAncestorOf(focus))
            << f.name() << ": the focus is on " << (focus ? focus->objectName().toStdString() : "nothing");
        EXPECT_EQ(aheadrow(f, 2), before) << f.name();
        EXPECT_TRUE(f.isVisible()) << f.name() << " is still there";
    };
    EXPECT_TRUE(typeahead('B', "frmJobmaster", "", [&](form& f) { tips(f, QStringLiteral("{Ctrl+Home}{Down}\t")); }));
    releases("8201", "8201-2", [&](form& f) { tips(f, QStringLiteral("{Down}\t")); });
    releases("8201", "8201-1", [&](form& rels) {
        EXPECT_TRUE(typeahead(rels.access_letter("cmdGotolist"), "frmBarlst", "",
                              [&](form& f) { tips(f, QStringLiteral("{Down}{Down}\t")); }));
    });
}

// The shipment screen from the master menu, once it is open and ready: N (the next shipper) and
// Return, and at once Alt+N, Down, Return, AB, Tab. The road's question "Shipper Not Found - Add
// It To File?" is answered No by the Alt+N typed ahead of it, as on a screen in use: no shipper
// is made, and the keys typed on after that answer are set aside and counted.
TEST_F(typeahead_lines_test, a_screens_first_keys_answer_its_question_as_on_a_screen_in_use) {
    std::vector<std::string> outcome[2];
    for (const bool inuse : {false, true}) {
        SCOPED_TRACE(inuse ? "a screen in use" : "the screen's first keys");
        box_reader reader(typist);
        // Typed on while the question comes up, before it could be seen.
        reader.scripts = {{"1", QStringLiteral("{Alt+N}{Down}\rAB\t")}};
        std::string place;
        EXPECT_TRUE(typeahead('I', "zzzship", "", [&](form& f) {
            if (inuse) {
                // In use: something typed into the shipper's box and taken back first.
                typist.type(QStringLiteral("X{BS}"));
                linessettled(f);
            }
            typist.type(QStringLiteral("N\r"));
            linessettled(f);
            ahead_wait([&] { return reader.count("Keys Typed Ahead") == 1; }, 2000);
            linessettled(f);
            place = aheadplace(f, 0);
        }));
        const bool made = fileexists(shipperfilepath("1"));
        outcome[inuse ? 1 : 0] = {place, made ? "shipper 1 made" : "no shipper", setaside(reader)};
        for (const std::string& t : reader.titles) outcome[inuse ? 1 : 0].push_back(t);
    }
    EXPECT_EQ(outcome[0], outcome[1]);
    EXPECT_EQ(outcome[1][1], "no shipper");
}

// The bar list of 8201-1 (20 lines), typed at a real typist's pace, 5 to 40 ms a key, from a
// script made at random: new lines (some over 60 feet, some without a quantity, some the same bar
// as a line kept under another mark), deletions of a middle line and of the last one answered Yes
// and No with a line typed at once after the answer, and saves; every box the typist did not
// foresee is answered by Return once read. However the program took each key, every line saved
// is one the keys typed (its mark may be the one of the same bar kept) or one no key touched:
// no line holds keys of two lines, or keys of a line and a line kept.
// The list of 8201-1: a bar over 60 feet typed on the empty line after the list and left by
// Down; once its warning stands, the typist types on without reading it: Ctrl+Home, Down and a
// Tab, then the Return that answers it. The box takes none of them but the Return: after it
// they go on to the list in order, every one (the cursor on line 2, one cell on), and none is
// lost or counted.
TEST_F(typeahead_lines_test, keys_typed_into_a_warning_without_reading_it_go_on_to_the_list) {
    box_reader reader(typist);
    writelist("8201", "8201-1", jobsbefore[2], releasesof("8201")[1], twentylines());
    reader.scripts = {{"Line 21 WARNING!", QString(), QStringLiteral("{Ctrl+Home}{Down}\t\r")}};
    std::string at, start;
    inlist("8201", "8201-1", [&](form& list) {
        typist.type(QStringLiteral("{Ctrl+End}{Down}"));
        linessettled(list);
        typist.type(QStringLiteral("{Ctrl+Home}{Down}"));
        linessettled(list);
        start = aheadrow(list, 1);
        typist.type(QStringLiteral("\t"));
        linessettled(list);
        const std::string step = aheadrow(list, 1);
        // Back to the empty line after the list, and the long bar.
        typist.type(QStringLiteral("{Ctrl+End}{Down}5\t4\t65-0\t\t4A1{Down}"));
        linessettled(list);
        at = aheadrow(list, 1);
        start = step;
    });
    EXPECT_EQ(reader.titles, std::vector<std::string>{"Line 21 WARNING!"});
    EXPECT_EQ(setaside(reader), "");
    EXPECT_EQ(at, start) << "Ctrl+Home, Down and Tab went on to the list";
}

// A deletion asked and answered Yes once read, with the keys of a line typed at once after the
// Yes: on the jobs screen (an empty job line between two jobs) and the releases screen (an empty
// release line between two releases, and a release erased by its number). The cursor then
// stands on a line kept, moved up into the place: none of the
// keys typed on is used, a box counts every one, and the lines on file are those the deletion
// left, each as it was.
TEST_F(typeahead_lines_test, a_line_typed_at_once_after_yes_to_a_deletion_on_every_grid) {
    app.barlistingmode = true;
    std::vector<jobline> jobs = jobsbefore;
    jobs.insert(jobs.begin() + 3, jobline{});
    ASSERT_TRUE(fputahjoblst(jobs));
    std::vector<relline> rels = releasesof("8201");
    rels.insert(rels.begin() + 2, relline{});
    ASSERT_TRUE(fputahrellst("8201", rels));
    app.barlistingmode = false;
    const auto joblines = [] {
        std::vector<jobline> all(1);
        EXPECT_TRUE(fgetahjoblst(all));
        std::vector<std::string> out;
        for (std::size_t i = 1; i < all.size(); ++i)
            if (!isblank(all[i].Jobnumber)) out.push_back(trimvalue(all[i].Jobnumber) + " " + trimvalue(all[i].Jobname));
        return out;
    };
    const auto rellines = [&] {
        std::vector<std::string> out;
        const std::vector<relline> all = releasesof("8201");
        for (std::size_t i = 1; i < all.size(); ++i)
            if (!isblank(all[i].Releasenumber) || !isblank(all[i].Materialusage))
                out.push_back(trimvalue(all[i].Releasenumber) + " " + trimvalue(all[i].Materialusage));
        return out;
    };
    const std::vector<std::string> jobsthen = joblines();
    const std::vector<std::string> relsthen = rellines();
    const QString then = QStringLiteral("ZZ9\tQQ\t");
    const struct {
        const char* name;
        const char* title;   // the question
        const char* to;      // the keys to the line, then the key that asks
        std::vector<std::string> jobs, releases; // as the deletion leaves them
    } cases[] = {
        {"an empty job line", "Delete Line  3", "{Ctrl+Home}{Down}{Down}{Del}", jobsthen, relsthen},
        {"an empty release line", "Delete Line  2", "{Down}{Del}", jobsthen, relsthen},
        {"a release erased", "Delete Release 8201-2", "{Down} {BS}{BS}{BS}{BS}{BS}{BS}{BS}\t", jobsthen,
         {relsthen[0], relsthen[2]}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        box_reader reader(typist);
        reader.scripts = {{c.title, QString(), QStringLiteral("{Alt+Y}"), then}};
        const auto inside = [&](form& f) {
            linessettled(f);
            typist.type(QString::fromLatin1(c.to));
            linessettled(f);
            ahead_wait([&] { return reader.count("Keys Typed Ahead") == 1; }, 2000);
            linessettled(f);
        };
        if (std::string_view(c.name).find("job") != std::string_view::npos) {
            EXPECT_TRUE(typeahead('B', "frmJobmaster", "", inside));
        } else {
            fputlastlist("8201-1");
            releases("8201", "8201-1", [&](form& f) {
                typist.type(QStringLiteral("{Ctrl+Home}"));
                inside(f);
            });
        }
        EXPECT_EQ(reader.count(c.title), 1) << testing::PrintToString(reader.titles);
        EXPECT_EQ(setaside(reader), "7 keys typed ahead were not used");
        EXPECT_EQ(joblines(), c.jobs);
        EXPECT_EQ(rellines(), c.releases);
    }
}

// The list of 8201-1: C in the Qty of the empty line after it copies lines there; the range 2,3
// typed into its box once read, "Copy Lines 2 thru 3 to Line 21" answered Yes, and a line typed
// at once. The cursor then stands on the first line copied, a line no key was typed for: none
// of the keys is used, a box counts them, and the list is the copy's, every line as it was.
TEST_F(typeahead_lines_test, a_line_typed_at_once_after_yes_to_copy_lines) {
    writelist("8201", "8201-1", jobsbefore[2], releasesof("8201")[1], twentylines());
    std::vector<std::string> expected = shoplines(listof("8201-1"));
    expected.push_back(expected[1]);
    expected.push_back(expected[2]);
    box_reader reader(typist);
    reader.scripts = {{"Copy Lines Function", QString(), QStringLiteral("2,3\r")},
                      {"Copy Lines 2", QString(), QStringLiteral("{Alt+Y}"), QStringLiteral("9\t4\t7-1\t\t4D20{Down}")}};
    inlist("8201", "8201-1", [&](form& list) {
        typist.type(QStringLiteral("{Ctrl+End}{Down}"));
        linessettled(list);
        typist.type(QStringLiteral("C\r"));
        linessettled(list);
        ahead_wait([&] { return reader.count("Keys Typed Ahead") == 1; }, 2000);
        linessettled(list);
    });
    EXPECT_EQ(reader.count("Copy Lines 2 thru 3 to Line 21"), 1) << testing::PrintToString(reader.titles);
    EXPECT_EQ(setaside(reader), "14 keys typed ahead were not used");
    EXPECT_EQ(shoplines(listof("8201-1")), expected);
}

// The list of 8201-1 at the empty line after it, typed in three bursts at 15 ms a key, every box
// answered by Return once the burst is typed and the box read: 8 #5 20-0 5E1 and 5 #4 65-0 4E2
// (over 60 feet); a line without its quantity (#6 10-0 6E3) and 6 #4 10-0 4E4; 3 #6 9-0 6E5. The
// checks' boxes come up over the typing; every line saved is one typed (its mark may be the
// one the checks gave it) or one kept.
TEST_F(typeahead_lines_test, lines_typed_in_bursts_across_the_checks_boxes_are_saved_whole) {
    writelist("8201", "8201-1", jobsbefore[2], releasesof("8201")[1], twentylines());
    const std::vector<std::string> kept = shoplines(listof("8201-1"));
    paced_typist fast(typist, 7, 15, 15);
    fast.burst(QStringLiteral("{Ctrl+End}{Down}8\t5\t20-0\t\t5E1{Down}5\t4\t65-0\t\t4E2{Down}"), 300);
    fast.burst(QStringLiteral("\t6\t10-0\t\t6E3{Down}6\t4\t10-0\t\t4E4{Down}"), 400);
    fast.burst(QStringLiteral("3\t6\t9-0\t\t6E5{Down}"), 400);
    bool ended = false;
    inlist("8201", "8201-1", [&](form&) { ended = fast.run(30000); });
    EXPECT_TRUE(ended);
    const std::vector<std::string> saved = shoplines(listof("8201-1"));
    const std::vector<std::string> typed = {"8 5 960 5E1", "5 4 3120 4E2", "0 6 480 6E3", "6 4 480 4E4", "3 6 432 6E5"};
    for (const std::string& line : saved) {
        const bool ofkeys = std::find(typed.begin(), typed.end(), line) != typed.end();
        const bool untouched = std::find(kept.begin(), kept.end(), line) != kept.end();
        // A line the checks gave a mark to: its qty, size and length as typed.
        const bool marked = std::any_of(typed.begin(), typed.end(), [&](const std::string& t) {
            return t.substr(0, t.rfind(' ')) == line.substr(0, line.rfind(' '));
        });
        EXPECT_TRUE(ofkeys || untouched || marked) << line << "; boxes " << testing::PrintToString(fast.titles())
                                                   << "; saved " << testing::PrintToString(saved);
    }
}

class typeahead_generated_test : public typeahead_lines_test, public testing::WithParamInterface<unsigned> {};

TEST_P(typeahead_generated_test, every_line_saved_is_one_the_keys_typed_or_one_no_key_touched) {
    {
        const unsigned seed = GetParam();
        std::mt19937 rng(seed);
        const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        const std::vector<barline> first = twentylines();
        writelist("8201", "8201-1", jobsbefore[2], releasesof("8201")[1], first);
        const std::vector<std::string> kept = shoplines(first);
        std::set<std::string> typed;             // the lines the keys typed, as saved
        std::set<std::string> sameas;            // the same, with the mark of the same bar kept
        paced_typist typist2(typist, seed);
        int marks = 0;
        const auto aline = [&](bool afterlin) {
            const char* sizes[] = {"4", "5", "6"};
            std::string size = sizes[pick(0, 2)];
            int qty = pick(1, 99);
            int feet = pick(1, 40), inches = pick(0, 11);
            const int kind = pick(0, 9);
            if (kind == 0) feet = pick(61, 64); // over 60 feet: a warning as it is left
            if (kind == 1) qty = 0;             // no quantity: a warning as it is left
            std::string mark = size + "T" + std::to_string(++marks);
            if (kind == 2) {
                // The same bar as a line kept, under another mark.
                const barline& same = first[static_cast<std::size_t>(pick(1, 18))];
                size = trimvalue(same.szgr);
                qty = same.qty;
                feet = same.taglen / 48;
                inches = same.taglen % 48 / 4;
                mark = size + "T" + std::to_string(marks);
                sameas.insert(std::to_string(qty) + " " + size + " " + std::to_string(same.taglen) + " " + trimvalue(same.mark));
            }
            const std::string keys = (afterlin ? std::string("\t") : std::string()) + (qty ? std::to_string(qty) : "") +
                                     "\t" + size + "\t" + std::to_string(feet) + "-" + std::to_string(inches) + "\t\t" + mark +
                                     "{Down}";
            typed.insert(std::to_string(qty) + " " + size + " " + std::to_string((feet * 12 + inches) * 4) + " " + mark);
            return QString::fromStdString(keys);
        };
        for (int op = 0; op < 12; ++op) {
            const int what = pick(0, 9);
            if (what <= 5) {
                typist2.burst(QStringLiteral("{Ctrl+End}{Down}") + aline(false), pick(300, 900));
            } else if (what <= 8) {
                const bool last = what == 8;
                const bool yes = pick(0, 2) != 0;
                QString to = QStringLiteral("{Ctrl+Home}");
                if (last) to = QStringLiteral("{Ctrl+End}");
                else
                    for (int d = pick(1, 10); d > 1; --d) to += QStringLiteral("{Down}");
                typist2.burst(to + QStringLiteral("{Shift+Tab}{Del}"), pick(300, 900));
                typist2.answer("Delete Line", yes ? QStringLiteral("{Alt+Y}") : QStringLiteral("{Alt+N}"), aline(true));
            } else {
                typist2.burst(QStringLiteral("{Alt+V}"), pick(300, 900));
            }
        }
        bool ended = false;
        inlist("8201", "8201-1", [&](form& list) {
            // The save's letter of this screen.
            (void)list;
            ended = typist2.run(60000);
        });
        EXPECT_TRUE(ended) << "the typing ended: " << testing::PrintToString(typist2.titles());
        const std::vector<std::string> saved = shoplines(listof("8201-1"));
        std::set<std::string> seen;
        for (const std::string& line : saved) {
            const bool ofkeys = typed.count(line) != 0;
            const bool untouched = std::find(kept.begin(), kept.end(), line) != kept.end();
            EXPECT_TRUE(ofkeys || untouched || sameas.count(line) != 0)
                << "line " << line << " is neither one typed nor one kept; boxes " << testing::PrintToString(typist2.titles());
            if (ofkeys && !untouched) EXPECT_TRUE(seen.insert(line).second) << line << " saved twice";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(scripts, typeahead_generated_test, testing::Values(1u, 2u, 3u),
                         [](const testing::TestParamInfo<unsigned>& i) { return "seed" + std::to_string(i.param); });

} // namespace tlv
