// The user account setup screen of the SQL store.
#include "sql/zedbfrmuseraccountsetup.h"

#include "common/prompts.h"
#include "common/text.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "platform/keys.h"
#include "sql/edbconnect.h"
#include "sql/edbtwin.h"
#include "sql/edbusers.h"
#include "store/parmsfile.h"
#include "store/sqltwin.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <array>

namespace tlv {

namespace zedbfrmuseraccountsetup_detail {

// Walks the accounts of the SQL store one at a time and edits the six rights of the one on show
// through the global `userrights`. The constructor builds the buttons and the grid, then Form_Load
// reads the account names and shows the first. A click or Space in the grid ends in zgrid_Click,
// which changes `userrights`, writes them with EDBputprivileges and fills the grid again from the
// stored row. Adding or deleting an account reads the list of names again but leaves the heading,
// the grid and accountno_ alone until Next Account is pressed.
const std::array<control_spec, 7> controls = {{
    {"cmdNextAccount", control_kind::command_button, "Next Account", 240, 120, 2175, 495},
    {"cmdAddnewuseraccount", control_kind::command_button, "Add New Account", 2880, 120, 2295, 495},
    {"cmdDeleteaccount", control_kind::command_button, "Delete Account", 5640, 120, 2415, 495},
    {"cmdExit", control_kind::command_button, "Exit", 8520, 120, 2175, 495},
    {"Label1", control_kind::label, "Select for Account:", 240, 840, 10455, 495},
    {"lblHelp", control_kind::label, "", 240, 6990, 10380, 285},
    {"lblTasks", control_kind::label, "", 240, 7320, 10380, 1150},
}};

// Which rights each task needs: the rights are not independent of each other.
constexpr const char* tasks_text =
    "Which rights a task needs: TAGGING on the master menu needs Permit Printing Tags and Permit Changing "
    "Setup Preferences; Print Tags on the Barlisting Menu needs Permit Printing Tags; Print Page(s) of the "
    "print preview, tags included, needs Permit Printing. SETUP needs Permit Changing Setup Preferences, "
    "typing into a bar list Permit Data Entry, Modify Jobs Permit Modify Jobs. A greyed button says which "
    "right it lacks.";

// The help line under the grid: how rights are set, and why a right was refused.
constexpr const char* help_text = "Space (or a click) in the X column sets or clears a right. "
                                  "Read Only excludes the other rights.";
// Takes the place of help_text when a click is refused, and stays until the next click in column 1
// that is not refused.
constexpr const char* readonly_help = "This account is Read Only: clear Read Only (the last line) "
                                      "before giving it another right.";

// The order is that of the grid's rows and must match flags(): row r shows entry r - 1 here and
// the flag at the same index there. Read Only has to stay last, because zgrid_Click tests for row
// 6.
constexpr std::array<const char*, 6> right_texts = {"Permit Data Entry",    "Permit Printing",
                                                    "Permit Printing Tags", "Permit Modify Jobs",
                                                    "Permit Changing Setup Preferences", "Read Only"};

// These point into the global `userrights` and are no copies, so a write through one changes the
// rights themselves. They stay usable when the whole struct is assigned, since that overwrites it
// in place.
std::array<bool*, 6> flags() {
    return {&userrights.ALLOWDATAENTRY,  &userrights.ALLOWREPORTPRINT, &userrights.ALLOWPRINTINGTAGS,
            &userrights.ALLOWMODIFYJOBS, &userrights.ALLOWSETUPPREF,   &userrights.ALLOWREADONLY};
}

// A number as the screen writes it: one blank before it.
std::string numbered(int n) {
    // The leading blank is why nextUser joins the words without one: account 3 of 12 reads
    // "Account 3 of 12 Total Accounts".
    return " " + std::to_string(n);
}

// The failed add or delete, and why when the store said.
std::string failuretext(const std::string& title, const std::string& why) {
    return why.empty() ? title : title + ":\r\n" + why;
}

} // namespace zedbfrmuseraccountsetup_detail

zEDBfrmuseraccountsetup::zEDBfrmuseraccountsetup()
    : form("zEDBfrmuseraccountsetup", "EDB User Account Setup", 12315, 8600,
           zedbfrmuseraccountsetup_detail::controls) {
    // CustomizeWindowHint turns Qt's default title bar buttons off, so only the title and Close
    // asked for here are left; the fixed size below keeps the layout as placed.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());
    QFont big(QStringLiteral("MS Sans Serif"));
    big.setPointSize(18);
    label("Label1")->setFont(big);
    label("Label1")->setWordWrap(false);
    label("lblHelp")->setText(QString::fromLatin1(zedbfrmuseraccountsetup_detail::help_text));
    label("lblTasks")->setWordWrap(true);
    label("lblTasks")->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label("lblTasks")->setText(QString::fromLatin1(zedbfrmuseraccountsetup_detail::tasks_text));
    // Keeps Qt from treating one of these as the dialog's default button, which Enter would press.
    for (const char* b : {"cmdNextAccount", "cmdAddnewuseraccount", "cmdDeleteaccount", "cmdExit"})
        button(b)->setAutoDefault(false);
    grid_ = new spreadgrid(this, 6, 2);
    grid_->setObjectName(QStringLiteral("zgrid"));
    grid_->setGeometry(twips_to_pixels(240), twips_to_pixels(1680), twips_to_pixels(10380), twips_to_pixels(5295));
    // The listener calls the screen through this pointer without a null test, so it is set before
    // the grid is given the listener.
    events_.form = this;
    grid_->set_listener(&events_);
    set_cancel_button("cmdExit");

    on_click("cmdNextAccount", [this] { nextUser(); });
    on_click("cmdAddnewuseraccount", [this] { cmdAddnewuseraccount_Click(); });
    on_click("cmdDeleteaccount", [this] { cmdDeleteaccount_Click(); });
    on_click("cmdExit", [this] { close(); });
    // Has to come last: it fills the labels and grid_ and sets the focus on a button, all of which
    // must exist by then.
    Form_Load();
}

void zEDBfrmuseraccountsetup::Form_Load() {
    accountlist_ = EDBgetuserlist();
    QPoint origin;
    // The position counts from the corner of the primary screen, which need not be 0,0 with
    // several monitors. Without a screen the origin stays 0,0.
    if (QScreen* s = QGuiApplication::primaryScreen()) origin = s->geometry().topLeft();
    place_frame_at(origin + QPoint(twips_to_pixels(3888), twips_to_pixels(1440)));
    setupgrid();
    // nextUser counts on before it shows anything, so starting from 0 brings up account 1.
    accountno_ = 0;
    nextUser();
    // nextUser has filled the grid already unless the list is empty, where it returns early; this
    // call then still writes the six permission names.
    datatogrid();
    // The screen opens on its buttons, as each of them leaves it; Tab goes on into the grid.
    button("cmdNextAccount")->setFocus();
}

void zEDBfrmuseraccountsetup::setupgrid() {
    spreadgrid& g = *grid_;
    g.set_maxcols(2);
    g.set_maxrows(6);
    g.set_grid_font("Courier", 9.75, false);
    g.set_col_width(1, 5);
    g.set_col_width(2, 81);
    // Row 0 holds the headings; the rights are rows 1 to 6.
    g.set_text(0, 1, "X");
    g.set_text(0, 2, "Permission Name");
}

void zEDBfrmuseraccountsetup::lockorunlockgrid(bool lock) {
    // The block starts at row 1, so the headings lie outside it. Between two fills the grid is
    // left locked, and a right changes through zgrid_Click instead of by typing.
    grid_->set_locked(grid_block{1, 1, grid_->maxrows(), grid_->maxcols()}, lock);
}

void zEDBfrmuseraccountsetup::nextUser() {
    using namespace zedbfrmuseraccountsetup_detail;
    // The list is never empty once somebody logged in (ADMIN exists); an empty one shows no
    // account rather than starting over without end.
    if (accountlist_.empty()) {
        errorbeep();
        // The blank name is what keeps datatogrid from reading a rights row and zgrid_Click from
        // writing one.
        accountname_.clear();
        accountno_ = 0;
        label("Label1")->setText(QStringLiteral("Select for Account:"));
        return;
    }
    // accountno_ counts from 1, so it equals the count while the last account is on show: with
    // three accounts 3 >= 3 resets it to 0 and the increment below shows the first. The test is
    // not for equality because deletions can leave accountno_ above the new count.
    if (accountno_ >= accountcount()) {
        errorbeep();
        msgbox("No more User Accounts! Starting Over.", vbOKOnly, "Selecting Users");
        accountno_ = 0;
    }
    ++accountno_;
    errorbeep();
    accountname_ = trimvalue(accountlist_[static_cast<std::size_t>(accountno_ - 1)]);
    QLabel* l = label("Label1");
    l->setText(QString::fromStdString("Select for User " + accountname_ + std::string(20, ' ') + "Account" +
                                      numbered(accountno_) + " of" + numbered(accountcount()) + " Total Accounts"));
    // One line: the 18-point font steps down until the text fits the label.
    QFont f = l->font();
    // Starts from 18 again each time, since a long name before this one may have left the font
    // smaller. It stops at 8 points, even if the text is still wider than the label.
    f.setPointSize(18);
    while (f.pointSize() > 8 && QFontMetrics(f).horizontalAdvance(l->text()) > l->width()) f.setPointSize(f.pointSize() - 1);
    l->setFont(f);
    datatogrid();
}

void zEDBfrmuseraccountsetup::datatogrid() {
    using namespace zedbfrmuseraccountsetup_detail;
    lockorunlockgrid(false);
    // Replaces `userrights` with the stored rights and notes in accountrightsrow_ which row the
    // next EDBputprivileges writes to, so the two members must always belong to the same account.
    if (!accountname_.empty()) EDBgetprivilegesrow(accountrightsrow_, accountname_);
    const std::array<bool*, 6> f = flags();
    for (int r = 1; r <= 6; ++r) {
        grid_->set_text(r, 1, rtrimnul(*f[static_cast<std::size_t>(r - 1)] ? "  X" : ""));
        grid_->set_text(r, 2, rtrimnul(right_texts[static_cast<std::size_t>(r - 1)]));
    }
    // Each fill moves the active cell to row 1; zgrid_Click puts it back on the row that was
    // clicked, so that repeated presses of Space act on the same right.
    grid_->setactivecell(1, 1);
    lockorunlockgrid(true);
}

// With Read Only set, a click on row 2 only sounds the error and changes the help line. A click on
// row 6 clears Read Only, and a further click on row 2 then grants that right.
void zEDBfrmuseraccountsetup::zgrid_Click(int col, int row) {
    using namespace zedbfrmuseraccountsetup_detail;
    if (col != 1) {
        errorbeep();
        return;
    }
    if (row != 6 && userrights.ALLOWREADONLY) {
        // Read Only excludes the other five rights: the help line says what to do.
        playerrorsound();
        label("lblHelp")->setText(QString::fromLatin1(readonly_help));
        return;
    }
    label("lblHelp")->setText(QString::fromLatin1(help_text));
    // The whole struct is kept because a click on row 6 can change all six flags at once, and a
    // failed write must bring every one of them back.
    const user_rights before = userrights;
    const std::array<bool*, 6> f = flags();
    if (row >= 1 && row <= 5) {
        *f[static_cast<std::size_t>(row - 1)] = !*f[static_cast<std::size_t>(row - 1)];
    } else if (row == 6) {
        if (userrights.ALLOWREADONLY) {
            // This grants nothing by itself: the other five flags stay as they are.
            userrights.ALLOWREADONLY = false;
        } else {
            userrights = user_rights{};
            userrights.ALLOWREADONLY = true;
        }
    }
    if (accountname_.empty()) return;
    // The grid shows what is stored: a right that could not be stored is taken back.
    if (const store_result stored = EDBputprivileges(accountrightsrow_, accountname_); !stored) {
        // A failed write leaves the stored row as it was, so the old flags agree with it again.
        userrights = before;
        saynotsaved("The change of the rights of account " + accountname_, stored.error, "User Accounts");
    }
    datatogrid();
    if (row >= 1) grid_->setactivecell(row, col);
}

void zEDBfrmuseraccountsetup::cmdAddnewuseraccount_Click() {
    using namespace zedbfrmuseraccountsetup_detail;
    // Trimming and upper-casing come before the tests, so " admin " is refused just as "ADMIN" is.
    const std::string name = ucase(trimvalue(inputbox("Enter New User Name", "Enter New User Name", "")));
    if (isblank(name) || name == "ADMIN") {
        playerrorsound();
    } else if (name.size() > edb_user_name_width) {
        // The account tables hold 100 characters; a server refuses a longer name.
        playerrorsound();
        msgbox("A user name holds at most " + std::to_string(edb_user_name_width) + " characters; this one has " +
                   std::to_string(name.size()) + ".\r\nNo account was added.",
               vbOKOnly + vbExclamation, "Enter New User Name");
    } else {
        std::string password;
        bool cancelled = false;
        // The store hashes the trimmed, upper-cased text, so the blank test below has to see the
        // same form: an entry of blanks alone would otherwise reach the store as an empty
        // password, which stores no hash.
        password = ucase(trimvalue(passwordbox("Enter New User Password", "Enter New User Password", &cancelled)));
        // Cancel ends the add; a blank password is asked again.
        while (!cancelled && isblank(password)) {
            playerrorsound();
            password = ucase(trimvalue(passwordbox("Enter New User Password", "Enter New User Password", &cancelled)));
        }
        // This return skips the reading of the list at the end, as nothing was added.
        if (cancelled) {
            playerrorsound();
            button("cmdNextAccount")->setFocus();
            return;
        }
        std::int32_t status = edb_account_done;
        std::string why;
        {
            // A store that cannot be reached is said once, below, with the failure.
            const edb_caller_says_failure saying;
            // The braces end this object right after the call, so the store calls further down run
            // without it.
            EDBusernameaddordelete(name, password, true, status, &why);
        }
        // Nothing below needs the password. Keeping the length lets assign write the blanks over
        // the characters already in the buffer.
        password.assign(password.size(), ' ');
        if (status == edb_account_done) {
            // The account exists from here on: a failure to copy the preferences is reported but
            // does not take the account back.
            msgbox("New Account Added: " + name, vbOKOnly, "New Account Added");
            // The new account starts with the preferences now in use; defaults a refused read left
            // are not the site's, and are not given (the account reads the site's preferences).
            if (parmsrefused())
                saynotsaved("The copy of the preferences for account " + name,
                            "this session runs on the default preferences, which are not the site's; the account "
                            "reads the site's preferences until its own are saved",
                            "New Account Added");
            else if (const store_result prefs = sqltwin().EDBputparms(name); !prefs)
                saynotsaved("The copy of the preferences for account " + name, prefs.error, "New Account Added");
        } else {
            playerrorsound();
            const std::string title = "Attempt to add account " + name + " failed";
            msgbox(status == edb_account_exists_or_missing ? "Account already exists: " + name : failuretext(title, why),
                   vbOKOnly + vbCritical, title);
        }
    }
    // Also reached after a refused name or a failed add. A new account turns up where name order
    // puts it as Next Account goes through the list.
    accountlist_ = EDBgetuserlist();
    button("cmdNextAccount")->setFocus();
}

void zEDBfrmuseraccountsetup::cmdDeleteaccount_Click() {
    using namespace zedbfrmuseraccountsetup_detail;
    const std::string name = ucase(trimvalue(inputbox("Enter User Name to Delete", "Enter User Name to Delete", "")));
    // ADMIN is refused before any question is asked. A blank entry, or any answer but Yes, falls
    // through without a sound and deletes nothing.
    if (name == "ADMIN") {
        playerrorsound();
    } else if (!isblank(name) && msgbox("DELETE account " + name + " - Are you SURE?", vbYesNo + vbDefaultButton2,
                                        "Delete Account?") == vbYes) {
        std::int32_t status = edb_account_done;
        std::string why;
        {
            const edb_caller_says_failure saying;
            EDBusernameaddordelete(name, "", false, status, &why);
        }
        if (status == edb_account_done) {
            msgbox("Account DELETED: " + name, vbOKOnly, "Account Deleted");
        } else {
            playerrorsound();
            const std::string title = "Attempt to Delete account " + name + " failed";
            msgbox(status == edb_account_exists_or_missing ? "Account does not exist: " + name : failuretext(title, why),
                   vbOKOnly + vbCritical, title);
        }
        accountlist_ = EDBgetuserlist();
    }
    button("cmdNextAccount")->setFocus();
}

void zEDBfrmuseraccountsetup::grid_events::on_click(spreadgrid&, int col, int row) {
    form->zgrid_Click(col, row);
}

void zEDBfrmuseraccountsetup::grid_events::on_key_down(spreadgrid& grid, int& keycode, int) {
    // Space stands for a click on the active cell, so the rights can be set by keys.
    if (keycode != vk_space) return;
    // The parameter is a reference, so the grid gets 0 back for a key that has been dealt with
    // here.
    keycode = 0;
    // The active cell may be in column 2; zgrid_Click then beeps, as it does for a mouse click
    // there.
    form->zgrid_Click(grid.active_col(), grid.active_row());
}

void show_zEDBfrmuseraccountsetup() {
    // The constructor has read the accounts and filled the grid before the window appears, and the
    // screen is destroyed on return.
    zEDBfrmuseraccountsetup f;
    show_modal(f);
}

} // namespace tlv
