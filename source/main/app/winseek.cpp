// The browse dialog winseek and its drive, folder and file lists.
#include "app/winseek.h"

#include "core/state.h"
#include "common/files.h"
#include "common/number.h"
#include "common/text.h"
#include "platform/ansi.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/drives.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

namespace tlv {

namespace fs = std::filesystem;

namespace {

using k = control_kind;

// Runs a modal browse dialog whose lists follow one another: a drive choice moves the folder list
// to that drive's root, and a folder change raises on_change, which hands the new folder to the
// file list. Opening a folder goes through list_folder, which refuses an unreadable one before any
// state changes. A search uses these same lists as its cursor, walking the tree by opening folder
// after folder with the file list deferred. Input and results travel through `app`: the seek texts
// must be filled before the dialog is built, and Form_Unload writes the results.
constexpr int form_width = 8115;
constexpr int form_height = 4020;
constexpr int panel_height = 3420;

// Both panels start at the top left; Picture2 (the results) is hidden until a search.
const std::array<control_spec, 12> controls = {{
    {"Picture1", k::picture_box, "", 0, 0, form_width, panel_height},
    {"lblCriteria", k::label, "Search &Criteria:", 120, 150, 1500, 255, "Picture1"},
    {"txtSearchSpec", k::text_box, "*.*", 1650, 105, 2250, 315, "Picture1"},
    {"drvList", k::combo_box, "", 120, 540, 3780, 315, "Picture1"},
    {"dirList", k::list_box, "", 120, 960, 3780, 2340, "Picture1"},
    {"filList", k::list_box, "", 4020, 105, 3975, 3195, "Picture1"},
    {"Picture2", k::picture_box, "", 0, 0, form_width, panel_height},
    {"lblFound", k::label, "&Files Found:", 120, 150, 1300, 255, "Picture2"},
    {"lblCount", k::label, "0", 1440, 150, 1500, 255, "Picture2"},
    {"lstFoundFiles", k::list_box, "", 120, 480, 7875, 2820, "Picture2"},
    {"cmdSearch", k::command_button, "&Search", 5295, 3510, 1320, 405},
    {"cmdExit", k::command_button, "O&kay", 6675, 3510, 1320, 405},
}};

// The captions double as the state of the two buttons: cmdSearch_Click and cmdExit_Click compare
// the shown text with them, ampersand included. The captions in the control table must stay
// identical, or the first press of the exit button would not close the dialog.
constexpr std::string_view reset_caption = "&Reset";
constexpr std::string_view search_caption = "&Search";
constexpr std::string_view okay_caption = "O&kay";
constexpr std::string_view cancel_caption = "Cancel";

QByteArray bytes_of(const std::string& s) {
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

std::string text_of(const QAbstractButton* b) { return qstring_to_ansi(b->text()); }

// The 1252 form of a native file name; nothing when it holds a character 1252 lacks.
std::optional<std::string> ansi_name(const fs::path& name) {
    const std::u8string u8 = name.u8string();
    const std::string utf8(u8.begin(), u8.end());
    std::string ansi = utf8_to_ansi(utf8);
    // Converting back and comparing finds any character lost on the way. A subfolder with such a
    // name is left out of the folder list, and so out of a search.
    if (ansi_to_utf8(ansi) != utf8) return std::nullopt;
    return ansi;
}

std::string joined(const std::string& folder, const std::string& name) {
    if (!folder.empty() && folder.back() == '\\') return folder + name;
    return folder + "\\" + name;
}

bool sorts_before(const std::string& a, const std::string& b) {
    const std::string ua = ucase(a), ub = ucase(b);
    // Names that differ only in case fall back to the plain comparison, so their order is fixed:
    // "DATA" comes before "Data".
    return ua != ub ? ua < ub : a < b;
}

// A folder as the folder list shows it: the Windows path in the spelling on disk, with the
// names of its subfolders. Nothing when the path is not a folder that can be listed.
struct folder_listing {
    std::string path;
    std::vector<std::string> above; // the root, then every folder down to `path`
    std::vector<std::string> names; // subfolders, sorted
};

std::optional<folder_listing> list_folder(std::string_view winpath) {
    const std::string trimmed = trimvalue(winpath);
    if (trimmed.size() < 2 || trimmed[1] != ':') return std::nullopt;
    const native_path r = resolve_path(trimmed);
    if (!r.ok) return std::nullopt;
    std::error_code ec;
    if (!fs::is_directory(r.path, ec)) return std::nullopt;
    const auto root = drive_folder(trimmed[0]);
    if (!root) return std::nullopt;

    folder_listing out;
    out.path = ucase(std::string(1, trimmed[0])) + ":\\";
    out.above.push_back(out.path);
    // The path is rebuilt part by part below the drive's folder. For "c:\talvern\data", found on
    // disk as TALVERN and DATA, `above` becomes "C:\", "C:\TALVERN" and "C:\TALVERN\DATA"; for the
    // root itself the only part is ".", which adds nothing.
    for (const fs::path& part : r.path.lexically_relative(*root)) {
        if (part.empty() || part == ".") continue;
        auto name = ansi_name(part);
        // A ".." means that the folder lies outside the drive's folder and has no Windows path to
        // show.
        if (!name || part == "..") return std::nullopt;
        out.path = joined(out.path, *name);
        out.above.push_back(out.path);
    }

    fs::directory_iterator it(r.path, ec);
    if (ec) return std::nullopt;
    for (fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) return std::nullopt;
        std::error_code kind_ec;
        if (!it->is_directory(kind_ec)) continue;
        if (auto name = ansi_name(it->path().filename())) out.names.push_back(std::move(*name));
    }
    // A read error can also end the loop, so it is tested once more: a folder read only in part
    // counts as unreadable and is not shown with names missing.
    if (ec) return std::nullopt;
    std::sort(out.names.begin(), out.names.end(), sorts_before);
    return out;
}

} // namespace

// ---- drive list ----------------------------------------------------------------------------

seek_drive_list::seek_drive_list(QComboBox* view) : view_(view) {
    view_->setEditable(false);
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        if (drive_folder(letter)) view_->addItem(QString(QChar(letter)) + QStringLiteral(":"));
}

std::string seek_drive_list::drive() const { return qstring_to_ansi(view_->currentText()); }

bool seek_drive_list::set_drive(std::string_view drive) {
    const std::string d = trimvalue(drive);
    if (d.empty()) return false;
    const int i = view_->findText(ansi_to_qstring(ucase(d.substr(0, 1)) + ":"));
    if (i < 0) return false;
    view_->setCurrentIndex(i);
    return true;
}

// ---- folder list ---------------------------------------------------------------------------

seek_folder_list::seek_folder_list(QListWidget* view) : view_(view) {}

// The listing is built in full before any member changes, so a failure leaves the list as it was.
// The entries are filled again even when the folder stays the same, which picks up subfolders
// added or removed meanwhile.
bool seek_folder_list::set_path(std::string_view path) {
    auto listing = list_folder(path);
    if (!listing) return false;
    const bool moved = listing->path != path_;
    path_ = std::move(listing->path);
    above_ = std::move(listing->above);
    subfolders_.clear();
    for (const std::string& name : listing->names) subfolders_.push_back(joined(path_, name));
    fill();
    // Raised last, because dirList_Change reads path() and must find the new folder there.
    if (moved && on_change) on_change();
    return true;
}

void seek_folder_list::fill() {
    view_->setUpdatesEnabled(false);
    view_->clear();
    const QIcon open = view_->style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = view_->style()->standardIcon(QStyle::SP_DirClosedIcon);
    int depth = 0;
    for (const std::string& p : above_) {
        const std::string shown = depth == 0 ? p : filenamepart(p);
        auto* item = new QListWidgetItem(open, QString(depth * 2, QLatin1Char(' ')) + ansi_to_qstring(shown));
        // The shown text is indented and cut to the last name, so the full path rides along in the
        // item's data, where highlighted() reads it.
        item->setData(Qt::UserRole, bytes_of(p));
        view_->addItem(item);
        ++depth;
    }
    for (const std::string& p : subfolders_) {
        auto* item = new QListWidgetItem(closed, QString(depth * 2, QLatin1Char(' ')) +
                                                     ansi_to_qstring(filenamepart(p)));
        item->setData(Qt::UserRole, bytes_of(p));
        view_->addItem(item);
    }
    // The path entries come first and end with the current folder: for "C:\TALVERN\DATA" they are
    // rows 0 to 2, row 2 is highlighted, and subfolder 0 is row 3. highlight() relies on this
    // layout.
    view_->setCurrentRow(static_cast<int>(above_.size()) - 1);
    view_->setUpdatesEnabled(true);
}

std::string seek_folder_list::item(int i) const {
    if (i < 0 || i >= count()) return {};
    return subfolders_[static_cast<size_t>(i)];
}

std::string seek_folder_list::highlighted() const {
    const QListWidgetItem* item = view_->currentItem();
    if (!item) return path_;
    return item->data(Qt::UserRole).toByteArray().toStdString();
}

void seek_folder_list::highlight(int i) {
    const int current = static_cast<int>(above_.size()) - 1;
    view_->setCurrentRow(i >= 0 && i < count() ? current + 1 + i : current);
}

// ---- file list -----------------------------------------------------------------------------

seek_file_list::seek_file_list(QListWidget* view) : view_(view) {}

void seek_file_list::set_path(std::string_view folder) {
    path_ = std::string(folder);
    stale_ = true;
    if (!deferred_) refresh();
}

void seek_file_list::set_pattern(std::string_view pattern) {
    pattern_ = std::string(pattern);
    stale_ = true;
    if (!deferred_) refresh();
}

void seek_file_list::set_deferred(bool deferred) {
    deferred_ = deferred;
    if (!deferred_) refresh();
}

// Reads the folder only when the folder or pattern was set since the last reading. While deferred
// it updates names_ but leaves the widget alone, so count() and item() answer for the new folder
// without a redraw.
void seek_file_list::refresh() {
    if (!stale_) return;
    stale_ = false;
    names_.clear();
    std::string mask = trimvalue(pattern_);
    if (mask.empty()) mask = "*.*";
    // A pattern with path characters would be joined into a path that leads to another folder, so
    // it leaves the names empty.
    if (!path_.empty() && mask.find_first_of("\\/:") == std::string::npos) {
        std::vector<std::string> found;
        listfiles(joined(path_, mask), found);
        // The names start at index 1; entry 0 is passed over.
        for (size_t i = 1; i < found.size(); ++i)
            if (!found[i].empty()) names_.push_back(std::move(found[i]));
    }
    if (deferred_) return;
    view_->setUpdatesEnabled(false);
    view_->clear();
    for (const std::string& name : names_) view_->addItem(ansi_to_qstring(name));
    view_->setUpdatesEnabled(true);
}

int seek_file_list::count() {
    refresh();
    return static_cast<int>(names_.size());
}

std::string seek_file_list::item(int i) {
    refresh();
    if (i < 0 || i >= static_cast<int>(names_.size())) return {};
    return names_[static_cast<size_t>(i)];
}

std::string seek_file_list::filename() {
    refresh();
    const QList<QListWidgetItem*> picked = view_->selectedItems();
    if (picked.isEmpty()) return {};
    return qstring_to_ansi(picked.front()->text());
}

// ---- the dialog ----------------------------------------------------------------------------

std::string seek_current_folder() {
    std::error_code ec;
    const fs::path here = fs::current_path(ec);
    if (!ec) {
        const std::string p = windows_path(here);
        if (!p.empty() && list_folder(p)) return p;
    }
    return "C:\\";
}

// The base class builds the controls first, so the three list wrappers can look up their widgets
// by name. The lists are then wired, opened at the current folder, and last of all moved by
// Form_Load to what the caller asked for.
winseek::winseek()
    : form("winseek", "WinSeek", form_width, form_height, controls),
      drives_(combo("drvList")),
      folders_(list("dirList")),
      files_(list("filList")) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(size());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    pal.setColor(QPalette::WindowText, QColor(0x80, 0x00, 0x00));
    setPalette(pal);
    setAutoFillBackground(true);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    setFont(f);

