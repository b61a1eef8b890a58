// A box or a modal form nobody expected ends its test at once and names it, where the program
// would have gone on asking until the test's time ran out; what the test holds outside its
// process (its temporary drive, a read-only folder in it, a port table, a print scheduler, a
// PostgreSQL server) goes with it.
#include "support/early_end.h"

#include "platform/dialogs.h"
#include "platform/form.h"
#include "support/cups_scheduler.h"
#include "support/drive_faults.h"
#include "support/key_answers.h"
#include "support/modal_driver.h"
#include "support/pg_cluster.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"
#include "support/temp_ports.h"

#include <QTimer>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tlv {

namespace {

constexpr control_spec earlyend_controls[] = {
    {"cmdOK", control_kind::command_button, "OK", 100, 100, 1000, 400},
};

struct earlyend_form : form {
    earlyend_form() : form("frmNotice", "New Feature", 3000, 1200, earlyend_controls) {}
};

struct earlyend_case {
    const char* name;
    // Asks again and again for an answer the test never gives (50 times: without the early
    // end the child ends well and the test fails, instead of running to its time limit).
    std::function<void()> ask;
    const char* said;
};

std::ostream& operator<<(std::ostream& o, const earlyend_case& c) {
    return o << c.name;
}

class earlyend : public testing::TestWithParam<earlyend_case> {};

TEST_P(earlyend, AnUnexpectedPromptEndsItsTestAtOnceNamingIt) {
    // Forked: the child ends, this test checks how and what it left.
    GTEST_FLAG_SET(death_test_style, "fast");
    std::string made =
        (std::filesystem::temp_directory_path() / "talvern-earlyend-XXXXXX").string();
    ASSERT_NE(mkdtemp(made.data()), nullptr);
    const std::filesystem::path tmp = made;
    const char* was = std::getenv("TMPDIR");
    const std::optional<std::string> saved = was ? std::optional<std::string>(was) : std::nullopt;
    setenv("TMPDIR", tmp.c_str(), 1);
    EXPECT_EXIT(
        {
            temp_drive drive("C", temp_drive::fill::empty);
            drive.write_file("C:\\TALVERN\\SYSTEM\\MISC\\MX1", "text\r\n");
            GetParam().ask();
            std::exit(0);
        },
        testing::ExitedWithCode(1), GetParam().said);
    if (saved)
        setenv("TMPDIR", saved->c_str(), 1);
    else
        unsetenv("TMPDIR");
    std::error_code ec;
    EXPECT_TRUE(std::filesystem::is_empty(tmp, ec))
        << "the test's temporary drive was left in " << tmp;
    std::filesystem::remove_all(tmp, ec);
}

INSTANTIATE_TEST_SUITE_P(
    Prompts, earlyend,
    testing::Values(
        earlyend_case{
            "MessageBox",
            [] {
                // As the notices do: No to the last shows every one again.
                for (int i = 0; i < 50; ++i)
                    if (msgbox("Click YES to proceed <OR> Click NO to review ALL", vbYesNo,
                               "READ this") == vbYes)
                        break;
            },
            "ends at the unexpected message box \"Click YES to proceed <OR> Click NO to review ALL\" "
            "\\(title \"READ this\", style 4\\); the tests after it in this run did not run"},
        earlyend_case{"InputBoxAfterAnExpectedOne",
                      [] {
                          scripted_dialogs script;
                          script.expect_input("Job number", "");
                          bool cancelled = false;
                          for (int i = 0; i < 50; ++i)
                              if (!inputbox("Job number", "Jobs", "", &cancelled).empty()) break;
                      },
                      "ends at the unexpected input box \"Job number\" \\(title \"Jobs\"\\)"},
        earlyend_case{"ModalForm",
                      [] {
                          for (int i = 0; i < 50; ++i) {
                              earlyend_form f;
                              show_modal(f);
                          }
                      },
                      "ends at the unexpected modal form frmNotice \\(\"New Feature\"\\)"},
        earlyend_case{"ModalFormNoKeysAnswer",
                      [] {
                          // Shown for real, keys answering another form: nobody answers this
                          // one (without the early end, it is hidden after 5 s).
                          const modal_hook was = install_modal_hook({});
                          key_answers keys({{"frmOther", {[](form& f) { f.hide(); }}}},
                                           std::chrono::milliseconds(300));
                          earlyend_form f;
                          QTimer::singleShot(5000, &f, [&f] { f.hide(); });
                          show_modal(f);
                          install_modal_hook(was);
                      },
                      "ends at the unexpected modal form frmNotice \\(\"New Feature\"\\)"}),
    [](const testing::TestParamInfo<earlyend_case>& i) { return std::string(i.param.name); });

// A child process of a test (a second workstation) that ends early undoes only what it holds
// itself: its parent's drive stays, for the parent to check and remove.
TEST(earlyendchild, AChildEndingEarlyLeavesWhatItsParentHolds) {
    GTEST_FLAG_SET(death_test_style, "fast");
    temp_drive parents("C", temp_drive::fill::empty);
    parents.write_file("C:\\TALVERN\\SYSTEM\\MISC\\MX1", "text\r\n");
    const std::filesystem::path kept = parents.path("C:\\TALVERN\\SYSTEM\\MISC\\MX1");
    EXPECT_EXIT(
        {
            msgbox("Job File is Being Used by Someone Else", vbYesNo, "Second workstation");
            std::exit(0);
        },
        testing::ExitedWithCode(1), "ends at the unexpected message box \"Job File is Being Used");
    EXPECT_TRUE(std::filesystem::exists(kept)) << "the child removed its parent's drive: " << kept;
}

// What a test holds outside its process, each made in the child that ends early.
struct held_case {
    const char* name;
    // Makes the thing, writes where it lies (its folder) to `note` and asks a box nobody
    // expected; where it cannot be had here, writes "not here: WHY" and exits with 77.
    std::function<void(const std::filesystem::path& note)> hold_and_ask;
};

std::ostream& operator<<(std::ostream& o, const held_case& c) {
    return o << c.name;
}

void held_note(const std::filesystem::path& note, const std::string& text) {
    std::ofstream(note) << text;
}

[[noreturn]] void held_not_here(const std::filesystem::path& note, const std::string& why) {
    held_note(note, "not here: " + why);
    std::fprintf(stderr, "not here: %s\n", why.c_str());
    std::exit(77);
}

[[noreturn]] void held_ask() {
    msgbox("Click YES to proceed <OR> Click NO to review ALL", vbYesNo, "READ this");
    std::exit(0);
}

// The processes whose command line names `folder` (a server started there).
std::vector<std::string> processes_naming(const std::string& folder) {
    std::vector<std::string> found;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator("/proc", ec)) {
        std::ifstream in(e.path() / "cmdline", std::ios::binary);
        std::string line((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (char& c : line)
            if (c == '\0') c = ' ';
        if (line.find(folder) != std::string::npos) found.push_back(e.path().filename().string() + ": " + line);
    }
    return found;
}

class earlyendheld : public testing::TestWithParam<held_case> {};

TEST_P(earlyendheld, WhatTheTestHoldsOutsideGoesWithIt) {
    GTEST_FLAG_SET(death_test_style, "fast");
    std::string made = (std::filesystem::temp_directory_path() / "talvern-earlyend-XXXXXX").string();
    ASSERT_NE(mkdtemp(made.data()), nullptr);
    const std::filesystem::path note = std::filesystem::path(made) / "held";
    EXPECT_EXIT(GetParam().hold_and_ask(note),
                [](int status) { return WIFEXITED(status) && (WEXITSTATUS(status) == 1 || WEXITSTATUS(status) == 77); },
                "ends at the unexpected message box|not here: ");
    std::ifstream in(note);
    const std::string held((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::error_code ec;
    std::filesystem::remove_all(made, ec);
    if (held.starts_with("not here: ")) GTEST_SKIP() << held;
    ASSERT_FALSE(held.empty()) << "the child said nothing of what it held";
    EXPECT_FALSE(std::filesystem::exists(held)) << "the folder " << held << " was left";
    const std::vector<std::string> left = processes_naming(held);
    EXPECT_TRUE(left.empty()) << "still running from " << held << ": " << testing::PrintToString(left);
}

INSTANTIATE_TEST_SUITE_P(
    Prompts, earlyendheld,
    testing::Values(held_case{"PortTable",
                              [](const std::filesystem::path& note) {
                                  temp_ports ports;
                                  held_note(note, ports.folder().string());
                                  held_ask();
                              }},
                    held_case{"ReadOnlyFolder",
                              [](const std::filesystem::path& note) {
                                  std::optional<temp_drive> drive;
                                  drive.emplace("C", temp_drive::fill::empty);
                                  drive->write_file("C:\\TALVERN\\DATA\\JOBMAS.DAT", "1234\r\n");
                                  std::optional<read_only_folder> locked;
                                  locked.emplace(drive->path("C:\\TALVERN\\DATA"));
                                  if (locked->reason().empty()) {
                                      // Undone here: the exit below runs no destructors.
                                      locked.reset();
                                      drive.reset();
                                      held_not_here(note, "no read-only folder can be made here");
                                  }
                                  held_note(note, drive->folder('C').string());
                                  held_ask();
                              }},
                    held_case{"PrintScheduler",
                              [](const std::filesystem::path& note) {
                                  cups_scheduler cups;
                                  if (!cups.ok()) held_not_here(note, cups.why());
                                  held_note(note, cups.folder().string());
                                  held_ask();
                              }},
                    held_case{"PostgreSQLServer",
                              [](const std::filesystem::path& note) {
                                  pg_cluster pg;
                                  if (!pg.ok()) held_not_here(note, pg.why());
                                  held_note(note, pg.folder().string());
                                  held_ask();
                              }}),
    [](const testing::TestParamInfo<held_case>& i) { return std::string(i.param.name); });

} // namespace

} // namespace tlv
