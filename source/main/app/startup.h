// What the program puts in place before the master menu loads: the real links of the lower
// layers to the start-up layer (the preference applier of getparms, its links to the SQL
// user, the web service and the customer switches, the data-drive browse, the program end of
// the file-error question, the timed display box).
#pragma once

namespace tlv {

// Installs those links. Called once by main before the menu loads.
void install_program_links();

} // namespace tlv