    label("lblCriteria")->setBuddy(textbox("txtSearchSpec"));
    label("lblFound")->setBuddy(list("lstFoundFiles"));
    picture("Picture2")->hide();
    button("cmdSearch")->setDefault(true);
    list("dirList")->installEventFilter(this);
    textbox("txtSearchSpec")->installEventFilter(this);

    // Wired before the first set_path, so the opening folder already reaches the file list.
    folders_.on_change = [this] { dirList_Change(); };
    on_click("drvList", [this] { drvList_Change(); });
    connect(list("dirList"), &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) {
                const std::string p = item->data(Qt::UserRole).toByteArray().toStdString();
                if (!folders_.set_path(p)) msgbox("The folder " + p + " cannot be read.", vbExclamation);
            });
    on_change("txtSearchSpec", [this] { txtSearchSpec_Change(); });
    on_click("cmdSearch", [this] { cmdSearch_Click(); });
    on_click("cmdExit", [this] { cmdExit_Click(); });

    const std::string here = seek_current_folder();
    if (!folders_.set_path(here)) folders_.set_path("C:\\");
    drives_.set_drive(folders_.path());
    files_.set_pattern(qstring_to_ansi(textbox("txtSearchSpec")->text()));
    files_.set_path(folders_.path());

    Form_Load();
}

