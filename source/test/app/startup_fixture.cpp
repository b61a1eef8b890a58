// The shared set-up of the master menu and start-up tests.
#include "app/startup_fixture.h"

#include "app/prefapply.h"
#include "app/startup.h"
#include "common/prompts.h"
#include "platform/instancelock.h"
#include "store/parmsfile.h"
#include "store/retry.h"

#include <QApplication>

#include <array>

namespace tlv {

menu_test::menu_test(temp_drive::fill how) : drive("C", how) {
    install_program_links();
    install_menu_links(&links);
    install_sql_twin(&sqlback);
    set_instance_lock_path(drive.folder('C').parent_path() / "talvern.lock");
}

// The installed pointers refer to members of this fixture, which are destroyed after this body, so
// they are cleared here. The menu goes first, while its links are still in place.
menu_test::~menu_test() {
    menu.reset();
    install_menu_links(nullptr);
    install_sql_twin(nullptr);
    install_prefapply_links(nullptr);
    install_parms_applier({});
    install_parms_defaults({});
    install_program_end({});
    install_display_box({});
    set_instance_lock_path({});
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

void menu_test::expect_notices() {
    for (int i = 1; i <= 27; ++i) {
        const int answer = i == 19 ? vbNo : i == 27 ? vbYes : vbOK;
        dialogs.expect_message("STUDY this message", answer);
    }
}

void menu_test::markallnoticesseen() {
    // These 26 markers and mx8b make 27, one for each notice that expect_notices() answers.
    for (int i = 1; i <= 26; ++i) write("C:\\TALVERN\\SYSTEM\\misc\\mx" + std::to_string(i), "text\r\n");
    write("C:\\TALVERN\\SYSTEM\\misc\\mx8b", "text\r\n");
}

void menu_test::restart() {
    menu.reset();
    reset_all_state();
    install_program_links();
}

TlvMain& menu_test::startmenu() {
    menu = std::make_unique<TlvMain>();
    menu->Form_Load();
    return *menu;
}

void menu_test::setpreference(int line, std::string_view value) {
    std::string text = read("C:\\TALVERN\\SYSTEM\\PARMS.TXT");
    const size_t at = static_cast<size_t>(line - 1) * 102 + 40;
    // A failed check leaves this helper but not the test that called it.
    ASSERT_LT(at + 60, text.size());
    std::string v(value);
    // Blanks pad the value to its full width, and a longer one is cut, so later lines keep their
    // offsets.
    v.resize(60, ' ');
    text.replace(at, 60, v);
    write("C:\\TALVERN\\SYSTEM\\PARMS.TXT", text);
}

std::string menu_test::focused() const {
    QWidget* f = menu ? menu->focusWidget() : nullptr;
    return f ? f->objectName().toStdString() : "";
}

} // namespace tlv
