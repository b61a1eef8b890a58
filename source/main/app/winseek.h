// The browse dialog winseek: a drive, a folder and a file list to pick a folder or a file, and
// a search of a whole folder tree for the files matching a pattern. A caller fills seektitle,
// seekpattern, seekdrive and seekfolder of `app` (core/state.h), calls show_winseek() and then
// reads seekresultpath (the folder of the file list) and seekresultfile ("" when none).
#pragma once

#include "app/prefapply.h"
#include "platform/form.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QCloseEvent;
class QKeyEvent;

namespace tlv {

// The drive list: the mapped drives ("C:", "D:", ...), one of them current.
class seek_drive_list {
public:
    explicit seek_drive_list(QComboBox* view);
    // The current drive, "C:" form; "" when no drive is mapped.
    std::string drive() const;
    // Makes the drive named by the first letter of the text current (without the change
    // event); false when that drive is not in the list.
    bool set_drive(std::string_view drive);

private:
    QComboBox* view_;
};

// The folder list: the current folder, the folders above it and its subfolders, one entry
// highlighted. Paths are Windows paths ("C:\" for a root, "C:\TALVERN\DATA" below it) in the
// spelling found on disk.
class seek_folder_list {
public:
    explicit seek_folder_list(QListWidget* view);
    // Called after the current folder changed, whoever changed it.
    std::function<void()> on_change;

    const std::string& path() const { return path_; }
    // Opens a folder (any case, a trailing backslash allowed) and lists its subfolders, then
    // raises on_change when the folder differs from the current one. False, and nothing
    // changes, when the path is not a folder whose entries can be read.
    bool set_path(std::string_view path);
    // The subfolders of the current folder, sorted without regard to case; item(i) is the
    // full path of the i-th (0-based), "" outside 0 .. count() - 1.
    int count() const { return static_cast<int>(subfolders_.size()); }
    std::string item(int i) const;
    // The path of the highlighted entry: a folder above, the current folder itself (the
    // entry highlighted after every opening) or a subfolder.
    std::string highlighted() const;
    // Highlights subfolder i (0-based); -1 highlights the current folder.
    void highlight(int i);

private:
    void fill();

    QListWidget* view_;
    std::string path_;
    std::vector<std::string> above_;      // the root first, then each folder down to path_
    std::vector<std::string> subfolders_; // full paths
};

// The file list: the plain files of one folder that match a pattern, sorted without regard
// to case, one of them possibly selected.
class seek_file_list {
public:
    explicit seek_file_list(QListWidget* view);

    const std::string& path() const { return path_; }
    void set_path(std::string_view folder);
    const std::string& pattern() const { return pattern_; }
    // A wildcard pattern for the names ("*.DOC"); blank means every file. A pattern holding
    // a backslash, a slash or a colon matches nothing.
    void set_pattern(std::string_view pattern);
    int count();
    // The i-th name (0-based), "" outside the list.
    std::string item(int i);
    // The selected file's name; "" when none is selected.
    std::string filename();
    // While deferred, the folder is read only when the list is asked for its names (a search
    // moves through many folders); ending the deferral shows the list again.
    void set_deferred(bool deferred);

private:
    void refresh();

    QListWidget* view_;
    std::string path_;
    std::string pattern_ = "*.*";
    std::vector<std::string> names_;
    bool stale_ = true;
    bool deferred_ = false;
};

class winseek : public form {
    Q_OBJECT

public:
    // Loads the form: builds it at the process's current folder, then runs Form_Load.
    winseek();

    // Caption, pattern box, drive and folder from the seek texts of `app`; a step that
    // cannot be applied (a drive that is not ready, a missing folder) is skipped silently.
    void Form_Load();
    // The folder list moves to the root of the new drive; when it cannot, the drive list
    // goes back to the folder list's drive.
    void drvList_Change();
    // The file list shows the folder list's folder.
    void dirList_Change();
    // The highlighted folder is opened.
    void dirList_LostFocus();
    // The file list's pattern follows the pattern box.
    void txtSearchSpec_Change();
    // The pattern box's text is selected.
    void txtSearchSpec_GotFocus();
    // "&Reset": back to browsing. Otherwise a first press opens the highlighted folder when
    // it is not the current one; a press on the current folder searches its whole tree.
    // Ignored while a search runs.
    void cmdSearch_Click();
    // "O&kay" closes the dialog; "Cancel" stops the running search, keeping what it found.
    void cmdExit_Click();
    // Leaves seekresultfile and seekresultpath from the file list.
    void Form_Unload();

    // The depth-first search below `newpath`, which the folder list shows: subfolders last
    // to first, each folder's matching files after its subfolders, as full paths in
    // lstFoundFiles; lblCount shows how many files were found. A folder that cannot be read
    // is skipped. `foldercount` is not used (the folder list's own count is). Returns true
    // when the search is to be abandoned (Cancel, or a full found list).
    bool dirsearch(const std::string& newpath, int foldercount, const std::string& backpath);
    // Back to browsing at the process's current folder, the found list emptied.
    void resetsearch();

    seek_drive_list& drives() { return drives_; }
    seek_folder_list& folders() { return folders_; }
    seek_file_list& files() { return files_; }
    // True while a search runs and has not been told to stop.
    bool searchflag() const { return searchflag_; }
    // True once Form_Unload has run.
    bool unloaded() const { return unloaded_; }

    // Most entries the found list takes; the search is abandoned when it is full.
    static constexpr int found_list_limit = 100000;

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    seek_drive_list drives_;
    seek_folder_list folders_;
    seek_file_list files_;
    bool searchflag_ = false;
    bool searching_ = false; // a search is under way (also while it unwinds after Cancel)
    bool unloaded_ = false;
    int foundcount_ = 0;
};

// The Windows path of the process's current folder when it lies on a mapped drive, else
// the root of drive C:.
std::string seek_current_folder();

// Loads winseek, shows it modally and unloads it (the results are then in `app`).
void show_winseek();

// Makes the preference applier's data-drive browse show winseek: installs links that
// answer the browse from winseek and pass every other question to the links in use before.
void install_winseek_browse();

// Those links, for tests and for start-up code that installs links of its own.
class winseek_links : public prefapply_links {
public:
    explicit winseek_links(prefapply_links& inner) : inner_(inner) {}
    // Fills the seek texts, shows winseek and gives seekresultpath.
    std::string browse_for_folder(std::string_view caption, std::string_view pattern,
                                  std::string_view drive, std::string_view folder) override;
    bool edbinuse() override { return inner_.edbinuse(); }
    bool userhasprivilege(std::string_view right) override { return inner_.userhasprivilege(right); }
    std::string username() override { return inner_.username(); }
    bool jobtrackeroff() override { return inner_.jobtrackeroff(); }
    bool custswitch25() override { return inner_.custswitch25(); }

private:
    prefapply_links& inner_;
};

} // namespace tlv
