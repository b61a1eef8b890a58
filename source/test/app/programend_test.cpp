// The program itself (the talvern executable built beside these tests) on an X server of its
// own, driven by keys as a user drives it: lines typed on a bar list, the last one's length
// still in its cell's editor, are on file once the program, asked to end by SIGTERM (as a
// shutdown or a logout asks), has ended; the job's lock is gone, so the next start opens the
// job's releases without saying it is in use. Skipped where Xvfb or xdotool is not installed.
#include "core/settings.h"
#include "platform/drives.h"
#include "records/barline.h"
#include "store/barlistfile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace tlv {
namespace {

// An X server on a free display, a window manager when there is one, and the program on it,
// with a home of its own (the first start lays down the default installation there).
class programend_session : public ::testing::Test {
  protected:
    QTemporaryDir root;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QProcess xserver, windows, program;
    QString display;

    void SetUp() override {
        for (const char* tool : {"Xvfb", "xdotool"})
            if (QStandardPaths::findExecutable(tool).isEmpty())
                GTEST_SKIP() << tool << " is not installed";
        const QString exe = QCoreApplication::applicationDirPath() + "/talvern";
        if (!std::filesystem::exists(exe.toStdString()))
            GTEST_SKIP() << "the program is not built beside the tests";
        ASSERT_TRUE(root.isValid());
        // The server writes the display it found free to its standard output.
        xserver.start("Xvfb",
                      {"-displayfd", "1", "-screen", "0", "1600x1200x24", "-nolisten", "tcp"});
        ASSERT_TRUE(xserver.waitForStarted(10000));
        QElapsedTimer t;
        t.start();
        while (!xserver.canReadLine() && t.elapsed() < 20000)
            xserver.waitForReadyRead(500);
        display = ":" + QString::fromLatin1(xserver.readLine()).trimmed();
        ASSERT_NE(display, ":") << "Xvfb gave no display";
        env.insert("DISPLAY", display);
        env.insert("HOME", root.path() + "/home");
        env.insert("XDG_RUNTIME_DIR", root.path() + "/run");
        env.remove("XDG_CONFIG_HOME");
        env.remove("XDG_DATA_HOME");
        env.insert("QT_QPA_PLATFORM", "xcb");
        std::filesystem::create_directories((root.path() + "/home").toStdString());
        std::filesystem::create_directories((root.path() + "/run").toStdString());
        std::filesystem::permissions((root.path() + "/run").toStdString(),
                                     std::filesystem::perms::owner_all);
        if (!QStandardPaths::findExecutable("openbox").isEmpty()) {
            windows.setProcessEnvironment(env);
            windows.start("openbox", {});
            windows.waitForStarted(10000);
        }
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::MergedChannels);
        start();
    }
    void start() {
        program.start(QCoreApplication::applicationDirPath() + "/talvern", {});
        ASSERT_TRUE(program.waitForStarted(10000));
    }
    // SIGTERM, as a shutdown or a logout asks; the program must end by itself, cleanly.
    void terminate() {
        program.terminate();
        ASSERT_TRUE(program.waitForFinished(30000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << program.readAll().toStdString();
        EXPECT_EQ(program.exitCode(), 0);
    }
    // Sets a preference line's value (column 41 on) in the installation's PARMS.TXT.
    void setpreference(int line, const std::string& value) {
        const std::filesystem::path parms = drivec() / "TALVERN" / "SYSTEM" / "PARMS.TXT";
        std::string text;
        {
            std::ifstream in(parms, std::ios::binary);
            text.assign(std::istreambuf_iterator<char>(in), {});
        }
        const std::size_t at = static_cast<std::size_t>(line - 1) * 102 + 40;
        ASSERT_LT(at + 60, text.size());
        std::string v = value;
        v.resize(60, ' ');
        text.replace(at, 60, v);
        std::ofstream(parms, std::ios::binary) << text;
    }
    void TearDown() override {
        for (QProcess* p : {&program, &windows, &xserver}) {
            if (p->state() == QProcess::NotRunning) continue;
            p->kill();
            p->waitForFinished(10000);
        }
    }

    // xdotool on this display; its exit code.
    int xdo(const QStringList& args) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start("xdotool", args);
        if (!p.waitForFinished(20000)) return -1;
        return p.exitCode();
    }
    // Waits for a shown window whose title matches (xdotool's regular expression).
    bool waitwindow(const QString& title, int seconds = 20) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < seconds * 1000) {
            if (xdo({"search", "--onlyvisible", "--name", title}) == 0) return true;
            QTest::qWait(200);
        }
        return false;
    }
    void keys(std::initializer_list<const char*> names) {
        QStringList args{"key", "--clearmodifiers", "--delay", "150"};
        for (const char* k : names)
            args << k;
        xdo(args);
    }
    void type(const char* text) { xdo({"type", "--delay", "60", text}); }
    std::filesystem::path drivec() const {
        return (root.path() + "/home/.local/share/talvern/C").toStdString();
    }
};