void winseek::Form_Load() {
    // The panels fill the form's width, in the form's colours.
    for (const char* name : {"Picture1", "Picture2"}) {
        QLabel* panel = picture(name);
        panel->setGeometry(0, 0, width(), panel->height());
        panel->setFrameStyle(QFrame::NoFrame);
    }
    set_caption(app.seektitle);
    textbox("txtSearchSpec")->setText(ansi_to_qstring(app.seekpattern));
    // The drive goes first: opening its root and then the wanted folder leaves the user at the
    // root when that folder cannot be opened. drvList_Change is called by hand because set_drive
    // raises no change event.
    if (drives_.set_drive(app.seekdrive)) drvList_Change();
    folders_.set_path(app.seekfolder);
}

void winseek::drvList_Change() {
    // The text "D:" and a backslash make "D:\". On failure the folder list has not moved, so its
    // path still names the drive to go back to.
    if (folders_.set_path(leftchars(drives_.drive(), 2) + "\\")) return;
    drives_.set_drive(folders_.path());
}

void winseek::dirList_Change() { files_.set_path(folders_.path()); }

void winseek::dirList_LostFocus() {
    const std::string h = folders_.highlighted();
    // After an opening the current folder is highlighted again, so losing the focus a second time
    // does nothing. A folder that cannot be read is passed over without a message here.
    if (h != folders_.path()) folders_.set_path(h);
}

