// Helpers for the bend-picture tests: the template rows the tests place with, the texts and
// boxes drawn on the current print document.
#pragma once

#include "pictures/bendfields.h"
#include "pictures/dimplacement.h"
#include "platform/printdoc.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tlv::test {

// The template rows of the tests, in the slots of their types; counts the fills.
struct template_rows {
    int fills = 0, refreshes = 0;

    void install() {
        install_dimtemplate_data([this](dimtemplatetables& t, const bendfieldset&, bool refreshonly) {
            if (refreshonly) {
                ++refreshes;
                return;
            }
            ++fills;
            t.templates[1] = "  4010306E020108R";
            t.templates[10] = "  9000625S020314S";
            t.templates[58] = " SP041005S";
            t.templates[67] = " 3A010601T";
            t.templates[85] = "  W";
            t.templates[100] = " 80010104S020208S030320S070703S080828E100814E000518E";
            t.erase[100] = "0101010303-0201010312-0704011007-";
            t.templates[112] = "T88010611S020508E030115E040318E050619E060819E071015G080322S090120R080822T091020U";
            t.templates[114] = " DT";
            t.templates[155] = " 6D010705E020304U030413R040721P050524Q060227D080408U090711S100913R";
            t.templates[35] = " T1010305S020812S";
            t.templates[313] = "S4E010404E110707S070320S110724E";
            t.templates[326] = "SPR031004T051012T071019T100110S080528S090925R";
        });
    }
};

struct drawn_text {
    std::string text;
    double x = 0, y = 0;
    std::string font;
    double size = 0;
};

inline std::vector<drawn_text> drawn_texts() {
    std::vector<drawn_text> out;
    printdoc& doc = VSPrinter();
    if (doc.pages().empty()) return out;
    for (const print_item& it : doc.pages().back().items)
        if (it.kind == item_kind::text) out.push_back({it.text, it.x1, it.y1, it.fontname, it.fontsize});
    return out;
}

inline std::vector<print_item> drawn_boxes() {
    std::vector<print_item> out;
    printdoc& doc = VSPrinter();
    if (doc.pages().empty()) return out;
    for (const print_item& it : doc.pages().back().items)
        if (it.kind == item_kind::rectangle) out.push_back(it);
    return out;
}

// The one text drawn with these characters; fails the test when there is not exactly one.
inline drawn_text text_named(const std::string& t) {
    drawn_text found;
    int n = 0;
    for (const drawn_text& d : drawn_texts())
        if (d.text == t) found = d, ++n;
    EXPECT_EQ(n, 1) << "text '" << t << "'";
    return found;
}

inline bendfieldset fields_of(const std::string& type, std::initializer_list<std::pair<int, const char*>> values) {
    bendfieldset f = emptybendfields();
    f[12] = type;
    for (const auto& [slot, text] : values) f[static_cast<std::size_t>(slot)] = text;
    return f;
}

// The values placed on a picture with these dots for the bar's fields (the type label left out),
// full scale at (0, 0) on a new document, and the picture's rows as the placement left them.
inline std::pair<std::vector<std::string>, picturerows> placedvalues(bendfieldset f, const picturerows& full) {
    picturerows rows = full;
    VSPrinter().startdoc();
    std::string letters;
    placebenddimensions(f, true, rows, 0, 0, false, nullptr, letters, 1, true, false);
    std::vector<std::string> values;
    for (const drawn_text& t : drawn_texts())
        if (t.text.rfind("TYPE", 0) != 0) values.push_back(t.text);
    return {values, rows};
}

} // namespace tlv::test
