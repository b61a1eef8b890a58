// Paths of the data files (bar lists, releases, shippers, mill certificates) on the data
// drive, the one check that keeps a name from a record, an import, another workstation or
// the keyboard inside its folder, and the cleaning of typed file names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tlv {

// --- The name check every data path goes through --------------------------------------

// The name, trimmed, when it can stand as one file name inside a folder; nothing when it
// holds a backslash, a slash, a colon, "..", "*" or "?", a control byte (a NUL, a tab ...),
// is made of points only, or is one of the reserved names. A refusal plays the error sound
// and shows an "Invalid Name: " box. A blank name passes as "" (the caller decides what a
// blank name means; it never names a file or folder).
std::optional<std::string> safe_file_name(std::string_view name);
// The same test without sound or message.
bool is_safe_file_name(std::string_view name);
// Why safe_file_name refuses the name, as its message goes on after the name (" -- holds a
// folder, drive or wildcard character, and is Invalid for usage here."); "" when it passes.
std::string_view file_name_fault(std::string_view name);
// The name as the check trims it, once, when it passes; "" when it is refused or blank. Silent.
// A path built from a name takes the name from here (or from safe_file_name), never from a
// name trimmed before it was checked: a second trim lets a name the check refuses pass (NULs
// under the blanks the first trim took away).
std::string checked_file_name(std::string_view name);
// `folder` (which ends with a backslash) + the checked name + `suffix` (the program's own,
// such as ".LOC"); "" when the name is refused or blank (a blank name names no file, so the
// folder itself never comes back).
std::string data_file_path(std::string_view folder, std::string_view name, std::string_view suffix = {});

// --- Data file paths -------------------------------------------------------------------
// A name holding ":" is a full path and is taken as given (rules below). Any other name goes
// through safe_file_name; a refused or blank name gives "" and nothing is created.

// The bar-list file of a release or estimate, upper-cased: `datadrive` +
// \TALVERN\DATA\ESTIMATE\ in estimating mode (created when missing), otherwise
// \TALVERN\DATA\BARLISTS\; ".DET" (detailing or CAD mode) or ".DAT" is added when the name
// has no point. A full path comes back trimmed and upper-cased.
std::string barlistfilepath(std::string_view name);
// The release file of a job: `datadrive` + \TALVERN\DATA\REL\ + name + ".REL", upper-cased
// (the folder is not created). A full path comes back unchanged.
std::string relfilepath(std::string_view name);
// A shipper file: `datadrive` + \TALVERN\DATA\SHIPPER\SHIPFILS\ + name, upper-cased, the
// folders created when missing. A full path comes back unchanged.
std::string shipperfilepath(std::string_view name);
// The mill certificate file `datadrive` + \TALVERN\DATA\SHIPPER\MILLCERT\CERTFILE, its
// folders created when missing.
std::string certfilepath();

// --- Typed file names ------------------------------------------------------------------

// The name trimmed, upper-cased, without points and without the characters
// " ' + / \ [ ] : ; | = * ? , < >. A reserved name (isreservedname), and a name holding a
// control byte (a NUL ...), is refused: error sound, a critical box "Invalid Name: " + name,
// and "" comes back.
std::string validfilename(std::string_view name);
// Why validfilename refuses the name with its box ("" when it does not: a name of no valid
// character comes back "" without one).
std::string_view validfilenamerefusal(std::string_view name);
// validfilename without blanks; "" when refused or nothing is left.
std::string fixfilename(std::string_view name);
// True when the name, trimmed and upper-cased, is one of the 45 names the platform reserves
// for devices and accounts (CON, PRN, AUX, NUL, COM1-COM4, LPT1-LPT4, SYSTEM, ...).
bool isreservedname(std::string_view name);

} // namespace tlv
