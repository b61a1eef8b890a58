// The one-time notices of new features, shown at the end of the start-up: each notice whose
// marker file (mx1 ... mx26 in `miscfolder`) is missing is shown once, its marker written just
// before. One notice offers to raise the lines of the jobs and releases screens (preference
// line 566); the last offers to show every notice again.
#pragma once

namespace tlv {

// Shows the notices whose markers are missing, in their order. Answering No to the last one
// shows all of them again (markers rewritten, the question of line 566 asked again). A marker
// that cannot be written is passed over: its notice comes again at the next start.
void showupgradenotices();

// Writes the marker of every notice into `miscfolder`: the default installation carries them,
// so a new installation shows none (the notices speak to users of an older one).
void writeupgrademarkers();

} // namespace tlv
