// Held data files: the digest a screen remembers, the steps this program's own writes make,
// and the copy kept before a save over another workstation's.
#include "store/fileversion.h"

#include "common/datapaths.h"
#include "common/files.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "store/fileaccess.h"
#include "store/wholefile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QCryptographicHash>

#include <map>

namespace tlv {

namespace fileversion_detail {

// A file that is not on the drive: no digest has this form.
constexpr const char* absent = "-";
// Steps kept per file; older ones are dropped (a holder that far behind is told).
constexpr std::size_t most_steps = 256;
// Steps followed from what a holder remembers.
constexpr int most_follow = 64;

struct registry {
    std::map<std::string, int> held;                                  // key: holders
    std::map<std::string, std::map<std::string, std::string>> steps; // key: before -> after
    int saving = 0;                                                   // held_save depth
};

registry& reg() {
    static registry r;
    return r;
}

std::string keyof(std::string_view path) { return ucase(trimvalue(path)); }

// Where the file's bytes are: a zip-store file's archive once there is one.
std::string stored_path(std::string_view path) {
    std::string target = trimvalue(path);
    bool seen = false;
    if (iszipstorefile(target, seen) && fileexists(target + ".zip")) target += ".zip";
    return target;
}

// The digest of the bytes of a file on the drive (as stored_path names it); `absent` when
// there is no file, nothing when it cannot be read.
std::optional<std::string> drive_digest(const std::string& stored) {
    const file_bytes in = read_whole_file(stored);
    if (in.status == read_status::missing) return std::string(absent);
    if (in.status != read_status::ok) return std::nullopt;
    const QByteArray hash = QCryptographicHash::hash(
        QByteArrayView(in.bytes.data(), static_cast<qsizetype>(in.bytes.size())), QCryptographicHash::Sha256);
    return hash.toHex().toStdString();
}

} // namespace fileversion_detail

held_file::~held_file() { release(); }

void held_file::take(std::string_view path) {
    using namespace fileversion_detail;
    release();
    path_ = trimvalue(path);
    if (path_.empty()) return;
    stored_ = stored_path(path_);
    digest_ = drive_digest(stored_).value_or(std::string());
    held_ = true;
    ++reg().held[keyof(path_)];
}

void held_file::release() {
    using namespace fileversion_detail;
    if (!held_) return;
    held_ = false;
    const std::string key = keyof(path_);
    auto it = reg().held.find(key);
    if (it != reg().held.end() && --it->second <= 0) {
        reg().held.erase(it);
        reg().steps.erase(key);
    }
}

store_result held_file::unchanged() const {
    using namespace fileversion_detail;
    if (!held_ || digest_.empty()) return {};
    const std::string stored = stored_path(path_);
    const std::optional<std::string> now = drive_digest(stored);
    if (!now) return {};
    std::string at = digest_;
    const auto steps = reg().steps.find(keyof(path_));
    for (int i = 0; i < most_follow; ++i) {
        if (at == *now) return {};
        if (steps == reg().steps.end()) break;
        const auto next = steps->second.find(at);
        if (next == steps->second.end()) break;
        at = next->second;
    }
    // Bytes kept elsewhere since (the zip store switched) cannot be compared; a file that was
    // not there and is now has been made by someone else.
    if (stored != stored_ && digest_ != absent) return {};
    return store_result::failure("another workstation saved " + path_ +
                                 " after this screen read it, and saving now would write over what it saved");
}

void held_file::saved() {
    using namespace fileversion_detail;
    if (!held_) return;
    stored_ = stored_path(path_);
    digest_ = drive_digest(stored_).value_or(std::string());
}

store_result held_file::keepothercopy(std::string& keptcopy) {
    using namespace fileversion_detail;
    keptcopy.clear();
    if (!held_) return {};
    const std::string source = stored_path(path_);
    if (fileexists(source)) {
        const std::string folder = keptcopyfolder();
        makefolder(folder);
        const std::string name = filenamepart(source);
        std::string target = data_file_path(folder, name);
        // A name already kept is never written over: the next free "(n)" is taken.
        for (int n = 2; !target.empty() && fileexists(target) && n < 10000; ++n) {
            const std::size_t dot = name.find('.');
            const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
            const std::string rest = dot == std::string::npos ? std::string() : name.substr(dot);
            target = data_file_path(folder, stem + " (" + std::to_string(n) + ")" + rest);
        }
        if (target.empty() || fileexists(target) || !copyfileapi(source, target, true, write_gate::data_file))
            return store_result::failure("the file " + source + " could not be kept as a copy in " + folder);
        keptcopy = target;
    }
    saved();
    return {};
}

held_save::held_save() { ++fileversion_detail::reg().saving; }
held_save::~held_save() { --fileversion_detail::reg().saving; }

held_file_write::held_file_write(std::string_view path) {
    using namespace fileversion_detail;
    if (reg().held.empty()) return;
    path_ = trimvalue(path);
    key_ = keyof(path);
    if (reg().saving > 0 || !reg().held.count(key_)) {
        key_.clear();
        return;
    }
    before_ = drive_digest(stored_path(path_));
}

held_file_write::~held_file_write() {
    using namespace fileversion_detail;
    if (key_.empty() || !before_ || !reg().held.count(key_)) return;
    const std::optional<std::string> after = drive_digest(stored_path(path_));
    if (!after || *after == *before_) return;
    std::map<std::string, std::string>& steps = reg().steps[key_];
    if (steps.size() >= most_steps) steps.erase(steps.begin());
    steps[*before_] = *after;
}

store_result checkbeforesave(held_file& held, std::string_view what) {
    const store_result same = held.unchanged();
    if (same) return same;
    const std::string title = "Saved on Another Workstation";
    // When the system ends the program nobody answers: both are kept, theirs as the copy.
    const int answer =
        app.systemending
            ? int(vbYes)
            : msgbox("Another workstation saved " + std::string(what) + " (" + held.path() +
                         ") after it was opened here.\r\n\r\nYes: save what is on this screen over "
                         "it. What the other "
                         "workstation saved is first kept as a copy in " +
                         keptcopyfolder() +
                         ", so nothing is lost.\r\nNo: save nothing now. What was typed stays on "
                         "this screen.",
                     vbYesNo + vbExclamation + vbDefaultButton2, title);
    if (answer != vbYes)
        return store_result::failure("another workstation saved " + held.path() +
                                     " after it was opened here, and it was not saved over");
    std::string kept;
    // A copy that could not be kept fails the save; the screen says why.
    if (store_result copied = held.keepothercopy(kept); !copied) return copied;
    if (!kept.empty() && !app.systemending)
        msgbox("What the other workstation saved is kept as " + kept + ".", vbOKOnly + vbInformation, title);
    return {};
}

std::string keptcopyfolder() { return trimvalue(cfg.datadrive) + "\\TALVERN\\DATA\\KEPT\\"; }

} // namespace tlv
