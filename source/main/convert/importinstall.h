// Installs the readers of the printed ASA report, the two CSV forms and the .shp files.
#pragma once

namespace tlv {

void install_convert_readers();

} // namespace tlv