TEST_F(programend_session, LinesTypedOnABarListAreOnFileWhenSigtermEndsTheProgram) {
    ASSERT_TRUE(waitwindow("TALVERN MASTER MENU", 60)) << program.readAll().toStdString();
    // The first start laid down the installation; job locking on, as a shop of several
    // workstations has it (and the SQL store without file copies always has).
    terminate();
    setpreference(73, "Y");
    start();
    ASSERT_TRUE(waitwindow("TALVERN MASTER MENU", 60)) << program.readAll().toStdString();
    QTest::qWait(1000);
    keys({"Return"}); // BARLISTING
    ASSERT_TRUE(waitwindow("JOBMASTER Screen - .Barlisting"));
    QTest::qWait(500);
    keys({"alt+i"}); // Modify Jobs: the permission to add one
    ASSERT_TRUE(waitwindow("Request to Modify Job Master"));
    QTest::qWait(500);
    keys({"Return"}); // Yes
    ASSERT_TRUE(waitwindow("Permission Granted"));
    QTest::qWait(500);
    keys({"Return"});
    QTest::qWait(500);
    type("9460");
    keys({"Tab"});
    type("FJELLHEIM DAM OUTLET WORKS");
    keys({"Tab"});
    type("D'ARCY");
    keys({"Tab"});
    type("I");
    keys({"Tab"});
    type("I");
    keys({"alt+l"}); // Releases
    ASSERT_TRUE(waitwindow("Add New Release"));
    keys({"Return"});
    ASSERT_TRUE(waitwindow("RELEASES Screen"));
    QTest::qWait(500);
    keys({"End"});
    type("1");
    keys({"Tab"});
    type("OUTLET WALL");
    keys({"Return", "alt+b"}); // Barlist
    ASSERT_TRUE(waitwindow("Barlist Screen"));
    QTest::qWait(500);
    // Three lines, "qty size length" each, the cursor starting in Qty; the last length is still
    // being typed when the end comes.
    for (const char* bar : {"10\t5\t20-0", "12\t4\t10-0"}) {
        type(bar);
        keys({"Tab", "Down"});
    }
    type("8\t6\t31-0");
    QTest::qWait(1500); // the keys are taken
    const std::filesystem::path list = drivec() / "TALVERN" / "DATA" / "BARLISTS" / "9460-1.DAT";
    const std::filesystem::path lock = drivec() / "TALVERN" / "DATA" / "REL" / "9460.LOC";
    ASSERT_FALSE(std::filesystem::exists(list)) << "nothing saved the lines before the end";
    EXPECT_TRUE(std::filesystem::exists(lock)) << "the jobs screen locks the job it opens";

    terminate();
    ASSERT_TRUE(std::filesystem::exists(list));
    EXPECT_EQ(std::filesystem::file_size(list), 3000u + 3u * 500u);
    EXPECT_FALSE(std::filesystem::exists(lock)) << "the job's lock is left after the end";
    set_drive('C', drivec().string());
    std::vector<barline> lines(1);
    ASSERT_TRUE(fgetahbarlst("C:\\TALVERN\\DATA\\BARLISTS\\9460-1.DAT", lines, true));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1].qty, 10);
    EXPECT_EQ(lines[1].taglen, 960);
    EXPECT_EQ(lines[2].qty, 12);
    EXPECT_EQ(lines[2].taglen, 480);
    EXPECT_EQ(lines[3].qty, 8);
    EXPECT_EQ(lines[3].taglen, 1488) << "31-0, the length that was being typed";

    // The next start: the job's releases open, no word of the job being in use.
    start();
    ASSERT_TRUE(waitwindow("TALVERN MASTER MENU", 60)) << program.readAll().toStdString();
    QTest::qWait(1000);
    keys({"Return"});
    ASSERT_TRUE(waitwindow("JOBMASTER Screen - .Barlisting"));
    QTest::qWait(500);
    keys({"alt+l"});
    EXPECT_TRUE(waitwindow("RELEASES Screen"));
    EXPECT_NE(xdo({"search", "--onlyvisible", "--name", "Is In Use"}), 0) << "the job is said to be in use";
    terminate();
    EXPECT_FALSE(std::filesystem::exists(lock));
}

} // namespace
} // namespace tlv
