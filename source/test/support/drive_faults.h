// The drive faults a day brings to every screen that saves: a full data drive and a read-only
// one, as the store's writes meet them, with the system's words for each.
#pragma once

#include "store/wholefile.h"

#include <cerrno>

namespace tlv::test {

struct drive_fault {
    int code;
    const char* reason; // the system's words, as the messages quote them
};
inline constexpr drive_fault drive_faults[] = {{ENOSPC, "No space left on device"}, {EROFS, "Read-only file system"}};

// While it lives, every write of a temporary file fails with the fault's error.
class failing_drive {
  public:
    explicit failing_drive(const drive_fault& fault) {
        io_fault_injection().failing_writes = -1;
        io_fault_injection().error = fault.code;
    }
    ~failing_drive() { io_fault_injection() = {}; }
    failing_drive(const failing_drive&) = delete;
    failing_drive& operator=(const failing_drive&) = delete;
};

} // namespace tlv::test
