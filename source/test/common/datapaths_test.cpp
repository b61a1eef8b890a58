// Data file paths by mode and extension, the name check that keeps names inside their
// folder, and the cleaning and refusal of typed file names.
#include "common/datapaths.h"

#include "core/settings.h"
#include "core/state.h"
#include "store/filelocks.h"
#include "store/osrunfiles.h"
#include "store/releasefile.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tlv {
namespace {

namespace fs = std::filesystem;

class datapaths_test : public ::testing::Test {
protected:
    // The drive is given in lower case on purpose: the expected paths begin with X:, so the
    // functions that read the setting must capitalise it.
    datapaths_test() { cfg.datadrive = "x:"; }
    temp_drive drive{"CX"};
};

// The mode supplies the extension only when the name has none: 1234-01 becomes .DAT in production
// and .DET in detailing or cad, while a.xyz keeps its own. A full path stays in its folder and is
// just trimmed and capitalised.
TEST_F(datapaths_test, barlistfilepath_follows_the_mode_and_extension_rules) {
    struct row {
        const char* mode;
        const char* name;
        const char* path;
    } rows[] = {
        {"production", "1234-01", "X:\\TALVERN\\DATA\\BARLISTS\\1234-01.DAT"},
        {"production", " 1234-01 ", "X:\\TALVERN\\DATA\\BARLISTS\\1234-01.DAT"},
        {"detailing", "1234-01", "X:\\TALVERN\\DATA\\BARLISTS\\1234-01.DET"},
        {"cad", "1234-01", "X:\\TALVERN\\DATA\\BARLISTS\\1234-01.DET"},
        {"estimating", "e77-1", "X:\\TALVERN\\DATA\\ESTIMATE\\E77-1.DAT"},
        {"production", "a.xyz", "X:\\TALVERN\\DATA\\BARLISTS\\A.XYZ"},
        {"production", " c:\\x\\a.dat ", "C:\\X\\A.DAT"},
    };
    for (const row& r : rows) {
        // Starts each row from the default state, so the path depends on that row's flags alone.
        // Production is the mode in which none of the three flags is set.
        app = appstate{};
        const std::string mode = r.mode;
        app.detailingmode = mode == "detailing";
        app.cadmode = mode == "cad";
        app.estimatingmode = mode == "estimating";
        EXPECT_EQ(barlistfilepath(r.name), r.path) << r.mode << " " << r.name;
    }
}

TEST_F(datapaths_test, only_the_estimate_and_shipper_folders_are_created) {
    // The results are dropped because only the effect on the disk matters here. These two calls
    // build text and make no folder, so code that writes to such a path cannot count on the folder
    // being there.
    barlistfilepath("1234-01");
    relfilepath("1234");
    EXPECT_FALSE(drive.exists("X:\\TALVERN\\DATA\\BARLISTS"));
    EXPECT_FALSE(drive.exists("X:\\TALVERN\\DATA\\REL"));

    app.estimatingmode = true;
    barlistfilepath("E1");
    EXPECT_TRUE(fs::is_directory(drive.path("X:\\TALVERN\\DATA\\ESTIMATE")));

    EXPECT_EQ(shipperfilepath(" s100 "), "X:\\TALVERN\\DATA\\SHIPPER\\SHIPFILS\\S100");
    // The returned path is in capitals, but the folder is looked up in lower case, which matters
    // on a file system that tells the two apart.
    EXPECT_TRUE(fs::is_directory(drive.folder('X') / "TALVERN" / "DATA" / "shipper" / "shipfils"));
    EXPECT_EQ(certfilepath(), "X:\\TALVERN\\DATA\\SHIPPER\\MILLCERT\\CERTFILE");
    EXPECT_TRUE(fs::is_directory(drive.folder('X') / "TALVERN" / "DATA" / "shipper" / "millcert"));
}

// Unlike barlistfilepath, these two functions leave a full path untouched: the lower case stays,
// and for a shipper file even the outer blanks. No shipper folder is made for such a path either.
TEST_F(datapaths_test, full_paths_of_release_and_shipper_files_come_back_as_given) {
    EXPECT_EQ(relfilepath(" 1234 "), "X:\\TALVERN\\DATA\\REL\\1234.REL");
    EXPECT_EQ(relfilepath("d:\\old\\1234.rel"), "d:\\old\\1234.rel");
    EXPECT_EQ(shipperfilepath(" c:\\ship\\s1 "), " c:\\ship\\s1 ");
    EXPECT_FALSE(drive.exists("X:\\TALVERN\\DATA\\SHIPPER"));
}

// Separators, wildcards, a lone dot, two dots in a row and device names are refused, the last in
// either case and with blanks around them. The refusal comes back as an empty path, so a caller
// has to test for it before opening a file.
TEST_F(datapaths_test, names_that_would_leave_their_folder_are_refused_with_a_message) {
    // An accepted name would create the ESTIMATE folder in this mode. Its absence after the loop
    // therefore proves that the name is checked before the folder is made.
    app.estimatingmode = true;
    for (const char* name : {"..\\..\\SYSTEM\\PARMS", "../x", "a\\b", "a/b", "1234*", "12?4", "..", ".", "A..B", "CON", " aux "}) {
        scripted_dialogs script;
        script.expect_message("Invalid for usage here.", vbOK, "Invalid Name: ", vbCritical);
        EXPECT_EQ(barlistfilepath(name), "") << name;
    }
    EXPECT_FALSE(drive.exists("X:\\TALVERN\\DATA\\ESTIMATE")); // nothing made for a refused name

    for (const char* name : {"..\\1234", "CON"}) {
        scripted_dialogs script;
        // Two messages are expected because relfilepath and shipperfilepath each check the name
        // for themselves.
        script.expect_message("Invalid for usage here.", vbOK).expect_message("Invalid for usage here.", vbOK);
        EXPECT_EQ(relfilepath(name), "") << name;
        EXPECT_EQ(shipperfilepath(name), "") << name;
    }
    EXPECT_FALSE(drive.exists("X:\\TALVERN\\DATA\\SHIPPER"));

    scripted_dialogs script;
    script.expect_message("Invalid for usage here.", vbOK);
    // The folder is passed in by the caller and only the name is checked; blanks around a good
    // name are dropped.
    EXPECT_EQ(data_file_path("X:\\TALVERN\\DATA\\OSRUNID\\", "..\\..\\x"), "");
    EXPECT_EQ(data_file_path("X:\\TALVERN\\DATA\\OSRUNID\\", " RUN1.INP "), "X:\\TALVERN\\DATA\\OSRUNID\\RUN1.INP");
}

// One name, one answer: a name the check refuses (NULs under a blank before it) is refused by
// every data path, and one it passes names the same file on each: none trims it first and so
// trims it twice.
TEST_F(datapaths_test, every_data_path_checks_the_name_as_the_check_does) {
    using namespace std::string_literals;
    // The s suffix keeps the NULs, since a string built from a plain literal would end at the
    // first one. The digits stand in a literal of their own because \0 followed directly by 34
    // would be read as the single octal escape \034.
    const std::string refused = "\0\0 \0\0\0"s + "34-1.DAT.12.";
    EXPECT_FALSE(is_safe_file_name(refused));
    {
        scripted_dialogs script;
        // One message for each of the seven path calls below, so a path function added here needs
        // a higher count.
        for (int k = 0; k < 7; ++k) script.expect_message("Invalid for usage here.", vbOK);
        EXPECT_EQ(barlistfilepath(refused), "");
        EXPECT_EQ(relfilepath(refused), "");
        EXPECT_EQ(shipperfilepath(refused), "");
        EXPECT_EQ(releasefilepath("x:", refused), "");
        EXPECT_EQ(rellockpath(refused), "");
        EXPECT_EQ(osruninpname(refused), "");
        EXPECT_EQ(data_file_path("X:\\TALVERN\\DATA\\REL\\", refused, ".DOC"), "");
    }
    EXPECT_EQ(checked_file_name(refused), "");

    scripted_dialogs quiet; // a padded name passes without a word
    // The blank in front and the two NULs behind are stripped, which leaves 1234 on each path.
    // releasefilepath keeps the x: it is handed, while the other two capitalise the drive.
    const std::string padded = " 1234\0\0"s;
    EXPECT_EQ(checked_file_name(padded), "1234");
    EXPECT_EQ(releasefilepath("x:", padded), "x:\\TALVERN\\DATA\\REL\\1234.REL");
    EXPECT_EQ(rellockpath(padded), "X:\\TALVERN\\DATA\\REL\\1234.LOC");
    EXPECT_EQ(relfilepath(padded), "X:\\TALVERN\\DATA\\REL\\1234.REL");
}

TEST(name_check, passes_ordinary_names_quietly) {
    scripted_dialogs script; // no prompt expected
    // The empty name passes, so code that needs a name has to test for emptiness itself.
    for (const char* name : {"1234-01", "1234-01.DAT", "JOB 12", "", "O'BRIEN", "A.B.C"})
        EXPECT_TRUE(is_safe_file_name(name)) << name;
    for (const char* name : {"a\\b", "c:x", "..", "*", "NUL"}) EXPECT_FALSE(is_safe_file_name(name)) << name;
    // The length of 11 takes in the two NULs: two blanks, seven characters and two NULs.
    EXPECT_EQ(safe_file_name(std::string_view("  1234-01\0\0", 11)), std::optional<std::string>("1234-01"));
}

// Where the name check refuses a forbidden character, these functions drop it and capitalise the
// rest, so a.b/c becomes ABC without a message. Blanks inside the name go too, and a name with
// nothing left, such as " . ", gives an empty string silently. Only a reserved name brings up the
// message, which quotes it as typed, outer blanks included.
TEST(typed_names, validfilename_cleans_and_refuses_reserved_names) {
    scripted_dialogs script;
    EXPECT_EQ(validfilename("a.b/c"), "ABC");
    EXPECT_EQ(validfilename(" x\"'+/\\[]:;|=*?,<>y "), "XY");
    EXPECT_EQ(fixfilename("JOB 12"), "JOB12");
    EXPECT_EQ(fixfilename(" . "), "");

    for (const char* name : {"CON", "  con  ", "Creator Owner"}) {
        scripted_dialogs refusal;
        refusal.expect_message(std::string(name) + " -- is a Microsoft Reserved Name, and is Invalid for usage here.\r\n\r\n"
                                                   "Please try entering a different name.",
                               vbOK, "Invalid Name: " + std::string(name), vbCritical);
        EXPECT_EQ(validfilename(name), "") << name;
    }
    scripted_dialogs refusal;
    refusal.expect_message("Reserved", vbOK);
    EXPECT_EQ(fixfilename("LPT1"), "");
}

// The whole name must match after trimming, so CONSOLE and CON.DAT are not reserved here.
TEST(typed_names, isreservedname_holds_exactly_the_listed_names) {
    struct row {
        const char* name;
        bool reserved;
    } rows[] = {
        {"CON", true},      {" prn ", true},        {"CLOCK$", true},  {"COM4", true},
        {"LPT4", true},     {"COM9", false},        {"LPT5", false},   {"NT AUTHORITY", true},
        {"THIS ORGANIZATION", true}, {"CON.DAT", false}, {"CONSOLE", false}, {"", false},
    };
    for (const row& r : rows) EXPECT_EQ(isreservedname(r.name), r.reserved) << r.name;
}

} // namespace
} // namespace tlv
