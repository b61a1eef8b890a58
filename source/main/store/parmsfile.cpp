// The setup preferences file: reader with the queued prompt lines, writer with backup and
// zip store.
#include "store/parmsfile.h"

#include "core/settings.h"
#include "core/state.h"
#include "common/files.h"
#include "common/text.h"
#include "common/prompts.h"
#include "common/wait.h"
#include "store/counterlock.h"
#include "store/dispatch.h"
#include "store/fileaccess.h"
#include "store/parmslines.h"
#include "store/retry.h"
#include "store/sqltwin.h"
#include "store/textlines.h"
#include "store/wholefile.h"

#include "platform/dialogs.h"
#include "platform/drives.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace tlv {

std::array<std::string, 11> jobmascols;

namespace {

constexpr int line_count = preference_lines::count;
constexpr std::size_t line_width = preference_lines::width;
constexpr std::size_t label_width = preference_lines::valuecolumn - 1;
constexpr std::int64_t backup_days = 30;

// The largest preferences file taken: four times what the writer writes (lines longer than
// 100 characters are cut, so a file edited by hand may be somewhat longer).
constexpr std::size_t parms_largest_file = 4 * static_cast<std::size_t>(line_count) * (line_width + 2);

std::function<void(bool&)>& applier() {
    static std::function<void(bool&)> installed;
    return installed;
}

std::function<void()>& parms_defaults() {
    static std::function<void()> installed;
    return installed;
}

// The preferences file the last read refused (not a text of preference lines): kept as it
// was, never written over while the run goes on from the defaults. Empty when none.
std::string& parms_refusedfile() {
    static std::string path;
    return path;
}

// Why the refused file was refused: "is cut short", or "is not a preferences file".
std::string& parms_refusedas() {
    static std::string as;
    return as;
}

// The refused file already said in this run (it is said once).
std::string& parms_saidfile() {
    static std::string path;
    return path;
}

// The user whose preference rows in the SQL store the last read refused: never written over
// while the run goes on from the defaults. Empty when none.
std::string& parms_refusedsqluser() {
    static std::string user;
    return user;
}

// The lines the last application did not read, and those already said in this run (by their
// number and text).
std::vector<parmnotread>& parms_notread() {
    static std::vector<parmnotread> lines;
    return lines;
}
std::set<std::pair<int, std::string>>& parms_saidnotread() {
    static std::set<std::pair<int, std::string>> said;
    return said;
}

// The reason of the last refused write already said in this run (it is said once).
std::string& parms_saidwrite() {
    static std::string why;
    return why;
}

// The lines a whole save keeps as they are stored unless they were changed here: the counters
// (another workstation may have taken a number since they were read), and with the SQL store's
// lines the store switches (the store holds them for nobody, the file holds the site's). Each
// with its value as read, or as last taken or written here.
std::map<int, std::string>& parms_asread() {
    static std::map<int, std::string> values;
    return values;
}

// Notes the values held now of the counters, and of the store switches when `storeswitches`.
void note_asread(bool storeswitches) {
    parms_asread().clear();
    for (const int n : preference_lines::counters) parms_asread()[n] = parmslines.value(n);
    if (storeswitches)
        for (const int n : {468, 469}) parms_asread()[n] = parmslines.value(n);
}

// The counters whose value held differs from the one read: typed here, to be written.
std::vector<int> changed_counters() {
    std::vector<int> changed;
    for (const int n : preference_lines::counters) {
        const auto read = parms_asread().find(n);
        if (read != parms_asread().end() && read->second != parmslines.value(n)) changed.push_back(n);
    }
    return changed;
}

void reset_parms_state() {
    jobmascols = {};
    applier() = nullptr;
    parms_defaults() = nullptr;
    parms_refusedfile().clear();
    parms_refusedas().clear();
    parms_saidfile().clear();
    parms_refusedsqluser().clear();
    parms_saidwrite().clear();
    parms_asread().clear();
    parms_notread().clear();
    parms_saidnotread().clear();
}
const bool parms_reset_registered = register_state_reset(reset_parms_state);

std::string system_folder_of_drive() {
    return readdatadrive() + "\\TALVERN\\SYSTEM\\";
}

// Writes the text over line k from column 1 (as much of it as the line holds).
void overwrite_line(int k, std::string_view text) {
    std::string line = parmslines.line(k);
    const std::size_t n = std::min(text.size(), line_width);
    line.replace(0, n, text.substr(0, n));
    parmslines.setline(k, line);
}

int last_nonblank_line() {
    for (int k = line_count; k >= 1; --k)
        if (!isblank(parmslines.line(k))) return k;
    return 0;
}

// Why the bytes are no text of preference lines ("" when they are one): the one check of the
// preferences file, of its queue and of what any writer writes.
std::string parms_text_fault(std::string_view bytes, bool emptyrefused) {
    return settingstextfault(bytes, line_count, parms_largest_file, emptyrefused);
}

std::string file_image() {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(line_count) * (line_width + 2));
    for (int k = 1; k <= line_count; ++k) {
        bytes += parmslines.line(k);
        bytes += "\r\n";
    }
    return bytes;
}

