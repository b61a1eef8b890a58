// The store dispatch rule every reader and writer of a record file with an SQL twin follows,
// and the one read-only gate of every writer of shared data files.
#pragma once

#include <string_view>

namespace tlv {

// Who a write may reach: `data_file` is blocked in read-only mode (every data file, its
// backups and archives); `always` serves the preferences files and the private work files.
enum class write_gate { data_file, always };

// The read-only gate: true when a write through this gate must not happen (read-only mode,
// or a data drive found read-only at start-up).
bool write_blocked(write_gate gate);

// Whether the data folder (`datadrive` \TALVERN\DATA, or the drive itself while that folder
// is not there) can be written: "" when it can, else the system's reason ("Read-only file
// system"). A drive that cannot be written is recorded: the run is then read-only as in
// read-only mode (the preference applier keeps it so), and the one start-up message says why.
std::string probedatadrive();
// True once probedatadrive found the data drive read-only (until a state reset).
bool datadrivereadonly();
// The gate of a data file's writes: `always` for the preferences files (PARMS.TXT, its
// backup and queue files, by bare name in any case), `data_file` for every other file.
write_gate gate_for(std::string_view path);

// A reader reads the SQL twin: the SQL store is in use, `sqlreadflat` is off and the caller
// did not force the flat file.
bool reads_sql(bool forcefile = false);

// Where a writer writes (after the read-only gate has let it through).
struct write_route {
    bool sql = false;  // the SQL twin
    bool file = false; // the flat file, after the twin
};
// forcefile: the file only. SQL store in use: the twin, and the file only with `sqldualwrite`.
// Otherwise the file only.
write_route write_route_for(bool forcefile = false);

} // namespace tlv
