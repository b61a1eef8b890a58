// The rules of the shipment screen that need no window: tons in tenths, the next shipper
// number, the lines of the release list, the release slots of a shipper, the release symbol,
// the highest load number of a job's releases, and the write-back of a shipper into the job
// master, the job's release file and the bar-list headers (with the job-master and job locks
// of the shared data drive).
#pragma once

#include "records/jobline.h"
#include "records/shiprec.h"
#include "store/storeresult.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// Tons of 2000 lb in tenths, a blank (or minus) first and a point before the last digit:
// 4,099 lb " 2.0", 50 lb " .1"; any weight that is not 0 at least a tenth; "" for 0.
std::string Ztonstenthsshow(double pounds);
// Ztonstenthsshow + " Imperial Ton", with "s" unless the number is 1.
std::string imperialtonstext(double pounds);

// The digits of the highest number read as a number, plus 1 (1 when they overflow or there
// are none).
std::string nextshippernumber(std::string_view highest);
// True when the number's digits give a larger number than those of the highest.
bool raiseshiphigh(std::string_view number, std::string_view highest);
// The number of a new shipper, claimed under the lock of shiphigh.TXT (shiphigh.LCK) so that
// two workstations never take the same one: the highest number is read again, the shipper's
// file made at once (only when none of that name exists) and the highest number raised. With
// `next` the number is the next free one after the highest; a typed number whose file appeared
// meanwhile is opened as it is. A failure when nothing could be claimed; a highest number that
// could not be written is `raised`.
store_result claimshippernumber(std::string& number, bool next, store_result& raised);

// The 41-character line of the release list: the mark ("X" on another shipper, "T" nothing
// untagged, else a blank), "|", the release number in 12, "|", the material usage cut to 26.
std::string releaselistline(const relline& rel);
// The release number of a list line (characters 3 to 14, trimmed).
std::string releaselistnumber(std::string_view line);

// A slot is in use when its release number is not blank.
bool slotinuse(const shiprec& rec, int slot);
// The first free slot, 0 when all 30 are in use.
int freeslot(const shiprec& rec);
// Makes room for the release in sorted order (character codes) and clears that slot; 0 when
// the shipper is full. The moved slots keep their texts and numbers.
int insertslot(shiprec& rec, std::string_view release);

// The symbol of the release from its note 9 (1st and 9th characters, and at installation 38
// the first of note 8); "" when the set-up keeps no symbols.
std::string releasesymbol(const relline& rel);

// The highest shipper load number among the releases (1-based list), 0 when none.
std::int32_t highestreleaseloadnumber(const std::vector<relline>& releases);

// The lock of a shipper: shippers whose bill of lading was printed are locked (PARMSBOL.TXT
// line 3 "N"), the shipper has a number and its bill-of-lading date is a date. A locked
// shipper keeps what it recorded then: its release weights, size chart and tag count.
bool shipperlocked(const shiprec& rec);

// A release of a locked shipper whose weight is no longer what the shipper recorded for the
// load: the pounds recorded and the pounds its release holds now (nothing when the release is
// no longer among the job's releases).
struct shippedchange {
    std::string release;
    double shipped = 0;
    std::optional<double> now;
};
// The releases of a locked shipper that changed since its bill of lading, in slot order: the
// whole pounds a slot recorded against the release's total now in the job's release file (as
// the slot took it). None for a shipper that is not locked, for a release whose number holds a
// filter word (it is recorded as 0), or when the release file cannot be read (said).
std::vector<shippedchange> shippedchanges(const shiprec& rec);
// The words of one change for a paper or a message, in kilograms when `metric` (whole
// kilograms of the pounds, as the release table converts them): "Release 6601-1 changed since
// the bill of lading of 05/01/25: 3,576 lb went on this load; its bar list holds 3,649 lb now."
std::string shippedchangetext(const shiprec& rec, const shippedchange& change, bool metric);

// Says that a list was not read (the store's reason) and what is therefore left undone.
void saynotread(const store_result& read, const std::string& consequence);

// The one prompt while another workstation holds a job's file: "YES" waits 7 s and tries
// again, "NO" skips, "CANCEL" stays on the screen. When the system ends the program it is not
// asked: skip.
enum class inuse_answer { retry, skip, stay };
inuse_answer askjobinuse(std::string_view job);

// Changes the job's lines of the job master under its lock: the lock is taken (while another
// workstation holds it the in-use prompt is asked; Yes waits 7 s; without the job-master lock
// of preference line 73, a short lock of the file's own, JOBMAS.LCK), the job master read again,
// `change` applied to every line of the job (it says whether it changed one), the job master
// written when it did and the lock freed. `jobmaster` gets the file as written. False when
// the job was not found, the change was given up or could not be written (said); `stay` is
// set by Cancel.
bool changejobmaster(std::string_view job, std::vector<jobline>& jobmaster,
                     const std::function<bool(jobline&)>& change, bool& stay);

// What the write-back of a shipper reads and changes of its screen.
struct shipper_writeback {
    const shiprec& rec;
    std::vector<jobline>& jobmaster;
    std::vector<relline>& releases;
    std::string barlistjobno;        // the bar list's job in shipper-screen mode, else ""
    bool screenmode = false;         // opened from a bar list
    relline* savedrelline = nullptr; // the bar list's release, kept up to date
    bool leaving = false;            // the screen is being closed: a refused read asks to stay
    bool cancelexit = false;         // the user chose to stay on the screen
    bool releasesinuse = false;      // the release part was skipped: another workstation
};

// Copies the shipper's facts into its job, its job's releases and their bar-list headers, and
// sends each release to the web service. With `deleting` the deleted shipper is taken off
// its releases and the job's highest load number lowered when it was `highloadno`. A shipper
// without a job, or whose job is not in the job master, writes nothing; a locked shipper is
// the caller's to leave out. While another workstation holds the job's release file the
// release part waits with the in-use prompt when `mustwait`, else it is skipped
// (`releasesinuse`).
void updatejobandrelfilesshippersub(shipper_writeback& w, bool mustwait, std::string_view deleting,
                                    std::int32_t highloadno);

} // namespace tlv