// Why a file of these bytes, made of the 800 lines, would not read back as those lines ("" when
// it would): the reader's check, and no line end inside a line.
std::string parms_image_fault(std::string_view image) {
    if (std::string why = parms_text_fault(image, true); !why.empty()) return why;
    if (const std::size_t lines = splittextlines(image).size(); lines != static_cast<std::size_t>(line_count))
        return "it holds a line end inside a line (it would be read as " + std::to_string(lines) + " lines)";
    return "";
}

// The failure of a write the check refused, said once in the run for one reason.
store_result parms_write_refused(const std::string& where, const std::string& why) {
    if (parms_saidwrite() != why) {
        parms_saidwrite() = why;
        playerrorsound();
        msgbox("The setup preferences were not saved to " + where + ": the file they make would not be a "
               "preferences file, as " + why + ".\r\n\r\n" + where + " keeps what it held.",
               vbOKOnly | vbCritical, "Setup Preferences");
    }
    return store_result::failure("The setup preferences were not saved to " + where + ": " + why);
}

// The lines the run starts from when the file is no preferences file: the default lines (of
// the installed defaults, else blank lines) with the drive the preferences were looked for on
// as program and data drive.
void parms_use_default_lines() {
    parmslines.clear();
    if (parms_defaults()) parms_defaults()();
    const std::string drive = readdatadrive();
    parmslines.setvalue(1, drive);
    parmslines.setvalue(2, drive);
}

// Says once in the run that the file is no preferences file (or, `cut`, one cut short) and is
// kept as it is.
void parms_say_refused(const std::string& path, const std::string& why, bool cut = false) {
    if (sametext(parms_saidfile(), path)) return;
    parms_saidfile() = path;
    playerrorsound();
    const std::string backup = replaceall(path, ".TXT", ".BAK");
    const std::string mend = fileexists(backup) ? "Mend it, or put its backup " + backup + " in its place,"
                                                : "Mend it, or put a good copy in its place,";
    msgbox("The setup preferences file " + path + (cut ? " is cut short: " : " is not a preferences file: ") + why +
               "." + "\r\n\r\n" +
               "It is kept as it is, and Talvern runs read-only on the default preferences for this session: the "
               "defaults do not say where this site keeps its data (the SQL store, the zip store), so nothing is "
               "saved. " +
               mend + " and start Talvern again.",
           vbOKOnly | vbCritical, "Setup Preferences");
}

// Says once in the run that the user's preferences in the SQL store are not taken, why, and
// what mends it.
void parms_say_sql_refused(const std::string& user, const std::string& why, const std::string& mend) {
    const std::string said = "SQL:" + ucase(user);
    if (parms_saidfile() == said) return;
    parms_saidfile() = said;
    playerrorsound();
    msgbox("The setup preferences of " + user + " in the SQL store are not taken: " + why + ".\r\n\r\nThey are "
           "kept as they are, and Talvern runs read-only on the default preferences for this session: the defaults "
           "do not say where this site keeps its data, so nothing is saved. " + mend + ", and start Talvern again.",
           vbOKOnly | vbCritical, "Setup Preferences");
}

// Says once in the run the lines the last application did not read that were not said before:
// each with its label, its text and why; `source` names where they came from.
void parms_say_notread(const std::string& source) {
    std::vector<const parmnotread*> unsaid;
    for (const parmnotread& n : parms_notread())
        if (!parms_saidnotread().count({n.line, n.text})) unsaid.push_back(&n);
    if (unsaid.empty()) return;
    constexpr std::size_t listed = 15;
    std::string lines;
    for (std::size_t i = 0; i < unsaid.size() && i < listed; ++i) {
        const parmnotread& n = *unsaid[i];
        const std::string label = trimvalue(parmslines.label(n.line));
        lines += "Line " + std::to_string(n.line) + (label.empty() ? "" : " (" + label + ")") + ": " + n.text + " " +
                 n.why + "\r\n";
    }
    if (unsaid.size() > listed) lines += "and " + std::to_string(unsaid.size() - listed) + " more lines\r\n";
    for (const parmnotread* n : unsaid) parms_saidnotread().insert({n->line, n->text});
    playerrorsound();
    msgbox("These lines of " + source + " are not read as they are written: each holds no value its line takes. "
           "For this session Talvern goes on with each line's default (a number too large for its line leaves its "
           "setting as it was)." + "\r\n\r\n" + lines + "\r\nMend them in Setup Preferences.",
           vbOKOnly | vbExclamation, "Setup Preferences");
}

