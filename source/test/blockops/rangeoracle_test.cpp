// Every command over a range of lines, on generated shop lists of each mode and both units:
// with one line in the middle of the range that cannot take it, no line changes and that line
// is named; when every line can, each line of the range is what the command makes of it (a
// model of the command applied line by line), the list's pieces change only as the command
// says, and what the screen then saves (to the file, or to the SQL store without the file) is
// what it shows.
#include "barlist/barlinelist.h"
#include "barlist/line_fixture.h"
#include "barlist/linefigures.h"
#include "barlist/linepredicates.h"
#include "barlist/sortaccumulate.h"
#include "barlist/fcnlines.h"
#include "barlist/linecompare.h"
#include "barlistscreen/frmbarlst.h"
#include "barlistscreen/lineprocessor.h"
#include "blockops/rangecommands.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/lengthtext.h"
#include "common/material_fixture.h"
#include "common/number.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/keys.h"
#include "records/fieldtable.h"
#include "records/jobline.h"
#include "sql/edbtwin.h"
#include "store/barlistfile.h"
#include "store/sqltwin.h"
#include "support/scripted_dialogs.h"
#include "weights/lineweight.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace tlv {
namespace {

using lines_t = std::vector<barline>;

// The fixture turns the mode into three flags of app, of which exactly one is then true, and it
// also decides the release number, the fields that the generated lines fill and which range
// commands are run.
enum class listmode { barlisting, detailing, estimating };

// One parameter of the tests. The three members are independent, so every mode is run with both
// units and both stores; the fixture reads them through GetParam() and never changes them.
struct shopcase {
    listmode mode;
    bool metric;
    bool sqlstore;
};

// Gives each case a text of letters only, because gtest accepts only letters, digits and
// underscores in a test name and needs the names to be unique. Detailing, metric, with the SQL
// store gives "DetailingMetricSqlStore". A new member of shopcase must add its own word here, or
// two cases would share one name.
std::string shopcasetext(const shopcase& c) {
    const char* m = c.mode == listmode::barlisting ? "Barlisting" : c.mode == listmode::detailing ? "Detailing" : "Estimating";
    return std::string(m) + (c.metric ? "Metric" : "Imperial") + (c.sqlstore ? "SqlStore" : "Files");
}
std::string casename(const ::testing::TestParamInfo<shopcase>& info) { return shopcasetext(info.param); }
// gtest finds this by argument lookup, so it must stay in the namespace of shopcase; without it a
// failing case would be printed as raw bytes.
void PrintTo(const shopcase& c, std::ostream* os) { *os << shopcasetext(c); }

constexpr std::int32_t first = 10, last = 30, middle = 20;

// The pieces of every line of the list.
double listpieces(const lines_t& lines) {
    double total = 0;
    // Element 0 is a placeholder in every list here, so that the index of a line is its line
    // number; sums and comparisons therefore start at 1.
    for (std::size_t i = 1; i < lines.size(); ++i) total += linetotalpieces(lines[i]);
    return total;
}
double rangepieces(const lines_t& lines) {
    double total = 0;
    for (std::int32_t i = first; i <= last; ++i) total += linetotalpieces(lines[static_cast<std::size_t>(i)]);
    return total;
}

// A line's record as a store keeps it: a text field NUL-filled (as a line made in memory holds
// it) and one filled with blanks (as the SQL store gives it back) are the same blank text.
std::string storedimage(const barline& b) {
    std::string image = encode_record(b);
    // Only the bytes of text fields are changed. A zero byte inside a number is part of its value,
    // so blanking the whole image would corrupt the figures and could hide or invent a difference.
    for (const field_desc& f : record_layout<barline>::fields())
        if (f.kind == field_kind::text)
            for (int k = 0; k < f.bytes(); ++k)
                if (image[static_cast<std::size_t>(f.offset + k)] == '\0') image[static_cast<std::size_t>(f.offset + k)] = ' ';
    return image;
}
bool samestored(const barline& a, const barline& b) { return storedimage(a) == storedimage(b); }

// The fields in which two lines differ, by name.
std::string differentfields(const barline& a, const barline& b) {
    // Both sides are compared as store images, so a field that differs only in NUL against blank
    // is not named. An empty answer beside a failed == therefore means that no field differs
    // beyond that.
    const std::string x = storedimage(a), y = storedimage(b);
    std::string out;
    for (const field_desc& f : record_layout<barline>::fields())
        if (x.compare(static_cast<std::size_t>(f.offset), static_cast<std::size_t>(f.bytes()), y,
                      static_cast<std::size_t>(f.offset), static_cast<std::size_t>(f.bytes())) != 0)
            out += std::string(out.empty() ? "" : ", ") + std::string(f.name);
    return out;
}

std::string describe(const barline& b) {
    std::ostringstream o;
    o << "qty " << b.qty << " req " << b.req << " X " << b.times << " mult " << b.estmult << " taglen " << b.taglen
      << " mark '" << trimvalue(b.mark.str()) << "' F '" << trimvalue(b.fab.str()) << "' vary " << b.varygroup
      << " wt " << b.lineweightlbs << " code '" << trimvalue(b.code.str()) << "'";
    return o.str();
}

// Each test gets a fresh fixture: the constructor sets the program's global job, release, mode and
// unit for the case, open() puts a list in the store and loads the screen from it, a test drives
// the screen, and savedasshown() checks what reaches the store. The screen and the store twin both
// live here, and the order in which they go matters.
class rangeoracle_test : public ::testing::TestWithParam<shopcase> {
  public:
    test::sound_drive drive;
    edb_twin store;
    // Held by pointer so that open() can close one screen and load a new one several times within
    // a test.
    std::unique_ptr<frmBarlst> screen;
    std::string path;
    // The fixed seed gives the same lists on each run, so a failure can be repeated. The generator
    // moves on with every shoplist() call, so successive commands in one test get different lists,
    // and adding a draw or a command changes all the lists after it.
    std::mt19937 rng{20260158};

