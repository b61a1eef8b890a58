// The retry policy of the data store and the quit question of a file error.
#include "store/retry.h"

#include "core/state.h"
#include "common/wait.h"
#include "platform/dialogs.h"

#include <cerrno>
#include <cstdlib>
#include <string>

namespace tlv {

namespace {

constexpr std::string_view crlf = "\r\n";

void end_process() {
    std::exit(EXIT_FAILURE);
}

// A function-local static is built on first use, so the holder can also be reached while other
// files' statics are still being initialised.
std::function<void()>& program_end() {
    static std::function<void()> end = end_process;
    return end;
}

// Only the initialiser matters: it registers the reset at start-up, and a state reset then drops
// whatever end was installed.
const bool program_end_reset_registered = register_state_reset([] { program_end() = end_process; });

} // namespace

bool retry_step(const retry_policy& p, const std::function<bool()>& step,
                const std::function<void()>& before_retry) {
    // The pause falls between tries, never before the first or after the last: 50 tries make 49
    // pauses. With tries below 1 the step never runs and the answer is false.
    for (int attempt = 1; attempt <= p.tries; ++attempt) {
        if (attempt > 1) {
            pauseseconds(p.pause);
            if (before_retry) before_retry();
        }
        if (step()) return true;
    }
    return false;
}

bool retry_or_ask(const retry_policy& p, const std::function<bool()>& step,
                  std::string_view errortext, const std::function<void()>& before_retry) {
    // With file_step_retry, two rounds give up to 100 tries and two questions. The first try of
    // round 2 follows the 0.1 s pause without before_retry.
    for (int round = 1; round <= file_error_rounds; ++round) {
        if (round > 1) pauseseconds(0.1f);
        if (retry_step(p, step, before_retry)) return true;
        if (quitonfileerror(errortext)) return false;
    }
    return false;
}

bool lasting_file_error(int code) {
    switch (code) {
    case ENOSPC:
    case EROFS:
    case EDQUOT:
    case EACCES:
    case EPERM:
    case EFBIG:
    case ENAMETOOLONG:
    case ENOTDIR:
    case EISDIR:
        return true;
    default:
        return false;
    }
}

store_result retry_write(const retry_policy& p, const std::function<store_result()>& step,
                         const std::function<void()>& before_retry) {
    // Returned as it stands only when p.tries is below 1.
    store_result last = store_result::failure("not tried");
    for (int attempt = 1; attempt <= p.tries; ++attempt) {
        if (attempt > 1) {
            pauseseconds(p.pause);
            if (before_retry) before_retry();
        }
        last = step();
        // ENOSPC, for example, returns after the first try, while EIO is tried until p.tries runs
        // out.
        if (last.ok || last.code == 0 || lasting_file_error(last.code)) return last;
    }
    return last;
}

bool quitonfileerror(std::string_view text) {
    std::string message(text);
    for (int i = 0; i < 3; ++i)
        message += crlf;
    message += "It is suggested you now quit Talvern and investigate.";
    message += crlf;
    message += crlf;
    message += "Quit Talvern?";
    message += crlf;
    message += crlf;
    if (msgbox(message, vbYesNo + vbCritical, text) != vbYes) return false;
    // The standard end never returns; true reaches the caller only when an installed end comes
    // back.
    end_program();
    return true;
}

void end_program() { program_end()(); }

void install_program_end(std::function<void()> end) {
    program_end() = end ? std::move(end) : std::function<void()>(end_process);
}

} // namespace tlv
