// Keys typed ahead of a question whose answer decides where the screen is left (a job or a
// release renamed or deleted, a new release or shipper, a value offered for an empty cell) and of
// the input boxes the commands ask, by real key events at a fast typist's pace: answered Yes, No
// and Esc, the stored records are compared with what was typed, and every key is in its cell or
// in the count of the keys set aside.
#include "app/typeahead_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tlv {

namespace {

// The jobs on file, a record each.
std::vector<std::string> jobrecords() {
    std::vector<jobline> jobs(1);
    EXPECT_TRUE(fgetahjoblst(jobs));
    std::vector<std::string> out;
    for (std::size_t i = 1; i < jobs.size(); ++i) out.push_back(encode_record(jobs[i]));
    return out;
}

// Waits until every key typed is in, no box stands and `f` has the typing again.
void settled(form& f) {
    ahead_wait([&] { return !keys_held_ahead() && no_box() && QApplication::activeWindow() == &f; }, 6000);
}

} // namespace

// The jobs screen. Over 8201's number, typed at once: 8808 Tab QQ Tab ZZ (the cell adds what is
// typed: "Rename Job # from 8201 to 82018808"; QQ Tab ZZ come while the question comes up).
// Answered No (Alt+N, once read) or Esc, the job
// keeps its number and the keys typed ahead of the question, which were typed for the job as
// renamed, are set aside with the count: no job on file changes. Answered Yes twice, the job is
// renamed and the keys go on into its name and contractor.
TEST_F(typeahead_shop_test, a_rename_answered_no_sets_aside_the_keys_typed_for_the_job_renamed) {
    EXPECT_TRUE(typeahead('B', "frmJobmaster", "", {}));
    const std::vector<std::string> before = jobrecords();
    ASSERT_EQ(before.size(), 4u);
    const struct {
        const char* name;
        QString answer;
        bool renamed;
    } cases[] = {
        {"No", QStringLiteral("{Alt+N}"), false},
        {"Esc", QStringLiteral("{Esc}"), false},
        {"Yes", QStringLiteral("{Alt+Y}"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        box_reader reader(typist);
        reader.scripts = {{"Rename Job #", QStringLiteral("QQ\tZZ"), c.answer}};
        std::string start, after;
        EXPECT_TRUE(typeahead('B', "frmJobmaster", "", [&](form& f) {
            typist.type(QStringLiteral("{Ctrl+Home}{Down}"));
            settled(f);
            start = aheadrow(f, 3);
            typist.type(QStringLiteral("8808\t"));
            settled(f);
            after = aheadrow(f, 3);
        }));
        EXPECT_EQ(start, "row 2 col 1: [8201] [Kvarnholmen Br\xfc" "cke S\xfc" "d] [O'Donnell & Reyes Wharf]");
        std::vector<jobline> jobs(1);
        ASSERT_TRUE(fgetahjoblst(jobs));
        ASSERT_EQ(jobs.size(), 5u);
        if (!c.renamed) {
            EXPECT_EQ(reader.titles, (std::vector<std::string>{"Rename Job # - Are you Sure ??", "Keys Typed Ahead"}));
            EXPECT_EQ(setaside(reader), "5 keys typed ahead were not used");
            EXPECT_EQ(after, "row 2 col 2: [8201] [Kvarnholmen Br\xfc" "cke S\xfc" "d] [O'Donnell & Reyes Wharf]");
            EXPECT_EQ(jobrecords(), before) << "every job as it was";
        } else {
            EXPECT_EQ(reader.titles, (std::vector<std::string>{"Rename Job # - Are you Sure ??", "Rename Job # - Are you Sure ??"}));
            EXPECT_EQ(trimvalue(jobs[2].Jobnumber), "82018808");
            EXPECT_EQ(trimvalue(jobs[2].Jobname), "Kvarnholmen Br\xfc" "cke S\xfc" "dQQ");
            EXPECT_EQ(trimvalue(jobs[2].customer), "O'Donnell & Reyes WharfZZ");
            const std::vector<std::string> now = jobrecords();
            for (std::size_t i : {0u, 2u, 3u}) EXPECT_EQ(now[i], before[i]) << "job " << i + 1;
        }
    }
}

// The jobs screen with the size and length modes offered (preference lines 240 and 241, I): a new
// job typed at once, and while "Size Mode: Use I" comes up S Tab M Tab, typed for the empty Sz
// and Ln cells. Answered Yes, Sz holds I exactly and the keys typed for it empty are set aside
// with the count (Ln then offered again, with nothing typed ahead, and taken); answered No or
// Esc, they go into the empty cells: S and M, both offers refused.
TEST_F(typeahead_shop_test, an_offered_mode_answered_yes_holds_the_value_offered_exactly) {
    cfg.parmline240 = "I";
    cfg.parmline241 = "I";
    const struct {
        const char* name;
        QString answer;
        const char* sz;
        const char* ln;
        std::vector<std::string> said;
    } cases[] = {
        {"Yes", QStringLiteral("{Alt+Y}"), "I", "I", {"4 keys typed ahead were not used"}},
        {"No", QStringLiteral("{Alt+N}"), "S", "M", {}},
        {"Esc", QStringLiteral("{Esc}"), "S", "M", {}},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> before = jobrecords();
        const std::string job = "W600" + std::to_string(++n);
        box_reader reader(typist);
        reader.scripts = {{"Default Value", QString(), c.answer}};
        EXPECT_TRUE(typeahead('B', "frmJobmaster", "", [&](form& f) {
            typist.type(QStringLiteral("{Ctrl+End}{Down}"));
            settled(f);
            reader.onward = QStringLiteral("S\tM\t");
            typist.type(QString::fromLatin1(job) + QStringLiteral("\tNorth Yard Pier Y\tNelson & Young\t"));
            settled(f);
            // Sz taken as offered: the typist, told, goes on to Ln.
            if (reader.count("Keys Typed Ahead") > 0) {
                typist.type(QStringLiteral("\t"));
                settled(f);
            }
        }));
        EXPECT_EQ(reader.count("Default Value"), 2) << testing::PrintToString(reader.texts);
        EXPECT_EQ(setasides(reader), c.said);
        const std::vector<std::string> now = jobrecords();
        ASSERT_EQ(now.size(), before.size() + 1);
        for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(now[i], before[i]) << "job " << i + 1;
        std::vector<jobline> jobs(1);
        ASSERT_TRUE(fgetahjoblst(jobs));
        const jobline& typed = jobs.back();
        EXPECT_EQ(trimvalue(typed.Jobnumber), job);
        EXPECT_EQ(trimvalue(typed.Jobname), "North Yard Pier Y");
        EXPECT_EQ(trimvalue(typed.customer), "Nelson & Young");
        EXPECT_EQ(trimvalue(typed.szish), c.sz);
        EXPECT_EQ(trimvalue(typed.lenim), c.ln);
    }
}

// The releases screen with default values offered (preference line 85 Y, line 45 JD): the cursor
// enters a column of an empty field from the one before it, and while the offer comes up the
// keys for the empty cell are typed. Answered Yes, the field holds the value offered exactly and
// the keys typed for it empty are set aside with the count; answered No or Esc, they go into the
// empty cell. Every other release is as it was.
class typeahead_offers_test : public typeahead_shop_test {
  protected:
    struct offer_case {
        const char* name;
        const char* job;
        int line;
        int from;      // the column left by Tab
        QString ahead; // typed while the first offer comes up
        std::vector<QString> answers; // the offers' answers, in turn
        const char* field;            // "mat grade", "order" or "initials"
        std::vector<std::string> held; // the fields as saved ("offered": the value the offer named)
        std::vector<std::string> said;
    };
    void offers(const std::vector<offer_case>& cases) {
        cfg.parmline85 = true;
        cfg.parmline45 = "JD";
        for (const offer_case& c : cases) {
            SCOPED_TRACE(c.name);
            const std::vector<relline> before = releasesof(c.job);
            box_reader reader(typist);
            // Each offer is answered in turn, once read.
            struct answering : QObject {
                box_reader* reader = nullptr;
                const std::vector<QString>* answers = nullptr;
                std::size_t asked = 0;
                std::string offered;
                bool eventFilter(QObject* watched, QEvent* e) override {
                    auto* m = qobject_cast<QMessageBox*>(watched);
                    if (e->type() != QEvent::Show || !m || !m->windowTitle().startsWith(u"Default Value")) return false;
                    if (offered.empty()) offered = trimvalue(m->windowTitle().mid(14).toStdString());
                    const QString answer = asked < answers->size() ? (*answers)[asked] : QStringLiteral("\r");
                    ++asked;
                    reader->scripts = {{"Default Value", QString(), answer}};
                    return false;
                }
            } answerer;
            answerer.reader = &reader;
            answerer.answers = &c.answers;
            qApp->installEventFilter(&answerer);
            releases(c.job, std::string(c.job) + "-1", [&](form& f) {
                f.findChild<spreadgrid*>()->setactivecell(c.line, c.from);
                settled(f);
                reader.onward = c.ahead;
                typist.type(QStringLiteral("\t"));
                settled(f);
            });
            qApp->removeEventFilter(&answerer);
            EXPECT_EQ(answerer.asked, c.answers.size()) << testing::PrintToString(reader.titles);
            EXPECT_EQ(setasides(reader), c.said);
            const std::vector<relline> now = releasesof(c.job);
            ASSERT_EQ(now.size(), before.size());
            for (std::size_t i = 1; i < now.size(); ++i) {
                if (static_cast<int>(i) != c.line) {
                    EXPECT_EQ(encode_record(now[i]), encode_record(before[i])) << "release " << i;
                }
            }
            const relline& r = now[static_cast<std::size_t>(c.line)];
            std::vector<std::string> held;
            if (std::string_view(c.field) == "mat grade") held = {trimvalue(r.Matcode), trimvalue(r.grade)};
            else if (std::string_view(c.field) == "order") held = {trimvalue(r.orderno)};
            else held = {trimvalue(r.inputby)};
            std::vector<std::string> want = c.held;
            if (want.front() == "offered") want.front() = answerer.offered;
            EXPECT_EQ(held, want);
        }
    }
};

// Y Tab N Tab typed while "Material Code: Use B" comes up: Yes holds B (not "BT"), and 60 for the
// grade offered next holds 60 (not "60N").
TEST_F(typeahead_offers_test, the_material_code_and_grade_offered_are_held_exactly_on_yes) {
    offers({
        {"material Yes", "8201", 1, 4, QStringLiteral("Y\tN\t"), {QStringLiteral("{Alt+Y}")}, "mat grade", {"B", ""},
         {"4 keys typed ahead were not used"}},
        {"material No, grade Yes", "8201", 2, 4, QStringLiteral("Y\tN\t"), {QStringLiteral("{Alt+N}"), QStringLiteral("{Alt+Y}")},
         "mat grade", {"Y", "60"}, {"2 keys typed ahead were not used"}},
        {"material and grade No", "8201", 3, 4, QStringLiteral("Y\tN\t"), {QStringLiteral("{Alt+N}"), QStringLiteral("{Alt+N}")},
         "mat grade", {"Y", "N"}, {}},
        {"material and grade Esc, a metric job", "8208", 1, 4, QStringLiteral("Y\tN\t"),
         {QStringLiteral("{Esc}"), QStringLiteral("{Esc}")}, "mat grade", {"Y", "N"}, {}},
    });
}

// Y7 Tab typed while the order number is offered (the job's number, no counter on file), KL Tab
// while the initials of line 45 are.
TEST_F(typeahead_offers_test, the_order_number_and_initials_offered_are_held_exactly_on_yes) {
    offers({
        {"order Yes", "8207", 1, 13, QStringLiteral("Y7\t"), {QStringLiteral("{Alt+Y}")}, "order", {"offered"},
         {"3 keys typed ahead were not used"}},
        {"order No, a metric job", "8208", 1, 13, QStringLiteral("Y7\t"), {QStringLiteral("{Alt+N}")}, "order", {"Y7"}, {}},
        {"initials Yes", "8207", 1, 18, QStringLiteral("KL\t"), {QStringLiteral("{Alt+Y}")}, "initials", {"JD"},
         {"3 keys typed ahead were not used"}},
        {"initials No, a metric job", "8208", 1, 18, QStringLiteral("KL\t"), {QStringLiteral("{Alt+N}")}, "initials",
         {"KL"}, {}},
    });
}

// The releases of 8201, three on file. Keys typed while a question about the line comes up, for
// the line as its Yes would leave it: after "Add New Release" on the line after the last
// release (Esc typed at once with the release and its description after it, or Alt+N once read),
// after "Rename Release 8201-2 to 8201-27" and after "Delete Release 8201-3" answered No or Esc.
// Nothing is made, renamed or deleted, the keys are set aside with the count and no release on
// file changes. Answered Yes, the rename goes on and the keys typed ahead go into the release
// renamed.
TEST_F(typeahead_shop_test, keys_typed_for_the_line_a_question_would_make_are_set_aside_when_it_is_refused) {
    releases("8201", "8201-1", {});
    const std::vector<relline> before = releasesof("8201");
    ASSERT_EQ(before.size(), 4u);
    const struct {
        const char* name;
        int row;
        QString keys;   // typed once the cursor stands there
        const char* title;
        QString during; // typed while the question comes up
        QString answer; // once read
        std::vector<std::string> said;
        const char* renamed = nullptr; // the usage of 8201-27, renamed
    } cases[] = {
        {"a new release, Esc typed at once", 3, QStringLiteral("{Down}"), "Add New Release 8201-   (At Line 4)",
         QStringLiteral("{Esc}4\tYNNY"), QString(), {"6 keys typed ahead were not used"}},
        {"a new release, No once read", 3, QStringLiteral("{Down}"), "Add New Release 8201-   (At Line 4)",
         QStringLiteral("4\tYNNY"), QStringLiteral("{Alt+N}"), {"6 keys typed ahead were not used"}},
        {"a rename, No", 2, QStringLiteral("7\t"), "Rename Release 8201-2 to 8201-27", QStringLiteral("Ny\tY"),
         QStringLiteral("{Alt+N}"), {"4 keys typed ahead were not used"}},
        {"a rename, Esc", 2, QStringLiteral("7\t"), "Rename Release 8201-2 to 8201-27", QStringLiteral("Ny\tY"),
         QStringLiteral("{Esc}"), {"4 keys typed ahead were not used"}},
        {"a deletion, No", 3, QStringLiteral(" {BS}{BS}{BS}{BS}{BS}{BS}{BS}\r"), "Delete Release 8201-3",
         QStringLiteral("Yes N y"), QStringLiteral("{Alt+N}"), {"7 keys typed ahead were not used"}},
        {"a rename, Yes", 2, QStringLiteral("7\t"), "Rename Release 8201-2 to 8201-27", QStringLiteral("Ny\t"),
         QStringLiteral("{Alt+Y}"), {}, "Pier Caps Y-LineNy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        box_reader reader(typist);
        reader.scripts = {{c.title, c.during, c.answer}};
        releases("8201", "8201-1", [&](form& f) {
            f.findChild<spreadgrid*>()->setactivecell(c.row, 1);
            settled(f);
            typist.type(c.keys);
            settled(f);
        });
        EXPECT_EQ(reader.count(c.title), 1) << testing::PrintToString(reader.titles);
        EXPECT_EQ(setasides(reader), c.said);
        const std::vector<relline> now = releasesof("8201");
        ASSERT_EQ(now.size(), before.size());
        for (std::size_t i = 1; i < now.size(); ++i) {
            if (c.renamed && i == 2) continue;
            EXPECT_EQ(encode_record(now[i]), encode_record(before[i])) << "release " << i;
        }
        if (c.renamed) {
            EXPECT_EQ(trimvalue(now[2].Releasenumber), "8201-27");
            EXPECT_EQ(trimvalue(now[2].Materialusage), c.renamed);
        }
    }
}

// INVOICE, then at once N Return (the next shipper), Esc for "Shipper Not Found - Add It To
// File?" (No), and the job number with its Return, typed for the shipper that No does not make:
// no shipper is added, those keys are set aside with the count, and the shipper box stays empty.
TEST_F(typeahead_screens_test, keys_typed_for_a_new_shipper_answered_no_are_set_aside) {
    tlv::dialogs* const previous = &ui();
    install_dialogs(&qt_dialogs());
    std::string place;
    {
        box_reader reader(typist);
        EXPECT_TRUE(typeahead('I', "zzzship", "N\r{Esc}6101\r", [&](form& f) {
            ahead_wait([&] { return reader.count("Keys Typed Ahead") == 1 && !keys_held_ahead() && no_box(); }, 5000);
            place = aheadplace(f, 0);
        }));
        EXPECT_EQ(reader.titles, (std::vector<std::string>{"1", "Keys Typed Ahead"}));
        EXPECT_EQ(setaside(reader), "5 keys typed ahead were not used");
    }
    install_dialogs(previous);
    EXPECT_EQ(place, " /  / txtShipperno");
    EXPECT_FALSE(fileexists(shipperfilepath("1"))) << "no shipper was added";
}

// The input boxes a command asks, each pressed by its letter with keys typed at once after it
// (while the box comes up, before it could be seen): the box shows its own offer, takes none of
// them and a box says how many were not used; then it is answered once read. Whatever the
// answer, no record of the screen under it changes: the keys never reach it.
class typeahead_inputs_test : public typeahead_shop_test {
  protected:
    struct input_case {
        const char* name;
        const char* screen;  // "estimate", "list", "jobs" or "macros"
        const char* button;  // pressed there by its letter
        const char* title;   // the input box's
        QString during;      // typed while it comes up
        QString answer;      // once read
        const char* offer;   // what it shows (nullptr: the current job's number)
        std::vector<std::string> boxes; // every box, in order
        const char* said;
    };
    void inputs(const std::vector<input_case>& cases) {
        // The list as the screen saves it when nothing is typed.
        if (std::any_of(cases.begin(), cases.end(), [](const input_case& c) { return std::string_view(c.screen) == "list"; }))
            releases("8207", "8207-1", [&](form& rels) {
                EXPECT_TRUE(typeahead(rels.access_letter("cmdGotolist"), "frmBarlst", "", {}));
            });
        for (const input_case& c : cases) {
            SCOPED_TRACE(c.name);
            const std::string screen = c.screen;
            const auto stored = [] {
                app.barlistingmode = true;
                app.estimatingmode = app.detailingmode = false;
                std::vector<std::string> records = jobrecords();
                for (const std::string& r : records_of(listof("8207-1"))) records.push_back(r);
                app.barlistingmode = false;
                return records;
            };
            const std::vector<std::string> before = stored();
            box_reader reader(typist);
            reader.scripts = {{c.title, c.during, c.answer}};
            std::string offer = c.offer ? c.offer : "";
            const auto press = [&](form& f) {
                if (!c.offer) offer = trimvalue(curjobline.Jobnumber);
                typist.type(QStringLiteral("{Alt+") + QChar(f.access_letter(c.button)) + u'}');
                settled(f);
            };
            if (screen == "estimate") {
                EXPECT_TRUE(typeahead('E', "frmJobmaster", "", [&](form& jobs) {
                    EXPECT_TRUE(typeahead(jobs.access_letter("cmdMenubutton"), "frmBarlst", "", press));
                }));
            } else if (screen == "list") {
                releases("8207", "8207-1", [&](form& rels) {
                    EXPECT_TRUE(typeahead(rels.access_letter("cmdGotolist"), "frmBarlst", "", press));
                });
            } else if (screen == "jobs") {
                EXPECT_TRUE(typeahead('B', "frmJobmaster", "", press));
            } else {
                EXPECT_TRUE(typeahead('S', "frmSetup", "", [&](form& setup) {
                    EXPECT_TRUE(typeahead(setup.access_letter("cmdMacros"), "frmGetmacros", "", press));
                }));
            }
            EXPECT_EQ(reader.titles, c.boxes) << testing::PrintToString(reader.texts);
            EXPECT_EQ(reader.inputs, std::vector<std::string>{offer}) << "the box shows its own offer";
            EXPECT_EQ(setaside(reader), c.said);
            EXPECT_EQ(stored(), before) << "every job and line as it was";
        }
    }
};

// Total Weight on an estimate, answered by Esc.
TEST_F(typeahead_inputs_test, the_total_weight_box_of_an_estimate_shows_its_own_range) {
    inputs({{"the estimate, Esc", "estimate", "cmdTotalweight", "Total Weight", QStringLiteral("90\t7"),
             QStringLiteral("{Esc}"), "1, 1", {"Total Weight", "Keys Typed Ahead"}, "4 keys typed ahead were not used"}});
}

// Total Weight on a list of eight lines, answered by Return: the totals of the lines it offers,
// 1 to 8, not of those typed ahead.
TEST_F(typeahead_inputs_test, the_total_weight_box_of_a_list_shows_its_own_range) {
    inputs({{"a list, Return", "list", "cmdTotalweight", "Total Weight", QStringLiteral("1,4\r"), QStringLiteral("\r"),
             "1, 8", {"Total Weight", "Keys Typed Ahead", "Total Release Weight for All Lines"},
             "4 keys typed ahead were not used"}});
}

// The jobs screen's Go/Find Job (empty) and the macro editor's new file (the current job's number).
TEST_F(typeahead_inputs_test, the_find_job_and_new_macro_file_boxes_show_their_own_text) {
    inputs({
        {"Go/Find Job, Esc", "jobs", "cmdGotojobnumber", "Go Directly to a Job #", QStringLiteral("8207\r"),
         QStringLiteral("{Esc}"), "", {"Go Directly to a Job # (or Find Job Name or Contractor)", "Keys Typed Ahead"},
         "5 keys typed ahead were not used"},
        {"a new macro formulas file, Esc", "macros", "cmdCreateandeditnewmacroformulasfile",
         "Create New Macro Formulas File", QStringLiteral("Y1234\r"), QStringLiteral("{Esc}"), nullptr,
         {"Create New Macro Formulas File", "Keys Typed Ahead"}, "6 keys typed ahead were not used"},
    });
}

// The metric list of 8208-1 from its empty line after the last: the Misc. Menu, Recompute All by
// its letter, and at once a line typed while the totals box comes up; once read, Return answers
// it and a second line is typed on at once. The menu closes after its step and the cursor is
// still on the cell it stood on: both lines go there, in order, none is set aside, and lines 1
// to 8 are as Recompute All leaves them.
TEST_F(typeahead_shop_test, keys_typed_across_recompute_alls_totals_go_on_where_the_cursor_stands) {
    const auto recompute = [&](box_reader& reader) {
        releases("8208", "8208-1", [&](form& rels) {
            EXPECT_TRUE(typeahead(rels.access_letter("cmdGotolist"), "frmBarlst", "", [&](form& list) {
                typist.type(QStringLiteral("{Ctrl+End}{Down}"));
                settled(list);
                EXPECT_TRUE(typeahead(list.access_letter("cmdMiscmenu"), "frmMiscmenu", "", [&](form& menu) {
                    typist.type(QStringLiteral("{Alt+") + QChar(menu.access_letter("cmdMassageallbentlines")) + u'}');
                }));
                settled(list);
            }));
        });
        (void)reader;
    };
    {
        box_reader reader(typist);
        recompute(reader);
    }
    const std::vector<std::string> recomputed = records_of(listof("8208-1"));
    ASSERT_EQ(recomputed.size(), 8u);
    box_reader reader(typist);
    reader.scripts = {{"Recomputed Tag and Cut Lengths", QStringLiteral("9\t16\t9150\t\t16YN9{Down}"),
                       QStringLiteral("\r3\t10\t2500\t\t10NY3{Down}")}};
    recompute(reader);
    EXPECT_EQ(reader.titles, std::vector<std::string>{"Recomputed Tag and Cut Lengths"}) << testing::PrintToString(setasides(reader));
    const std::vector<barline> now = listof("8208-1");
    const std::vector<std::string> records = records_of(now);
    ASSERT_GE(records.size(), 10u);
    for (std::size_t i = 0; i < recomputed.size(); ++i) EXPECT_EQ(records[i], recomputed[i]) << "line " << i + 1;
    std::vector<std::string> added;
    for (std::size_t i = 9; i < now.size(); ++i)
        if (now[i].qty != 0) added.push_back(shopline(now[i]));
    EXPECT_EQ(added, (std::vector<std::string>{"9 16 9150 16YN9", "3 10 2500 10NY3"}));
}

// The materials editor from the setup menu: on line 2, Delete, and while "Delete Line 2 ..."
// comes up "Yes N y" typed at once. Answered No, the line stays and the keys typed for the
// materials as the deletion would have left them are set aside; answered Yes, the line goes and
// so do those keys, typed for it. No other line of the file changes but by the deletion.
TEST_F(typeahead_screens_test, keys_typed_ahead_of_a_materials_line_deletion_are_set_aside_either_way) {
    tlv::dialogs* const previous = &ui();
    const auto lines = [&] {
        std::vector<std::string> out;
        const std::string bytes = read(materialfilepath());
        for (std::size_t at = 0; at + 150 <= bytes.size(); at += 150) out.push_back(bytes.substr(at, 150));
        return out;
    };
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        if (yes) dialogs.expect_message("have been Saved", vbOK);
        const std::vector<std::string> before = lines();
        ASSERT_GE(before.size(), 3u);
        std::vector<std::string> titles, said;
        EXPECT_TRUE(typeahead('S', "frmSetup", "", [&](form& setup) {
            EXPECT_TRUE(typeahead(setup.access_letter("cmdMaterials"), "frmMaterial", "", [&](form& f) {
                install_dialogs(&qt_dialogs());
                box_reader reader(typist);
                reader.scripts = {{"Delete Line", QStringLiteral("Yes N y"), yes ? QStringLiteral("{Alt+Y}") : QStringLiteral("{Alt+N}")}};
                f.findChild<spreadgrid*>()->setactivecell(2, 1);
                settled(f);
                typist.type(QStringLiteral("{Del}"));
                ahead_wait([&] { return reader.count("Keys Typed Ahead") == 1 && !keys_held_ahead() && no_box(); }, 5000);
                titles = reader.titles;
                said = setasides(reader);
                install_dialogs(previous);
            }));
        }));
        ASSERT_EQ(titles.size(), 2u) << testing::PrintToString(titles);
        EXPECT_EQ(titles[0].rfind("Delete Line 2", 0), 0u) << titles[0];
        EXPECT_EQ(said, std::vector<std::string>{"7 keys typed ahead were not used"});
        const std::vector<std::string> now = lines();
        ASSERT_EQ(now.size(), before.size());
        if (!yes) {
            EXPECT_EQ(now, before) << "every line as it was";
        } else {
            // Line 2 is gone; the lines after it move up one, to the first empty one (where a
            // save puts the accessories line of a table without one).
            EXPECT_EQ(now[0], before[0]);
            for (std::size_t i = 1; i + 1 < before.size() && !isblank(before[i + 1]); ++i)
                EXPECT_EQ(now[i], before[i + 1]) << "line " << i + 1;
        }
    }
}

} // namespace tlv
