// The small settings files of single screens and the optimum-shearing size codes.
#include "store/smallsettings.h"

#include "core/settings.h"
#include "core/state.h"
#include "common/barsize.h"
#include "common/files.h"
#include "common/number.h"
#include "common/prompts.h"
#include "common/text.h"
#include "platform/dialogs.h"
#include "store/textlines.h"

#include <algorithm>

namespace tlv {

// Loads the choices of single screens from small text files into shared globals, and writes three
// of the five files back. The simple readers get their first few lines through firstlines and
// assign them by position. Where a file is also written, its reader and writer walk the same array
// of flag pointers, so the line order is stated once. parmsOS.txt takes its own road: its text is
// checked before anything is taken from it, and its codes then serve findparmsossize, which
// answers 0 while app.parmsossizemode is off.
estlistchoices estchoices;
sortoptions sortopts;
calloutchoices calloutopts;
shipperoptions shipopts;
std::array<std::string, 13> parmsossizes;

namespace {

// The constant exists for its initialiser, which registers the reset. Assigning fresh structs
// brings back the declared defaults, which are not all off: shipperflag3 returns to true, and
// printkind to 0.
const bool small_settings_reset_registered = register_state_reset([] {
    estchoices = estlistchoices{};
    sortopts = sortoptions{};
    calloutopts = calloutchoices{};
    shipopts = shipperoptions{};
    parmsossizes = {};
});

// The flags of parmelis.TXT lines 1 to 9, in line order.
std::array<bool*, 9> parmelis_flags() {
    return {&estchoices.esttotalsonly,    &estchoices.estexpanded,      &estchoices.estsubtotalsbyf,
            &estchoices.estcommentsafter, &estchoices.estnograndtotals, &estchoices.estcompress,
            &estchoices.estnosubtotals,   &estchoices.estcoversheet,    &estchoices.estexportcsv};
}

std::array<bool*, 11> parmsort_flags() {
    return {&sortopts.sortbysize,   &sortopts.sortopt2,           &sortopts.dotsort,
            &sortopts.sortopt4,     &sortopts.sortbysizestrfirst, &sortopts.sortopt6,
            &sortopts.sortopt7,     &sortopts.sortmarkedfirst,    &sortopts.sortepfirst,
            &sortopts.sortbycutlen, &sortopts.sortmeshaccfirst};
}

std::array<bool*, 7> callout_flags() {
    return {&calloutopts.calloutimperial,     &calloutopts.calloutdrawboxes,
            &calloutopts.calloutsort,         &calloutopts.calloutnotes,
            &calloutopts.calloutcommentlines, &calloutopts.calloutbentbars,
            &calloutopts.calloutstraightbars};
}

// The name is joined on directly, so systemfolder has to end with its separator; the drive
// settings used below must come without one.
std::string parmelispath() {
    return cfg.systemfolder + "parmelis.TXT";
}
std::string parmsortpath() {
    return cfg.systemfolder + "parmsort.TXT";
}
std::string stddetalcpath() {
    return cfg.systemdrive + "\\TALVERN\\SYSTEM\\MISC\\stddetalc.txt";
}
std::string parmsbolpath() {
    return cfg.datadrive + "\\TALVERN\\DATA\\shipper\\PARMSBOL.TXT";
}
constexpr std::string_view parmsospath = "c:\\TALVERN\\system\\parmsOS.txt";

std::string tf(bool on) {
    return on ? "T" : "F";
}

// The value of a line in the preferences layout: from column 41, trimmed.
std::string linevalue(std::string_view line) {
    // A line of 45 characters gives its last five, trimmed; one of 40 or fewer has no value column
    // and gives an empty text.
    return line.size() > 40 ? trimvalue(line.substr(40)) : std::string();
}

// The first `count` lines of an existing file; nothing when it is missing or unreadable.
std::vector<std::string> firstlines(std::string_view path, std::size_t count, file_retry how) {
    // Callers can't tell a missing file from an empty one: both give no lines, and a read error is
    // not passed on.
    if (!fileexists(path)) return {};
    text_file in = readtextlines(path, how);
    // Callers rely on this cap when they use a line's index to pick a flag.
    if (in.lines.size() > count) in.lines.resize(count);
    // The explicit move is needed because a member of a local is not moved by a plain return.
    return std::move(in.lines);
}

} // namespace

void fgetparmelis() {
    estchoices.estweightlbs = app.imperialmode;
    const auto lines = firstlines(parmelispath(), 10, file_retry::retry);
    const auto flags = parmelis_flags();
    for (std::size_t i = 0; i < lines.size() && i < flags.size(); ++i)
        if (sametext(lines[i], "T")) *flags[i] = true;
    if (lines.size() >= 10 && !isblank(lines[9]))
        estchoices.estweightlbs = !sametext(lines[9], "F");
}

store_result fputparmelis() {
    std::vector<std::string> lines;
    for (bool* flag : parmelis_flags())
        lines.push_back(tf(*flag));
    lines.push_back(tf(estchoices.estweightlbs));
    return writetextlines(parmelispath(), lines, write_gate::always, file_retry::retry);
}

void fgetparmsort() {
    // Every flag is set from its line, so an option a caller overrode for one sort never
    // shows as the user's choice (nor is written back as it).
    const auto lines = firstlines(parmsortpath(), 11, file_retry::retry);
    const auto flags = parmsort_flags();
    // The loop runs over the flags and not over the lines, so a file of three lines still clears
    // flags 4 to 11.
    for (std::size_t i = 0; i < flags.size(); ++i)
        *flags[i] = i < lines.size() && sametext(lines[i], "T");
}

store_result fputparmsort() {
    std::vector<std::string> lines;
    for (bool* flag : parmsort_flags())
        lines.push_back(tf(*flag));
    return writetextlines(parmsortpath(), lines, write_gate::always, file_retry::retry);
}

void fgetstddetalc() {
    const auto lines = firstlines(stddetalcpath(), 9, file_retry::once);
    if (lines.size() >= 1) calloutopts.printheading = trimvalue(lines[0]);
    if (lines.size() >= 2) {
        // A line without a number counts as 0, and like any number outside 1 to 7 it becomes the
        // default: "9" gives 2, "7" stays 7.
        const std::int16_t kind = to_int16(outsidecount(lines[1]).value_or(0));
        calloutopts.printkind = kind >= 1 && kind <= 7 ? kind : calloutdefaultkind;
    }
    const auto flags = callout_flags();
    for (std::size_t i = 2; i < lines.size(); ++i)
        *flags[i - 2] = ucase(lines[i]).find("TRUE") != std::string::npos;
}

// A printkind still at 0 is written as "0", which the next read turns into calloutdefaultkind.
store_result fputstddetalc() {
    std::vector<std::string> lines{calloutopts.printheading, std::to_string(calloutopts.printkind)};
    for (bool* flag : callout_flags())
        lines.push_back(*flag ? "TRUE" : "");
    return writetextlines(stddetalcpath(), lines, write_gate::always, file_retry::once);
}

void fgetparmsbol() {
    // Only this flag is set up front, because its line can only turn it off. The other two are
    // only ever turned on here, so a "Y" taken earlier outlasts a file that no longer has it.
    shipopts.shipperflag3 = true;
    const auto lines = firstlines(parmsbolpath(), 3, file_retry::once);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string value = linevalue(firstinputitem(lines[i]));
        if (i == 0 && sametext(value, "Y")) shipopts.shipperflag1 = true;
        if (i == 1 && sametext(value, "Y")) shipopts.shipperflag2 = true;
        if (i == 2 && sametext(value, "N")) shipopts.shipperflag3 = false;
    }
}

