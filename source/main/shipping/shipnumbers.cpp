// The shipment screen's shipper numbers: a typed number (or "N" for the next one) accepted and
// opened, a new shipper's file claimed at once, the shipper opened, saved and deleted.
#include "shipping/zzzship.h"

#include "common/datapaths.h"
#include "common/files.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "common/text.h"
#include "common/wait.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/ansi.h"
#include "platform/dialogs.h"
#include "platform/drives.h"
#include "platform/typeahead.h"
#include "records/matline.h"
#include "shipping/shipdocprint.h"
#include "shipping/shipperrules.h"
#include "store/counterlock.h"
#include "store/deletefiles.h"
#include "store/dispatch.h"
#include "store/fileversion.h"
#include "store/lastused.h"
#include "store/releasefile.h"
#include "store/shipperfile.h"
#include "store/smallsettings.h"
#include "store/wholefile.h"

#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace tlv {

namespace {

constexpr const char* crlf = "\r\n";

// Creates the shipper's file with the record, only when no file of that name exists yet.
// `existed` tells a file that was there first. A file that could not be written whole (a full
// drive) is taken away again: no empty or torn shipper is left to be opened.
store_result createshipperfile(std::string_view number, const shiprec& rec, bool& existed) {
    existed = false;
    const std::string path = shipperfilepath(number);
    if (path.empty()) return store_result::failure(std::string(number) + ": no shipper file name");
    const native_path p = resolve_path(path);
    if (!p.ok) return store_result::failure(path + ": " + p.error);
    const int fd = ::open(p.path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) {
        const int error = errno;
        existed = error == EEXIST;
        return store_result::failure(path + ": " + std::strerror(error), error);
    }
    const std::string bytes = encode_record(rec);
    std::size_t done = 0;
    int error = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            error = n < 0 ? errno : ENOSPC;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0 && error == 0) error = errno;
    if (done == bytes.size() && error == 0) return {};
    ::unlink(p.path.c_str());
    return store_result::failure(path + ": " + std::strerror(error), error);
}

// The lock of the highest shipper number (shiphigh.LCK beside shiphigh.TXT): the number is read,
// claimed, raised and lowered under it, so that two workstations never take the same one.
std::string shiphighlockpath() { return counterlockpath(shiphighpath()); }

// Writes the highest shipper number `number`, under the lock the caller holds; the number held
// stays as it was when its file could not be written, so that the next save tries again.
store_result writeshiphigh(const std::string& number) {
    const std::string before = cfg.highestshipperno;
    cfg.highestshipperno = number;
    store_result r = fputshiphigh();
    if (!r) cfg.highestshipperno = before;
    return r;
}

// Raises the highest shipper number to `number` when it is above the one shiphigh.TXT holds
// now, read again under its lock (another workstation may have raised it since).
store_result raiseshiphighto(const std::string& number) {
    const counter_lock lock(shiphighlockpath());
    fgetshiphigh();
    if (!raiseshiphigh(number, cfg.highestshipperno)) return {};
    return writeshiphigh(number);
}

// The highest number of a deleted shipper lowered by one, while shiphigh.TXT still holds that
// number (read again under its lock): a number another workstation took since stays.
store_result lowershiphighfrom(const std::string& number) {
    const counter_lock lock(shiphighlockpath());
    fgetshiphigh();
    if (!isnumeric(number) || numberfromdigits(number) != numberfromdigits(cfg.highestshipperno)) return {};
    return writeshiphigh(std::to_string(static_cast<std::int64_t>(numberfromdigits(number)) - 1));
}

// The shipper number files that could not be written during one step, said once at its end.
struct unkeptnumbers {
    std::string why;
    void add(const store_result& r) {
        if (r || why.find(r.error) != std::string::npos) return;
        why += (why.empty() ? "" : crlf) + r.error;
    }
    void say(std::string_view number) {
        if (why.empty()) return;
        saynotsaved("The number of shipper " + std::string(number), why, "Shipper Number Not Saved");
        why.clear();
    }
};

} // namespace

