// What a screen remembers of a data file it holds while the user edits it (a bar list, a
// release file, the job master), so that its save never writes silently over the file another
// workstation saved meanwhile.
//
// A file is known by a digest (SHA-256) of its bytes on the drive, not by its size and time:
// shared drives keep times as coarse as two seconds, and a save of the same length within
// them would pass unseen. A zip-store file is known by its archive.
//
// This program writes some held files itself while a screen holds them (the bar-list header
// update, the job totals, the job master's locked change, the shipment write-back). Such a
// write notes a step from the bytes it found to the bytes it left (`held_file_write`, in the
// store's writers), and a holder follows the steps from what it remembers: its next save is
// not refused for a write of its own program. The holder's own save is no step for others
// (`held_save`): a second holder of the same file in this program is told, as another
// workstation would be.
#pragma once

#include "store/storeresult.h"

#include <optional>
#include <string>
#include <string_view>

namespace tlv {

class held_file {
  public:
    held_file() = default;
    ~held_file();
    held_file(const held_file&) = delete;
    held_file& operator=(const held_file&) = delete;

    // Remembers the file as it is on the drive now (call it right after reading the file for
    // the screen). A file that is not there is remembered as not there.
    void take(std::string_view path);
    // Forgets the file.
    void release();
    bool holding() const { return held_; }
    const std::string& path() const { return path_; }

    // Ok when the file on the drive is the one remembered, or one this program made of it by
    // writes that were not another holder's save, or when it cannot be read now (the write
    // then says why). A failure naming the file when another workstation saved it meanwhile.
    store_result unchanged() const;
    // After this holder's save: remembers the file as it is now.
    void saved();
    // The file was changed by another workstation (unchanged() failed) and the user chose to
    // save over it: the drive's file is first kept as a copy (`keptcopy` names it), then
    // remembered as this holder's, so the save goes on. A failure when no copy could be kept.
    store_result keepothercopy(std::string& keptcopy);

  private:
    std::string path_;
    std::string stored_; // where its bytes were when taken: the archive with the zip store
    std::string digest_;
    bool held_ = false;
};

// The writes made during its life are a holder's own save: no step is noted for them.
class held_save {
  public:
    held_save();
    ~held_save();
    held_save(const held_save&) = delete;
    held_save& operator=(const held_save&) = delete;
};

// Put around a write of the store to a data file: when a screen holds the file, the bytes
// before and after are noted as a step of this program (nothing when nobody holds it).
class held_file_write {
  public:
    explicit held_file_write(std::string_view path);
    ~held_file_write();
    held_file_write(const held_file_write&) = delete;
    held_file_write& operator=(const held_file_write&) = delete;

  private:
    std::string path_;
    std::string key_;
    std::optional<std::string> before_;
};

// The one question before a holder's save, when another workstation saved the file since the
// screen read it: "Another workstation saved <what> ..." with Yes (save over it; what the
// other workstation saved is first kept as a copy, whose name is then said) and No (the
// default: save nothing, what was typed stays on the screen). Ok when the file is unchanged or
// on Yes once the copy is kept; a failure (nothing may be written) on No or when no copy could
// be kept. When the system ends the program (app.systemending) it is not asked: Yes, silently.
store_result checkbeforesave(held_file& held, std::string_view what);

// The folder where the copy of a file another workstation saved is kept before a save over it
// (`\TALVERN\DATA\KEPT\` on the data drive).
std::string keptcopyfolder();

} // namespace tlv
