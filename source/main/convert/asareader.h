// The ASA interchange file behind the importer interface: the import's work records
// (convert/asaimport.h) turned into bar lines with their weight, and the reader installed for
// the ASA kind.
#pragma once

#include "convert/importer.h"

#include <string_view>

namespace tlv {

// Reads an ASA interchange file's bytes into `out` (1-based lines, the declared and converted
// weights) and fills blank fields of the release. The varying-marks question is asked at most
// once; what the file held beyond the import's room (3000 lines, 4000 bend records) and values
// too large for their fields are said in one message box. Always true: no file can fail it.
bool readasafile(std::string_view bytes, std::string_view path, import_output& out, relline& release);

// Installs readasafile as the reader of import_kind::asa_file.
void install_asa_reader();

} // namespace tlv