// Why the bytes of a preferences file are cut short ("" when they are not): the file ends
// inside a line (its last line has no line end and is shorter than a line the writer writes),
// or it is in the writer's form (every line 100 characters) and holds fewer than the 800 lines
// the writer writes, with no queue of lines (PARMS.que) to add the rest. A file of shorter
// lines, made by hand or by an earlier version, may hold fewer lines: the rest are blank.
std::string parms_cut_fault(std::string_view bytes) {
    if (bytes.empty()) return "";
    const std::vector<std::string> lines = splittextlines(bytes);
    const char last = bytes.back();
    if (last != '\n' && last != '\r' && lines.back().size() < line_width)
        return "it ends inside line " + std::to_string(lines.size()) + " (after " + std::to_string(lines.back().size()) +
               " of its " + std::to_string(line_width) + " characters)";
    if (lines.size() >= static_cast<std::size_t>(line_count)) return "";
    for (const std::string& line : lines)
        if (line.size() != line_width) return "";
    if (fileexists(system_folder_of_drive() + "PARMS.que")) return "";
    return "it holds " + std::to_string(lines.size()) + " lines, where it is written with " +
           std::to_string(line_count);
}

// The lines from the file (its zip-store work file when a work drive is set). Bytes that are
// no text of preference lines, or a file cut short, are refused (`refused` is set): nothing of
// them is taken.
store_result read_from_file(int& last, bool& refused) {
    const std::string path = parmsfilepath();
    refused = false;
    parms_refusedas().clear();
    std::string bytes;
    store_result result;
    if (const auto length = file_length(path); length && *length > static_cast<std::int64_t>(parms_largest_file)) {
        // Too large to be one: not even read.
        refused = true;
        parms_say_refused(path, "it is " + std::to_string(*length) + " bytes long, more than the " +
                              std::to_string(parms_largest_file) + " such a file can be");
        return store_result::failure(path + " is not a preferences file");
    }
    if (cfg.zipstoreon && !isblank(cfg.workfolder)) {
        opened_file opened = openzipstorefile(path);
        if (!opened.ok)
            result = store_result::failure(opened.error);
        else if (opened.missing)
            result = store_result::failure(path + ": file not found");
        bytes = std::move(opened.bytes);
    } else {
        file_bytes in;
        const bool read = retry_or_ask(
            file_step_retry,
            [&] {
                in = read_whole_file(path);
                return in.status == read_status::ok;
            },
            "File error " + path);
        if (!read)
            result = store_result::failure(in.error.empty() ? path + ": file not found" : in.error);
        bytes = std::move(in.bytes);
    }
    if (result) {
        if (const std::string why = parms_text_fault(bytes, true); !why.empty()) {
            refused = true;
            parms_say_refused(path, why);
            return store_result::failure(path + " is not a preferences file: " + why);
        }
        if (const std::string why = parms_cut_fault(bytes); !why.empty()) {
            refused = true;
            parms_refusedas() = "is cut short";
            parms_say_refused(path, why, true);
            return store_result::failure(path + " is cut short: " + why);
        }
    }
    const std::vector<std::string> lines = splittextlines(bytes);
    last = 0;
    for (int k = 1; k <= line_count; ++k) {
        const std::size_t i = static_cast<std::size_t>(k) - 1;
        parmslines.setline(k, i < lines.size() ? std::string_view(lines[i]) : std::string_view());
        if (!isblank(parmslines.line(k))) last = k;
    }
    return result;
}

enum class sql_read { taken, failed, refused };

// The lines numbered in `lines` as a short text: "line 12", "799 lines (line 1 the first)".
std::string lines_named(const std::vector<int>& lines) {
    if (lines.size() == 1) return "line " + std::to_string(lines.front());
    return std::to_string(lines.size()) + " lines (line " + std::to_string(lines.front()) + " the first)";
}

