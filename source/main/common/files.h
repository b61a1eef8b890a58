// Files, folders and drives on Windows paths: existence tests, folder creation, deletion with
// retries, copy and rename, the parts of a path, listings by wildcard pattern, free space, the
// data drive file, the CAD program's settings file, whole text files and marker files.
// Every path is a Windows path of 1252 bytes resolved through platform/drives.h (without
// regard to case); nothing here keeps state between calls.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// --- Existence -------------------------------------------------------------------------

// True when the path names a file or a folder. A path holding "*" is a pattern
// (fileexistsbydir); a "?" without a "*" is taken literally.
bool fileexists(std::string_view path);
// True when a file or folder of that exact path exists (no pattern matching).
bool fileexistsbyattributes(std::string_view path);
// True when at least one plain file matches the pattern; false for a blank pattern.
bool fileexistsbydir(std::string_view pattern);
// True when the folder (or a plain file of that path) exists; one trailing backslash is
// ignored, so "C:\DATA\" and "C:\DATA" give the same answer.
bool folderexists(std::string_view path);

// Drives: the first character of the text is the letter ("D:", "d", "D:\x" all name D:).
// isvaliddrive: the drive is mapped and its folder can be read. isdriveready: besides, its
// root folder can be listed (an empty root still counts).
bool isvaliddrive(std::string_view drive);
bool isdriveready(std::string_view drive);

// --- Changing the file system ----------------------------------------------------------

// Creates the folder and its missing parents. Trimmed first; a trailing backslash makes no
// difference. Reports nothing: a caller that needs the folder tests for it afterwards.
void makefolder(std::string_view path);
// Deletes the file if it exists: at most 5 tries, 0.2 s apart (pauseseconds). A missing file
// returns at once. Never reports: after 5 failed tries the file stays. Folders are not deleted.
void killfilewithretry(std::string_view path);

// One try each, no retries (the data store adds its own). True on success.
// copy_file_path: copies a plain file; with `failifexists` an existing target makes it fail,
// otherwise the target is replaced.
bool copy_file_path(std::string_view source, std::string_view target, bool failifexists);
// rename_file_path: moves a file or folder to a new name; fails when the target exists.
bool rename_file_path(std::string_view source, std::string_view target);
// delete_file_path: deletes a plain file (never a folder).
bool delete_file_path(std::string_view path);

// --- Parts of a path (colon and backslash are the separators) --------------------------

// The text after the last colon or backslash; the whole path when there is none or when the
// separator is the last character ("C:\DATA\A.DAT" -> "A.DAT", "C:\DATA\" -> "C:\DATA\").
std::string filenamepart(std::string_view path);
// The file-name part up to its first point; the whole part when it has none or begins with it.
std::string filenamenoext(std::string_view path);
// The file-name part upper-cased, every ".DAT" removed (and every ".DET" too, for ...datdet).
std::string filenamenodat(std::string_view path);
std::string filenamenodatdet(std::string_view path);
// The path without its file-name part, upper-cased and trimmed ("c:\data\a\a" ->
// "C:\DATA\A\"); "" when the path has no separator or ends with one.
std::string folderpart(std::string_view path);

// --- Listings --------------------------------------------------------------------------

// True when a file name matches a wildcard pattern as on Windows, without regard to case:
// "*" any run of characters, "?" one character, "*.*" every name, a pattern ending in "."
// only names without a point.
bool matches_pattern(std::string_view name, std::string_view pattern);

// Lists the plain files matching a pattern (wildcards in its last part only). `names` is
// 1-based: it ends up sized count + 1, element 1 the first name ("" when nothing matches),
// names without their folder, sorted without regard to case.
void listfiles(std::string_view pattern, std::vector<std::string>& names);
// The listing of the shipper screen: the files and folders matching the pattern, names
// upper-cased, from element 1, sized to exactly count + 1; left as passed in when nothing
// matches. Listed natively; `workfolder` is not used.
void listfolderbybatch(std::string_view pattern, std::string_view workfolder,
                       std::vector<std::string>& names);

// Free bytes of the drive named by the first letter of `drive`. With the site variant 101
// (`sitecode101`) it gives 9999999 and clears `failed`; an empty text gives 0 and leaves
// `failed` alone; a drive that cannot be asked gives 0 and sets `failed`.
std::int64_t freediskspace(std::string_view drive, bool& failed);

// --- Drive settings --------------------------------------------------------------------

// The first line, trimmed, of C:\TALVERN\SYSTEM\PARMSDRV.TXT; "C:" when the file is missing
// or holds no line.
std::string readdatadrive();
// The trimmed path with its drive letter replaced by C (when its second character is ":").
std::string pathondrivec(std::string_view path);
// The drive of the earlier product (preference line 245): "C:" when blank, else its first
// character and ":".
std::string earlierproductdrive();

// --- Text files ------------------------------------------------------------------------

// Every line of the file, each followed by CR LF; "" when the file is missing.
std::string readtextfile(std::string_view path);
// The file's bytes as it holds them, for the record layer (common/importrecords.h) of a file
// another system or a person wrote; "" when the file is missing or cannot be read.
std::string readfileasheld(std::string_view path);
// Creates or overwrites the file with the one line "text". Failures are swallowed.
void writetextfile(std::string_view path);

// The CAD program's settings (\TALVERN\SYSTEM\PARMSCAD.TXT on the data drive of
// readdatadrive): `line4` gets the value of line 4 (column 41 on, upper-cased, trimmed);
// `line36` becomes true when the value of line 36 begins with "Y", false otherwise, and is
// left alone when the file is missing or shorter. A missing file gives line4 "".
void readcadparm(std::string& line4, bool& line36);

// The number at the start of a text (val); 0 when there is none or it is out of range.
double textvalue(std::string_view text);

} // namespace tlv
