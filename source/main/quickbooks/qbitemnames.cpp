// QuickBooks item names and the item alias file.
#include "quickbooks/qbitemnames.h"

#include "common/files.h"
#include "common/importrecords.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"

namespace tlv {

// Turns material codes into QuickBooks item names in two independent ways: qbifullitemname puts a
// code under a parent taken from the settings, and qbiitemalias looks a name up in the alias
// table. The table is read from disk on the first lookup and served from memory after that, so an
// edited alias file is not seen until a state reset. The three summary names stay empty until
// getcablestockfab is looked up.
qbaliastable qbaliaslines;
std::string qbcableitemname;
std::string qbstockitemname;
std::string qbfabitemname;

namespace qbitemnames_detail {

const bool reset = register_state_reset([] {
    qbaliaslines = {};
    qbcableitemname.clear();
    qbstockitemname.clear();
    qbfabitemname.clear();
});

void loadaliases() {
    qbaliaslines.lines.assign(qbaliasmaxlines, {});
    const std::string path = cfg.datadrive + "\\TALVERN\\DATA\\SHIPPER\\QBAlias.txt";
    if (fileexists(path)) {
        qbaliaslines.present = true;
        // The file's lines as it holds them: a byte-order mark is no part of the first name.
        const std::string bytes = readfileasheld(path);
        const import_records file(bytes);
        for (std::size_t n = 0; n < qbaliasmaxlines && n < file.lines().size(); ++n)
            qbaliaslines.lines[n] = std::string(file.lines()[n]);
    }
    // Set with or without a file, so a missing one is not looked for again on each lookup.
    qbaliaslines.loaded = true;
}

} // namespace qbitemnames_detail

std::string qbifullitemname(std::string_view item) {
    if (!(cfg.qbparentitems || cfg.qbmode == 1)) return trimvalue(item);
    // Blank parents are filled in cfg itself, so the default stays there after this call.
    if (isblank(cfg.qbrebaritemclass)) cfg.qbrebaritemclass = "REBAR";
    if (isblank(cfg.qbitemclass)) cfg.qbitemclass = "MESH";
    std::string c(item);
    const std::string head = leftchars(c, 2);
    // With the parent REBAR, "R*N12" becomes "REBAR:N12"; a code with neither prefix is only
    // trimmed.
    if (sametext(head, "R*"))
        c = cfg.qbrebaritemclass + ":" + c.substr(2);
    else if (sametext(head, "M*"))
        c = cfg.qbitemclass + ":" + c.substr(2);
    return trimvalue(c);
}

std::string qbiitemalias(std::string_view name) {
    if (!qbaliaslines.loaded) qbitemnames_detail::loadaliases();
    if (sametext(name, "getcablestockfab")) {
        qbcableitemname = qbaliaslines.lines[0];
        qbstockitemname = qbaliaslines.lines[1];
        qbfabitemname = qbaliaslines.lines[2];
    }
    if (!qbaliaslines.present) return std::string(name);
    for (const std::string& line : qbaliaslines.lines) {
        const std::string u = ucase(line);
        // The first blank line ends the table; entries below it are not reached.
        if (isblank(u)) break;
        const std::size_t p = u.find("ALIAS");
        if (p == std::string::npos) continue;
        // The 5 is the length of ALIAS: the line "BAR12 ALIAS Rebar 12" answers the name "BAR12"
        // with "REBAR 12".
        if (sametext(trimvalue(u.substr(0, p)), name)) return trimvalue(u.substr(p + 5));
    }
    return std::string(name);
}

} // namespace tlv