// The lines from the SQL store: the user's values with the site's counters over them, and the
// labels of the store. A line the store holds no row of is the site's: it is read from the
// preferences file, as the lines of a site without the store are. A store that could not be
// read leaves the lines as they were (failed, `result` why). Refused (nothing of the rows
// kept): the file the missing lines come from is refused itself (`filerefused`, said by its
// reader), or cannot be read (`why`, `mend`); or the lines would make no preferences file.
sql_read read_from_sql(const std::string& user, int& last, bool& filerefused, std::string& why, std::string& mend,
                       store_result& result) {
    filerefused = false;
    std::vector<std::string> before(static_cast<std::size_t>(line_count) + 1);
    for (int k = 1; k <= line_count; ++k) before[static_cast<std::size_t>(k)] = parmslines.line(k);
    parmslines.clear();
    std::vector<int> missing;
    if (store_result got = sqltwin().EDBgetparms(user, missing); !got) {
        for (int k = 1; k <= line_count; ++k) parmslines.setline(k, before[static_cast<std::size_t>(k)]);
        result = std::move(got);
        return sql_read::failed;
    }
    std::vector<std::string> labels(static_cast<std::size_t>(line_count) + 1);
    if (!missing.empty()) {
        std::vector<std::string> stored(static_cast<std::size_t>(line_count) + 1);
        for (int k = 1; k <= line_count; ++k) stored[static_cast<std::size_t>(k)] = parmslines.value(k);
        int filelast = 0;
        store_result file = read_from_file(filelast, filerefused);
        if (filerefused) {
            result = std::move(file);
            return sql_read::refused;
        }
        if (!file) {
            why = "the store holds no row of " + lines_named(missing) + " of theirs, and " + parmsfilepath() +
                  ", the site's preferences that give them, could not be read (" + file.error + ")";
            mend = "Put the site's preferences file back";
            return sql_read::refused;
        }
        std::vector<bool> fromfile(static_cast<std::size_t>(line_count) + 1, false);
        for (const int n : missing) fromfile[static_cast<std::size_t>(n)] = true;
        for (int k = 1; k <= line_count; ++k) {
            labels[static_cast<std::size_t>(k)] = parmslines.label(k);
            if (preference_lines::isstoreswitch(k)) parmslines.setvalue(k, "");
            else if (!fromfile[static_cast<std::size_t>(k)]) parmslines.setvalue(k, stored[static_cast<std::size_t>(k)]);
        }
    }
    last = last_nonblank_line();
    // A label the store holds none of stays the file's.
    std::vector<std::string> prompts = labels;
    sqltwin().EDBgetparmsprompts(prompts);
    for (int k = 1; k <= line_count; ++k) {
        const std::string& label = prompts[static_cast<std::size_t>(k)];
        if (k <= last)
            parmslines.setlabel(k, label);
        else
            overwrite_line(k, label);
    }
    why = parms_image_fault(file_image());
    if (!why.empty()) {
        why = "the preferences file they make would not be one, as " + why;
        mend = "Mend that line";
        return sql_read::refused;
    }
    return sql_read::taken;
}

// Merges PARMS.que: labels of the lines in use, whole lines after them. True when it added
// a line.
bool merge_queue(int last) {
    const std::string folder = system_folder_of_drive();
    const std::string queue = folder + "PARMS.que";
    if (!fileexists(queue)) return false;
    const file_bytes in = readfileretry(queue);
    // A queue that could not be read, or that is no text of preference lines, is kept for a
    // later start: nothing of it is merged.
    if (in.status != read_status::ok) return false;
    if (const std::string why = parms_text_fault(in.bytes, false); !why.empty()) {
        if (!sametext(parms_saidfile(), queue)) {
            parms_saidfile() = queue;
            playerrorsound();
            msgbox("The queued setup preferences " + queue + " are not preference lines: " + why + ".\r\n\r\n" +
                       "They are kept as they are and not merged into the preferences. Mend the file, or delete "
                       "it, and start Talvern again.",
                   vbOKOnly | vbCritical, "Setup Preferences");
        }
        return false;
    }
    const std::vector<std::string> lines = splittextlines(in.bytes);
    int added = 0;
    const int n = std::min<int>(line_count, static_cast<int>(lines.size()));
    for (int k = 1; k <= n; ++k) {
        const std::string& q = lines[static_cast<std::size_t>(k) - 1];
        if (k <= last) {
            parmslines.setlabel(k, std::string_view(q).substr(0, std::min(q.size(), label_width)));
        } else {
            overwrite_line(k, q);
            if (!isblank(q)) added = k;
        }
    }
    if (added > 0) putparms();
    pauseseconds(0.02f);
    copyfileapi(queue, folder + "PARMS.quf", false, write_gate::always);
    pauseseconds(0.02f);
    killfilewithretry(queue);
    pauseseconds(0.02f);
    if (EDBinuse() && !cfg.sqlreadflat) sqltwin().EDBputparmsprompts();
    return added > 0;
}

