// Opening PDF documents (manuals, mill certificates) in the workstation's PDF reader: the
// program named in acrobatpathfile.txt of the misc folder when it exists, else the desktop's
// program for PDF files.
#pragma once

#include <filesystem>
#include <string_view>

namespace tlv {

// The reader of acrobatpathfile.txt (its first line: a program on a drive, a native path or a
// program name on PATH) when the file is there and names a program that exists; an empty
// path means the desktop's program for PDF files. Always true: the desktop is the last choice.
bool findpdfreader(std::filesystem::path& reader);

// Opens the document (a Windows path); true when a reader was started with it. A missing
// document plays the error sound and shows "File NOT FOUND: " with the path under `title`; a
// reader that cannot be started (the desktop has none for PDF files) plays the error sound and
// shows "PDF Reader Not Found": the document's file, which any PDF viewer opens (or, when
// given, `whereelse` in its place: the caller's words for the file and where else its text can
// be read), and where a viewer is named. Nothing waits for the reader.
bool openpdffile(std::string_view path, std::string_view title, std::string_view whereelse = "");

} // namespace tlv
