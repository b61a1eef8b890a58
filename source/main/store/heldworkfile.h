// A work file held by the program writing it: its bytes go to a locked temporary that is
// renamed to the work file's name, and the lock stays until the work file is deleted. So a work
// file nobody holds is the leftover of a writer that was killed, and may be swept at once.
#pragma once

#include "store/storeresult.h"

#include <string>
#include <string_view>

namespace tlv {

class heldworkfile {
public:
    heldworkfile() = default;
    heldworkfile(const heldworkfile&) = delete;
    heldworkfile& operator=(const heldworkfile&) = delete;
    // Deletes the work file and lets it go.
    ~heldworkfile();

    // Writes the bytes as the work file (replacing one nobody holds) and holds it.
    store_result write(std::string_view path, std::string_view bytes);
    void release();

private:
    int fd_ = -1;
    std::string native_;
};

// True when the work file exists and no writer holds it; it is deleted then.
bool sweepabandonedworkfile(std::string_view path);

} // namespace tlv
