// The one retry policy of the data store: a failing file step is tried again after a short
// pause a bounded number of times. A read that still fails asks the user whether to quit
// ("File error ..."), and the caller goes on with the failure. A write never asks: a failure
// the system gives as lasting (no space, a read-only drive, no right) is not tried again, and
// every failure goes to the caller, which says once what was not saved and why.
#pragma once

#include "store/storeresult.h"

#include <functional>
#include <string_view>

namespace tlv {

// A step is tried at most `tries` times, `pause` seconds apart (pauseseconds: window events
// run meanwhile).
struct retry_policy {
    int tries;
    float pause;
};

// Open, read, write, length and close steps.
inline constexpr retry_policy file_step_retry{50, 0.001f};
// Unzipping a zip-store archive into its work file.
inline constexpr retry_policy unzip_retry{5, 0.5f};
// Zipping a saved work file back into its archive.
inline constexpr retry_policy zipback_retry{5, 0.05f};
// Copying a file to or from its local work copy.
inline constexpr retry_policy copy_retry{5, 0.5f};
// Rounds of tries: after each failed round the quit question; No starts the next round
// after 0.1 s, and after the last round the failure goes to the caller.
inline constexpr int file_error_rounds = 2;

// Runs the step until it answers true, at most p.tries times; `before_retry` (when given)
// runs before each further try. True when a try succeeded.
bool retry_step(const retry_policy& p, const std::function<bool()>& step,
                const std::function<void()>& before_retry = {});
// retry_step in up to file_error_rounds rounds, asking quitonfileerror(errortext) after
// each failed round. False when every round failed or the user chose to quit.
bool retry_or_ask(const retry_policy& p, const std::function<bool()>& step,
                  std::string_view errortext, const std::function<void()>& before_retry = {});

// True for a system error number that trying again at once cannot mend: no space left, a
// read-only file system, a quota, no right to the file, a name the system refuses.
bool lasting_file_error(int code);
// Runs the write step until it succeeds, at most p.tries times (`before_retry` before each
// further try); a failure that carries no error number (refused before the system was asked)
// or a lasting one ends the tries at once. No question is asked: the last result goes to the
// caller.
store_result retry_write(const retry_policy& p, const std::function<store_result()>& step,
                         const std::function<void()>& before_retry = {});

// Asks whether to quit the program (title `text`, error icon, Yes and No): the text, three
// line breaks, "It is suggested you now quit Talvern and investigate.", two line breaks,
// "Quit Talvern?" and two line breaks. Yes runs the installed program end (which unloads
// every window and ends the program) and gives true; No gives false.
bool quitonfileerror(std::string_view text);
// Installs what ends the program on Yes; an empty function puts back the standard one, which
// ends the process at once.
void install_program_end(std::function<void()> end);
// Runs the installed program end (every window unloaded, the program ended).
void end_program();

} // namespace tlv