store_result fgetparmsos(int& lastline) {
    lastline = 0;
    if (!fileexists(parmsospath)) return {};
    file_bytes bytes = read_whole_file(parmsospath);
    // The file can vanish between the check above and the read; that counts as missing too, not as
    // an error.
    if (bytes.status == read_status::missing) return {};
    if (bytes.status != read_status::ok) return store_result::failure(bytes.error);
    // The check of the setup preferences file: no NUL or other control byte, no more than four
    // times what 200 lines of 100 characters take. Lines past 200 are not read, so any count
    // of them is let through.
    constexpr std::size_t largest = 4 * 200 * 102;
    // The limit works out at 81,600 bytes. A fault returns before the mode or any size code is
    // assigned, so both keep their earlier values.
    if (const std::string why = settingstextfault(bytes.bytes, static_cast<std::size_t>(-1), largest, false);
        !why.empty()) {
        const std::string path(parmsospath);
        playerrorsound();
        msgbox("The size codes file " + path + " is not a settings file: " + why + ".\r\n\r\nIt is kept as it is, "
               "and its size codes are not used in this session. Mend it, and start Talvern again.",
               vbOKOnly | vbCritical, "Size Codes");
        return store_result::failure(path + " is not a settings file: " + why);
    }
    text_file in;
    in.lines = splittextlines(bytes.bytes);
    std::vector<std::string> lines(201, std::string(100, ' '));
    for (std::size_t k = 1; k <= 200 && k <= in.lines.size(); ++k) {
        const std::string& text = in.lines[k - 1];
        // Overlays the text and keeps the line at 100 characters: a text of 43 replaces 43 blanks
        // and leaves 57, one of 130 is cut at 100.
        lines[k].replace(0, std::min<std::size_t>(text.size(), 100), text, 0, 100);
        if (!isblank(lines[k])) lastline = static_cast<int>(k);
    }
    app.parmsossizemode = sametext(linevalue(lines[31]), "Y") || cfg.sitecode101 || cfg.sitecode102;
    for (int i = 1; i <= 12; ++i)
        parmsossizes[i] = ucase(linevalue(lines[31 + i]));
    return {};
}

int findparmsossize(std::string_view sizegrade) {
    if (!app.parmsossizemode || isblank(sizegrade)) return 0;
    const int size = sizenumberfromtext(sizegrade);
    // Holds the fallback while the scan goes on, because an equal code further down still has to
    // win over a larger one met earlier.
    int found = 0;
    for (int i = 1; i <= 12; ++i) {
        if (sametext(parmsossizes[i], sizegrade)) return i;
        // Strictly greater, and later hits overwrite earlier ones. With size number 5 and codes
        // valued 4, 6 and 8 in elements 1 to 3, and none greater than 5 after them, the result is
        // 3, not 2.
        if (textvalue(parmsossizes[i]) > size) found = i;
    }
    return found;
}

} // namespace tlv
