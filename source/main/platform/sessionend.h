// The end of the program from outside: the desktop session ends (the session manager's
// commit-data request, or its quit), the event loop is left by someone else, or the process is
// asked to end by a signal (SIGTERM from a shutdown or a kill, SIGHUP, SIGINT). Each runs the
// installed end, once, on the event loop: a signal handler only writes a byte into a pipe that
// the event loop watches (the self-pipe), so nothing of the end runs inside a signal handler.
// The fault handlers of the crash log are other signals and are left as they are.
#pragma once

#include <functional>

namespace tlv {

// Installs the end; needs the QApplication. False (and nothing installed) when the pipe could
// not be made.
bool install_session_end(std::function<void()> end);
// Takes the end away again: the signals get back the actions they had before. For tests.
void remove_session_end();

} // namespace tlv
