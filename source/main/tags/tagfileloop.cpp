/*
 * Decides a file's units and length formats, reads a label port, and groups and merges the lines
 * gathered by a stock run. The stock steps work in place on a vector whose element 0 is not a
 * line. Their order matters: stockpgroups reads the "P_" parts that stockmarknumbers then
 * overwrites, and stockmergelines drops the lines whose marks and groups the other two collect.
 */
#include "tags/tagfileloop.h"

#include "barlist/linecompare.h"
#include "common/number.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "core/tagformatflags.h"

namespace tlv {

namespace {

// The line as the stock run compares it: quantity and comments blanked.
barline comparable(const barline& line, bool blankstructure) {
    // A copy is blanked, so the gathered line keeps its quantity and comments.
    barline copy = line;
    copy.qty = 0;
    copy.comment = "";
    copy.commentexpanded = "";
    if (blankstructure) copy.structure = "";
    return copy;
}

bool alike(const barline& a, const barline& b, bool blankstructure) {
    barline x = comparable(a, blankstructure);
    barline y = comparable(b, blankstructure);
    return samebarlinequiet(x, y);
}

std::string afterpgroup(std::string_view comment) {
    const std::size_t at = comment.find("P_");
    if (at == std::string_view::npos) return "";
    return trimvalue(comment.substr(at + 2));
}

} // namespace

fileunits tagfileunits(std::string_view rowunit, bool fileisimperial, bool forceimperial) {
    const std::string unit = ucase(trimvalue(rowunit));
    fileunits units;
    // A blank unit counts as imperial; otherwise only the first letter decides, so "mm" is metric.
    units.imperial = forceimperial || unit.empty() || unit[0] != 'M';
    units.unitsagree = fileisimperial == units.imperial;
    return units;
}

tagunitformat tagunitformatof(bool printimperial, bool fileimperial, bool metricdimsimperial) {
    // Outside the size-code mode `base` starts true, within it false. The test below replaces it
    // by the file's print unit. In the size-code mode at sitecode101 (without sitecode102) it
    // stays false, so even an imperial file gets no feet-inches.
    bool base = !app.parmsossizemode;
    const bool sizecodeimperial = app.parmsossizemode && fileimperial && !cfg.sitecode101 && !cfg.sitecode102;
    if (sizecodeimperial || (cfg.sitecode101 && !app.parmsossizemode) || cfg.sitecode102) base = printimperial;
    tagunitformat f;
    f.dimsfeetinch = printimperial && fileimperial ? base : metricdimsimperial;
    f.cutfeetinch = printimperial && base;
    f.metres = cfg.parmline309 && (!printimperial || !fileimperial);
    // Metres rule out the feet-inch form of the dimensions; the second length keeps its own
    // switch.
    if (f.metres) f.dimsfeetinch = false;
    return f;
}

bool applytagunitformat(const tagunitformat& format) {
    barcodestdformat = format.dimsfeetinch;
    tagoptionoff = format.metres;
    // This switch is not stored in a global, so the caller has to pass it on.
    return format.cutfeetinch;
}

std::optional<int> labelportnumber(std::string_view porttext) {
    const std::string text = trimvalue(porttext);
    if (text.size() != 1 || text[0] < '1' || text[0] > '9') return std::nullopt;
    return text[0] - '0';
}

std::string addpgroup(std::string_view text, std::string_view part) {
    std::string joined(text);
    // "3,W_" with "4" becomes "3,W_,4" here, and the next line moves the ending to give "3,4,W_".
    if (joined.find(part) == std::string::npos) joined += "," + std::string(part);
    if (joined.find(",W_") != std::string::npos) joined = replaceall(joined, ",W_", "") + ",W_";
    return joined;
}

void stockpgroups(std::vector<barline>& lines) {
    // A blank structure marks a line as not yet grouped, so old values have to go before the loop
    // starts.
    for (std::size_t k = 1; k < lines.size(); ++k) lines[k].structure = "";
    for (std::size_t k = 1; k < lines.size(); ++k) {
        barline& first = lines[k];
        if (!trimvalue(first.structure.view()).empty()) continue;
        if (first.comment.view().find("P_") == std::string_view::npos) continue;
        std::string text = afterpgroup(first.comment.view());
        for (std::size_t m = k + 1; m < lines.size(); ++m) {
            const barline& other = lines[m];
            if (!trimvalue(other.structure.view()).empty()) continue;
            if (other.comment.view().find("P_") == std::string_view::npos) continue;
            if (alike(first, other, true)) text = addpgroup(text, afterpgroup(other.comment.view()));
        }
        // Copied while the structure is still blank. The comparison below includes the structure,
        // so `first` itself, once it holds its group text, would no longer match the ungrouped
        // lines.
        const barline reference = first;
        first.structure = text;
        for (std::size_t m = k + 1; m < lines.size(); ++m)
            if (alike(reference, lines[m], false)) lines[m].structure = first.structure.view();
    }
}

void stockmarknumbers(std::vector<barline>& lines) {
    // Line k is rewritten only after its own comment was read, and just the lines after it are
    // read with it, so no rewritten comment is read again. The first of several like lines ends up
    // with the longest list, and that is the line the merge keeps.
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const std::string c = lines[k].comment.str();
        std::string text = marknumberbeforedash(c);
        barline reference = lines[k];
        reference.structure = "";
        for (std::size_t m = k + 1; m < lines.size(); ++m) {
            barline other = lines[m];
            other.structure = "";
            if (!alike(reference, other, true)) continue;
            const std::string t = marknumberbeforedash(lines[m].comment.view());
            if (text.find(t) == std::string::npos) text += "," + t;
        }
        if (c.find("P_") != std::string::npos) text += " P_";
        if (c.find("CR") != std::string::npos) text += " CR";
        lines[k].comment = text;
    }
}

void stockmergelines(std::vector<barline>& lines) {
    for (std::size_t k = 1; k < lines.size(); ++k) {
        barline& kept = lines[k];
        for (std::size_t m = k + 1; m < lines.size(); ++m) {
            barline& other = lines[m];
            if (!alike(kept, other, false)) continue;
            kept.qty += other.qty;
            // Quantity 0 marks the line as taken; the pass at the end drops it, along with lines
            // that came in with 0.
            other.qty = 0;
            const std::string tag = trimvalue(other.commentexpanded.view());
            const std::string have = trimvalue(kept.commentexpanded.view());
            // A blank tag is found in any text and adds nothing. Tags are joined without a
            // separator.
            if (have.find(tag) == std::string::npos) kept.commentexpanded = have + tag;
        }
    }
    // Element 0 is carried over, or made blank for an empty vector, so the result stays 1-based.
    std::vector<barline> left(1, lines.empty() ? barline{} : lines[0]);
    for (std::size_t k = 1; k < lines.size(); ++k)
        if (lines[k].qty != 0) left.push_back(lines[k]);
    lines = std::move(left);
}

} // namespace tlv