    rangeoracle_test() {
        makefolder("C:\\TALVERN\\DATA\\BARLISTS");
        makefolder("C:\\TALVERN\\DATA\\ESTIMATE");
        makefolder("C:\\TALVERN\\DATA\\REL");
        const shopcase& c = GetParam();
        const char* sizes[] = {"4", "5", "6", "13", "16", "19"};
        const double weights[] = {0.668, 1.043, 1.502, 0.668, 1.043, 1.502};
        // The table is read in two halves: entries 0 to 2 are stored with "I" and 3 to 5 with "S",
        // the same letters that szish gets below for imperial and metric. The sizes must cover
        // those shoplist() picks from, since the lines are weighed by them.
        for (int i = 0; i < 6; ++i)
            test::put_material(i + 1, "R", i < 3 ? "I" : "S", sizes[i], std::string("#") + sizes[i] + " BAR",
                               weights[i])
                .wtfactor = "L";
        curjobline.Jobnumber = "1234";
        curjobline.lenim = c.metric ? "M" : "I";
        curjobline.szish = c.metric ? "S" : "I";
        // The release number must be set before path is worked out at the end of the constructor,
        // because the path is made from it.
        currelline.Releasenumber = c.mode == listmode::estimating ? "1234" : "1234-1";
        app.barlistingmode = c.mode == listmode::barlisting;
        app.detailingmode = c.mode == listmode::detailing;
        app.estimatingmode = c.mode == listmode::estimating;
        app.metricmode = c.metric;
        app.imperialmode = !c.metric;
        install_lineprocessor();
        // The twin is installed by address and stays owned by the fixture. This must happen before
        // a list is written or a screen opened, so that both go to the SQL store.
        if (c.sqlstore) {
            install_sql_twin(&store);
            cfg.sqlstore = true;
            userrights.ALLOWDATAENTRY = true;
        }
        // The same path names the list in both stores. In the SQL cases the tests also use it to
        // show that no file appears there.
        path = barlistfilepath(trimvalue(currelline.Releasenumber));
    }
    ~rangeoracle_test() override {
        // The screen goes first, while the store it was opened on is still installed. The twin is
        // then uninstalled before the member it points to is destroyed, which happens only after
        // this body ends; otherwise a dangling pointer would stay behind.
        screen.reset();
        install_sql_twin(nullptr);
    }

    bool estimating() const { return GetParam().mode == listmode::estimating; }
    bool barlisting() const { return GetParam().mode == listmode::barlisting; }

    // A shop's list of 45 lines (more than a page): three sizes, bent and straight, marks,
    // notes, F fields, multipliers by mode and comment lines where the mode has them. Every line
    // of it can take every command; `spoil` then makes one line that cannot.
    lines_t shoplist() {
        const bool metric = GetParam().metric;
        const char* sizes[] = {"4", "5", "6"};
        const char* metricsizes[] = {"13", "16", "19"};
        // Starts with the one placeholder element, so that the line pushed for i lands at index i.
        lines_t lines(1);
        for (std::int32_t i = 1; i <= 45; ++i) {
            barline b{};
            b.line = i;
            if (!barlisting() && i % 9 == 0) {
                b.code = "C";
                b.commentexpanded = "COMMENT LINE " + std::to_string(i) + " OF THE WALLS AND FOOTINGS AT GRID LINE A";
                lines.push_back(b);
                continue;
            }
            const int s = std::uniform_int_distribution<int>(0, 2)(rng);
            b.szgr = metric ? metricsizes[s] : sizes[s];
            // Always even, from 2 to 60, so that dividing by 2 leaves a whole quantity on every
            // line.
            b.qty = 2 * std::uniform_int_distribution<int>(1, 30)(rng);
            b.taglen = metric ? std::uniform_int_distribution<int>(900, 12000)(rng)
                              : std::uniform_int_distribution<int>(36, 480)(rng);
            if (i % 3 == 0) {
                b.typ = "17";
                b.dim[1] = b.taglen / 3;
                b.dim[2] = b.taglen / 3;
            }
            // The line number makes every mark unique, so a prefix added or stripped meets no
            // other mark in an unspoiled list. The longest are metric ones such as "19A44"; with a
            // prefix of two letters they have 7 characters, within the limit of 8.
            b.mark = trimvalue(b.szgr.str()) + "A" + std::to_string(i);
            if (i % 4 == 0) b.comment = "NOTE " + std::to_string(i) + " TOP AND BOTTOM EACH WAY";
            if (i % 7 == 0) b.fab = "S";
            if (!barlisting()) b.req = (i % 5 == 0) ? 2 * std::uniform_int_distribution<int>(1, 3)(rng) : 0;
            if (estimating()) {
                b.times = i % 6 == 0 ? 2 : 0;
                b.estmult = i % 8 == 0 ? 1.5f : 0.0f;
                b.structure = i % 10 == 1 ? "FOOTING F" + std::to_string(i) : "";
                // Computed last, from the fields filled above, with the same two functions the
                // models use. A field set after this that counts in the weight would leave a
                // stored weight that disagrees with the line.
                b.lineweightlbs = keptlineweight(lineweight(b));
            }
            lines.push_back(b);
        }
        return lines;
    }