// The number of a new shipper, claimed under the lock of shiphigh.TXT so that two workstations
// never take the same one: its file is made at once and the highest number raised. With
// `next` the number is the next free one after the highest; a typed number whose file
// appeared meanwhile is opened as it is. A failure when nothing could be claimed (said by the
// caller); a highest number that could not be written is `raised`.
store_result claimshippernumber(std::string& number, bool next, store_result& raised) {
    raised = {};
    if (write_blocked(write_gate::data_file)) return store_result::failure(shipperfilepath(number) + ": read-only mode");
    shipperfilepath("X"); // makes the folders
    const counter_lock lock(shiphighlockpath());
    fgetshiphigh();
    store_result created = store_result::failure("");
    for (int tries = 0; tries < 1000; ++tries) {
        if (next && tries == 0) number = nextshippernumber(cfg.highestshipperno);
        shiprec rec{};
        rec.shipperno = number;
        bool existed = false;
        created = createshipperfile(number, rec, existed);
        if (created || !existed || !next) break;
        number = std::to_string(numberfromdigits(number) + 1);
    }
    if (created && raiseshiphigh(number, cfg.highestshipperno)) raised = writeshiphigh(number);
    if (created || fileexists(shipperfilepath(number))) return {};
    return created;
}

void zzzship::shownoshipper() {
    zshiprec = zshiprecblank;
    zreleases.assign(2, relline{});
    totalchartshipperinitializefromzshiprec();
    zshiprectoscreen(true);
}

