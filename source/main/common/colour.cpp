// Colour names, numbers and values.
#include "common/colour.h"

#include "core/settings.h"
#include "common/number.h"
#include "common/text.h"

#include <array>

namespace tlv {

namespace {

// Each part must lie in 0..255, or it would carry into the next one. Yellow, rgb(255, 255, 0), is
// 255 + 65280 = 65535.
constexpr colourvalue rgb(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }

// These values are looked up by colour number only. A name is looked up in printout_palette, so
// one colour can have two values: Green is rgb(0, 255, 0) by number and rgb(50, 155, 100) by name.
struct builtin_colour {
    const char* name;
    colourvalue bynumber;
};

// Index 0 is not a colour.
constexpr std::array<builtin_colour, 8> builtins{{
    {"", 0},
    {"Black", rgb(0, 0, 0)},
    {"Blue", rgb(0, 255, 255)},
    {"Red", rgb(255, 0, 255)},
    {"Green", rgb(0, 255, 0)},
    {"Purple", rgb(0, 0, 255)},
    {"Orange", rgb(255, 0, 0)},
    {"Yellow", rgb(255, 255, 0)},
}};

struct named_colour {
    const char* name;
    colourvalue value;
};

// The names must stay in capitals, because namedcolourvalue raises only the name it is given.
constexpr std::array<named_colour, 9> printout_palette{{
    {"GREEN", rgb(50, 155, 100)},
    {"PURPLE", rgb(80, 0, 255)},
    {"BLUE", rgb(50, 100, 225)},
    {"ORANGE", rgb(155, 50, 0)},
    {"YELLOW", rgb(255, 255, 80)},
    {"BROWN", rgb(138, 0, 0)},
    {"RED", rgb(255, 0, 35)},
    {"BLACK", rgb(0, 0, 0)},
    {"WHITE", rgb(255, 255, 255)},
}};

constexpr int user_colour_count = 10;

// k runs from 1 to user_colour_count. An entry is comma-separated: name, red, green, blue.
const std::string& user_colour(int k) { return cfg.codetable[k]; }

// A colour part read from a user colour field: its number rounded, limited to 0..255.
int colour_part(std::string_view field) {
    // Limiting the number before the cast keeps the parts from spilling over in rgb: "300" gives
    // 255 and "-4" gives 0.
    const double x = round_half_even(val(field));
    if (x < 0) return 0;
    if (x > 255) return 255;
    return static_cast<int>(x);
}

} // namespace

std::string colourname(int16_t n) {
    if (n >= 1 && n <= 7) return builtins[static_cast<std::size_t>(n)].name;
    if (n >= 8 && n <= 7 + user_colour_count) return csvfield(user_colour(n - 7), 1);
    return " ";
}

std::string colournumbertext(std::string_view name) {
    // Starting at 0 lets a blank name match colour 0 and return ""; from 1 it could match an empty
    // user colour and return that number.
    for (int16_t n = 0; n <= 7 + user_colour_count; ++n) {
        if (sametext(colourname(n), name)) return n == 0 ? std::string() : numtext(static_cast<double>(n));
    }
    return {};
}

int16_t colourindex(std::string_view name) {
    const std::string t = ucase(trimvalue(name));
    for (int16_t n = 1; n <= 7; ++n) {
        if (t == ucase(builtins[static_cast<std::size_t>(n)].name)) return n;
    }
    return 0;
}

colourvalue colourrgb(int16_t n) {
    if (n >= 2 && n <= 7) return builtins[static_cast<std::size_t>(n)].bynumber;
    return rgb(0, 0, 0);
}

colourvalue namedcolourvalue(std::string_view name) {
    const std::string t = ucase(trimvalue(name));
    for (const auto& c : printout_palette) {
        if (t == c.name) return c.value;
    }
    return rgb(0, 0, 0);
}

colourvalue colourvaluebyname(std::string_view name) {
    const std::string t = ucase(trimvalue(name));
    for (int k = 1; k <= user_colour_count; ++k) {
        const std::string& entry = user_colour(k);
        const std::string first = csvfield(entry, 1);
        // Blank entries are skipped so that a blank name cannot pick one. If two entries share a
        // name, the lower k wins. An entry "Red,200,0,0" gives 200 instead of the palette's red.
        if (!isblank(first) && sametext(first, t)) {
            return rgb(colour_part(csvfield(entry, 2)), colour_part(csvfield(entry, 3)),
                       colour_part(csvfield(entry, 4)));
        }
    }
    return namedcolourvalue(t);
}

colourvalue printcolourvalue(std::string_view name) {
    // "BLACK" takes the same path as other names, so a user colour called Black also decides what
    // black prints as.
    return colourvaluebyname(cfg.printinblack ? std::string_view("BLACK") : name);
}

void colourlisttext(std::string& text) {
    text = "  \t";
    for (int16_t n = 0; n <= 7 + user_colour_count; ++n) {
        const std::string c = colourname(n);
        // Blank user colours are left out, so a position in the list need not equal the colour
        // number; colournumbertext finds the number from the name.
        if (!isblank(c)) text += c + "\t";
    }
}

} // namespace tlv