void load_jobmascols() {
    jobmascols = {};
    jobmascols[0] = "NONE";
    const std::string recut = cfg.miscfolder + "recut.TXT";
    if (!cfg.hidelenmode || !fileexists(recut)) return;
    const file_bytes in = readfileretry(recut);
    const std::vector<std::string> lines = splittextlines(in.bytes);
    for (std::size_t i = 0; i < lines.size() && i < 10; ++i)
        jobmascols[i + 1] = lines[i];
}

// A failure while the file at `path` is one the last read refused: it is not written over.
store_result parms_keptfile(const std::string& path) {
    if (parms_refusedfile().empty() || !sametext(parms_refusedfile(), path)) return {};
    const std::string as = parms_refusedas().empty() ? std::string("is not a preferences file") : parms_refusedas();
    return store_result::failure(path + " " + as + " and is kept as it is; the preferences of this session are not "
                                                   "saved over it.");
}

} // namespace

bool parmsrefused() { return !parms_refusedfile().empty() || !parms_refusedsqluser().empty(); }

std::string parmsfilepath() {
    return system_folder_of_drive() + "PARMS.TXT";
}

store_result getparms() {
    int last = 0;
    store_result result;
    bool refused = false;
    bool sqlrefused = false;
    std::string why, mend;
    const std::string user = sqltwin().username();
    const bool fromsql = EDBinuse() && !cfg.sqlreadflat && !isblank(user);
    if (fromsql) {
        // A store that could not be read leaves the lines held, and the settings made of them, as
        // they were.
        if (read_from_sql(user, last, refused, why, mend, result) == sql_read::failed) return result;
        sqlrefused = !refused && !why.empty();
    } else {
        result = read_from_file(last, refused);
    }
    parms_refusedfile() = refused ? parmsfilepath() : std::string();
    if (!refused) parms_refusedas().clear();
    parms_refusedsqluser() = sqlrefused ? ucase(user) : std::string();
    if (sqlrefused) {
        parms_say_sql_refused(user, why, mend);
        result = store_result::failure("The setup preferences of " + user + " in the SQL store are not taken: " + why);
        refused = true;
    }
    if (refused) {
        // The run goes on from the defaults; the file, and the queue merged into it, stay as
        // they are, and nothing is written back.
        parms_asread().clear();
        parms_use_default_lines();
        bool changed = false;
        if (applier()) applier()(changed);
        load_jobmascols();
        return result;
    }
    note_asread(fromsql);
    merge_queue(last);
    bool changed = false;
    if (applier()) applier()(changed);
    parms_say_notread(fromsql ? "the setup preferences of " + user + " in the SQL store"
                              : "the setup preferences file " + parmsfilepath());
    load_jobmascols();
    if (!EDBinuse() && changed) {
        store_result written = putparms();
        if (result) result = std::move(written);
    }
    return result;
}

namespace {

// The file written from the image: PARMS.BAK when due, made of the file as it was before this
// write, then the file (replaced atomically), then the zip store's archive when it is on.
store_result write_parms_file(const std::string& path, const std::string& bytes) {
    if (const std::string why = parms_image_fault(bytes); !why.empty()) return parms_write_refused(path, why);
    const std::string backup = replaceall(path, ".TXT", ".BAK");
    const auto age = file_age_days(backup);
    const bool backupdue = !fileexists(backup) || !age || *age > backup_days;
    const bool before = backupdue && fileexists(path);
    if (before) copyfileretry(path, backup, write_gate::always);
    store_result written = writefileretry(path, bytes, write_gate::always);
    if (!written) return written;
    pauseseconds(0.01f);
    if (backupdue && !before) copyfileretry(path, backup, write_gate::always);
    bool seen = false;
    if (iszipstorefile(path, seen)) written = putzipstorefile(path, bytes, write_gate::always);
    return written;
}

// A failure while the user's rows in the SQL store are the ones the last read refused, or while
// the session runs on the defaults of a refused preferences file (they are not the user's).
store_result parms_keptsqlrows(const std::string& user) {
    if (!parms_refusedfile().empty())
        return store_result::failure(parms_refusedfile() + " " +
                                     (parms_refusedas().empty() ? std::string("is not a preferences file")
                                                                : parms_refusedas()) +
                                     ", so this session runs on the default preferences; they are not saved over "
                                     "the rows of " + user + " in the SQL store.");
    if (parms_refusedsqluser().empty() || !sametext(parms_refusedsqluser(), user)) return {};
    return store_result::failure("The setup preferences of " + user + " in the SQL store are not taken and are kept "
                                 "as they are; the preferences of this session are not saved over them.");
}

} // namespace

