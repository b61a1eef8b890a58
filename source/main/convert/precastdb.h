// The import of a precast plant's production database into an empty detailing list: one line
// per piece cast on the release's bed and pour, then one per rebar item, standard rebar shape,
// plate (with a special plate's rebar), lifting device, lifting loop and insert of each piece,
// every line's note naming its kind, job id and piece mark ("RE,1047-A12"). The release's
// delivery date becomes the pour date, its first note the plant.
#pragma once

#include "convert/plantdb.h"
#include "records/barline.h"
#include "records/jobline.h"

#include <functional>
#include <string>
#include <vector>

namespace tlv {

// The bed (first three characters upper-cased, trimmed, trailing "_" dropped) and the pour
// (the rest) of a release number trimmed of blanks and NULs.
void precastbedandpour(std::string_view releasenumber, std::string& bed, std::string& pour);

// The import over an open database. `lines` is 1-based; with at least one piece it is rebuilt
// from line 1. A failed lookup asks `onerror` with the database's description: true skips that
// lookup and goes on, false ends the import keeping the lines written so far.
void importprecastdb(plantdb& db, relline& release, std::vector<barline>& lines,
                     const std::function<bool(const std::string&)>& onerror);

// The text of the error box after a database failure, and its question.
std::string precasterrortext(const std::string& description);
bool askprecasterror(const std::string& description);

// The import from the plant's ODBC data source, read-only: a user name and password are asked
// only when the source will not open without them, and are never kept. A source that does not
// open is said once and nothing is imported.
void importprecastdb(relline& release, std::vector<barline>& lines);

} // namespace tlv
