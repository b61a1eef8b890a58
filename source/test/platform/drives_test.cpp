/*
 * Checks resolve_path, which turns a drive-letter path in code page 1252 into a native one, and
 * windows_path, which goes the other way. The tests get their drives from a temp_drive, make
 * entries under its folders and compare the answers with paths built by hand. The drive map is
 * state shared by the whole process, so a test holds its temp_drive in scope while it resolves
 * paths or changes the map. The last test points HOME at a temporary folder and loads the map from
 * a file there.
 */
#include "platform/drives.h"

#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

using namespace tlv;
namespace fs = std::filesystem;

namespace {

// The char8_t string makes the path constructor read the bytes as UTF-8 whatever the locale.
// Callers split literals such as "\xC3\x9C" "ber" because b and e are hex digits and would
// otherwise be read into the escape.
fs::path utf8_path(const char* utf8) { return fs::path(std::u8string(reinterpret_cast<const char8_t*>(utf8))); }

// An ofstream makes no folders, so the parents come first. The unnamed stream closes at the end of
// its statement, so the file is on disk on return.
void touch(const fs::path& p) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << "x";
}

} // namespace

TEST(Drives, ExistingEntriesAreFoundWhateverTheirCase) {
    temp_drive drive;
    const fs::path c = drive.folder();
    touch(c / "Talvern" / "System" / "Parms.txt");
    touch(c / utf8_path("\xC3\x9C" "ber") / "a.txt");       // Über
    touch(c / utf8_path("\xC5\xA0" "koda") / "b.txt");      // Škoda
    touch(c / utf8_path("caf\xC3\xA9") / "c.txt");          // café

    // The winpath bytes are 1252 and the entries on disk UTF-8, so letters beyond ASCII must match
    // across both case and encoding: FC is a small ü, yet it has to find the entry beginning with
    // C3 9C, a capital Ü. The last rows cover doubled separators, a dot, a closing backslash and a
    // step back out of DATA, a folder that was not made.
    struct { const char* winpath; fs::path expected; } cases[] = {
        {"C:\\TALVERN\\SYSTEM\\PARMS.TXT", c / "Talvern" / "System" / "Parms.txt"},
        {"c:\\talvern\\system\\parms.txt", c / "Talvern" / "System" / "Parms.txt"},
        {"C:/TalVern/sysTEM/parms.TXT", c / "Talvern" / "System" / "Parms.txt"},
        {"\\TALVERN\\SYSTEM", c / "Talvern" / "System"},       // no letter: drive C:
        {"C:\\\xFC" "BER\\A.TXT", c / utf8_path("\xC3\x9C" "ber") / "a.txt"},
        {"C:\\\x9A" "KODA\\B.TXT", c / utf8_path("\xC5\xA0" "koda") / "b.txt"},
        {"C:\\CAF\xC9\\C.TXT", c / utf8_path("caf\xC3\xA9") / "c.txt"},
        {"C:\\TALVERN\\\\.\\SYSTEM\\", c / "Talvern" / "System"},
        {"C:\\TALVERN\\DATA\\..\\SYSTEM", c / "Talvern" / "System"},
        {"C:", c},
    };
    for (const auto& tc : cases) {
        native_path p = resolve_path(tc.winpath);
        ASSERT_TRUE(p.ok) << tc.winpath << ": " << p.error;
        // Both sides are normalised, so a dot or a doubled separator left inside the resolved path
        // makes no difference here.
        EXPECT_EQ(p.path.lexically_normal(), tc.expected.lexically_normal()) << tc.winpath;
    }
}

TEST(Drives, ExactSpellingWinsWhenSeveralEntriesMatch) {
    temp_drive drive;
    const fs::path c = drive.folder();
    // The three folders are separate entries only on a file system that tells case apart. By byte
    // order DATA comes before Data and data, because capitals sort first; that decides the dAtA
    // lookup below.
    fs::create_directories(c / "Data");
    fs::create_directories(c / "DATA");
    fs::create_directories(c / "data");
    EXPECT_EQ(resolve_path("C:\\Data").path, c / "Data");
    EXPECT_EQ(resolve_path("C:\\data").path, c / "data");
    // No exact spelling: the first in name order.
    EXPECT_EQ(resolve_path("C:\\dAtA").path, c / "DATA");
}

TEST(Drives, NewNamesAreTakenAsWritten) {
    temp_drive drive;
    const fs::path c = drive.folder();
    fs::create_directories(c / "talvern");
    // TALVERN exists and takes the spelling on disk, talvern. Nothing matches NewFolder, so it and
    // the name after it keep the spelling given.
    native_path p = resolve_path("C:\\TALVERN\\NewFolder\\Job 12.DAT");
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.path, c / "talvern" / "NewFolder" / "Job 12.DAT");
    // A name in 1252 becomes its UTF-8 native name.
    EXPECT_EQ(resolve_path("C:\\Caf\xE9").path, c / utf8_path("Caf\xC3\xA9"));
}

