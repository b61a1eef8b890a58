// Import and merge of another materials file into the materials table.
#include "setup/materialmerge.h"

#include "common/barsize.h"
#include "common/files.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "common/text.h"
#include "platform/dialogs.h"
#include "store/fileformat.h"
#include "store/materialfile.h"
#include "store/wholefile.h"
#include "setup/materialedit.h"

#include <cstddef>

namespace tlv {

namespace materialmerge {

constexpr std::string_view crlf = "\r\n";
constexpr int yesno = vbYesNo + vbDefaultButton2;

// Short name, category and size mode together identify a material. Price, weight and long name are
// not compared, so a line that differs only in its price is still a duplicate.
bool samekey(const matline& a, const matline& b) {
    return sametext(a.mat6, b.mat6) && sametext(a.category, b.category) && sametext(a.ish, b.ish);
}

std::string describe(const matline& m) {
    return "Category = " + trimvalue(m.category) + "  Size Mode = " + trimvalue(m.ish) +
           "  Short Name = " + trimvalue(m.mat6);
}

// The end bound for loops over the table, not itself a slot: a full table of 1501 elements gives
// 1501, and the loops run from 1 to 1500. A shorter table is bounded by its own size.
std::size_t slots() { return std::min<std::size_t>(mattable.size(), static_cast<std::size_t>(materiallines) + 1); }

// The duplicate rule 1 to 3 the user picks; 4 or nothing (0) cancels.
int askrule() {
    const std::string text = std::string("Enter your choice below for handling duplicates (1 to 4).") + "\r\n\r\n" +
                             "1) Your MASTER Material file has precedence. Ignore Duplicates from Import file." +
                             "\r\n\r\n" +
                             "2) The IMPORT Material file has precedence. Erase Duplicates from Master file (careful)." +
                             "\r\n\r\n" + "3) Import ALL duplicates. You will Manually Delete duplicates later." +
                             "\r\n\r\n" + "4) You changed your mind. CANCEL this procedure now." + "\r\n\r\n";
    for (;;) {
        // Read whole: "1.5" is no rule (said, and asked again), never rule 2.
        bool blank = false;
        const std::optional<double> typed =
            typedcountanswer(inputbox(text, materialmergetitle, "1"), "choice", "1 to 4", &blank);
        if (!typed && !blank) continue;
        const double answer = typed.value_or(0);
        if (answer >= 1 && answer <= 3) return static_cast<int>(answer);
        if (answer == 4) return 0;
        playerrorsound();
    }
}

} // namespace materialmerge

// Element 0 stays blank so that the index equals the line number in the file. Bytes after the last
// whole line are dropped: 3010 bytes give 20 lines, a vector of 21. Fewer than 150 bytes give a
// vector of 1, which the import treats as no line.
std::vector<matline> materialimportlines(std::string_view bytes) {
    const std::size_t n = bytes.size() / static_cast<std::size_t>(record_size<matline>);
    std::vector<matline> lines(n + 1);
    for (std::size_t k = 1; k <= n; ++k)
        decode_record(bytes.substr((k - 1) * static_cast<std::size_t>(record_size<matline>),
                                   static_cast<std::size_t>(record_size<matline>)),
                      lines[k]);
    return lines;
}

// Counts matching pairs: an import line that matches two lines of the table adds 2. Lines without
// a short name on either side are passed over.
material_duplicates countmaterialduplicates(const std::vector<matline>& imports) {
    material_duplicates d;
    for (std::size_t k = 1; k < imports.size(); ++k) {
        if (isblank(imports[k].mat6)) continue;
        for (std::size_t j = 1; j < materialmerge::slots(); ++j) {
            const matline& t = mattable[j];
            if (isblank(t.mat6) || !materialmerge::samekey(imports[k], t)) continue;
            // The count goes on past 10, but the list stops there to keep the message box short.
            // It describes the table's line, not the imported one.
            if (++d.count <= 10) d.list += materialmerge::describe(t) + std::string(materialmerge::crlf);
        }
    }
    return d;
}

// Finds the first slot with the same category and size mode, then walks that run until a size
// number is equal or larger, or the run ends. If slots 10 to 12 read as 4, 5 and 7, a line of 6
// goes to slot 12 and a line of 8 to slot 13.
int materialnewlineposition(const matline& line) {
    const std::size_t end = materialmerge::slots();
    auto ingroup = [&](const matline& t) { return sametext(t.category, line.category) && sametext(t.ish, line.ish); };
    std::size_t j = 1;
    while (j < end && !ingroup(mattable[j])) ++j;
    // A category and size mode the table does not have yet go to the top.
    if (j >= end) return 1;
    const std::int16_t size = sizenumberfromtext(line.mat6);
    for (std::size_t m = j; m < end; ++m)
        if (!ingroup(mattable[m]) || sizenumberfromtext(mattable[m].mat6) >= size) return static_cast<int>(m);
    // Reached only when the run extends to the end of the table and no size in it is equal or
    // larger.
    return static_cast<int>(j);
}

bool importandmergematerials(const std::function<void()>& restart) {
    using materialmerge::crlf;
    const std::string_view title = materialmergetitle;
    const std::string prompt = "This will import and merge a temporary Material file with" + std::string(crlf) +
                               std::string(crlf) + "your current Talvern master Material file." + std::string(crlf) +
                               std::string(crlf);
    const std::string path = inputbox(prompt, title, "A:" + filenamepart(materialfilepath()));
    if (isblank(path)) return false;
    msgbox("Insert USB Flash Drive or device FROM which Material File will be imported", vbOKOnly, title);
    if (!fileexists(path)) {
        playerrorsound();
        msgbox("Material File Not Found: " + path, vbOKOnly + vbCritical, title);
        return false;
    }
    if (msgbox("Are you SURE", materialmerge::yesno + vbQuestion, title) != vbYes) return false;

    const file_bytes file = read_file_within(path, materialfileformat.largest(), "a Material File");
    if (file.status != read_status::ok) {
        playerrorsound();
        msgbox("The Material File " + path + " could not be read (" + file.error + "). Nothing was imported.",
               vbOKOnly + vbCritical, title);
        return false;
    }
    const std::vector<matline> imports = materialimportlines(file.bytes);
    // Element 0 is the unused one, so a size of 1 means that no whole line was read.
    if (imports.size() < 2) {
        playerrorsound();
        msgbox("The file " + path + " holds no material line (a line is 150 bytes). Nothing was imported.",
               vbOKOnly + vbExclamation, title);
        return false;
    }
    // All lines are checked before the first one is merged, so a faulty line near the end cannot
    // leave the table half changed.
    for (std::size_t k = 1; k < imports.size(); ++k) {
        if (const std::string why = materiallinefault(imports[k]); !why.empty()) {
            playerrorsound();
            msgbox("The Material File " + path + " cannot be imported: line " + std::to_string(k) + ": " + why +
                       ". Nothing was imported.",
                   vbOKOnly + vbCritical, title);
            return false;
        }
    }

    const material_duplicates dups = countmaterialduplicates(imports);
    // Stays 0 when no duplicates were counted, since the user is then not asked for a rule.
    int rule = 0;
    if (dups.count > 0) {
        const std::string text = "Duplicate Lines Found! Total Duplicated Lines =" + std::to_string(dups.count) +
                                 ". These are a FEW OF duplicates:" + std::string(crlf) + std::string(crlf) + dups.list +
                                 std::string(crlf) + std::string(crlf) + "Are you sure you want to continue?";
        if (msgbox(text, materialmerge::yesno + vbQuestion, title) != vbYes) return false;
        rule = materialmerge::askrule();
        if (rule == 0) return false;
    }

    // This copy serves twice: to see whether the merge changed anything, and to put the table back
    // when saving fails.
    const std::vector<matline> before = mattable;
    bool addall = false, askedaddall = false;
    int leftout = 0;
    for (std::size_t k = 1; k < imports.size(); ++k) {
        const matline& imp = imports[k];
        if (isblank(imp.mat6)) continue;
        bool handled = false;
        // The table grows during the merge, so an import line can also match one added earlier
        // from the same file. The loop ends at the first match a rule handles, so each import line
        // is dealt with once.
        for (std::size_t j = 1; j < materialmerge::slots() && !handled; ++j) {
            if (isblank(mattable[j].mat6) || !materialmerge::samekey(imp, mattable[j])) continue;
            switch (rule) {
            case 1: handled = true; break;
            case 2:
                // The line is replaced in its slot, so the order of the table is kept. If the file
                // holds the same key twice, the later line wins.
                mattable[j] = imp;
                handled = true;
                break;
            case 3:
                // The copy goes directly behind its match. It counts as handled even when there is
                // no room, so that it is not offered again as a new item below.
                if (!insertmaterialline(static_cast<int>(j) + 1, imp)) ++leftout;
                handled = true;
                break;
            default: break; // no duplicates were counted: the match is passed over
            }
        }
        if (handled) continue;
        // Each new item is asked about until the user agrees to add all. That offer comes only
        // once, after the first item accepted; a No there means every further item is asked about
        // singly.
        if (!addall) {
            const std::string ask = "New import item: " + materialmerge::describe(imp) + std::string(crlf) +
                                    std::string(crlf) + "Do you want to add this item?";
            if (msgbox(ask, materialmerge::yesno, title) != vbYes) continue;
            if (!askedaddall) {
                askedaddall = true;
                if (msgbox("Import ALL new items without asking?", materialmerge::yesno, title) == vbYes) addall = true;
            }
        }
        // The position is worked out anew for each line, because earlier insertions have moved the
        // slots.
        if (!insertmaterialline(materialnewlineposition(imp), imp)) {
            ++leftout;
            continue;
        }
        if (!addall) {
            playdonesound();
            msgbox("New import item was just added: " + materialmerge::describe(imp) + std::string(crlf), vbOKOnly, title);
        }
    }

    // Lines without room do not stop the import; what did fit is still saved below.
    if (leftout > 0) {
        playerrorsound();
        msgbox(std::to_string(leftout) + " import line(s) could not be added: the Material File has no free line left " +
                   "(line 1500 must stay empty).",
               vbOKOnly + vbExclamation, title);
    }
    // Also true when rule 2 replaced lines with identical ones; the file is not written then.
    if (mattable == before) {
        msgbox("Nothing was imported: no line of the file was added or changed.", vbOKOnly + vbInformation, title);
        return false;
    }
    // The count is set for the merged table before it is saved, and set again after the old table
    // is restored, so that it always belongs to the table in memory.
    setmaterialcount();
    const store_result stored = fputahmaterials();
    if (!stored) {
        mattable = before;
        setmaterialcount();
        playerrorsound();
        msgbox("The merged Material File could not be saved: " + stored.error + std::string(crlf) + std::string(crlf) +
                   "Nothing was imported; the Material File is as it was.",
               vbOKOnly + vbCritical, title);
        return false;
    }
    // The table is loaded again from what was saved before restart is called.
    fgetahmaterials();
    if (restart) restart();
    playdonesound();
    msgbox("Material File has been Successfully Imported/Merged", vbOKOnly, title);
    return true;
}

} // namespace tlv
