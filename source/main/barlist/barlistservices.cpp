// Bar-list file and materials-table services.
#include "barlist/barlistservices.h"

#include "barlist/barlinestatus.h"
#include "barlist/fcnlines.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/materials.h"
#include "common/text.h"
#include "platform/dialogs.h"
#include "records/matline.h"
#include "store/barlistfile.h"
#include "store/materialfile.h"
#include "store/dispatch.h"
#include "store/retry.h"
#include "store/sqltwin.h"

#include <string>

namespace tlv {

namespace {

// The file name part after the last separator.
std::size_t namestart(std::string_view path) {
    const std::size_t p = path.find_last_of("\\/");
    return p == std::string_view::npos ? 0 : p + 1;
}

// The length test comes first, because for a path shorter than the extension the unsigned
// subtraction would wrap and substr would throw.
bool endswithext(std::string_view path, std::string_view ext) {
    return path.size() >= ext.size() && sametext(path.substr(path.size() - ext.size()), ext);
}

// Stops at the first line that passes the test. A failed read returns before any line is tested,
// so a caller has to look at `read` before it relies on `yes`.
template <typename Test>
store_answer anyline(std::string_view name, Test test) {
    std::vector<barline> lines(2);
    store_answer found;
    found.read = fgetahbarlst(name, lines);
    if (!found.read) return found;
    for (std::size_t k = 1; k < lines.size() && !found.yes; ++k) found.yes = test(lines[k]);
    return found;
}

} // namespace

bool copydattodet(std::string_view path) {
    const std::string p = trimvalue(path);
    const bool dat = endswithext(p, ".DAT"), det = endswithext(p, ".DET");
    const std::size_t start = namestart(p);
    // The 4 is the length of either extension. For "JOBS\R12.dat" the size is 12 and the name
    // starts at 5, so 12 - 4 - 5 = 3 characters remain, "R12". Any other ending leaves the stem
    // empty, which is refused below.
    const std::string stem = (dat || det) ? p.substr(start, p.size() - 4 - start) : std::string();
    const std::string folder = p.substr(0, start);
    // The bar-list folder, as the path builder gives it for this release.
    const std::string own = stem.empty() ? std::string() : barlistfilepath(stem + ".DAT");
    // Source and target are both built from the caller's folder, so it must equal the folder the
    // path builder gives; otherwise the copy would work on files outside the bar-list folder.
    if (stem.empty() || own.empty() || !sametext(folderpart(own), folder) ||
        !is_safe_file_name(stem)) {
        msgbox("The detailing list cannot be made from " + p + ": it is not a bar list of the bar-list folder.",
               vbOKOnly | vbExclamation, "Detailing List Not Made");
        return false;
    }
    const std::string source = folder + stem + ".DAT";
    const std::string target = folder + stem + ".DET";
    // The store takes the production list's lines as the detailing list's; its file copy (or
    // the files road's list) is the file copied whole.
    const write_route route = write_route_for();
    // The store is served before the file: if the rows cannot be read or written, the function
    // returns with the detailing file untouched. The write runs only after a good read, so an
    // unreadable production list does not replace the detailing rows.
    if (route.sql) {
        std::vector<barline> lines(2);
        store_result copied = fgetahbarlst(source, lines);
        if (copied) copied = sqltwin().EDBfputahbarlst(target, lines);
        if (!copied) {
            msgbox("The detailing list " + target + " could not be made from " + source + ": " + copied.error,
                   vbOKOnly | vbExclamation, "Detailing List Not Made");
            return false;
        }
        if (!route.file) return true;
    }
    if (retry_step(copy_retry, [&] { return copy_file_path(source, target, false); })) return true;
    msgbox("The detailing list " + target + " could not be made from " + source +
               ".\r\n\r\nThe production list may be missing, or the detailing list may be in use.",
           vbOKOnly | vbExclamation, "Detailing List Not Made");
    return false;
}

store_answer filehastaggedlines(std::string_view name) {
    return anyline(name, [](const barline& l) { return istcode(l.fab); });
}

store_answer filehastaggedorsuspended(std::string_view name) {
    return anyline(name, [](const barline& l) { return istcode(l.fab) || isscode(l.fab); });
}

bool ensureaccmaterial() {
    if (materialindex("ACC") != 0) return true;
    const int upper = static_cast<int>(mattable.size()) - 1;
    int lastused = 0;
    for (int k = upper; k >= 1; --k)
        if (!isblank(mattable[static_cast<std::size_t>(k)].mat6)) {
            lastused = k;
            break;
        }
    // Room is judged by the last used line alone, so a blank line between used ones does not count
    // as free. The shift below relies on this: it writes to lastused + 1, which has to exist.
    if (lastused >= upper) {
        msgbox("The materials table has no free line for the accessory material ACC.\r\n\r\n"
               "Please delete a material that is no longer used, then save again.",
               vbOKOnly | vbExclamation, "Materials Table Full");
        return false;
    }
    int lastacc = 0;
    for (int k = upper; k >= 1; --k)
        if (mattable[static_cast<std::size_t>(k)].category.view() == "A") {
            lastacc = k;
            break;
        }
    int slot;
    if (lastacc > 0) {
        // The used lines after it move down one place into the first free line.
        for (int k = lastused; k > lastacc; --k)
            mattable[static_cast<std::size_t>(k) + 1] = mattable[static_cast<std::size_t>(k)];
        slot = lastacc + 1;
    } else {
        setmaterialcount();
        slot = lastused + 1;
    }
    matline acc{};
    acc.category = "A";
    acc.ish = "";
    acc.mat6 = "ACC";
    acc.mat12 = "";
    acc.wtfactor = "";
    acc.priceunits = "";
    acc.fabcode = "";
    // The hash is computed from the same text as mat6; change both together.
    acc.mathashcode = computemathash("ACC");
    mattable[static_cast<std::size_t>(slot)] = acc;
    setmaterialcount();
    return true;
}

bool isblankornone(std::string_view text) {
    return isblank(text) || ucase(trimvalue(text)) == "NONE";
}

void blankfcnandcommentlines(std::vector<barline>& lines) {
    // Lines are cleared in place and not erased, so the other lines keep their indexes.
    for (std::size_t k = 1; k < lines.size(); ++k)
        if (hasfcncode(lines[k]) || iscommentline(lines[k])) lines[k] = barline{};
}

} // namespace tlv
