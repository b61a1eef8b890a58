// Where the built-in PDF printer's files went: each file it writes is noted, and the user is
// told once a document has printed (ending a document without preview, or the preview's Print
// after its copies), in one message that names every file noted since the last telling by its
// Windows name (C:\TALVERN\PDF\Talvern-....pdf).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tlv {

// A file the PDF printer wrote (native path).
void notepdffile(const std::filesystem::path& file);
// The name the user is told for a PDF file: its Windows name, else the native one.
std::string pdffilename(const std::filesystem::path& file);
// The files noted and not told yet, by their Windows names (the native name when the file lies
// in no mapped drive).
const std::vector<std::string>& notedpdffiles();
// Tells the user where the noted files went and forgets them; nothing when there are none.
void tellpdffiles();
// Forgets the noted files untold, as a fresh start of the program has none.
void forgetpdffiles();

} // namespace tlv
