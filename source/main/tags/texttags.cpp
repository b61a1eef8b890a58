/*
 * Supplies the drawing steps and field texts that several text tag layouts share. The drawing
 * helpers take their texts from the tag's field array and place each piece by the measured width
 * of the one before it. Widths come from the document's current font, so the matching bold font is
 * set before each measurement. The grade and epoxy tests and the tag number helpers draw nothing;
 * they return answers or text to the caller. The heading telephone text is shared state that a
 * state reset empties.
 */
#include "tags/texttags.h"

#include "common/colour.h"
#include "common/printprims.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "tags/bigfiguretags.h"
#include "tags/tagfields.h"
#include "tags/tagrun.h"

#include <cmath>

namespace tlv {

std::string tagheadingphone;
namespace {
const bool phone_reset = register_state_reset([] { tagheadingphone.clear(); });
}

printcolour texttagblue() { return 50 + 256 * 100 + 65536 * 225; }
printcolour texttaggreen() { return colourrgb(4); }
printcolour symbolcolour(std::string_view name) { return colourrgb(colourindex(name)); }

double currentwholewidth(std::string_view text) { return std::nearbyint(currentwidth(text)); }

void drawreleasesymbols(const tagfieldarray& f, double left, double gap, double y, bool roundfirst) {
    printdoc& doc = VSPrinter();
    const std::string& first = tagfield(f, 62);
    const std::string& second = tagfield(f, 64);
    float size = 75;
    if (!isblank(first)) {
        const printcolour c = symbolcolour(tagfield(f, 61));
        if (c != 0) doc.set_colormode(2);
        setboldarialfont(75, 0);
        // Both widths are taken at 75 points: whole widths of 7 and 6 add up to 13, so both
        // symbols go to 65. With a blank first symbol this test is not reached and the second
        // stays at 75.
        const double w = std::nearbyint(currentwholewidth(second) + currentwholewidth(first));
        if (w > 12) size = 65;
        printboldtextat(first, left + gap, y, size, c);
    }
    if (!isblank(second)) {
        const printcolour c = symbolcolour(tagfield(f, 63));
        if (c != 0) doc.set_colormode(2);
        setboldarialfont(size, 0);
        // Rounding first can move the symbol: width 4.4 and gap 0.3 give 5 together, but 4 with
        // roundfirst.
        const double w = roundfirst ? currentwholewidth(first) : currentwidth(first);
        printboldtextat(second, left + std::nearbyint(w + gap), y, size, c);
    }
}

bool epoxytag(const tagfieldarray& f) { return tagfield(f, 10).find("EP") != std::string::npos; }

bool gradeprints(const tagfieldarray& f) {
    const std::string& g = tagfield(f, 36);
    if (isblank(g)) return false;
    if (cfg.parmline122) return true;
    for (const char* plain : {"60", "420", "400"})
        if (g.find(plain) != std::string::npos) return false;
    return true;
}

void drawsizegradecoating(const tagfieldarray& f, std::initializer_list<double> xs, double y, double gradey,
                          float points) {
    const sizeheadtail s = splitsizetext(tagfield(f, 3));
    const std::string& size = s.head;
    const std::string& grade = s.tail;
    const printcolour c = epoxytag(f) ? texttaggreen() : 0;
    for (double x : xs) printboldtextat(size, x, y, points, c);
    setboldarialfont(points, 0);
    // The tail starts at the next whole tenth after the head, so it never stands on the head's
    // last letter (the nearest tenth could fall short of it).
    const double w1 = std::ceil(currentwidth(size));
    for (double x : xs) printboldtextat(grade, x + w1, gradey, 13, 0);
    setboldarialfont(13, 0);
    const double w2 = std::nearbyint(currentwholewidth(grade) + w1);
    for (double x : xs) printboldtextat(tagfield(f, 10), x + w2 + 0.25, y, points, c);
}

std::string tagnumberdigits(std::string_view text, bool hashfirst) {
    // The order matters for mixed text: "T#AG" becomes empty with the hash removed first, but
    // "TAG" otherwise.
    if (hashfirst) return trimvalue(replaceall(replaceall(text, "#", ""), "TAG", ""));
    return trimvalue(replaceall(replaceall(text, "TAG", ""), "#", ""));
}

std::string tagnumberofrun(std::string_view text) {
    if (!cfg.parmline92) return std::string(text);
    const std::int16_t total = tagruncounts[0];
    // std::to_string puts no blank before a number, so it is added here.
    return replaceall(text, "#", "") + " of" + (total >= 0 ? " " : "") + std::to_string(total);
}

} // namespace tlv
