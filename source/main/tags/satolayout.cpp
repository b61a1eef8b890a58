/*
 * Supplies the shared attribute sets, each built once on first call and handed out by reference,
 * and passes fields on to the command layer with them. The label start and the place of the length
 * are settled here too, so that the layouts agree on both.
 */
#include "tags/satolayout.h"

#include "core/settings.h"

namespace tlv {

namespace {
const std::string E(1, satoesc);
} // namespace

const satoattributes& satonormal() {
    static const satoattributes a{E + "PR" + E + "L0101", E + "WB1"};
    return a;
}
const satoattributes& satosmall() {
    static const satoattributes a{E + "PS" + E + "L0102", E + "XS"};
    return a;
}
const satoattributes& satobig() {
    static const satoattributes a{E + "PS" + E + "L0203", E + "XB1"};
    return a;
}
const satoattributes& satonarrow() {
    static const satoattributes a{E + "PS" + E + "L0102", E + "XB1"};
    return a;
}
const satoattributes& satomedium() {
    static const satoattributes a{E + "PS" + E + "L0202", E + "XB1"};
    return a;
}
const satoattributes& satohuge() {
    static const satoattributes a{E + "PS" + E + "L0404" + E + "P06", E + "XB1"};
    return a;
}

void satofield(const std::string& data, const satoattributes& a, double x, double y, bool vonly) {
    satofieldat(data, a.chars, a.font, x, y, vonly);
}

// Each set-up line is a complete ESC "A" to ESC "Z" block of its own; satolabelstart sends both
// before it opens the label that takes the fields.
void satostarttaglabel() {
    satolabelstart({E + "A" + E + "CS6" + E + "Z", E + "A" + E + "AX" + E + "Z"});
}

double satolengthx(const tagfieldarray& f, double B, bool newtag) {
    const std::string& length = tagfield(f, 4);
    // The search is for the texts as set, anywhere in the length. With B at 10, a left tag holding
    // one starts its length at 16.5, and other tags at 18.5.
    const bool fraction = length.find(cfg.labelstring1alt) != std::string::npos ||
                          length.find(cfg.labelstring2alt) != std::string::npos ||
                          length.find(cfg.labelstring3alt) != std::string::npos;
    return newtag && fraction ? B + 6.5 : B + 8.5;
}

} // namespace tlv
