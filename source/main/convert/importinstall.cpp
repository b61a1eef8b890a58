// The other systems' readers installed by kind.
#include "convert/importinstall.h"

#include "convert/asareport.h"
#include "convert/csvimport.h"
#include "convert/importer.h"
#include "convert/shpimport.h"

namespace tlv {

// Fills four slots of the reader registry, one per kind, so import_reader_for finds them
// afterwards; import_kind::asa_file is not set here, and running this again just overwrites the
// same slots.
void install_convert_readers() {
    install_import_reader(import_kind::asa_report, readasareport);
    install_import_reader(import_kind::tek_csv, readtekcsv);
    install_import_reader(import_kind::csv_by_index, readcsvbyindexfile);
    install_import_reader(import_kind::shp_file, readshpfile);
}

} // namespace tlv
