// A box or a modal form nobody expected ends its test at once and names it, where the program
// would have gone on asking until the test's time ran out; the test's temporary drive goes
// with it.
#include "support/early_end.h"

#include "platform/dialogs.h"
#include "platform/form.h"
#include "support/modal_driver.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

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
                      "ends at the unexpected modal form frmNotice \\(\"New Feature\"\\)"}),
    [](const testing::TestParamInfo<earlyend_case>& i) { return std::string(i.param.name); });

} // namespace

} // namespace tlv
