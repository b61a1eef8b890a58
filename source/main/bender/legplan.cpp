// The leg plan and the element writer.
#include "bender/legplan.h"

#include "bending/benderfields.h"
#include "common/dimletters.h"
#include "common/number.h"
#include "common/text.h"

namespace tlv {

namespace {

// Writes a leg plan and the tag's dimension texts as fixed-width text, then cuts zero legs from
// both ends of that text. The setters store angle and turn texts as given; the writer pads or cuts
// them to three characters and one. The trimming steps through the text 11 characters at a time,
// so it relies on those widths and on a five-character length field.
constexpr std::size_t element = 11;

std::string dimension_text(char letter, const std::vector<std::string>& tagfields) {
    const std::int16_t field = dimletterindex(std::string_view(&letter, 1));
    if (field <= 0 || static_cast<std::size_t>(field) >= tagfields.size()) return {};
    return tagfields[static_cast<std::size_t>(field)];
}

std::string whole_angle(const std::string& text) {
    if (text.empty() || text.find('-') != std::string::npos) return "000";
    if (text.size() < 3) return std::string(3 - text.size(), '0') + text;
    return text.substr(text.size() - 3);
}

std::string whole_turn(const std::string& text) { return text.empty() ? "1" : text.substr(0, 1); }

// The last five characters, "<" and the closing text, are set aside first. Zero legs between two
// real legs stay; a cut at the front also removes the bend stored in that element.
std::string trim_zero_legs(const std::string& code) {
    if (code.size() < 5) return code;
    std::string body = code.substr(0, code.size() - 5);
    const std::string tail = code.substr(code.size() - 5);
    while (!body.empty() && valdigits(body.substr(1, 5)) == 0) body.erase(0, std::min(element, body.size()));
    while (body.size() >= element) {
        const std::string field = body.substr(body.size() - element + 1, 5);
        // An "@" inside the length field shows that the elements are off the 11-character grid, so
        // the whole code goes back untrimmed, front legs included.
        if (field.find('@') != std::string::npos) return code;
        if (valdigits(field) != 0) break;
        body.erase(body.size() - element);
    }
    // The new last leg may still carry the bend towards a dropped leg. With legs ABC and C zero,
    // the "0901" after B's length becomes "0000".
    if (body.size() >= 6) body.replace(body.size() - 5, 4, "0000");
    return body + tail;
}

} // namespace

void legplan::start(std::string_view letters) {
    legs = std::string(letters);
    makelists(static_cast<std::int16_t>(legs.size()) - 1);
}

// An empty leg list arrives here as -1: bends keeps that value, but the lists still get element 0,
// so clearing it below is valid.
void legplan::makelists(std::int16_t count) {
    bends = count;
    const std::size_t n = count > 0 ? static_cast<std::size_t>(count) : 0;
    turns.assign(n + 1, "1");
    angles.assign(n + 1, "000");
    turns[0].clear();
    angles[0].clear();
}

std::string legplan::angle(int n) const {
    return n >= 1 && static_cast<std::size_t>(n) < angles.size() ? angles[static_cast<std::size_t>(n)] : std::string();
}

std::string legplan::turn(int n) const {
    return n >= 1 && static_cast<std::size_t>(n) < turns.size() ? turns[static_cast<std::size_t>(n)] : std::string();
}

bool legplan::setangle(int n, std::string_view text) {
    if (n < 1 || static_cast<std::size_t>(n) >= angles.size()) return false;
    angles[static_cast<std::size_t>(n)] = std::string(text);
    return true;
}

bool legplan::setturn(int n, std::string_view text) {
    if (n < 1 || static_cast<std::size_t>(n) >= turns.size()) return false;
    turns[static_cast<std::size_t>(n)] = std::string(text);
    return true;
}

std::string writebenderelements(const legplan& plan, const std::vector<std::string>& tagfields) {
    std::string code;
    code.reserve(plan.legs.size() * element + 5);
    const int count = static_cast<int>(plan.legs.size());
    for (int p = 1; p <= count; ++p) {
        const char letter = plan.legs[static_cast<std::size_t>(p - 1)];
        code += letter;
        code += benderlengthfield(replaceall(replaceall(dimension_text(letter, tagfields), "FB", ""), "CR", ""));
        if (p < count) {
            code += whole_angle(plan.angle(p));
            code += whole_turn(plan.turn(p));
            code += '@';
        }
    }
    code += "0000@<";
    code += getxxxxtext();
    return trim_zero_legs(code);
}

} // namespace tlv