namespace {

// The preferences' lock (PARMS.LCK beside the file) for a write of some of its lines.
class parms_lock : public counter_lock {
  public:
    explicit parms_lock(const std::string& parmspath) : counter_lock(counterlockpath(parmspath)) {}
};

} // namespace

namespace {

// The preferences file as stored now, for a write of some of its lines: the file itself, or
// its archive with the zip store on a work drive (as the reader takes it). `missing` when there
// is none.
store_result read_stored_parms(const std::string& path, std::string& bytes, bool& missing) {
    missing = false;
    if (cfg.zipstoreon && !isblank(cfg.workfolder)) {
        opened_file opened = readdatafile(path);
        if (!opened.ok) return store_result::failure(opened.error.empty() ? path + " could not be read" : opened.error);
        missing = opened.missing;
        bytes = std::move(opened.bytes);
        return {};
    }
    file_bytes in = read_file_head(path, parms_largest_file + 1);
    if (in.status == read_status::missing) {
        missing = true;
        return {};
    }
    if (in.status != read_status::ok) return store_result::failure(in.error.empty() ? path + " could not be read" : in.error);
    bytes = std::move(in.bytes);
    return {};
}

} // namespace

namespace {

// The lines of the file as stored now, read again under the lock the caller holds: `filelines`
// its 800 lines, none when the file is missing or empty (it holds no line to keep).
store_result stored_parms_lines(const std::string& path, std::vector<std::string>& filelines) {
    filelines.clear();
    std::string stored;
    bool missing = false;
    if (store_result read = read_stored_parms(path, stored, missing); !read)
        return store_result::failure(path + " could not be read again, so nothing was written over it: " + read.error);
    if (missing || stored.empty()) return {};
    if (const std::string why = parms_text_fault(stored, true); !why.empty())
        return store_result::failure(path + " is not a preferences file (" + why + "); nothing was written over it.");
    filelines = splittextlines(stored);
    filelines.resize(static_cast<std::size_t>(line_count));
    for (std::string& line : filelines) line.resize(line_width, ' ');
    return {};
}

std::string joined_parms_lines(const std::vector<std::string>& filelines) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(line_count) * (line_width + 2));
    for (const std::string& line : filelines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

// Lines `lines` of the file replaced by those held, the others as the file holds them now, under
// the preferences' lock; a missing or empty file is written whole from the lines held.
store_result write_parm_lines_to_file(const std::vector<int>& lines) {
    const std::string path = parmsfilepath();
    if (store_result kept = parms_keptfile(path); !kept) return kept;
    // A lock file that cannot be made (a read-only drive) locks nothing: the file is still read
    // again, and the write says why it failed.
    const parms_lock lock(path);
    std::vector<std::string> filelines;
    if (store_result read = stored_parms_lines(path, filelines); !read) return read;
    if (filelines.empty()) return write_parms_file(path, file_image());
    for (const int n : lines) filelines[static_cast<std::size_t>(n) - 1] = parmslines.line(n);
    return write_parms_file(path, joined_parms_lines(filelines));
}

// The whole file written from the lines held, under the preferences' lock; a line of `kept`
// (read and not changed here) stays as the file holds it now, and with the file as the store
// the line held takes that value, so what is shown is what is stored. A file that cannot be
// read again is written from the lines held alone.
store_result write_whole_parms_file(const std::string& path, const std::vector<int>& kept) {
    if (kept.empty()) return write_parms_file(path, file_image());
    const parms_lock lock(path);
    std::vector<std::string> filelines;
    if (!stored_parms_lines(path, filelines) || filelines.empty()) return write_parms_file(path, file_image());
    std::vector<std::string> image(static_cast<std::size_t>(line_count));
    for (int k = 1; k <= line_count; ++k) image[static_cast<std::size_t>(k) - 1] = parmslines.line(k);
    for (const int n : kept) {
        const std::string stored = filelines[static_cast<std::size_t>(n) - 1].substr(label_width);
        image[static_cast<std::size_t>(n) - 1] = parmslines.label(n) + stored;
        if (!EDBinuse()) {
            parmslines.setvalue(n, stored);
            parms_asread()[n] = parmslines.value(n);
        }
    }
    return write_parms_file(path, joined_parms_lines(image));
}

} // namespace

