// The busy pointer: while a `busy_pointer` lives, the program's windows show the wait cursor;
// the pointer before it comes back when it ends, however the scope is left (a return, an
// exception). Scopes nest. Without a GUI application it does nothing.
#pragma once

namespace tlv {

class busy_pointer {
public:
    busy_pointer();
    ~busy_pointer();
    busy_pointer(const busy_pointer&) = delete;
    busy_pointer& operator=(const busy_pointer&) = delete;

    // Shows the normal pointer again before the scope ends (a message box in the middle of the
    // work); idempotent.
    void release();

private:
    bool on_ = false;
};

} // namespace tlv
