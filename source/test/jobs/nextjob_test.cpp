// Two workstations on one drive C:, each its own process (a copy of this test program running
// the child test below), both on the jobs screen, type NEXT at the same moment: each is handed
// a job number of its own, and once both have typed their job's name and left (one by Esc, the
// other ended as a shutdown ends it) the job list holds both jobs and every job it held. With
// the files and with the embedded SQL store with file copies (line 470 set, no job locking).
#include "jobs/frmjobmaster.h"

#include "app/tlvmain.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/drives.h"
#include "sql/edbtwin.h"
#include "store/filelocks.h"
#include "store/jobmasfile.h"
#include "store/sqltwin.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace tlv {
namespace {

std::string envtext(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

jobline shopjob(const std::string& number, const std::string& name, bool metric) {
    jobline j{};
    j.Jobnumber = number;
    j.Jobname = name;
    j.customer = "NAKAMURA & NILSEN";
    j.szish = metric ? "S" : "I";
    j.lenim = metric ? "M" : "I";
    return j;
}

// The store of a site: the SQL store (embedded, with file copies) or the files.
void usestore(bool sql, edb_twin& twin) {
    cfg.datadrive = "C:";
    cfg.miscfolder = "C:\\TALVERN\\SYSTEM\\misc\\";
    cfg.locksjobmas = false;
    app.barlistingmode = true;
    if (!sql) return;
    install_sql_twin(&twin);
    cfg.sqlstore = true;
    cfg.sqlonetimecreate = false;
    cfg.sqldualwrite = true;
    userrights.ALLOWDATAENTRY = userrights.ALLOWMODIFYJOBS = true;
}

bool waitforfile(const std::filesystem::path& p, int ms) {
    QElapsedTimer t;
    t.start();
    while (!std::filesystem::exists(p)) {
        if (t.elapsed() > ms) return false;
        QTest::qWait(5);
    }
    return true;
}

// One workstation: opens the jobs screen, says it is ready, waits for the other, types NEXT on
// the line after the last job, writes down the number the cell shows, types its job's name
// once the other has its number too, and leaves.
TEST(nextjob_child, DISABLED_Workstation) {
    if (envtext("TLV_NEXT_C").empty()) GTEST_SKIP() << "runs only as a child of the NEXT test";
    const int k = std::atoi(envtext("TLV_NEXT_K").c_str());
    const std::filesystem::path gates = envtext("TLV_NEXT_GATES");
    set_drive('C', envtext("TLV_NEXT_C"));
    edb_twin twin;
    usestore(envtext("TLV_NEXT_SQL") == "1", twin);
    scripted_dialogs dialogs;
    show_frmJobmaster();
    frmJobmaster* f = loadedjobmaster();
    ASSERT_NE(f, nullptr);
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    f->grid().set_focus();
    auto keys = [](const char* text) {
        for (const char* c = text; *c; ++c) {
            QWidget* w = QApplication::focusWidget();
            ASSERT_NE(w, nullptr);
            if (*c == '\t') QTest::keyClick(w, Qt::Key_Tab);
            else QTest::keyClicks(w, QString(QChar::fromLatin1(*c)));
        }
    };
    auto key = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
    key(Qt::Key_End);
    key(Qt::Key_End);
    key(Qt::Key_Down); // onto the line after the last job: a new line
    const int row = f->joblineforgridrow(f->grid().active_row());
    std::ofstream(gates / ("ready" + std::to_string(k))).put('1');
    ASSERT_TRUE(waitforfile(gates / ("ready" + std::to_string(1 - k)), 20000));
    keys("NEXT\t");
    const std::string number = trimvalue(f->jobarray[static_cast<std::size_t>(row)].Jobnumber);
    std::ofstream(gates / ("number" + std::to_string(k))) << number;
    ASSERT_TRUE(waitforfile(gates / ("number" + std::to_string(1 - k)), 20000));
    if (k == 0) {
        keys("TROMSO QUAY PILES\tNAKAMURA & NILSEN\tI\tI\t");
        key(Qt::Key_Escape);
    } else {
        // Ended as a shutdown ends it, the length mode still in its cell's editor.
        keys("HALLSTATT WALL O'NEIL\tODEGAARD & NNAMDI\tS\tM");
        systemend();
    }
    QApplication::processEvents();
    EXPECT_EQ(loadedjobmaster(), nullptr) << "the screen left";
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{}) << "nothing asked";
    install_sql_twin(nullptr);
}

class nextjob_test : public ::testing::TestWithParam<bool> {};

TEST_P(nextjob_test, NextOnTwoWorkstationsGivesTwoNumbersAndBothJobsStayInTheList) {
    const bool sql = GetParam();
    temp_drive drive{"C", temp_drive::fill::install};
    std::filesystem::create_directories(drive.path("C:\\TALVERN\\SYSTEM\\misc"));
    std::filesystem::create_directories(drive.path("C:\\TALVERN\\DATA\\REL"));
    edb_twin twin;
    usestore(sql, twin);
    createlockfile();
    std::vector<jobline> jobs{jobline{}, shopjob("8300", "FJORD CRETE FACADE OEL AS", true),
                              shopjob("8301", "HARBOUR PIER B", false)};
    ASSERT_TRUE(fputahjoblst(jobs));

    const std::filesystem::path gates = drive.folder('C') / "gates";
    std::filesystem::create_directories(gates);
    std::vector<std::unique_ptr<QProcess>> children;
    for (int k = 0; k < 2; ++k) {
        auto child = std::make_unique<QProcess>();
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("TLV_NEXT_C", QString::fromStdString(drive.folder('C').string()));
        e.insert("TLV_NEXT_K", QString::number(k));
        e.insert("TLV_NEXT_SQL", sql ? "1" : "0");
        e.insert("TLV_NEXT_GATES", QString::fromStdString(gates.string()));
        child->setProcessEnvironment(e);
        child->setProcessChannelMode(QProcess::MergedChannels);
        child->start(QCoreApplication::applicationFilePath(),
                     {"--gtest_filter=nextjob_child.DISABLED_Workstation", "--gtest_also_run_disabled_tests"});
        children.push_back(std::move(child));
    }
    for (int k = 0; k < 2; ++k) {
        QProcess& c = *children[static_cast<std::size_t>(k)];
        ASSERT_TRUE(c.waitForFinished(60000)) << "workstation " << k << " did not end";
        EXPECT_EQ(c.exitCode(), 0) << "workstation " << k << ":\n" << c.readAll().toStdString();
    }
    std::set<std::string> numbers;
    for (int k = 0; k < 2; ++k) {
        std::ifstream in(gates / ("number" + std::to_string(k)));
        std::string n;
        in >> n;
        numbers.insert(n);
    }
    EXPECT_EQ(numbers, (std::set<std::string>{"8302", "8303"})) << "each workstation its own number";

    std::vector<jobline> stored(2);
    ASSERT_TRUE(fgetahjoblst(stored));
    std::multiset<std::string> held;
    for (std::size_t i = 1; i < stored.size(); ++i)
        if (!isblank(stored[i].Jobnumber)) held.insert(trimvalue(stored[i].Jobnumber) + " " + trimvalue(stored[i].Jobname));
    std::multiset<std::string> want{"8300 FJORD CRETE FACADE OEL AS", "8301 HARBOUR PIER B"};
    for (int k = 0; k < 2; ++k) {
        std::ifstream in(gates / ("number" + std::to_string(k)));
        std::string n;
        in >> n;
        want.insert(n + " " + (k == 0 ? "TROMSO QUAY PILES" : "HALLSTATT WALL O'NEIL"));
    }
    EXPECT_EQ(held, want);
    if (sql) {
        // The file copies hold the same list.
        cfg.sqlstore = false;
        std::vector<jobline> files(2);
        ASSERT_TRUE(fgetahjoblst(files));
        std::multiset<std::string> onfile;
        for (std::size_t i = 1; i < files.size(); ++i)
            if (!isblank(files[i].Jobnumber)) onfile.insert(trimvalue(files[i].Jobnumber) + " " + trimvalue(files[i].Jobname));
        EXPECT_EQ(onfile, want);
    }
    install_sql_twin(nullptr);
}

INSTANTIATE_TEST_SUITE_P(stores, nextjob_test, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "SqlStore" : "Files"; });

} // namespace
} // namespace tlv