void zzzship::txtShipperno_LostFocus() {
    if (loadingshipper) return;
    if (unloading || activating) {
        hourglass(false);
        return;
    }
    hourglass(true);
    QLineEdit* box = textbox("txtShipperno");
    const bool changed = !sametext(qstring_to_ansi(box->text()), zshipperno);
    if (changed) {
        // The shown shipper stays when it could not be saved: what was typed is not lost.
        if (!saveshippermaybe(true, false)) {
            box->setText(ansi_to_qstring(zshipperno));
            box->setFocus();
            hourglass(false);
            return;
        }
        setboxtext("txtJobno", "");
    }
    const bool next = ucase(trimvalue(qstring_to_ansi(box->text()))) == "N";
    if (next) {
        // The highest number read afresh: another workstation may have taken one meanwhile.
        fgetshiphigh();
        box->setText(QString::fromStdString(nextshippernumber(cfg.highestshipperno)));
    }
    const std::string cleaned = fixfilename(qstring_to_ansi(box->text()));
    if (cleaned != zshipperno) box->setText(ansi_to_qstring(cleaned));
    zshipperno = cleaned;

    if (changed && shipopts.shipperflag1 && !zshipperno.empty() && !fileexists(shipperfilepath(zshipperno))) {
        // The next number as shiphigh.TXT holds it now.
        if (!next) fgetshiphigh();
        const std::string wanted = nextshippernumber(cfg.highestshipperno);
        if (val(qstring_to_ansi(box->text())) != val(wanted)) {
            playerrorsound();
            hourglass(false);
            const int answer = msgbox("NEXT Shipper is" + wanted + " - Use that instead?", vbYesNo | vbCritical,
                                      zshipperno + " is not the NEXT shipper number");
            if (answer == vbYes) {
                zshipperno = wanted;
                box->setText(QString::fromStdString(wanted));
            } else {
                zshipperno.clear();
                shownoshipper();
                box->clear();
                box->setFocus();
                return;
            }
        }
    }

    hourglass(true);
    // The workstation's last shipper file exactly as it was, for a refusal below.
    const file_bytes keptlast = read_whole_file(lastshippath());
    unkeptnumbers unkept;
    store_result last = fputlastship(zshipperno);
    if (!changed) {
        if (box->text().trimmed().isEmpty()) {
            hourglass(false);
            msgbox("Please Enter Shipper Number", vbOKOnly, "Talvern");
            box->setFocus();
        }
        hourglass(false);
        return;
    }
    if (!zshipperno.empty() && !fileexists(shipperfilepath(zshipperno))) {
        hourglass(false);
        const int answer = msgbox("Shipper Not Found - Add It To File?", vbYesNo + vbRoadQuestion, zshipperno);
        bool claimed = false;
        if (answer == vbYes) {
            std::string number = zshipperno;
            store_result raised;
            const store_result claim = claimshippernumber(number, next, raised);
            unkept.add(raised);
            claimed = claim.ok;
            // The number offered was taken on another workstation while the question was up:
            // this shipper has the next free one, and is told so.
            if (claimed && next && !sametext(number, zshipperno))
                msgbox("Shipper " + zshipperno + " was taken on another workstation meanwhile: this shipper is " +
                           number + ".",
                       vbOKOnly | vbInformation, "Shipper " + number);
            zshipperno = number;
            box->setText(ansi_to_qstring(number));
            if (claimed) last = fputlastship(zshipperno);
            else saynotsaved("The new shipper " + number, claim.error, "Shipper Not Added");
        }
        if (!claimed) {
            // No new shipper: what was typed ahead of the question was typed for it.
            keys_typed_ahead_not_for_answer();
            if (keptlast.status == read_status::ok) replace_file(lastshippath(), keptlast.bytes, write_gate::always);
            else if (keptlast.status == read_status::missing) {
                const native_path p = resolve_path(lastshippath());
                if (p.ok) ::unlink(p.path.c_str());
            }
            box->clear();
            zshipperno.clear();
            shownoshipper();
            box->setFocus();
            return;
        }
    }
    if (screenmode && fileexists(shipperfilepath(zshipperno))) {
        // A file that cannot be read has no job number to check: the opening below says why.
        shiprec onfile = zshiprecblank;
        if (fgetshiprec(zshipperno, onfile) && !isblank(onfile.jobno) && !sametext(onfile.jobno, barlistjobno)) {
            playerrorsound();
            msgbox("Invalid Shipper Number!" + std::string(crlf) + crlf + crlf + "Shipper " + zshipperno +
                       " already exists with Job Number = " + std::string(onfile.jobno) + crlf + crlf +
                       "which does not match the correct Job Number = " + barlistjobno + crlf + crlf + crlf +
                       "Please try again. Re-enter a valid Shipper Number." + crlf + crlf,
                   vbCritical | vbOKOnly, "Shipper Number " + zshipperno + " has a job number which does not match!");
            box->clear();
            zshipperno.clear();
            shownoshipper();
            box->setFocus();
            hourglass(false);
            return;
        }
    }
    loadingshipper = true;
    const bool opened = getnewshipper(false);
    loadingshipper = false;
    if (opened) {
        unkept.add(last);
        unkept.say(zshipperno);
    }
    list("lstContractorjobjobno")->clear();
    // The job box has the focus before the moment's rest, not after it: what is typed meanwhile
    // (a job number and the Return that leaves it) is taken as typed, never undone.
    if (opened && textbox("txtJobno")->isEnabled()) textbox("txtJobno")->setFocus();
    pauseseconds(0.5f);
    hourglass(false);
}

bool zzzship::getnewshipper(bool setfocustotxtshipperno) {
    hourglass(true);
    option("optAllreleasesnotonanothershipper")->setChecked(true);
    zshiprec = zshiprecblank;
    heldshipper_.release();
    if (const store_result read = fgetshiprec(zshipperno, zshiprec); !read) {
        // A shipper that could not be read is not shown, so nothing is saved over its file.
        hourglass(false);
        saynotread(read, "The shipper " + zshipperno + " is not opened.");
        zshipperno.clear();
        shownoshipper();
        setboxtext("txtShipperno", "");
        focusbox("txtShipperno");
        return false;
    }
    if (!zshipperno.empty()) heldshipper_.take(shipperfilepath(zshipperno));
    bool succeed = false;
    jobinforeset(zshiprec.jobno, succeed);
    totalchartshipperinitializefromzshiprec();
    zshiprectoscreen(true);
    if (!shippershouldbelockedfcn()) {
        if (skipweightrebuild) skipweightrebuild = false;
        else rebuildweightsfrombarlists();
    }
    hourglass(false);
    setboxtext("txtShipperno", zshipperno);
    if (setfocustotxtshipperno) focusbox("txtShipperno");
    // A box that had the focus already gets no focus event: the number set is selected here,
    // so that typing (N for the next number) replaces it.
    if (QLineEdit* box = textbox("txtShipperno"); box->hasFocus()) box->selectAll();
    lockorunlockscreeninputsforthisshippermaybe();
    return true;
}

