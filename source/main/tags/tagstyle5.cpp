/*
 * Sends one tag of a pair to the SATO label printer as separately placed texts. Both tags go onto
 * one label: the call with newtag set opens it and prints the left tag, the call without it prints
 * the right tag and closes it, so the two must come in that order. Texts are placed from B across
 * and from row() down, with small shifts that differ by font and text.
 */
#include "common/number.h"
#include "common/text.h"
#include "core/settings.h"
#include "tags/labeltags.h"
#include "tags/satolayout.h"
#include "tags/taghelpers.h"

namespace tlv {

void printtagstyle5(tagfieldarray& f, tagbendset&, bool newtag) {
    const double k = tagrow;
    // With no offset the left tag's 1.5 rounds to the even 2 and the right tag stays at 23; a
    // positive offset moves both left by ten times its value.
    const double B = round_half_even((newtag ? 1.5 : 23) - 10 * cfg.tagstyle5offset);
    const double Y0 = -10 * cfg.parmline202;
    auto row = [&](double r) { return Y0 + k * r; };
    auto field = [&](int i) -> const std::string& { return tagfield(f, static_cast<std::size_t>(i)); };

    if (newtag) satostarttaglabel();

    // Upper block.
    if (field(10).find("EPOXY") != std::string::npos) satofield("EPOXY", satomedium(), B + 4, 3.5 + 3.25 * k);
    satofield(field(77), field(77).size() <= 6 ? satobig() : satomedium(), B + 6.5, row(8) - 1);
    satofield(field(2), satomedium(), B + 11, row(14));
    const labelsizeparts size = labelsizetext(field(3));
    satofield(size.first, satomedium(), B + 11, row(17));
    satofield(size.second, satonormal(), 0, 17 * k - 9, true);
    satofield(field(4), satomedium(), satolengthx(f, B, newtag), row(20));

    // Main block.
    if (isblank(field(58))) {
        satofield("Length: " + trimvalue(field(39)) + " mm", satonormal(), B + 7, row(24) - 1.5);
    } else {
        satofield(field(58), satosmall(), B + 5, row(22));
        satofield(field(59), satosmall(), B + 5, row(23));
        satofield(field(60), satosmall(), B + 5, row(24));
    }
    satofield(field(37), satonormal(), B + 7, row(26));
    if (field(76).size() > 8)
        satofield(field(76), satosmall(), B + 14.5, row(26));
    else
        satofield(field(76), satonormal(), B + 15, row(26));
    satofield(field(35), satonormal(), B + 4, row(28));
    satofield(field(5), satonormal(), B + 16, row(28));
    satofield(trimvalue(field(6)), satosmall(), B + 5, row(30));
    satofield(trimvalue(field(7)), satosmall(), B + 5, row(32));
    satofield(trimvalue(field(8)), satosmall(), B + 5, row(34));
    satofield(field(10), satonormal(), B + 5, row(36) - 0.5);
    satofield(field(36), satonormal(), B + 19, row(38) - 0.5);

    // The size A x B, the release's symbol and its colour.
    satofield(dimxdimtext(field(12)), satonarrow(), B + 5, row(40) - 1.3);
    const std::string symbol = trimvalue(field(62));
    // A one-letter symbol gets a blank in front; an empty one still prints, as a single blank.
    satofield(symbol.size() < 2 ? " " + symbol : symbol, satohuge(), B + 5, row(44) - 2.5);
    const std::string colour = trimvalue(field(61));
    // Short colours start further in: RED gets two blanks, GREEN with its five letters one.
    satofield((colour.size() < 5 ? "  " : " ") + colour, satomedium(), B + 6.5, row(49) - 1.75);

    if (!newtag) satoendlabel();
}

} // namespace tlv