void winseek::txtSearchSpec_Change() { files_.set_pattern(qstring_to_ansi(textbox("txtSearchSpec")->text())); }

void winseek::txtSearchSpec_GotFocus() { textbox("txtSearchSpec")->selectAll(); }

void winseek::cmdSearch_Click() {
    // dirsearch lets events run, so this handler can be entered again in the middle of a search.
    if (searching_) return;
    QPushButton* search = button("cmdSearch");
    QPushButton* exit = button("cmdExit");
    if (text_of(search) == reset_caption) {
        resetsearch();
        textbox("txtSearchSpec")->setFocus();
        return;
    }
    // Enter in the folder list presses this button without moving the focus, so dirList_LostFocus
    // has not yet opened the highlighted folder; this press opens it and the next one searches.
    const std::string h = folders_.highlighted();
    if (h != folders_.path()) {
        if (!folders_.set_path(h)) msgbox("The folder " + h + " cannot be read.", vbExclamation);
        return;
    }

    picture("Picture2")->move(0, 0);
    picture("Picture1")->hide();
    picture("Picture2")->show();
    // Must be set before the search starts: with this caption cmdExit_Click clears searchflag_
    // instead of closing the dialog.
    exit->setText(ansi_to_qstring(cancel_caption));
    files_.set_pattern(qstring_to_ansi(textbox("txtSearchSpec")->text()));
    searching_ = true;
    files_.set_deferred(true);
    // A copy, since path() returns a reference to the string that the walk keeps replacing.
    const std::string start = folders_.path();
    // An abandoned search returns from deep in the tree: the folder list goes back to the
    // folder where the search started.
    if (dirsearch(start, folders_.count(), "")) folders_.set_path(start);
    files_.set_deferred(false);
    searching_ = false;
    searchflag_ = false;
    // A deferred reading fills the names and not the widget. Setting the folder again marks the
    // list stale, so the widget is filled from the folder now current.
    files_.set_path(folders_.path());
    search->setText(ansi_to_qstring(reset_caption));
    search->setFocus();
    exit->setText(ansi_to_qstring(okay_caption));
}

void winseek::cmdExit_Click() {
    if (text_of(button("cmdExit")) == okay_caption) {
        close();
        return;
    }
    // The search does not end here: dirsearch sees the cleared flag once its event processing
    // returns, unwinds with true, and cmdSearch_Click then restores the buttons.
    searchflag_ = false;
}

void winseek::Form_Unload() {
    unloaded_ = true;
    app.seekresultfile = files_.filename();
    app.seekresultpath = files_.path();
}

