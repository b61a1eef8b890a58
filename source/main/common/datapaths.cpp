// Data file paths on the data drive, the name check that keeps names inside their folder,
// and the cleaning of typed file names.
#include "common/datapaths.h"

#include "core/settings.h"
#include "core/state.h"
#include "common/files.h"
#include "common/prompts.h"
#include "common/text.h"
#include "platform/dialogs.h"

#include <array>

namespace tlv {

namespace {

constexpr std::string_view crlf = "\r\n";

constexpr std::array<std::string_view, 45> reserved_names = {
    "CON", "PRN", "AUX", "CLOCK$", "NUL", "COM1", "COM2", "COM3", "COM4", "LPT1", "LPT2",
    "LPT3", "LPT4", "NULL", "WORLD", "LOCAL", "CREATOR OWNER", "CREATOR GROUP", "NT DOMAIN",
    "NT AUTHORITY", "DIALUP", "NETWORK", "BATCH", "INTERACTIVE", "SERVICE", "BUILTIN",
    "SYSTEM", "ANONYMOUS", "CREATOR OWNER SERVER", "CREATOR GROUP SERVER", "SERVER", "SELF",
    "AUTHENTICATED USER", "RESTRICTED", "INTERNET", "TERMINAL SERVER", "PROXY",
    "LOCALSERVICE", "NETWORKSERVICE", "REMOTE INTERACTIVE", "USERS", "NTLM AUTH",
    "DIGEST AUTH", "SCHANNEL AUTH", "THIS ORGANIZATION",
};

// Characters validfilename removes (points are removed as well).
constexpr std::string_view removed_characters = "\"'+/\\[]:;|=*?,<>";

// Characters that would take a name out of its folder or make it a pattern.
constexpr std::string_view path_characters = "\\/:*?";

// A byte below 32 (a NUL, a tab, a line end) inside the name: no file name holds one, and the
// platform's file steps would fail on it. Leading and trailing NULs are trimmed before.
bool holds_control_byte(std::string_view trimmed) {
    for (const char c : trimmed)
        if (static_cast<unsigned char>(c) < 32) return true;
    return false;
}

// The name as a message shows it: as given, but each control byte as "?" (a NUL would end the
// text), and without the NULs that pad a fixed field.
std::string shown_name(std::string_view name) {
    while (!name.empty() && name.back() == '\0') name.remove_suffix(1);
    std::string out(name);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 32) c = '?';
    return out;
}

constexpr std::string_view control_byte_refusal =
    " -- holds a control character (such as a NUL byte), and is Invalid for usage here.";
constexpr std::string_view folder_refusal =
    " -- holds a folder, drive or wildcard character, and is Invalid for usage here.";
constexpr std::string_view reserved_refusal = " -- is a Microsoft Reserved Name, and is Invalid for usage here.";

void refuse_name(std::string_view given, std::string_view why) {
    playerrorsound();
    const std::string name = shown_name(given);
    std::string text(name);
    text += why;
    text += crlf;
    text += crlf;
    text += "Please try entering a different name.";
    msgbox(text, vbCritical, "Invalid Name: " + name);
}

bool leaves_its_folder(std::string_view trimmed) {
    if (trimmed.find_first_of(path_characters) != std::string_view::npos) return true;
    if (trimmed.find("..") != std::string_view::npos) return true;
    return !trimmed.empty() && trimmed.find_first_not_of('.') == std::string_view::npos;
}

std::string data_folder(std::string_view below) { return cfg.datadrive + std::string(below); }

} // namespace

// --- The name check --------------------------------------------------------------------

std::string_view file_name_fault(std::string_view name) {
    const std::string trimmed = trimvalue(name);
    if (leaves_its_folder(trimmed)) return folder_refusal;
    if (holds_control_byte(trimmed)) return control_byte_refusal;
    if (isreservedname(trimmed)) return reserved_refusal;
    return {};
}

bool is_safe_file_name(std::string_view name) { return file_name_fault(name).empty(); }

std::optional<std::string> safe_file_name(std::string_view name) {
    if (const std::string_view why = file_name_fault(name); !why.empty()) {
        refuse_name(name, why);
        return std::nullopt;
    }
    return trimvalue(name);
}

std::string checked_file_name(std::string_view name) {
    if (isblank(name) || !is_safe_file_name(name)) return "";
    return trimvalue(name);
}

std::string data_file_path(std::string_view folder, std::string_view name, std::string_view suffix) {
    if (isblank(name)) return ""; // a blank name names no file (and no folder)
    auto checked = safe_file_name(name);
    if (!checked) return "";
    return std::string(folder) + *checked + std::string(suffix);
}

// --- Data file paths -------------------------------------------------------------------

std::string barlistfilepath(std::string_view name) {
    if (name.find(':') != std::string_view::npos) return ucase(trimvalue(name));
    if (isblank(name)) return "";
    auto checked = safe_file_name(name);
    if (!checked) return "";
    std::string folder;
    if (app.estimatingmode) {
        folder = data_folder("\\TALVERN\\DATA\\ESTIMATE\\");
        makefolder(folder);
    } else {
        folder = data_folder("\\TALVERN\\DATA\\BARLISTS\\");
    }
    std::string path = folder + *checked;
    if (name.find('.') == std::string_view::npos) path += (app.cadmode || app.detailingmode) ? ".DET" : ".DAT";
    return ucase(trimvalue(path));
}

std::string relfilepath(std::string_view name) {
    if (name.find(':') != std::string_view::npos) return std::string(name);
    const std::string path = data_file_path(data_folder("\\TALVERN\\DATA\\REL\\"), name);
    return path.empty() ? path : ucase(path + ".REL");
}

std::string shipperfilepath(std::string_view name) {
    if (name.find(':') != std::string_view::npos) return std::string(name);
    if (isblank(name)) return "";
    auto checked = safe_file_name(name);
    if (!checked) return "";
    makefolder(data_folder("\\TALVERN\\DATA\\shipper\\"));
    const std::string folder = data_folder("\\TALVERN\\DATA\\shipper\\shipfils\\");
    makefolder(folder);
    return ucase(folder + *checked);
}

std::string certfilepath() {
    makefolder(data_folder("\\TALVERN\\DATA\\shipper\\"));
    const std::string folder = data_folder("\\TALVERN\\DATA\\shipper\\millcert\\");
    makefolder(folder);
    return ucase(folder + "certfile");
}

// --- Typed file names ------------------------------------------------------------------

std::string validfilename(std::string_view name) {
    std::string cleaned;
    const std::string trimmed = ucase(trimvalue(name));
    for (char c : trimmed)
        if (c != '.' && removed_characters.find(c) == std::string_view::npos) cleaned.push_back(c);
    if (const std::string_view why = validfilenamerefusal(name); !why.empty()) {
        refuse_name(name, why);
        return "";
    }
    return cleaned;
}

std::string_view validfilenamerefusal(std::string_view name) {
    if (holds_control_byte(ucase(trimvalue(name)))) return control_byte_refusal;
    if (isreservedname(name)) return reserved_refusal;
    return {};
}

std::string fixfilename(std::string_view name) {
    std::string cleaned = validfilename(name);
    std::erase(cleaned, ' ');
    return cleaned;
}

bool isreservedname(std::string_view name) {
    const std::string key = ucase(trimvalue(name));
    for (std::string_view reserved : reserved_names)
        if (key == reserved) return true;
    return false;
}

} // namespace tlv