    // Opens the screen on the list; the screen's own lines are the model's input.
    const lines_t& open(const lines_t& lines) {
        // The earlier screen is closed before the list under the same path is replaced, so no
        // screen stays open on lines that are no longer in the store.
        screen.reset();
        EXPECT_TRUE(fputahbarlstwithheader(path, lines));
        if (GetParam().sqlstore) EXPECT_FALSE(fileexists(path)) << "the SQL store replaces the file";
        screen = std::make_unique<frmBarlst>();
        screen->Form_Load();
        EXPECT_EQ(screen->linecount(), static_cast<std::int32_t>(lines.size()) - 1);
        // This is a reference to the screen's live lines: a command changes them, and the next
        // open() ends their life. A caller that wants the state before a command must copy them,
        // as the tests do with a const lines_t by value.
        return screen->barlines;
    }

    // What the screen saves is what it shows, read back by the store's own road (the SQL store
    // keeps no empty line).
    void savedasshown() {
        // An ASSERT in a helper leaves only the helper, so after a failed save the test goes on to
        // its next step with the failure recorded.
        ASSERT_TRUE(screen->savebarlst(false)) << screen->savefailure;
        lines_t shown(1);
        // The expected list is built from the screen, not from the model, so this checks the
        // saving alone. Dropping empty lines for the SQL store matters after a command that leaves
        // the inserted empty line in place; without it the sizes would differ by one.
        for (std::size_t i = 1; i < screen->barlines.size(); ++i)
            if (!GetParam().sqlstore || !isemptybarline(screen->barlines[i])) shown.push_back(screen->barlines[i]);
        lines_t saved;
        ASSERT_TRUE(fgetahbarlst(path, saved));
        ASSERT_EQ(saved.size(), shown.size());
        // A file must give back each line exactly, while the SQL store is allowed to return blanks
        // where memory holds NULs, so only its lines are compared as store images.
        for (std::size_t i = 1; i < saved.size(); ++i)
            EXPECT_TRUE(GetParam().sqlstore ? samestored(saved[i], shown[i]) : saved[i] == shown[i])
                << "saved line " << i << " differs in " << differentfields(saved[i], shown[i]);
        if (GetParam().sqlstore) {
            EXPECT_FALSE(fileexists(path)) << "the SQL store replaces the file";
            lines_t rows;
            // Reads the rows straight from the twin as well, so a list that came back correctly
            // from somewhere other than the SQL store would not pass.
            ASSERT_TRUE(store.EDBfgetahbarlst(path, rows));
            ASSERT_EQ(rows.size(), shown.size());
            for (std::size_t i = 1; i < rows.size(); ++i)
                EXPECT_TRUE(samestored(rows[i], shown[i])) << "row " << i << " differs in " << differentfields(rows[i], shown[i]);
        }
    }

    // Insert on the line-number column of line n: an empty line there, where a copy or move
    // is typed.
    void insertemptyline(std::int32_t n) {
        // The line is activated first so that the key acts on it. The check at the end stops a
        // later command from being typed on a line that holds data.
        screen->zactivateindex(n, 9);
        int keycode = vk_insert;
        screen->zgrid_KeyDown(keycode, 0);
        ASSERT_TRUE(isemptybarline(screen->barlines[static_cast<std::size_t>(n)]));
    }