// Each call handles one folder: it calls itself for the subfolders, adds this folder's matches,
// then opens `backpath` for its caller. An empty `backpath` marks the top call, which has nowhere
// to go back to. With subfolders A, B and C the results come from C, B, A and last the folder
// itself.
bool winseek::dirsearch(const std::string& newpath, int /*foldercount*/, const std::string& backpath) {
    // Raised before the events run, since a Cancel or a close handled among them clears it;
    // raising it afterwards would lose that request.
    searchflag_ = true;
    clock().process_events();
    if (!searchflag_) return true;

    // The subfolders as listed on entering, so a tree that changes meanwhile is still walked
    // once; a subfolder that cannot be opened (gone, or not readable) is passed over.
    std::vector<std::string> subfolders;
    for (int i = 0; i < folders_.count(); ++i) subfolders.push_back(folders_.item(i));
    int n = static_cast<int>(subfolders.size());
    while (n > 0 && searchflag_) {
        const std::string oldpath = folders_.path();
        folders_.set_path(newpath);
        bool abandon = false;
        if (folders_.set_path(subfolders[static_cast<size_t>(n - 1)]))
            abandon = dirsearch(folders_.path(), folders_.count(), oldpath);
        --n;
        if (abandon) return true;
    }
    // The folder's own files; the list is where this folder was opened, unless it went away.
    if (folders_.path() != newpath && !folders_.set_path(newpath)) {
        if (!backpath.empty()) folders_.set_path(backpath);
        return false;
    }

    // Asking for the count is what makes the deferred file list read the folder, so mere moves
    // through the tree cost no file listing.
    const int found = files_.count();
    if (found > 0) {
        const std::string& here = folders_.path();
        // A root such as "C:\" is three characters long and already ends in a backslash; a longer
        // path needs one added.
        const std::string folder = here.size() > 3 ? here + "\\" : here;
        QListWidget* list_found = list("lstFoundFiles");
        for (int i = 0; i < found; ++i) {
            // Tested before adding, so exactly found_list_limit files fit without the message; one
            // more abandons the whole search by returning true through every level.
            if (list_found->count() >= found_list_limit) {
                msgbox("You've filled the list box. Abandoning search...");
                return true;
            }
            list_found->addItem(ansi_to_qstring(folder + files_.item(i)));
            ++foundcount_;
        }
        label("lblCount")->setText(ansi_to_qstring(" " + numtext(static_cast<double>(foundcount_))));
    }
    if (!backpath.empty()) folders_.set_path(backpath);
    return false;
}

// The captions go back together with the panels, because they decide what the next press of either
// button does.
void winseek::resetsearch() {
    list("lstFoundFiles")->clear();
    foundcount_ = 0;
    label("lblCount")->setText(QStringLiteral("0"));
    searchflag_ = false;
    picture("Picture2")->hide();
    button("cmdSearch")->setText(ansi_to_qstring(search_caption));
    button("cmdExit")->setText(ansi_to_qstring(okay_caption));
    picture("Picture1")->show();
    folders_.set_path(seek_current_folder());
    drives_.set_drive(folders_.path());
}

void winseek::closeEvent(QCloseEvent* e) {
    // A running search stops at its next look at the events.
    searchflag_ = false;
    Form_Unload();
    form::closeEvent(e);
}

void winseek::keyPressEvent(QKeyEvent* e) {
    // Enter presses the button that has the focus, else the default button.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (auto* b = qobject_cast<QPushButton*>(focusWidget())) b->click();
        else button("cmdSearch")->click();
        return;
    }
    form::keyPressEvent(e);
}

bool winseek::eventFilter(QObject* watched, QEvent* e) {
    if (watched == list("dirList") && e->type() == QEvent::FocusOut) dirList_LostFocus();
    // Queued, because the mouse press that brings the focus is handled after this event and would
    // place the cursor, undoing the selection.
    if (watched == textbox("txtSearchSpec") && e->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(this, [this] { txtSearchSpec_GotFocus(); }, Qt::QueuedConnection);
    return form::eventFilter(watched, e);
}

void show_winseek() {
    winseek w;
    show_modal(w);
    // A dialog that ended without a close event has not written its results yet; the test keeps
    // them from being written a second time after one that did.
    if (!w.unloaded()) w.Form_Unload();
}

std::string winseek_links::browse_for_folder(std::string_view caption, std::string_view pattern,
                                             std::string_view drive, std::string_view folder) {
    app.seektitle = std::string(caption);
    app.seekpattern = std::string(pattern);
    app.seekdrive = std::string(drive);
    app.seekfolder = std::string(folder);
    show_winseek();
    // No cancelled outcome is reported: closing by the title bar also gives the file list's
    // folder.
    return app.seekresultpath;
}

void install_winseek_browse() {
    static std::unique_ptr<winseek_links> links;
    // When these links are already in use, a new object would wrap the very one that the
    // assignment below destroys, leaving inner_ dangling.
    if (links && &preflinks() == links.get()) return;
    links = std::make_unique<winseek_links>(preflinks());
    install_prefapply_links(links.get());
}

} // namespace tlv
