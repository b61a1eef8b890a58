// Function-code guidelines from the user manual.
#include "barlist/fcnguidelines.h"

#include "core/settings.h"
#include "common/files.h"
#include "common/importrecords.h"
#include "common/formshow.h"
#include "common/prompts.h"
#include "common/text.h"
#include "platform/dialogs.h"
#include "platform/screen.h"
#include "store/textlines.h"
#include "store/wholefile.h"

#include <array>

namespace tlv {

namespace {

// Pulls one function code's section out of the manual text file and shows it in the big text
// viewer. A fixed table ties each group of codes to the number that opens its section and the text
// that closes it. The reader copies the manual lines between those two marks, and the display
// routine writes them under a title to the temporary report file before it opens the viewer on
// that file. The viewer's settings are shared state, so they are filled in before the viewer opens
// and its size and buttons are cleared once it returns.
struct manual_section {
    std::string_view codes; // separated by blanks
    std::string_view start;
    std::string_view end;
};

// Each row ends where the next one starts: MESH runs from 6.16 to 6.18, and 6.18 opens the RTI
// row. A row put in between therefore also needs the end of the row before it changed.
constexpr std::array<manual_section, 17> sections{{
    {"LINE GRID", "6.10", "6.12"},
    {"GRIX VARY", "6.12", "6.13"},
    {"DNUT CIRC", "6.13", "6.14"},
    {"RADI SPRL", "6.14", "6.16"},
    {"MESH COLV", "6.16", "6.18"},
    {"RTI RTIS CTI CTIS 3RT 3RTS BDT BDTS", "6.18", "6.20"},
    {"MLEN OCTA HEXA", "6.20", "6.22"},
    {"CMUV MACR C", "6.22", "6.24"},
    {"RANG", "6.24", "6.25"},
    {"ELLI", "6.25", "6.41"},
    {"PANL", "6.41", "6.45"},
    {"BEAM", "6.45", "6.50"},
    {"DRPR", "6.50", "6.60"},
    {"COLM", "6.60", "6.70"},
    {"FCON", "6.70", "6.75"},
    {"STIF", "6.75", "6.80"},
    {"FPAD", "6.80", "ESTIMATING"},
}};

const manual_section* section_of(std::string_view code) {
    for (const manual_section& s : sections) {
        std::string_view codes = s.codes;
        while (!codes.empty()) {
            const std::size_t blank = codes.find(' ');
            // Whole codes are compared, so RTI does not match RTIS. At the last code no blank is
            // found and substr takes the rest of the text.
            if (sametext(codes.substr(0, blank), code)) return &s;
            codes = blank == std::string_view::npos ? std::string_view{} : codes.substr(blank + 1);
        }
    }
    return nullptr;
}

constexpr std::string_view marker = "Talvern >>";
constexpr std::size_t most_lines = 500;

bool holds(std::string_view line, std::string_view part) { return line.find(part) != std::string_view::npos; }

} // namespace

std::vector<std::string> fcnguidelinelines(std::string_view code) {
    std::vector<std::string> taken;
    const std::string path = cfg.systemdrive + "\\TALVERN\\SYSTEM\\MISC\\TLVMANUA.TXT";
    if (!fileexists(path)) {
        playerrorsound();
        return taken;
    }
    const manual_section* s = section_of(trimvalue(code));
    if (!s) return taken;
    // The manual's lines as the file holds them: a byte-order mark is no part of the first.
    const file_bytes bytes = read_whole_file(path);
    // A failed read becomes an empty text, which holds no marker, so the result is empty just as
    // for a code without a section.
    const import_records manual(bytes.status == read_status::ok ? std::string_view(bytes.bytes) : std::string_view{});
    for (const std::string_view line : manual.lines()) {
        if (taken.empty()) {
            // Marker and number must stand on the same line to open a section, while the end is
            // recognised by its text alone. The opening line is itself taken and is not tested for
            // the end.
            if (!holds(line, marker) || !holds(line, s->start)) continue;
        } else if (holds(line, s->end)) {
            break;
        }
        if (taken.size() < most_lines) taken.push_back(rtrimnul(line));
    }
    if (taken.size() > 1)
        while (!taken.empty() && taken.back().empty()) taken.pop_back();
    return taken;
}

void showfcnguidelines(std::string& code) {
    code = trimvalue(code);
    const std::string title = "*****************  " + code + ": Guidelines from the Talvern Manual for Function Code " +
                              code + " *****************";
    std::vector<std::string> text{title, ""};
    // Without a section nothing is added here, and the report is just the title and blank lines.
    for (std::string& line : fcnguidelinelines(code)) text.push_back(std::move(line));
    text.emplace_back();
    // The viewer shows the report file: one that could not be written would show an older report.
    if (const store_result written = writetextlines(cfg.temptxtpath, text, write_gate::always, file_retry::once);
        !written) {
        playerrorsound();
        msgbox("The guidelines for function code " + code + " are not shown: " + written.error,
               vbOKOnly + vbExclamation, "Function Code Guidelines");
        return;
    }

    viewfile.viewfilegrid = true;
    viewfile.viewfilewidthtw = 0.9 * screen_width_twips();
    viewfile.viewfiletop = 0;
    viewfile.viewfileleft = 0;
    viewfile.viewfileexitbutton = true;
    viewfile.viewfileprintbutton = true;
    viewfile.viewfiletitle = title;
    viewfile.viewfilepath = cfg.temptxtpath;
    viewfile.viewfilewidth = 105;
    viewfile.viewfilecols = 0;
    viewfile.viewfilewide = 0;
    showviewfilebig();
    viewfile.viewfilegrid = false;
    viewfile.viewfilewidthtw = 0;
    viewfile.viewfilewidth = 0;
    viewfile.viewfiletop = 0;
    viewfile.viewfileleft = 0;
    viewfile.viewfileexitbutton = false;
    viewfile.viewfileprintbutton = false;
}

} // namespace tlv
