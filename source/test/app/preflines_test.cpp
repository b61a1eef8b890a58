// The preference line tables: each read-as code, the rules of single lines and the closing
// repairs, as (line, value) -> setting cases.
#include "app/prefapply_fixture.h"
#include "platform/dialogs.h"
#include "store/parmsfile.h"
#include "store/sqltwin.h"
#include "support/scripted_dialogs.h"

#include "common/colour.h"
#include "common/text.h"

#include <algorithm>
#include <optional>

namespace tlv {
namespace {

// One line set to a value (after `before`, applied first, when given) and the resulting
// text of one setting.
struct linecase {
    int line;
    std::string value;
    // A function and not a value, because the table is built before any line is applied; the
    // setting must be read after the application.
    std::function<std::string()> got;
    std::string expected;
    // Needed for the rules that keep an earlier setting: without a first application there would
    // be nothing to keep, and a kept value could not be told from a default.
    std::optional<std::string> before = std::nullopt;
};

class preflines_test : public prefapply_test {
  protected:
    void run(const std::vector<linecase>& cases) {
        for (const auto& c : cases) {
            // Several settings survive a later application, so each case starts from a reset
            // state; without it a row could pass on what the row before had left.
            reset_all_state();
            if (c.before) {
                line(c.line, *c.before);
                apply();
            }
            // Overwrites the same line without a reset in between, so the setting left by the
            // earlier value is still there when this one is applied.
            line(c.line, c.value);
            apply();
            EXPECT_EQ(c.got(), c.expected) << "line " << c.line << " holding '" << c.value << "'"
                                           << (c.before ? " after '" + *c.before + "'" : "");
        }
    }
};

TEST_F(preflines_test, drive_lines) {
    run({
        {1, "c:\\", of(&settings::systemdrive), "C:"},
        {1, "d:\\", of(&settings::systemdrive), "d:\\"},
        {1, "", of(&settings::systemdrive), "C:"},
        {1, "E", of(&settings::systemdrive), "E:"},
        {1, "EF", of(&settings::systemdrive), "E:"},
        {1, "S:", of(&settings::systemfolder), "S:\\TALVERN\\SYSTEM\\"},
        {1, "S:", of(&settings::miscfolder), "S:\\TALVERN\\SYSTEM\\misc\\"},
        {1, "S:", of(&settings::acadfolder), "S:\\TALVERN\\SYSTEM\\ACAD\\"},
        {1, "S:", of(&settings::temptxtpath), "S:\\TALVERN\\SYSTEM\\misc\\TEMP.TXT"},
        {2, "C:\\", of(&settings::datadrive), "C:\\"},
        {2, "", of(&settings::datadrive), "C:"},
        {2, "s", of(&settings::datadrive), "s:"},
    });
}

// The Y and notN codes compare the whole trimmed value without regard to case, so "  Y  " counts
// and "Yes" does not. The codes ending in @41 look at the first column of the value alone: there
// YES counts as Y, and " Y" does not, since its first column is blank.
TEST_F(preflines_test, flag_codes) {
    run({
        {41, "y", of(&settings::altsizes), "true"}, // Y
        {41, "  Y  ", of(&settings::altsizes), "true"},
        {41, "Yes", of(&settings::altsizes), "false"},
        {35, "", of(&settings::parmline35), "true"}, // notN
        {35, "n", of(&settings::parmline35), "false"},
        {606, "N", of(&settings::tagzerowarnoff), "true"}, // N
        {606, "", of(&settings::tagzerowarnoff), "false"},
        {18, "YES", of(&settings::sizelabelform), "true"}, // Y@41
        {18, " Y", of(&settings::sizelabelform), "false"},
        {10, " Y", of(&settings::parmline10), "true"}, // notY@41
        {10, "Yx", of(&settings::parmline10), "false"},
        {14, "NO", of(&settings::marksizecheck), "false"}, // notN@41
        {14, "", of(&settings::marksizecheck), "true"},
        {32, "11x17", of(&settings::paper11x17), "true"}, // kw
        {32, "11x17", of(&settings::parmline32), "false"},
        {32, "11x17", of(&settings::papercustom), "false"},
        {32, "Y", of(&settings::parmline32), "true"},
        {32, "Y", of(&settings::paper11x17), "false"},
        {32, "c", of(&settings::papercustom), "true"},
        {32, "85X14", of(&settings::paper85x14), "true"},
        {75, "multiple_talvern_sessions_testing", of(&settings::multiplesessions), "true"},
        {289, "2", of(&settings::altbendnumbers), "true"}, // is2
        {289, "2.0", of(&settings::altbendnumbers), "true"},
        {289, "3", of(&settings::altbendnumbers), "false"},
        {289, "2.5", of(&settings::altbendnumbers), "false"},
        {289, "", of(&settings::altbendnumbers), "false"},
        {190, "y", of(&settings::parmline190), "-1"}, // a flag kept as a number
        {191, "N", of(&settings::parmline191), "0"},
    });
}

TEST_F(preflines_test, number_codes_and_failed_conversions) {
    run({
        {28, "2", of(&settings::barliststyle), "2"}, // int
        {28, "abc", of(&settings::barliststyle), "0"},
        {28, "99999", of(&settings::barliststyle), "7", "7"}, // out of range: kept
        {193, "3000000000", of(&settings::certprintkind), "2", "2"},
        {193, "70000", of(&settings::certprintkind), "70000"},
        {20, "7", of(&settings::papersource), "7"}, // int@41
        {20, "x", of(&settings::papersource), "0"},
        {67, " 12.5 ", of(&settings::scrappercent), "12.5"}, // num
        {27, "2.5", of(&settings::parmline27), "2.5"},   // sng
        {4, "189", of(&settings::labelstring1), "\xBD"}, // chr
        {4, "300", of(&settings::labelstring1), "\xBC", "188"},
        {261, "189", of(&settings::labelstring1alt), "\xBD"},
        {262, "188", of(&settings::labelstring2alt), "\xBC"},
        {263, "190", of(&settings::labelstring3alt), "\xBE"},
        {263, "300", of(&settings::labelstring3alt), "\xBE", "190"},
        {555, "40", of(&settings::linesperbarlstscreen), "40"}, // whole, then 25 to 50
        {555, "40 rows", of(&settings::linesperbarlstscreen), "25"},
        {555, "40 rows", of(&settings::linesperbarlstscreen), "30", "30"},
        {555, "99", of(&settings::linesperbarlstscreen), "50"},
        {555, "10", of(&settings::linesperbarlstscreen), "25"},
        {566, "50", of(&settings::linesperjobscreen), "50"},
        {566, "", of(&settings::linesperjobscreen), "25"},
        {567, "L4", of(&settings::parmline567), "4"},
        {567, "4L", of(&settings::parmline567), "4"},
        {567, "", of(&settings::parmline567), "6", "6"},
        {604, "  yes", of(&settings::parmline604), "Y"}, // first
        {604, "", of(&settings::parmline604), ""},
    });
}

// A line that holds a number takes it read whole, in its line's form, or is named as not
// read with why (and the line's default is used); it is never read as some other number.
TEST_F(preflines_test, number_lines_are_read_whole_or_named_as_not_read) {
    const auto tv = [] {
        return shown(cfg.tagvariation) + " " + shown(cfg.tagvariation2) + " " + shown(cfg.tagvariation3);
    };
    const struct {
        int line;
        std::string value;
        std::function<std::string()> got;
        std::string expected;
        std::string why; // "": read; otherwise what the note of the line says
        std::optional<std::string> before = std::nullopt;
    } cases[] = {
        // A whole number (16-bit): commas, grouping blanks, signs and exponents as written.
        {28, "1,000", of(&settings::barliststyle), "1000", ""},
        {28, "1 000", of(&settings::barliststyle), "1000", ""},
        {28, "+3", of(&settings::barliststyle), "3", ""},
        {28, "1E1", of(&settings::barliststyle), "10", ""},
        {28, "-2", of(&settings::barliststyle), "-2", ""},
        {28, "2.5", of(&settings::barliststyle), "0", "is not a whole number"},
        {28, "12abc", of(&settings::barliststyle), "0", "is not a number", "7"},
        {28, "1 2", of(&settings::barliststyle), "0", "is not a number"},
        {28, "1,00", of(&settings::barliststyle), "0", "is not a number"},
        {28, "99999", of(&settings::barliststyle), "7", "is outside the line's range", "7"}, // too large: kept
        // A count: a whole number not below 0.
        {555, "40.9", of(&settings::linesperbarlstscreen), "25", "is not a whole number"},
        {555, "-40", of(&settings::linesperbarlstscreen), "25", "is below 0"},
        {555, "4E1", of(&settings::linesperbarlstscreen), "40", ""},
        {321, "-5", of(&settings::labelrows), "0", "is below 0"},
        {37, "1.5", of(&settings::parmline37), "0", "is not a whole number", "9"},
        {567, "L-4", of(&settings::parmline567), "6", "is below 0", "6"},
        {567, "L4.5", of(&settings::parmline567), "6", "is not a whole number", "6"},
        // One digit; a character code.
        {20, "12", of(&settings::papersource), "0", "is not one digit"},
        {20, "1.", of(&settings::papersource), "0", "is not one digit"},
        {4, "188.5", of(&settings::labelstring1), std::string(1, '\0'), "is not a whole number", "189"}, // as blank
        {4, "300", of(&settings::labelstring1), "\xBD", "is not a character code (0 to 255)", "189"},
        // A number.
        {67, "1,234.5", of(&settings::scrappercent), "1234.5", ""},
        {67, "-0.5", of(&settings::scrappercent), "-0.5", ""},
        {67, "1.5E2", of(&settings::scrappercent), "150", ""},
        {67, " 12 .5 %", of(&settings::scrappercent), "0", "is not a number"},
        {67, "&H10", of(&settings::scrappercent), "0", "is not a number"},
        {67, "12.34.5", of(&settings::scrappercent), "0", "is not a number"},
        {67, "1E", of(&settings::scrappercent), "0", "is not a number"},
        {67, "$12", of(&settings::scrappercent), "0", "is not a number"},
        {289, "2abc", of(&settings::altbendnumbers), "false", "is not a number"},
        {442, "1/4", of(&settings::qtycalcspacingfraction), "0.5", "is not a number"},
        {442, "0.25", of(&settings::qtycalcspacingfraction), "0.25", ""},
        // A number and key words; numbers joined by dashes; a length; colours.
        {3, "1.5 DEBUGEDB", of(&settings::parmline3), "1.5", ""},
        {3, "1,5 DEBUGEDB", of(&settings::parmline3), "0", "begins with 1,5, which is not a number"},
        {3, "2 DEBUGXYZ", of(&settings::parmline3), "0", "which is not a number"},
        {305, "3851-383", tv, "3851 383 9", "", "1-2-9"},
        {305, "38a1-383", tv, "0 2 9", "holds the variation 38a1, which is not a number", "1-2-9"},
        {305, "5-1.5", tv, "0 2 9", "holds the second variation 1.5, which is not a whole number", "1-2-9"},
        {343, "8-4", of(&settings::parmlen343), "400", ""},
        {343, "8-13", of(&settings::parmlen343), "352", "is not a length"},
        {343, "8-4", of(&settings::parmlen343text), "8-04", ""},
        {286, "4-11", of(&settings::recutrule), "4-11", ""},
        {286, "4-11 X", of(&settings::recutrule), "", "is not a length"},
        {598, "0,0,255", of(&settings::gridcolour), "16711680", ""},
        {598, "0,0,2x5", of(&settings::gridcolour), "0", "holds the colour part 2x5, which is not a number"},
        {598, "1,2,3,4", of(&settings::gridcolour), "0", "holds more than three colour parts"},
        {345, "teal,0,1 28,128", [] { return cfg.codetable[1]; }, "", "holds the colour part 1 28"},
        {329, "4,5,6", of(&settings::bcsizelist), "4,5,6", ""},
        {329, "4,5.5,6", of(&settings::bcsizelist), "", "holds the bar size 5.5, which is not a whole number"},
    };
    for (const auto& c : cases) {
        reset_all_state();
        if (c.before) {
            line(c.line, *c.before);
            apply();
        }
        line(c.line, c.value);
        apply();
        const std::string trace = "line " + std::to_string(c.line) + " holding '" + c.value + "'";
        EXPECT_EQ(c.got(), c.expected) << trace;
        const auto& notes = parmsnotread();
        // Notes are matched by line number, so a note on some other line would neither satisfy nor
        // spoil the case.
        const auto note = std::find_if(notes.begin(), notes.end(), [&](const parmnotread& n) { return n.line == c.line; });
        // A value that was read must leave no note for its line. There is then nothing more to
        // check, and the iterator stands at the end and must not be used.
        if (c.why.empty()) {
            EXPECT_EQ(note, notes.end()) << trace << ": named as not read: " << (note != notes.end() ? note->why : "");
            continue;
        }
        // This has to be an assertion that stops the test, because the two checks after it read
        // through the iterator.
        ASSERT_NE(note, notes.end()) << trace << ": not named as not read";
        // The note quotes the value as the user typed it, inner blanks included, with the outer
        // ones trimmed.
        EXPECT_EQ(note->text, trimvalue(c.value)) << trace;
        // A part of the reason is enough, so a row can give the telling words and leave out the
        // wording around them.
        EXPECT_NE(note->why.find(c.why), std::string::npos) << trace << ": " << note->why;
    }

    // The list is the last application's: a line mended is no longer named.
    reset_all_state();
    line(28, "12abc");
    apply();
    EXPECT_EQ(parmsnotread().size(), 1u);
    // The value is mended without a reset, so the empty list must come from the second application
    // itself.
    line(28, "12");
    apply();
    EXPECT_TRUE(parmsnotread().empty());
    EXPECT_EQ(cfg.barliststyle, 12);
}

TEST_F(preflines_test, text_codes) {
    run({
        {26, "  Arial  ", of(&settings::listfontname), "Arial"}, // text
        {85, "Y G= 60 ", of(&settings::defaultgrade), "60"},
        {286, " 4-11 ", of(&settings::recutrule), "4-11"}, // utext
        {297, "c:\\sounds\\err.wav", of(&settings::errorsoundfile), "C:\\SOUNDS\\ERR.WAV"},
        {135, " NONE ", of(&settings::donesoundfile), "NONE"},
        {466, "0.5", of(&settings::formularoundupadd), "0.5"},
    });
}

TEST_F(preflines_test, rules_of_lines_1_to_201) {
    run({
        {25, "1", of(&settings::tagprinterport), "LPT1:"},
        {25, "LPT3", of(&settings::tagprinterport), "LPT3"},
        {25, "", of(&settings::tagprinterport), "LPT:"},
        {25, "lpt2", of(&settings::tagprinterport), "LPTlpt2:"},
        {66, "100", of(&settings::parmline66), "80"},
        {66, "39", of(&settings::parmline66), "80"},
        {66, "", of(&settings::parmline66), "80"},
        {66, "40", of(&settings::parmline66), "40"},
        {85, "Y G=60", of(&settings::parmline85), "true"},
        {85, "Y G=60", of(&settings::defaultgrade), "60"},
        {85, "N", of(&settings::defaultgrade), "75", "G=75"},
        {85, "YES", of(&settings::parmline85), "true"},
        {85, "N", of(&settings::parmline85), "false"},
        {125, "", of(&settings::parmline125), "22"},
        {125, "10", of(&settings::parmline125), "10"},
        {170, "", of(&settings::logo2width), "0.75"},
        {171, "2", of(&settings::logo2height), "2"},
        {174, "-3", of(&settings::parmline174), "1"},
        {175, "4", of(&settings::parmline175), "4"},
        {195, "0", of(&settings::logowidth), "3"},
        {196, "", of(&settings::logoheight), "1"},
        {88, "", of(&settings::portmapsuffix), "M:"},
        {88, "X", of(&settings::portmapsuffix), "X"},
    });
}

TEST_F(preflines_test, rules_of_lines_202_to_425) {
    const auto tv = [] {
        return shown(cfg.tagvariation) + " " + shown(cfg.tagvariation2) + " " +
               shown(cfg.tagvariation3);
    };
    run({
        {205, "d:\\detail", of(&settings::detailerfolder), "D:"},
        {205, "", of(&settings::detailerfolder), ""},
        {248, "", of(&settings::parmline248), "30"},
        {305, "3851-383", tv, "3851 383 9", "1-2-9"},
        {305, "5-12-7", tv, "5 12 -7"},
        {305, "1302", tv, "1302 2 9", "1-2-9"},
        {305, "20", of(&settings::tagvariation20), "true"},
        {312, "101", of(&settings::sitecode101), "true"},
        {312, "102", of(&settings::sitecode102), "true"},
        {312, "103", of(&settings::sitecode101), "false"},
        {343, "", of(&settings::parmlen343), "352"},
        {343, "", of(&settings::parmlen343text), "7-04"},
        {343, "3-0", of(&settings::parmlen343), "352"},
        {343, "11-0", of(&settings::parmlen343), "528"},
        {343, "11-0", of(&settings::parmlen343text), "11-00"},
        {343, "11-1", of(&settings::parmlen343), "352"},
        {343, "", of(&settings::parmlen343), "400", "8-4"},
        {307, "abcdefgjohkr", of(&settings::dimletterorderok), "true"},
        {307, "ABCDEFGHIJKL", of(&settings::dimletterorderok), "false"},
        {345, "teal,0,128,128", [] { return cfg.codetable[1]; }, "TEAL,0,128,128"},
        {354, " beige,245,245,220", [] { return cfg.codetable[10]; }, "BEIGE,245,245,220"},
        {403, "0", of(&settings::printcopiesdefault), "1"},
        {403, "-2", of(&settings::printcopiesdefault), "1"},
        {403, "3", of(&settings::printcopiesdefault), "3"},
    });
}

TEST_F(preflines_test, rules_of_lines_426_to_618) {
    run({
        {442, "", of(&settings::qtycalcspacingfraction), "0.5"},
        {442, "-1", of(&settings::qtycalcspacingfraction), "0"},
        {442, "0", of(&settings::qtycalcspacingfraction), "0"},
        {442, "1", of(&settings::qtycalcspacingfraction), "1"},
        {442, "1.5", of(&settings::qtycalcspacingfraction), "0.5"},
        {442, "0.25", of(&settings::qtycalcspacingfraction), "0.25"},
        {468, "", of(&settings::sqlstore), "true", "EDBUSING"},
        {470, "", of(&settings::locksjobmas), "false"},
        {488, "0", of(&settings::jtmqrmodulesize), "0.07"},
        {488, "", of(&settings::jtmqrmodulesize), "0.07"},
        {488, "0.1", of(&settings::jtmqrmodulesize), "0.1"},
        {528, "Y", of(&settings::parmline528), "true"},
        {582, "0", of(&settings::parmline582), "1"},
        {584, "0.29", of(&settings::tagpicturescale), "0"},
        {584, "0.3", of(&settings::tagpicturescale), "0.3"},
        {584, "1.25", of(&settings::tagpicturescale), "1.25"},
        {584, "1.26", of(&settings::tagpicturescale), "0"},
        {584, "-1", of(&settings::tagpicturescale), "0"},
        {598, "BLACK", of(&settings::gridcolour), "1"},
        {598, "red", of(&settings::gridcolour), shown(255 + 35 * 65536)},
        {598, "0,0,255", of(&settings::gridcolour), "16711680"},
        {598, "300,1", of(&settings::gridcolour), "511"},
        {598, "40000,0,0", of(&settings::gridcolour), "0"},
        {598, "PINK", of(&settings::gridcolour), "0"},
        {598, "", of(&settings::gridcolour), "0", "1,2,3"},
        {602, "Q", of(&settings::workfolder), ""},
        {602, "s:\\work", of(&settings::workfolder), "S:"},
        {602, "", of(&settings::workfolder), ""},
    });
}

TEST_F(preflines_test, quickbooks_group_is_read_only_while_line_416_enables_it) {
    line(416, "N");
    line(418, "5");
    line(428, "Y");
    apply();
    EXPECT_EQ(cfg.qbmode, 0);
    EXPECT_FALSE(cfg.qbestimates);
    EXPECT_TRUE(cfg.qbaskatstart);

    line(416, "Y");
    line(418, "");
    apply();
    EXPECT_EQ(cfg.qbmode, 1);
    EXPECT_TRUE(cfg.qbestimates);
    EXPECT_TRUE(cfg.qbparentitems); // forced on in mode 1

    // The second digit is the submode, so 41 is mode 4 with submode 1. The plain 4 that follows
    // has no second digit and leaves the submode at 1.
    line(418, "41");
    apply();
    EXPECT_EQ(cfg.qbmode, 4);
    EXPECT_EQ(cfg.qbsubmode, 1);
    line(418, "4");
    apply();
    EXPECT_EQ(cfg.qbsubmode, 1);

    line(418, "3");
    line(425, "N");
    line(432, "Y");
    apply();
    EXPECT_FALSE(cfg.qbparentitems);
    EXPECT_FALSE(cfg.qbsalesorders);
    line(418, "1");
    apply();
    EXPECT_TRUE(cfg.qbparentitems);
    EXPECT_TRUE(cfg.qbsalesorders);

    line(416, "");
    line(418, "3");
    line(428, "N");
    apply();
    EXPECT_EQ(cfg.qbmode, 1);
    EXPECT_TRUE(cfg.qbestimates);
}

TEST_F(preflines_test, the_sql_switch_without_the_sql_store_says_so_once_and_stays_off) {
    links.sqlavailable = false;
    scripted_dialogs dialogs;
    // One message is scripted for three applications. The flag is also checked after the last of
    // them, so that staying silent does not mean the store was switched on.
    dialogs.expect_message("The SQL store is not available in this version of Talvern yet.\r\n\r\n"
                           "Talvern runs on its data files.",
                           vbOK, "Talvern SQL Store", vbOKOnly + vbInformation);
    line(468, "EDBUSING");
    line(470, "");
    apply();
    EXPECT_FALSE(cfg.sqlstore);
    EXPECT_FALSE(EDBinuse()) << "every read and write stays on the files";
    EXPECT_FALSE(cfg.locksjobmas) << "no job-line change is diverted for good";
    apply();
    applyparms();
    EXPECT_FALSE(cfg.sqlstore) << "said once a run";
}

TEST_F(preflines_test, sql_lines) {
    line(468, "edbusing");
    line(470, "");
    line(73, "N");
    apply();
    EXPECT_TRUE(cfg.sqlstore);
    EXPECT_TRUE(cfg.locksjobmas); // SQL store without dual writing
    line(470, "EDBDUALWRITEMODE");
    apply();
    EXPECT_FALSE(cfg.locksjobmas);

    // The key word is found although an X stands before it, so this line is searched and not
    // compared as a whole.
    line(469, "XEDBONETIMECREATE");
    apply();
    EXPECT_TRUE(cfg.sqlonetimecreate);
    links.user = "ADMIN";
    line(469, "");
    apply();
    EXPECT_TRUE(cfg.sqlonetimecreate); // kept once a user has logged in
}

TEST_F(preflines_test, read_only_mode_from_line_133_or_the_sql_user_right) {
    line(133, "N");
    // The right alone changes nothing: it counts once the SQL store is also in use, which is what
    // the next step adds.
    links.readonlyright = true;
    apply();
    EXPECT_FALSE(cfg.readonlymode); // store not in use
    links.sqlinuse = true;
    apply();
    EXPECT_TRUE(cfg.readonlymode);
    links.readonlyright = false;
    apply();
    EXPECT_FALSE(cfg.readonlymode);
    line(133, "y");
    apply();
    EXPECT_TRUE(cfg.readonlymode);
}

TEST_F(preflines_test, work_copies_never_for_a_data_drive_on_c) {
    line(378, "");
    apply();
    EXPECT_FALSE(cfg.workcopyfiles);
    line(2, "S:");
    apply();
    EXPECT_TRUE(cfg.workcopyfiles);
    line(378, "n");
    apply();
    EXPECT_FALSE(cfg.workcopyfiles);
}

TEST_F(preflines_test, line_528_follows_customer_switch_25) {
    apply();
    EXPECT_FALSE(cfg.parmline528);
    links.switch25 = true;
    apply();
    EXPECT_TRUE(cfg.parmline528);
}

TEST_F(preflines_test, web_service_group) {
    line(480, "JTMUSING");
    apply();
    EXPECT_TRUE(cfg.jobtrackerused);
    EXPECT_EQ(cfg.jobtrackerurl, "") << "no address is no service, never a guessed one";

    line(482, " https://track.example");
    line(483, ":3000/api/ ");
    line(484, "jtminit   now");
    line(492, "jtmqrcodeonstub");
    line(485, " C:\\TALVERN\\SYSTEM\\misc\\shopca.pem ");
    apply();
    EXPECT_EQ(cfg.jobtrackerurl, "https://track.example:3000/api/");
    EXPECT_EQ(cfg.jobtrackercafile, "C:\\TALVERN\\SYSTEM\\misc\\shopca.pem");
    EXPECT_TRUE(cfg.jobtrackerinitswitch);
    EXPECT_TRUE(cfg.jtmqrcodeonstub);

    line(481, "https://other/");
    apply();
    EXPECT_EQ(cfg.jobtrackerurl, "https://other/");

    // Off: the address and the two switches keep their values.
    line(480, "JTMUSINGX");
    line(481, "https://third/");
    line(484, "");
    apply();
    EXPECT_FALSE(cfg.jobtrackerused);
    EXPECT_EQ(cfg.jobtrackerurl, "https://other/");
    EXPECT_TRUE(cfg.jobtrackerinitswitch);

    // Further words after the key word are allowed, but JTMUSINGX above was refused, because the X
    // belongs to the same word.
    line(480, "jtmusing  and more");
    apply();
    EXPECT_TRUE(cfg.jobtrackerused);
    links.trackeroff = true;
    apply();
    EXPECT_FALSE(cfg.jobtrackerused);
}

TEST_F(preflines_test, line_597_grid_row_colour_mode_is_never_cleared) {
    line(597, "b");
    apply();
    EXPECT_FALSE(cfg.whitebackground);
    EXPECT_TRUE(cfg.gridrowcolourmode);
    // White background follows the line at each application, whereas the grid row colour mode that
    // B switched on stays on under Y.
    line(597, "Y");
    apply();
    EXPECT_TRUE(cfg.whitebackground);
    EXPECT_TRUE(cfg.gridrowcolourmode);
}

TEST_F(preflines_test, line_613_row_highlighting) {
    constexpr int32_t grey = 80 + 256 * 80 + 65536 * 80;
    const struct {
        const char* value;
        // Expected row colour. It is grey where the value names no colour, even if the value holds
        // switches or shades.
        int32_t barlist;
        // Set by J-1 and R-1, one for the job rows and one for the release rows; neither code may
        // be taken for the colour -1.
        bool joboff, reloff;
        // The numbers right after JF and RF, with 0 where the code is missing. A leading zero is
        // harmless: JF03 gives 3.
        int32_t jobshade, relshade;
    } cases[] = {
        {"", grey, false, false, 0, 0},
        {"0,0,255 R-1 JF3", 16711680, false, true, 3, 0},
        {"J-1", grey, true, false, 0, 0},
        {"JF3 0,0,255", 16711680, false, false, 3, 0}, // the shade, then the colour
        {"JF 3", grey, false, false, 0, 0},            // no shade right after JF: the line's default
        {"JF03", grey, false, false, 3, 0},
        {"RF2 -1", -1, false, false, 0, 2},
        {"green", namedcolourvalue("GREEN"), false, false, 0, 0},
        {"black", 0, false, false, 0, 0},
    };
    for (const auto& c : cases) {
        // The switches and shades outlive an application, so without this the J-1 of one row would
        // still be set in the next.
        reset_all_state();
        line(613, c.value);
        apply();
        EXPECT_EQ(cfg.barlstrowcolour, c.barlist) << c.value;
        EXPECT_EQ(cfg.jobrowhighlightoff, c.joboff) << c.value;
        EXPECT_EQ(cfg.relrowhighlightoff, c.reloff) << c.value;
        EXPECT_EQ(cfg.rowbackcolour, c.jobshade) << c.value;
        EXPECT_EQ(cfg.relrowshade, c.relshade) << c.value;
    }

    // Once applied, the switches and shades stay when the line leaves them out.
    line(613, "J-1 R-1 JF4 RF5");
    apply();
    line(613, "");
    apply();
    EXPECT_TRUE(cfg.jobrowhighlightoff);
    EXPECT_TRUE(cfg.relrowhighlightoff);
    EXPECT_EQ(cfg.rowbackcolour, 4);
    EXPECT_EQ(cfg.relrowshade, 5);
    EXPECT_EQ(cfg.barlstrowcolour, grey);
}

TEST_F(preflines_test, detailing_choice_of_line_48_follows_the_first_application_only) {
    line(48, "Y");
    apply();
    EXPECT_TRUE(cfg.parmline48choice);
    line(48, "N");
    apply();
    EXPECT_FALSE(cfg.parmline48);
    EXPECT_TRUE(cfg.parmline48choice);
}

TEST_F(preflines_test, text_arrays_of_note_lines_and_detailing_texts) {
    // The first and last line of each block are filled to pin down the offsets: captions take the
    // line number less 101, field codes less 110 and detailing texts less 197. Entries count from
    // 1, so entry 0 stays empty. Field codes are put in capitals and keep the blank inside "r 12".
    line(102, " Order ");
    line(110, "Ninth");
    line(111, "j5");
    line(119, "r 12");
    line(198, "first");
    line(201, "fourth ");
    apply();
    EXPECT_EQ(cfg.notecaptions[1], "Order");
    EXPECT_EQ(cfg.notecaptions[9], "Ninth");
    EXPECT_EQ(cfg.notefieldcodes[1], "J5");
    EXPECT_EQ(cfg.notefieldcodes[9], "R 12");
    EXPECT_EQ(cfg.detlisttexts[1], "first");
    EXPECT_EQ(cfg.detlisttexts[4], "fourth");
    EXPECT_EQ(cfg.notecaptions[0], "");
}

TEST_F(preflines_test, line_3_key_words) {
    const struct {
        const char* value;
        // A pointer to the member lets one table cover many flags; each row checks the flag it
        // names and says nothing of the others.
        bool settings::*flag;
        bool on;
    } cases[] = {
        {"  debugtrace ", &settings::debugtrace, true},
        {"DEBUGTRACE NOW", &settings::debugtrace, false},
        {"X DEBUGEDB Y", &settings::debugedb, true},
        {"DEBUGEDB DEBUGBARCODE", &settings::debugbarcode, true},
        {"DEBUGBARCODE062513", &settings::debugbarcode, true},
        {"DEBUGBARCODE062513", &settings::debugbarcode062513, true},
        {"DEBUGBARCODE080813", &settings::debugbarcode080813, true},
        {"X DEBUGQBI", &settings::debugqbi, false},
        {"debugqbi", &settings::debugqbi, true},
        {"DEBUGJTM", &settings::debugjtm, true},
        {"ERASEDUPLICATES", &settings::eraseduplicates, true},
        {"VALIDDATANDDETCOPYTOFOLDER", &settings::copyvalidfiles, true},
        {"HMZWERMAPQPOZVHPVGRBVMOVCKWQLZBM569795", &settings::debugsqlconversion, true},
    };
    // The key words are matched in different ways. DEBUGTRACE and DEBUGQBI must stand alone on the
    // line, so an extra word turns them down, whereas DEBUGEDB is found between other words.
    // DEBUGBARCODE062513 sets its own flag and the shorter DEBUGBARCODE flag too.
    for (const auto& c : cases) {
        reset_all_state();
        line(3, c.value);
        apply();
        EXPECT_EQ(cfg.*c.flag, c.on) << c.value;
    }

    reset_all_state();
    line(3, "DEBUGBARCODE062513");
    apply();
    // Emptying the line clears the general bar code flag but not the one with the number in its
    // name, and with no number left on the line its numeric setting is 0.
    line(3, "");
    apply();
    EXPECT_FALSE(cfg.debugbarcode);
    EXPECT_TRUE(cfg.debugbarcode062513);
    EXPECT_EQ(cfg.parmline3, 0);
}

TEST_F(preflines_test, site_code_102_clears_line_283) {
    line(283, "4");
    line(312, "101");
    apply();
    EXPECT_EQ(cfg.parmline283, 4);
    line(312, "102");
    apply();
    EXPECT_EQ(cfg.parmline283, 0);
}

TEST_F(preflines_test, vertical_dimensions_forced_without_the_switch_button) {
    line(29, "N");
    line(281, "N");
    apply();
    EXPECT_TRUE(cfg.vertdims);
    line(281, "Y");
    apply();
    EXPECT_FALSE(cfg.vertdims);
}

TEST_F(preflines_test, job_scheduling_orders_need_code_4_and_the_program) {
    line(7, "4");
    apply();
    EXPECT_FALSE(cfg.vistrelorders);
    drives.write_file("C:\\TALVERN\\VISTREL.EXE", "x");
    apply();
    EXPECT_TRUE(cfg.vistrelorders);
    line(7, "5");
    apply();
    EXPECT_FALSE(cfg.vistrelorders);
}

TEST_F(preflines_test, shipper_table_is_emptied) {
    // Puts values in entries far apart, so that clearing just the start of the table would be
    // noticed.
    cfg.shippertable[100][12] = 7;
    cfg.shippertable[0][0] = 1;
    apply();
    EXPECT_EQ(cfg.shippertable[100][12], 0);
    EXPECT_EQ(cfg.shippertable[0][0], 0);
}

} // namespace
} // namespace tlv