void zzzship::rebuildweightsfrombarlists() {
    totalchartshipper.resize(matcount, 12);
    chartfrombarlists = true;
    for (auto& row : cfg.shippertable) row.fill(0);
    Recomputetxttonsandtotaltags();
    std::vector<std::string> unworked;
    for (int s = 1; s <= 30; ++s) {
        const std::string number = trimvalue(zshiprec.shiprels(s, 1));
        if (number.empty()) continue;
        std::string usage;
        if (relweightfromfile(number, true, usage, totalchartshipper, &unworked)) zshiprec.shiprels(s, 3) = usage;
        const int at = relsptr(number);
        double total = 0;
        if (!textholdsfilterword(number) && at >= 1 && at < static_cast<int>(zreleases.size()))
            for (int c = 1; c <= 4; ++c) total += zreleases[static_cast<std::size_t>(at)].reltotals(20, c);
        if (!releasesunread_) zshiprec.shiprels(s, 5) = numtext(total);
        arraytogrid1line(s);
    }
    updategridX();
    nameunworked(unworked);
}

void zzzship::nameunworked(const std::vector<std::string>& texts) {
    std::string text;
    for (const std::string& t : texts)
        if (unworkednamed_.insert(t).second) text += t + "\r\n";
    if (!text.empty()) msgbox(text, vbExclamation | vbOKOnly, "Lines Not Weighed");
}

bool zzzship::saveshippermaybe(bool mustwaitiflocked, bool writeevenifshipperlocked) {
    hourglass(true);
    if ((writeevenifshipperlocked || !shippershouldbelockedfcn()) && !zshipperno.empty()) {
        pauseseconds(0.05f);
        zshiprecfromscreen();
        pauseseconds(0.05f);
        // The release totals of the shipper come from its job's releases: read again when
        // they could not be read before, and nothing is saved while they still cannot.
        store_result written = releasesread();
        // A shipper file another workstation saved since it was read here is not written over
        // unasked; a shipper that was not written is said once, and nothing is written back
        // from it. On leaving, No stays on the screen with it.
        if (written && !write_blocked(write_gate::data_file))
            written = checkbeforesave(heldshipper_, "the shipper " + zshipperno);
        if (written) {
            const held_save ownsave;
            written = fputshiprec(zshipperno, zshiprec);
        }
        if (!written) {
            hourglass(false);
            if (!unloading) saynotsaved("The shipper " + zshipperno, written.error, "Shipper Not Saved");
            else if (!leaveunsaved("The shipper " + zshipperno, written.error, "the Shipper/Invoice screen",
                                   "Shipper Not Saved"))
                cancelexit = true;
            return false;
        }
        heldshipper_.saved();
        pauseseconds(0.05f);
        updatejobandrelfilesshippersub(mustwaitiflocked, "", 0);
        pauseseconds(0.05f);
        if (isnumeric(zshipperno)) {
            unkeptnumbers unkept;
            unkept.add(raiseshiphighto(zshipperno));
            unkept.say(zshipperno);
        }
        pauseseconds(0.05f);
    }
    hourglass(false);
    return true;
}

store_result zzzship::releasesread() {
    if (!releasesunread_) return {};
    const std::string job = trimvalue(zshiprec.jobno);
    std::vector<relline> again(2);
    if (const store_result read = fgetahrellst(job, again); !read)
        return store_result::failure("the releases of job " + job + " could not be read: " + read.error);
    zreleases = std::move(again);
    releasesunread_ = false;
    rebuildweightsfrombarlists();
    return {};
}

