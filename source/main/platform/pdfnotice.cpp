/*
 * Collects the names of written PDF files in one list shared by the whole program, each turned
 * into the user's form as it is noted. One message box then shows the list and empties it.
 */
#include "platform/pdfnotice.h"

#include "platform/ansi.h"
#include "platform/dialogs.h"
#include "platform/drives.h"

#include <QString>

namespace tlv {

namespace {
std::vector<std::string>& noted() {
    static std::vector<std::string> files;
    return files;
}
} // namespace

std::string pdffilename(const std::filesystem::path& file) {
    const std::string name = windows_path(file);
    return name.empty() ? qstring_to_ansi(QString::fromStdString(file.string())) : name;
}

void notepdffile(const std::filesystem::path& file) { noted().push_back(pdffilename(file)); }

const std::vector<std::string>& notedpdffiles() { return noted(); }

void forgetpdffiles() { noted().clear(); }

void tellpdffiles() {
    if (noted().empty()) return;
    std::string text = noted().size() == 1 ? "Printed to the PDF file\r\n\r\n" : "Printed to the PDF files\r\n\r\n";
    for (const std::string& f : noted()) text += f + "\r\n";
    // Emptied before the box opens, so a file noted while it is open waits for the next telling.
    noted().clear();
    msgbox(text, vbInformation, "Talvern PDF");
}

} // namespace tlv