store_result putparms() {
    if (app.custswitch04 && cfg.tagdocmode.find("TAGSSAVEDOC") != std::string::npos) return {};
    store_result result;
    // The lines read and not changed since, kept as stored; the counters typed here written.
    std::vector<int> kept;
    for (const auto& [n, value] : parms_asread())
        if (parmslines.value(n) == value) kept.push_back(n);
    const std::vector<int> typed = changed_counters();
    if (EDBinuse()) {
        const std::string user = sqltwin().username();
        if (store_result kept_rows = parms_keptsqlrows(user); !kept_rows) return kept_rows;
        if (const std::string why = parms_image_fault(file_image()); !why.empty())
            return parms_write_refused("the SQL store", why);
        result = sqltwin().EDBputparms(user);
        if (result && !typed.empty()) {
            result = sqltwin().EDBputsitecounters(typed);
            if (result)
                for (const int n : typed) parms_asread()[n] = parmslines.value(n);
        }
        if (!cfg.sqldualwrite) return result;
    }
    if (isblank(parmslines.value(1))) return result;
    const std::string path = parmsfilepath();
    if (store_result keptfile = parms_keptfile(path); !keptfile) return keptfile;
    store_result written = write_whole_parms_file(path, kept);
    if (written && !EDBinuse())
        for (const int n : typed) parms_asread()[n] = parmslines.value(n);
    return result ? written : result;
}

store_result putparmlines(std::initializer_list<int> numbers) {
    std::vector<int> lines;
    for (const int n : numbers)
        if (n >= 1 && n <= line_count) lines.push_back(n);
    if (lines.empty()) return {};
    if (app.custswitch04 && cfg.tagdocmode.find("TAGSSAVEDOC") != std::string::npos) return {};
    store_result result;
    if (EDBinuse()) {
        const std::string user = sqltwin().username();
        if (store_result kept = parms_keptsqlrows(user); !kept) return kept;
        if (const std::string why = parms_image_fault(file_image()); !why.empty())
            return parms_write_refused("the SQL store", why);
        // The counters are the site's; the other lines the user's own rows.
        std::vector<int> counters, own;
        for (const int n : lines) (preference_lines::iscounter(n) ? counters : own).push_back(n);
        if (!own.empty()) result = sqltwin().EDBputparmlines(user, own);
        if (result && !counters.empty()) {
            result = sqltwin().EDBputsitecounters(counters);
            if (result)
                for (const int n : counters) parms_asread()[n] = parmslines.value(n);
        }
        if (!cfg.sqldualwrite) return result;
    }
    if (isblank(parmslines.value(1))) return result;
    store_result written = write_parm_lines_to_file(lines);
    if (written && !EDBinuse())
        for (const int n : lines)
            if (preference_lines::iscounter(n)) parms_asread()[n] = parmslines.value(n);
    return result ? written : result;
}

