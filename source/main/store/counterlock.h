// The lock under which a shared counter is read, advanced and written (the preference lines
// that count, the highest shipper number, the tag counts, a job's load number): an exclusive
// operating-system lock (flock) on a lock file beside the counter's file, held for the life
// of the object. What one workstation reads and writes under it no other reads in between, so
// no number is handed out twice.
#pragma once

#include <string>
#include <string_view>

namespace tlv {

class counter_lock {
  public:
    // Takes the lock on the file `lockpath` (a drive path, made when missing); waits while
    // another holds it.
    explicit counter_lock(std::string_view lockpath);
    ~counter_lock();
    counter_lock(const counter_lock&) = delete;
    counter_lock& operator=(const counter_lock&) = delete;

    // False when the lock file could not be opened (a read-only drive): nothing is locked, and
    // the write that follows says why it failed.
    bool held() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

// The lock file of a counter's file: its path with ".LCK" for its extension (PARMS.TXT gives
// PARMS.LCK; a name without one gets ".LCK" added).
std::string counterlockpath(std::string_view path);

} // namespace tlv