    // Types a text into a cell of a line, as the grid hands it to the line processor.
    void type(std::int32_t line, int column, std::string_view text) {
        screen->zactivateindex(line, column);
        // The row is asked for only after the line has been activated, because the list is longer
        // than a page and the line has to be on the grid. The text is set before the change is
        // reported, since the change handler has to find it in the cell.
        const int row = screen->gridrowforbarline(line);
        screen->zgrid().set_text(row, column, text);
        screen->zgrid_Change(column, row);
    }
};

// One command: how it is driven, what it makes of the lines, and how one line is made unable
// to take it.
struct rangecommand {
    const char* name;
    std::function<bool(const rangeoracle_test&)> applies;
    // What the user does first (the empty line a copy is typed on); the model starts after it.
    std::function<void(rangeoracle_test&)> prepare;
    // Drives the command on the open screen; `refused` is the text the refusal must hold ("" none).
    std::function<void(rangeoracle_test&, scripted_dialogs&, const lines_t&, const std::string& refused)> drive;
    // The lines it makes of the list (every line can take it).
    std::function<lines_t(const lines_t&)> model;
    // The pieces of the list afterwards, from the pieces before, of the range and of the rest.
    std::function<double(double range, double rest)> pieces;
    // Makes the middle line unable to take it (and what the refusal then says); empty when no
    // line can refuse the command.
    std::function<void(lines_t&)> spoil;
    std::string refusal;
};

// The model of an in-place command: the lines of the range each changed by `each`.
std::function<lines_t(const lines_t&)> linebyline(std::function<void(barline&)> each) {
    // The step is captured by value, because the returned function is kept in the table long after
    // this call has ended. The list is copied before it is changed, so the caller's before stays
    // usable for the comparison.
    return [each](const lines_t& before) {
        lines_t after = before;
        for (std::int32_t i = first; i <= last; ++i) each(after[static_cast<std::size_t>(i)]);
        return after;
    };
}

// Takes the list by value and returns the changed copy. It is needed after each insert or erase,
// since the moved lines still carry their old numbers and would not equal the screen's lines.
lines_t renumbered(lines_t lines) {
    for (std::size_t i = 1; i < lines.size(); ++i) lines[i].line = static_cast<std::int32_t>(i);
    return lines;
}

// Tells whether the replacement warning will appear, so it has to be asked of the lines as they
// were before the command.
bool anyfab(const lines_t& lines) {
    for (std::int32_t i = first; i <= last; ++i)
        if (!isblank(lines[static_cast<std::size_t>(i)].fab)) return true;
    return false;
}

// The weight the estimating screen keeps for a line whose pieces were scaled.
void scaleweight(barline& b, double factor) {
    // The weight is worked out anew from the line's figures, so this must be called after they are
    // changed; called first it would keep the old weight. Outside estimating, and on comment
    // lines, the weight stays as it is.
    if (app.estimatingmode && !iscommentline(b)) b.lineweightlbs = keptlineweight(lineweight(b));
    (void)factor;
}

const std::string lineword = "Line " + std::to_string(middle);

// Builds the table afresh for each call. The models read app when they are run, not when the table
// is built, so one row can give different results by mode. The test goes through the rows in this
// order, and each row draws on the same random generator.
std::vector<rangecommand> rangecommands() {
    const auto always = [](const rangeoracle_test&) { return true; };
    const auto insertat40 = [](rangeoracle_test& t) { t.insertemptyline(40); };
    // Queues the refusal after the questions already expected. In the pass that succeeds the text
    // is empty and nothing is queued, so the same drive function serves both passes.
    const auto dialogmessage = [](scripted_dialogs& d, const std::string& refused) {
        if (!refused.empty()) d.expect_message(refused, vbOK);
    };
    std::vector<rangecommand> out;
    out.push_back({"multiply the quantity by 3", always, {},
                   [dialogmessage](rangeoracle_test& t, scripted_dialogs& d, const lines_t&, const std::string& refused) {
                       d.expect_message("Are you SURE", vbYes, std::string(" Lines  10 thru 30, Multiply by 3"));
                       // A bar list is not asked this question. Answering No keeps the factor on
                       // the quantity; the next command answers Yes to the same question.
                       if (!t.barlisting())
                           d.expect_message("Multiply factor times Required rather than Quantity", vbNo);
                       dialogmessage(d, refused);
                       // The flag before the last argument is true to multiply and false to
                       // divide; the last argument is 1 where the factor is applied as a MULT and
                       // 0 where it scales a count.
                       multiplydividelinesask(*t.screen, first, last, 3.0f, true, 0);
                   },
                   linebyline([](barline& b) {
                       b.qty *= 3;
                       scaleweight(b, 3);
                   }),
                   [](double range, double rest) { return 3 * range + rest; },
                   [](lines_t& l) { l[middle].qty = 40000; },
                   lineword + " qty would be too large for its field: its quantity 120000 is not a count a cell shows (0 "
                              "to 99999). Must cancel."});
    out.push_back({"multiply the required count by 2", [](const rangeoracle_test& t) { return !t.barlisting(); }, {},
                   [dialogmessage](rangeoracle_test& t, scripted_dialogs& d, const lines_t&, const std::string& refused) {
                       d.expect_message("Are you SURE", vbYes, std::string(" Lines  10 thru 30, Multiply by 2"));
                       d.expect_message("Multiply factor times Required rather than Quantity", vbYes);
                       dialogmessage(d, refused);
                       multiplydividelinesask(*t.screen, first, last, 2.0f, true, 0);
                   },
                   linebyline([](barline& b) {
                       // A required count of 0 stands for one, so doubling it gives 2, while 6
                       // gives 12. Plain doubling would leave 0 and the line's pieces unchanged,
                       // against the doubled sum expected below.
                       b.req = b.req <= 0 ? 2 : 2 * b.req;
                       scaleweight(b, 2);
                   }),
                   [](double range, double rest) { return 2 * range + rest; },
                   [](lines_t& l) { l[middle].req = 60000; },
                   lineword + " required would be too large for its field: its required count 120000 is not a count a "
                              "cell shows (0 to 99999). Must cancel."});
    out.push_back({"divide by 2", always, {},
                   [dialogmessage](rangeoracle_test& t, scripted_dialogs& d, const lines_t&, const std::string& refused) {
                       d.expect_message("Are you SURE", vbYes, std::string(" Lines  10 thru 30, Divide by 2"));
                       dialogmessage(d, refused);
                       multiplydividelinesask(*t.screen, first, last, 2.0f, false, 0);
                   },
                   linebyline([](barline& b) {
                       // The required count is halved when there is one and it is even; otherwise
                       // the quantity is. A line with quantity 30 and required count 6 becomes 30
                       // and 3, and with a required count of 0 it becomes 15 and 0. Only one of
                       // the two may change, or the pieces would fall to a quarter.
                       if (!app.barlistingmode && b.req != 0 && b.req % 2 == 0) b.req /= 2;
                       else b.qty /= 2;
                       scaleweight(b, 0.5);
                   }),
                   [](double range, double rest) { return range / 2 + rest; },
                   [](lines_t& l) {
                       l[middle].qty = 7;
                       l[middle].req = 0;
                   },
                   lineword + " qty is not divisible by 2. Must cancel."});
    out.push_back({"apply MULT", [](const rangeoracle_test& t) { return t.estimating(); }, {},
                   [](rangeoracle_test& t, scripted_dialogs& d, const lines_t&, const std::string&) {
                       d.expect_message("Line(s) already have a MULT value", vbYes);
                       d.expect_message("Are you SURE", vbYes, std::string(" Lines  10 thru 30, Apply MULT by 1.25"));
                       multiplydividelinesask(*t.screen, first, last, 1.25f, true, 1);
                   },
                   linebyline([](barline& b) {
                       // The factor replaces the old MULT and is not multiplied into it: a line
                       // holding 1.5 ends with 1.25, not 1.875.
                       b.estmult = 1.25f;
                       scaleweight(b, 1.25);
                   }),
                   {}, {}, ""});
    out.push_back({"add an F code", always, {},
                   [](rangeoracle_test& t, scripted_dialogs& d, const lines_t& before, const std::string&) {
                       d.expect_message("Are you SURE", vbYes, std::string(" Lines  10 thru 30, Add letter T"));
                       // The warning is expected only when a line of the range holds a code; a
                       // scripted message that is never shown would fail the test, just as one
                       // left out would.
                       if (anyfab(before)) d.expect_message("Warning: line(s) already with F code will be replaced", vbOK);
                       std::string code = "T";
                       SorTask(*t.screen, first, last, code, true);
                   },
                   linebyline([](barline& b) { b.fab = "T"; }), [](double range, double rest) { return range + rest; },
                   {}, ""});
    out.push_back({"remove an F code", always, {},
                   [](rangeoracle_test& t, scripted_dialogs& d, const lines_t&, const std::string&) {
                       d.expect_message("Are you SURE", vbYes, std::string(" Lines  10 thru 30, Remove letter S"));
                       std::string code = "S";
                       SorTask(*t.screen, first, last, code, false);
                   },
                   linebyline([](barline& b) {
                       if (sametext(trimvalue(b.fab.str()), "S")) b.fab = "";
                   }),
                   [](double range, double rest) { return range + rest; }, {}, ""});
    const auto notestimating = [](const rangeoracle_test& t) { return !t.estimating(); };
    out.push_back({"add a mark prefix", notestimating, {},
                   [dialogmessage](rangeoracle_test& t, scripted_dialogs& d, const lines_t&, const std::string& refused) {
                       d.expect_message("Are you SURE", vbYes, std::string(" Lines  10 thru 30, Add prefix XY"));
                       dialogmessage(d, refused);
                       // Typed in small letters on purpose: the question and the new marks are
                       // both expected to show XY.
                       std::string prefix = "xy";
                       markprefixask(*t.screen, first, last, prefix, true);
                   },
                   linebyline([](barline& b) {
                       // A line without a mark gets none, which covers the comment lines; the
                       // prefix alone would otherwise become a mark.
                       if (!isblank(b.mark)) b.mark = "XY" + trimvalue(b.mark.str());
                   }),
                   [](double range, double rest) { return range + rest; },
                   [](lines_t& l) { l[middle].mark = "B123456"; },
                   lineword + " Mark with prefix would be longer than 8 characters. Must cancel."});
    // This row has no model, so only its refusal is tested.
    out.push_back({"add a mark prefix that meets another line's mark", notestimating, {},
                   [dialogmessage](rangeoracle_test& t, scripted_dialogs& d, const lines_t&, const std::string& refused) {
                       d.expect_message("Are you SURE", vbYes);
                       dialogmessage(d, refused);
                       std::string prefix = "XY";
                       markprefixask(*t.screen, first, last, prefix, true);
                   },
                   {}, {},
                   [](lines_t& l) {
                       l[middle].mark = "Q1";
                       l[44] = l[middle];
                       l[44].line = 44;
                       l[44].mark = "XYQ1";
                       l[44].taglen += 12;
                   },
                   lineword + " Mark XYQ1 would also stand on line 44, which has different data (Taglengths are different)."});
    out.push_back({"strip a mark prefix", notestimating, {},
                   [dialogmessage](rangeoracle_test& t, scripted_dialogs& d, const lines_t&, const std::string& refused) {
                       d.expect_message("Are you SURE", vbYes, std::string(" Lines  10 thru 30, Remove prefix 5A"));
                       dialogmessage(d, refused);
                       std::string prefix = "5a";
                       markprefixask(*t.screen, first, last, prefix, false);
                   },
                   linebyline([](barline& b) {
                       const std::string m = trimvalue(b.mark.str());
                       // "5A10" becomes "10". The prefix must stand at the very start; metric
                       // marks begin with 13A, 16A or 19A, so on a metric list the model expects
                       // no mark to change.
                       if (m.rfind("5A", 0) == 0) b.mark = m.substr(2);
                   }),
                   [](double range, double rest) { return range + rest; },
                   [](lines_t& l) {
                       l[middle].mark = "5AQ2";
                       l[44] = l[middle];
                       l[44].line = 44;
                       l[44].mark = "Q2";
                       l[44].taglen += 12;
                   },
                   lineword + " Mark Q2 would also stand on line 44, which has different data (Taglengths are different)."});
    out.push_back({"delete the range", always, {},
                   [](rangeoracle_test& t, scripted_dialogs& d, const lines_t&, const std::string&) {
                       d.expect_message("Are you SURE", vbYes, std::string("Delete Lines  10 thru 30"));
                       deletearraylinesask(*t.screen, first, last);
                   },
                   [](const lines_t& before) {
                       lines_t after(before.begin(), before.begin() + first);
                       after.insert(after.end(), before.begin() + last + 1, before.end());
                       return renumbered(after);
                   },
                   [](double, double rest) { return rest; }, {}, ""});
    // Copy and move are typed on the empty line 40, which then goes.
    const auto copyormove = [](bool move) {
        return [move](const lines_t& before) {
            lines_t range(before.begin() + first, before.begin() + last + 1);
            if (!move)
                for (barline& b : range) b.fab = before[40].fab.str();
            lines_t after(before.begin(), before.begin() + 40);
            after.insert(after.end(), range.begin(), range.end());
            after.insert(after.end(), before.begin() + 41, before.end());
            if (move) after.erase(after.begin() + first, after.begin() + last + 1);
            return renumbered(after);
        };
    };
    out.push_back({"copy the range", always, insertat40,
                   [](rangeoracle_test& t, scripted_dialogs& d, const lines_t&, const std::string&) {
                       d.expect_input("Enter start line, end line to Copy", "10,30");
                       d.expect_message("Are you SURE", vbYes, std::string("Copy Lines 10 thru 30 to Line 40"));
                       t.type(40, 15, "C");
                   },
                   copyormove(false), [](double range, double rest) { return 2 * range + rest; }, {}, ""});
    out.push_back({"move the range", always, insertat40,
                   [](rangeoracle_test& t, scripted_dialogs& d, const lines_t&, const std::string&) {
                       // The range is given with a dash here and with a comma for the copy, so
                       // both ways of writing it are covered.
                       d.expect_input("Enter start line, end line to Move", "10-30");
                       d.expect_message("Are you SURE", vbYes, std::string("Move Lines 10 thru 30 to Line 40"));
                       t.type(40, 15, "M");
                   },
                   copyormove(true), [](double range, double rest) { return range + rest; }, {}, ""});
    // Typed over the quantity of a line that holds one: the line keeps it, and stays after the copy.
    out.push_back({"copy the range typed over a line's quantity", always, {},
                   [](rangeoracle_test& t, scripted_dialogs& d, const lines_t&, const std::string&) {
                       d.expect_input("Enter start line, end line to Copy", "10,30");
                       d.expect_message("Are you SURE", vbYes, std::string("Copy Lines 10 thru 30 to Line 41"));
                       t.type(41, 15, "C");
                   },
                   [](const lines_t& before) {
                       lines_t range(before.begin() + first, before.begin() + last + 1);
                       for (barline& b : range) b.fab = before[41].fab.str();
                       lines_t after(before.begin(), before.begin() + 41);
                       after.insert(after.end(), range.begin(), range.end());
                       after.insert(after.end(), before.begin() + 41, before.end());
                       return renumbered(after);
                   },
                   [](double range, double rest) { return 2 * range + rest; }, {}, ""});
    // A move typed over a line of its own range is refused: that line keeps its quantity too.
    out.push_back({"move the range typed over a line of it", always, {},
                   [](rangeoracle_test& t, scripted_dialogs& d, const lines_t&, const std::string& refused) {
                       d.expect_input("Enter start line, end line to Move", "10,30");
                       // The refusal follows the entry at once: no "Are you SURE" is expected
                       // first.
                       d.expect_message(refused, vbOK, std::string("Move Lines"));
                       t.type(middle, 15, "M");
                   },
                   {}, {}, [](lines_t&) {}, "Not able to move these lines to line 20"});
    // The mark-up of an estimate: a plain line scales its length (its times, or its quantity,
    // without one); its weight follows.
    const auto markedup = [](barline& b) {
        if (iscommentline(b) || isemptybarline(b)) return;
        // Halves go to the even neighbour: a length of 250 gives 312.5 and is kept as 312, while
        // 54 gives 67.5 and is kept as 68. Ordinary rounding would differ from this by one on some
        // lines. The weight is worked out afterwards from the new length.
        if (b.taglen > 0) b.taglen = static_cast<std::int32_t>(round_half_even(b.taglen * 1.25));
        else if (b.times > b.qty) b.times = static_cast<std::int32_t>(round_half_even(b.times * 1.25));
        else b.qty = static_cast<std::int32_t>(round_half_even(b.qty * 1.25));
        scaleweight(b, 1.25);
    };
    // The longest length a cell shows: a line of it cannot be marked up.
    const auto toolong = [](lines_t& l) {
        // Finds the longest length by search, since the limit depends on the unit. Doubling stops
        // at the last power of two a cell shows, then ever smaller steps are added where the
        // result still shows. If the limit were 100, it would reach 64, then 96, then 100. This
        // relies on every length up to the limit being shown.
        std::int32_t shown = 1;
        while (lengthshownwhole(shown * 2, app.imperialmode)) shown *= 2;
        for (std::int32_t step = shown / 2; step >= 1; step /= 2)
            if (lengthshownwhole(shown + step, app.imperialmode)) shown += step;
        l[middle].taglen = shown;
    };
    const std::string markupsaid = "Not able to Markup these lines. Line 20 cannot take the markup value = 1.25";
    out.push_back({"mark up the range in place", [](const rangeoracle_test& t) { return t.estimating(); }, insertat40,
                   [dialogmessage](rangeoracle_test& t, scripted_dialogs& d, const lines_t&, const std::string& refused) {
                       // MO before the factor marks up the lines where they stand; a plain M, as
                       // in the next command, marks up copies of them.
                       d.expect_input("Enter start line, end line to Copy", "10,30MO1.25");
                       // The refusal comes in place of the question here, whereas the multiply and
                       // mark commands ask first and refuse afterwards.
                       if (refused.empty())
                           d.expect_message("Are you SURE", vbYes, std::string("Markup Lines 10 thru 30, Markup value = 1.25"));
                       dialogmessage(d, refused);
                       t.type(40, 15, "C");
                   },
                   linebyline(markedup), {}, toolong, markupsaid});
    out.push_back({"copy and mark up the range", [](const rangeoracle_test& t) { return t.estimating(); }, insertat40,
                   [dialogmessage](rangeoracle_test& t, scripted_dialogs& d, const lines_t&, const std::string& refused) {
                       d.expect_input("Enter start line, end line to Copy", "10,30M1.25");
                       if (refused.empty())
                           d.expect_message("Are you SURE", vbYes,
                                            std::string("Copy and Markup Lines 10 thru 30, Markup value = 1.25"));
                       dialogmessage(d, refused);
                       t.type(40, 15, "C");
                   },
                   [markedup](const lines_t& before) {
                       lines_t range(before.begin() + first, before.begin() + last + 1);
                       for (barline& b : range) {
                           b.fab = before[40].fab.str();
                           markedup(b);
                       }
                       lines_t after(before.begin(), before.begin() + 40);
                       after.insert(after.end(), range.begin(), range.end());
                       after.insert(after.end(), before.begin() + 41, before.end());
                       return renumbered(after);
                   },
                   {}, toolong, markupsaid});
    return out;
}

TEST_P(rangeoracle_test, EveryRangeCommandChangesEveryLineOrNone) {
    for (const rangecommand& c : rangecommands()) {
        if (!c.applies(*this)) continue;
        SCOPED_TRACE(c.name);
        // Both passes of a command start from this one list, so the refused pass differs from the
        // successful one only by what spoil changes.
        const lines_t list = shoplist();
        if (c.model) {
            open(list);
            if (c.prepare) c.prepare(*this);
            // A copy, taken after prepare, so that the model also sees the inserted empty line. A
            // reference would follow the screen's lines and compare them with themselves.
            const lines_t before = screen->barlines;
            const lines_t expected = c.model(before);
            {
                scripted_dialogs dialogs;
                c.drive(*this, dialogs, before, "");
                // A question that was expected but never asked also fails the test. The block ends
                // the script before the save check, which therefore runs without any scripted
                // answer.
                EXPECT_EQ(dialogs.remaining(), 0u);
            }
            // The count must stop the test here, because the loop below indexes the screen's lines
            // by the size of the model's list.
            ASSERT_EQ(screen->linecount(), static_cast<std::int32_t>(expected.size()) - 1);
            for (std::size_t i = 1; i < expected.size(); ++i)
                EXPECT_TRUE(screen->barlines[i] == expected[i])
                    << "line " << i << " is " << describe(screen->barlines[i]) << ", the model " << describe(expected[i])
                    << ": " << differentfields(screen->barlines[i], expected[i]);
            if (c.pieces) {
                // Worked out from the lines before the command, so that a change to a line outside
                // the range would show up in the sum.
                double rest = listpieces(before) - rangepieces(before);
                EXPECT_DOUBLE_EQ(listpieces(screen->barlines), c.pieces(rangepieces(before), rest)) << "the list's pieces";
            }
            savedasshown();
        }
        if (c.spoil) {
            lines_t spoiled = list;
            // Spoiled before it is opened, so the line reaches the screen through the store like
            // any other.
            c.spoil(spoiled);
            open(spoiled);
            if (c.prepare) c.prepare(*this);
            const lines_t before = screen->barlines;
            {
                scripted_dialogs dialogs;
                c.drive(*this, dialogs, before, c.refusal);
                EXPECT_EQ(dialogs.remaining(), 0u);
            }
            ASSERT_EQ(screen->linecount(), static_cast<std::int32_t>(before.size()) - 1);
            for (std::size_t i = 1; i < before.size(); ++i)
                EXPECT_TRUE(screen->barlines[i] == before[i])
                    << "line " << i << " changed: " << differentfields(screen->barlines[i], before[i]);
            // After a refusal the untouched list must still be one that can be saved and read
            // back.
            savedasshown();
        }
    }
}

// VSET and VSETX typed over a line's quantity: the range takes one new vary group, or none;
// every other line and figure, the typed-on line's quantity included, stays.
// The lists of bar listing and detailing: an estimate has no vary groups and is not sorted on
// its screen.
class rangeoracle_listtest : public rangeoracle_test {};

TEST_P(rangeoracle_listtest, AVaryGroupIsSetAndClearedOnTheRangeOnly) {
    lines_t list = shoplist();
    // An existing group outside the range: it must survive VSET, the new group must not take its
    // number, and VSETX must later clear it.
    list[5].varygroup = list[6].varygroup = 77;
    const lines_t before = open(list);
    {
        scripted_dialogs d;
        d.expect_input("Vary Group: Starting Line Number", "10");
        d.expect_input("Vary Group: Ending Line Number", "30");
        type(41, 15, "VSET");
        EXPECT_EQ(d.remaining(), 0u);
    }
    // The number of the new group is not known beforehand, so it is read from the first line of
    // the range and then required on all 21 of them.
    const std::int32_t group = screen->barlines[first].varygroup;
    EXPECT_NE(group, 0);
    EXPECT_NE(group, 77);
    ASSERT_EQ(screen->barlines.size(), before.size());
    for (std::size_t i = 1; i < before.size(); ++i) {
        barline expected = before[i];
        if (i >= static_cast<std::size_t>(first) && i <= static_cast<std::size_t>(last)) expected.varygroup = group;
        EXPECT_TRUE(screen->barlines[i] == expected) << "line " << i << ": " << differentfields(screen->barlines[i], expected);
    }
    savedasshown();
    {
        scripted_dialogs d;
        d.expect_input("Vary Group: Starting Line Number", "5");
        d.expect_input("Vary Group: Ending Line Number", "12");
        type(41, 15, "VSETX");
    }
    for (std::size_t i = 1; i < before.size(); ++i) {
        barline expected = before[i];
        if (i >= 5 && i <= 12) expected.varygroup = 0;
        else if (i >= static_cast<std::size_t>(first) && i <= static_cast<std::size_t>(last)) expected.varygroup = group;
        EXPECT_TRUE(screen->barlines[i] == expected) << "line " << i << ": " << differentfields(screen->barlines[i], expected);
    }
    savedasshown();
}

// The sort the screen keeps folds every line's multipliers into its quantity: the real bar
// lines' pieces stay what they were, or, when one line's folded quantity is none its cell shows
// (the saved list would open read-only), that line is named and no line changes.
TEST_P(rangeoracle_listtest, TheSortTheScreenKeepsKeepsEveryPieceOrChangesNoLine) {
    const auto realpieces = [](const lines_t& lines) {
        double total = 0;
        // Comment and empty lines are left out of the sum, so it does not depend on what the sort
        // does with them.
        for (std::size_t i = 1; i < lines.size(); ++i)
            if (isrealbarline(lines[i])) total += linetotalpieces(lines[i]);
        return total;
    };
    {
        const lines_t before = open(shoplist());
        scripted_dialogs d;
        d.expect_message("Do you want to Sort this Barlist?", vbYes, std::string("Sort & Accumulate"));
        screen->Sortandaccumulatemaybe();
        EXPECT_EQ(d.remaining(), 0u);
        EXPECT_FALSE(sortscreen.sortcancelled);
        // Only the sum is compared, since a sort moves lines and changes their quantities, and no
        // line can be matched with its old number.
        EXPECT_DOUBLE_EQ(realpieces(screen->barlines), realpieces(before));
        // An empty answer means that each figure of the line can be shown in its cell; folding
        // raises quantities, so this is checked on every line again.
        for (std::size_t i = 1; i < screen->barlines.size(); ++i)
            EXPECT_EQ(barlinefigurenotshown(screen->barlines[i], app.imperialmode), "") << "line " << i;
        savedasshown();
    }
    if (barlisting()) return; // a bar list has no multiplier to fold
    lines_t list = shoplist();
    list[middle].qty = 2000;
    list[middle].req = 60;
    const lines_t before = open(list);
    scripted_dialogs d;
    d.expect_message("Do you want to Sort this Barlist?", vbYes);
    d.expect_message("Line 20 cannot be sorted: with its multipliers in its quantity, its quantity 120000 is not a "
                     "count a cell shows (0 to 99999).\r\n\r\nNo line was sorted.",
                     vbOK, std::string("Sort & Accumulate"));
    screen->Sortandaccumulatemaybe();
    EXPECT_EQ(d.remaining(), 0u);
    EXPECT_TRUE(sortscreen.sortcancelled) << "what was to follow the sort (the tags) does not go on";
    // Compares the whole list, order included, so a sort that was begun and then given up would be
    // noticed.
    EXPECT_TRUE(screen->barlines == before);
}

// Three modes, two units and two stores give 12 cases. The order of the members in the braces must
// follow that of shopcase, since two of them are bool and a swap would compile.
std::vector<shopcase> shopcases() {
    std::vector<shopcase> out;
    for (listmode m : {listmode::barlisting, listmode::detailing, listmode::estimating})
        for (bool metric : {false, true})
            for (bool sql : {false, true}) out.push_back({m, metric, sql});
    return out;
}

// Taken from shopcases() so that a new unit or store is covered here too; leaving out estimating
// brings the 12 cases down to 8.
std::vector<shopcase> listcases() {
    std::vector<shopcase> out;
    for (const shopcase& c : shopcases())
        if (c.mode != listmode::estimating) out.push_back(c);
    return out;
}

// A parameterised test runs only for the suites instantiated here. The derived class is a suite of
// its own, so it needs its own line and does not run the range commands a second time.
INSTANTIATE_TEST_SUITE_P(shoplists, rangeoracle_test, ::testing::ValuesIn(shopcases()), casename);
INSTANTIATE_TEST_SUITE_P(shoplists, rangeoracle_listtest, ::testing::ValuesIn(listcases()), casename);

} // namespace
} // namespace tlv