void zzzship::updatejobandrelfilesshippersub(bool mustwaitiflocked, std::string_view deletingthisshipperno,
                                             std::int32_t highloadno) {
    if (isblank(deletingthisshipperno) && shippershouldbelockedfcn()) return;
    shipper_writeback w{zshiprec, zjobmaster, zreleases, "", false, nullptr, false, false};
    w.barlistjobno = screenmode ? barlistjobno : std::string();
    w.screenmode = screenmode;
    w.savedrelline = &savedrelline;
    w.leaving = unloading;
    tlv::updatejobandrelfilesshippersub(w, mustwaitiflocked, deletingthisshipperno, highloadno);
    if (w.cancelexit) cancelexit = true;
    if (w.releasesinuse)
        msgbox("Releases not updated: " + trimvalue(zshiprec.jobno) + " is in use", vbExclamation | vbOKOnly,
               "Shipper " + zshipperno);
}

void zzzship::cmdDeleteshipper_Click() {
    const std::string answer = ucase(trimvalue(inputbox(
        "Careful: This will permanently Delete a Shipper" + std::string(crlf) + crlf + "Enter Shipper/Invoice # to Delete",
        "Delete a Shipper", "")));
    if (answer.empty()) {
        focusbox("txtShipperno");
        return;
    }
    saveshippermaybe(false, false);
    // Only a plain file name can be a shipper: anything else is not found.
    const bool plain = is_safe_file_name(answer);
    if (!plain || !fileexists(shipperfilepath(answer))) {
        playerrorsound();
        msgbox("Shipper Not Found!", vbOKOnly, answer);
        focusbox("txtShipperno");
        return;
    }
    const std::string title = "Delete Shipper " + answer;
    if (msgbox("This will permanently Delete a Shipper, Are you Sure?", vbYesNo | vbDefaultButton2, title) != vbYes ||
        msgbox("Are you Sure that you are Sure?", vbYesNo | vbDefaultButton2, title) != vbYes) {
        focusbox("txtShipperno");
        return;
    }
    shiprec deleted{};
    if (const store_result read = fgetshiprec(answer, deleted); !read) {
        // Without its record the shipper could not be taken off its job and releases.
        saynotread(read, "Shipper " + answer + " is not deleted.");
        focusbox("txtShipperno");
        return;
    }
    // A shipper whose file is still there is not taken off its job and releases: said once.
    const std::string path = shipperfilepath(answer);
    const delete_result gone = movetodeleted(path);
    if (!gone.ok() || fileexists(path)) {
        playerrorsound();
        msgbox("Shipper " + answer + " was not deleted: its file " + path + " could not be " +
                   (gone.kept.empty() ? "deleted." : "kept in the DELETED folder first, so it is left as it is."),
               vbOKOnly | vbExclamation, title);
        focusbox("txtShipperno");
        return;
    }
    if (isnumeric(answer)) {
        unkeptnumbers unkept;
        unkept.add(lowershiphighfrom(answer));
        unkept.say(answer);
    }
    // The deleted shipper's job and load number, taken off its releases.
    const shiprec current = zshiprec;
    zshiprec = deleted;
    const double load = val(deleted.loadnumber);
    updatejobandrelfilesshippersub(true, answer, to_int32(truncate_toward_zero(load)));
    zshiprec = current;
    if (sametext(answer, zshipperno)) {
        movetodeleted(lastshippath());
        msgbox("Must exit Shipper system because the current shipper number was just deleted", vbOKOnly,
               "Exiting Shipper System");
        shipperdeleted = true;
        close();
    } else {
        focusbox("txtShipperno");
    }
}

std::int32_t zzzship::highestloadnumberfromshipperfiles() {
    const std::string job = trimvalue(curjobline.Jobnumber);
    if (job.empty()) return 0;
    std::vector<relline> releases(2);
    fgetahrellst(job, releases);
    return highestreleaseloadnumber(releases);
}

} // namespace tlv