// The status a resolution carries answers as a fresh look at the path would, for an entry
// found as written, found by its case, a folder, and a path that does not exist.
TEST(Drives, TheStatusOfAResolvedPathIsThatOfItsEntry) {
    temp_drive drive;
    const fs::path c = drive.folder();
    touch(c / "Talvern" / "Data" / "Job.rel");
    struct { const char* winpath; fs::file_type type; } cases[] = {
        {"C:\\Talvern\\Data\\Job.rel", fs::file_type::regular},
        {"C:\\TALVERN\\DATA\\JOB.REL", fs::file_type::regular},
        {"C:\\Talvern\\Data", fs::file_type::directory},
        {"C:", fs::file_type::directory},
        {"C:\\Talvern\\Data\\Other.rel", fs::file_type::not_found},
        {"C:\\Talvern\\Gone\\Job.rel", fs::file_type::not_found},
    };
    for (const auto& tc : cases) {
        const native_path p = resolve_path(tc.winpath);
        ASSERT_TRUE(p.ok) << tc.winpath;
        EXPECT_EQ(status_of(p).type(), tc.type) << tc.winpath;
    }
    // A resolution made after the file went says so.
    fs::remove(c / "Talvern" / "Data" / "Job.rel");
    EXPECT_EQ(status_of(resolve_path("C:\\Talvern\\Data\\Job.rel")).type(), fs::file_type::not_found);
}

TEST(Drives, PathsThatCannotResolveGiveTheReason) {
    temp_drive drive("CDE");
    // Removing the folder leaves the letter mapped, which makes D a different case from Q, a
    // letter that was not asked for.
    fs::remove(drive.folder('D'));
    // E: mapped to a plain file: no path on it exists, so it is not ready either.
    fs::remove(drive.folder('E'));
    std::ofstream(drive.folder('E')) << "x";
    // winpath is a std::string so that the last row can hold a zero byte: its six characters are
    // C, colon, backslash, a, zero and b, and a plain C string would end after the a. In the
    // second row the first .. takes back TALVERN and the next one would climb above the root.
    struct { std::string winpath; const char* error; } cases[] = {
        {"C:\\..\\etc\\passwd", "Path outside its drive"},
        {"C:\\TALVERN\\..\\..\\x", "Path outside its drive"},
        {"..\\x", "Path outside its drive"},
        {"Q:\\TALVERN", "Drive not ready"},
        {"D:\\TALVERN", "Drive not ready"}, // mapped, but its folder is gone
        {"E:\\TALVERN", "Drive not ready"},
        {"E:", "Drive not ready"},
        {"\\\\server\\share\\x", "Network path not found"},
        {std::string("C:\\a\0b", 6), "Invalid path"},
    };
    for (const auto& tc : cases) {
        native_path p = resolve_path(tc.winpath);
        EXPECT_FALSE(p.ok) << tc.winpath;
        EXPECT_EQ(p.error, tc.error) << tc.winpath;
    }
    EXPECT_TRUE(drive_ready('c'));
    EXPECT_FALSE(drive_ready('D'));
    EXPECT_FALSE(drive_ready('Q'));
}

TEST(Drives, WindowsPathOfANativePath) {
    temp_drive drive("CE");
    const fs::path c = drive.folder();
    // The folder of F lies inside that of C, so a file under Talvern could be named through either
    // drive.
    set_drive('F', c / "Talvern"); // a drive inside another: the deeper one wins
    fs::create_directories(c / "Talvern" / "Data");
    // Other is not created, so the answer cannot depend on the entry being on disk. The two UTF-8
    // bytes C3 A9 come back as the single 1252 byte E9.
    EXPECT_EQ(windows_path(c / "Other" / utf8_path("caf\xC3\xA9.txt")), "C:\\Other\\caf\xE9.txt");
    EXPECT_EQ(windows_path(c / "Talvern" / "Data" / "X.DAT"), "F:\\Data\\X.DAT");
    EXPECT_EQ(windows_path(drive.folder('E')), "E:\\");
    // An empty string is the answer for a path that lies on no mapped drive, and for a name that
    // 1252 cannot spell.
    EXPECT_EQ(windows_path(c.parent_path() / "elsewhere"), "");
    EXPECT_EQ(windows_path(c / utf8_path("\xE4\xB8\xAD")), ""); // not a 1252 name
}

TEST(Drives, DriveMapFileLinesAndDefaultDriveC) {
    temp_drive keep_map(""); // saves and restores the drive map
    const fs::path home = keep_map.folder('H');
    const char* old_home = std::getenv("HOME");
    // A copy is taken because setenv may invalidate the pointer that getenv returned.
    const std::string saved_home = old_home ? old_home : "";
    setenv("HOME", home.c_str(), 1);

    // Without a file, C: is the default folder, created.
    load_drive_map();
    const fs::path default_c = home / ".local" / "share" / "talvern" / "C";
    EXPECT_EQ(drive_folder('C'), default_c);
    EXPECT_TRUE(fs::is_directory(default_c));
    EXPECT_FALSE(drive_folder('D'));

    EXPECT_EQ(drive_map_file(), home / ".config" / "talvern" / "drives.txt");
    fs::create_directories(drive_map_file().parent_path());
    // The lines try a small drive letter, blanks around a folder, a carriage return at the end, a
    // blank inside a name and no blank after the colon. F has no folder and stays unmapped, the
    // line without a drive is passed over, and C replaces the default.
    std::ofstream(drive_map_file()) << "# shared data\n"
                                       "\n"
                                       "  d: /srv/rebar data  \r\n"
                                       "E:/mnt/e\n"
                                       "F:\n"
                                       "bad line\n"
                                       "C: /tmp/cdrive\n";
    load_drive_map();
    EXPECT_EQ(drive_folder('C'), fs::path("/tmp/cdrive"));
    EXPECT_EQ(drive_folder('D'), fs::path("/srv/rebar data"));
    EXPECT_EQ(drive_folder('E'), fs::path("/mnt/e"));
    EXPECT_FALSE(drive_folder('F'));

    // An unset HOME differs from an empty one, hence the two ways back. The checks above are
    // EXPECTs, so a failed one still gets here.
    if (old_home) setenv("HOME", saved_home.c_str(), 1);
    else unsetenv("HOME");
}