store_result takeparmcounter(int n, const std::function<std::optional<std::string>(const std::string& held)>& advance,
                             std::string& held) {
    held = parmslines.value(n);
    if (!preference_lines::iscounter(n))
        return store_result::failure("Setup Preferences line " + std::to_string(n) + " holds no counter");
    // A value that would make no preferences line (a line end, a control byte) is not taken.
    const auto checked = [](std::optional<std::string> value) {
        if (value) {
            value->resize(static_cast<std::size_t>(preference_lines::valuewidth), ' ');
            if (!parms_text_fault(*value, false).empty() || value->find_first_of("\r\n") != std::string::npos)
                return std::optional<std::string>();
        }
        return value;
    };
    if (EDBinuse()) {
        const std::string user = sqltwin().username();
        if (store_result kept = parms_keptsqlrows(user); !kept) return kept;
        std::optional<std::string> taken;
        std::string stored;
        // The site's counter, whichever user takes it; one the site holds no value of yet starts
        // from the line held.
        store_result result = sqltwin().EDBtakesitecounter(n, parmslines.value(n),
                                                           [&](const std::string& value) {
                                                               taken = checked(advance(value));
                                                               return taken;
                                                           },
                                                           stored);
        if (!result) return result;
        held = stored;
        parmslines.setvalue(n, taken ? *taken : stored);
        parms_asread()[n] = parmslines.value(n);
        // In dual-write mode the file's line follows the store's; the store's take stands when
        // the file could not follow (said).
        if (!taken || !cfg.sqldualwrite || isblank(parmslines.value(1))) return result;
        if (const store_result file = write_parm_lines_to_file({n}); !file)
            saynotsaved("Setup Preferences line " + std::to_string(n) + " in " + parmsfilepath(), file.error,
                        "Preferences Not Saved");
        return result;
    }
    if (app.custswitch04 && cfg.tagdocmode.find("TAGSSAVEDOC") != std::string::npos)
        return store_result::failure("The setup preferences are kept as a tag document; line " + std::to_string(n) +
                                     " is not taken.");
    const std::string path = parmsfilepath();
    if (store_result kept = parms_keptfile(path); !kept) return kept;
    const parms_lock lock(path);
    std::vector<std::string> filelines;
    if (store_result read = stored_parms_lines(path, filelines); !read) return read;
    // A missing or empty file holds the lines in memory as they stand: it is written whole,
    // unless they were never read from a file (line 1 without a value), which no write puts
    // into one. A number taken from them would be handed out again by every workstation, so
    // none is taken. A file that holds the line is taken from under its lock, whatever its
    // line 1 holds.
    const bool whole = filelines.empty();
    if (whole && isblank(parmslines.value(1)))
        return store_result::failure(path + " holds no preferences, so line " + std::to_string(n) +
                                     " has no value stored to take from: no number was taken.");
    const std::string before = parmslines.line(n);
    const std::string stored = whole ? parmslines.value(n) : filelines[static_cast<std::size_t>(n) - 1].substr(label_width);
    held = stored;
    const std::optional<std::string> taken = checked(advance(stored));
    if (!taken) {
        parmslines.setvalue(n, stored);
        parms_asread()[n] = parmslines.value(n);
        return {};
    }
    store_result written;
    if (whole) {
        parmslines.setvalue(n, *taken);
        written = write_parms_file(path, file_image());
    } else {
        filelines[static_cast<std::size_t>(n) - 1].replace(label_width, std::string::npos, *taken);
        written = write_parms_file(path, joined_parms_lines(filelines));
        if (written) parmslines.setvalue(n, *taken);
    }
    if (!written) parmslines.setline(n, before);
    else parms_asread()[n] = parmslines.value(n);
    return written;
}

void saycounternottaken(int n, std::string_view why, std::string_view consequence) {
    const std::string label = trimvalue(parmslines.label(n));
    saynotsaved("Setup Preferences line " + std::to_string(n) + (label.empty() ? "" : " (" + label + ")"),
                std::string(why) + "; " + std::string(consequence), "Preferences Not Saved");
}

store_result putparmline(int n) { return putparmlines({n}); }

store_result saveparmlines(std::initializer_list<int> numbers, const std::function<void()>& change) {
    std::vector<std::pair<int, std::string>> before;
    for (const int n : numbers) before.emplace_back(n, parmslines.line(n));
    if (change) change();
    store_result saved = putparmlines(numbers);
    if (saved) return saved;
    std::string named;
    for (const auto& [n, line] : before) {
        parmslines.setline(n, line);
        const std::string label = trimvalue(parmslines.label(n));
        named += (named.empty() ? "" : ", ") + std::to_string(n) + (label.empty() ? "" : " (" + label + ")");
    }
    saynotsaved("Setup Preferences line" + std::string(before.size() > 1 ? "s " : " ") + named, saved.error,
                "Preferences Not Saved");
    return saved;
}

void clearparmsnotread() { parms_notread().clear(); }

void noteparmnotread(int line, std::string_view text, std::string_view why) {
    std::vector<parmnotread>& lines = parms_notread();
    const auto at = std::find_if(lines.begin(), lines.end(), [line](const parmnotread& n) { return n.line == line; });
    parmnotread note{line, std::string(text), std::string(why)};
    if (at != lines.end()) *at = std::move(note);
    else lines.push_back(std::move(note));
}

const std::vector<parmnotread>& parmsnotread() { return parms_notread(); }

void applyheldparms() {
    bool changed = false;
    if (applier()) applier()(changed);
}

void install_parms_applier(std::function<void(bool& changed)> applier_function) {
    applier() = std::move(applier_function);
}

void install_parms_defaults(std::function<void()> defaults_function) { parms_defaults() = std::move(defaults_function); }

} // namespace tlv
