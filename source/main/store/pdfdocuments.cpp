// Opening PDF documents.
#include "store/pdfdocuments.h"

#include "common/files.h"
#include "common/prompts.h"
#include "common/text.h"
#include "platform/ansi.h"
#include "platform/dialogs.h"
#include "platform/drives.h"
#include "platform/launch.h"
#include "store/lastused.h"

#include <QByteArray>
#include <QStandardPaths>
#include <QString>

#include <string>
#include <system_error>

namespace tlv {

namespace {

// Hands a PDF document either to a reader named in a settings file or to the desktop. openpdffile
// asks findpdfreader first, where an empty path is no error but the signal to use the desktop's
// program. Names change form on the way, from the program's ANSI strings through QString to native
// paths and back, and the two converters at the top keep the step between QString and path in
// UTF-8.
QString native_path_qstring(const std::filesystem::path& p) {
    const std::u8string u8 = p.u8string();
    return QString::fromUtf8(reinterpret_cast<const char*>(u8.data()), static_cast<qsizetype>(u8.size()));
}

std::filesystem::path qstring_to_native_path(const QString& s) {
    const QByteArray u8 = s.toUtf8();
    return std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(u8.constData()),
                                               static_cast<size_t>(u8.size())));
}

bool isprogram(const std::filesystem::path& p) {
    // The error_code form gives false for a path that cannot be examined instead of throwing; a
    // folder is no program either.
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

// The program a line of acrobatpathfile.txt names, or an empty path.
std::filesystem::path readerofline(const std::string& line) {
    const std::string name = trimvalue(line);
    if (name.empty()) return {};
    // A leading slash marks a native path, which is taken as it stands and never goes through the
    // drive mapping of resolve_path.
    if (name.front() == '/') {
        const std::filesystem::path p = qstring_to_native_path(ansi_to_qstring(name));
        return isprogram(p) ? p : std::filesystem::path();
    }
    // Only a bare name is searched on PATH: "viewer" is, while "bin/viewer" or "C:\viewer.exe"
    // goes on to resolve_path.
    if (name.find_first_of("\\/:") == std::string::npos) {
        const QString found = QStandardPaths::findExecutable(ansi_to_qstring(name));
        return found.isEmpty() ? std::filesystem::path() : qstring_to_native_path(found);
    }
    const native_path p = resolve_path(name);
    return p.ok && isprogram(p.path) ? p.path : std::filesystem::path();
}

// No program opened the document: the message names its file, which any PDF viewer opens
// (`whereelse` says so in the caller's words when given), and where a viewer can be named.
void readernotfound(std::string_view path, const std::filesystem::path& native, std::string_view whereelse) {
    playerrorsound();
    std::string text = "No PDF viewer was found on this computer.\r\n\r\n";
    if (!whereelse.empty())
        text += std::string(whereelse);
    else
        text += "The file is " + std::string(path) + " (" + qstring_to_ansi(native_path_qstring(native)) +
                "): any PDF viewer opens it.";
    text += "\r\n\r\nTalvern opens PDF files with the program the desktop opens them with, or with the one "
            "named on the first line of C:\\TALVERN\\SYSTEM\\misc\\acrobatpathfile.txt.";
    msgbox(text, vbInformation, "PDF Reader Not Found");
}

} // namespace

bool findpdfreader(std::filesystem::path& reader) {
    reader.clear();
    // A missing file, a blank line and a name that leads to no program all leave the reader empty,
    // so a wrong entry falls back to the desktop.
    if (fileexists("c:\\talvern\\system\\misc\\acrobatpathfile.txt")) reader = readerofline(fgetacrobatpath());
    return true;
}

bool openpdffile(std::string_view path, std::string_view title, std::string_view whereelse) {
    std::filesystem::path reader;
    if (!findpdfreader(reader)) return false;
    const native_path doc = resolve_path(path);
    if (!fileexists(path) || !doc.ok) {
        playerrorsound();
        msgbox("File NOT FOUND: " + std::string(path), vbCritical, title);
        return false;
    }
    // A named reader gets the native path as its argument, converted to ANSI like the program's
    // other strings; the desktop gets the path itself.
    const bool started = reader.empty() ? launch().open_document(doc.path)
                                        : launch().start(reader, {qstring_to_ansi(native_path_qstring(doc.path))});
    if (!started) readernotfound(path, doc.path, whereelse);
    return started;
}

} // namespace tlv
