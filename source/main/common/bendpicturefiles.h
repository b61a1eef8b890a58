// Where the picture of a bend type is found: the folders of the dot pictures (.PCS), of the
// metafile pictures (.wmf) with the list-picture folders, and the labor-code variants of a
// picture. Paths are Windows paths ending in a backslash; the caller adds the file name.
#pragma once

#include <string>
#include <string_view>

namespace tlv {

// The folder of "T" + type + ".PCS": systemdrive \TALVERN\SYSTEM\pix\, its "new\" subfolder
// when the picture is only there, or with altbendnumbers its "pixa2\" subfolder when the
// picture is there (else pix\ itself). The type is trimmed of blanks and NULs.
std::string bendpcspath(std::string_view type);

// The folder of name + ".wmf": miscfolder bendswmf\ (or its new\ subfolder, or with
// altbendnumbers its bendswa2\ subfolder). With `listpicture` both list-picture folders
// (\TALVERN\DATA\BENDING\LISTWMF\ on the data and the system drive) are created when missing
// and searched first: the data drive's when the file is there, else the system drive's, from
// which the file is then copied to the data drive's folder. A failed copy is reported in
// `copyerror` (when given); the folder is still returned.
std::string bendpicturepath(std::string_view name, bool listpicture, std::string* copyerror = nullptr);

// The labor-code variant of a picture when labor-code pictures are on (parmline564) and the
// variant file exists: mode 2 a list picture name + "-" + code, mode 3 a CAD block name +
// "-" + code, any other mode a full path with "-" + code before its .WMF or .DWG. Otherwise
// the name as given (also for a blank code or name, and for "STR").
std::string bendpicturevariant(std::string_view name, std::string_view laborcode, int mode);

} // namespace tlv
