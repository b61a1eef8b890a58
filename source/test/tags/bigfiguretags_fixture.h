// What the tests of the large-figure and two-part bar tags share: a tag of a U bar with every
// field the layouts print, a started document, and finding the drawn texts by their text.
#pragma once

#include "bender/tagfields_fixture.h"
#include "core/settings.h"
#include "core/state.h"
#include "core/tagformatflags.h"
#include "platform/printdoc.h"
#include "records/jobline.h"
#include "support/temp_drive.h"
#include "tags/bigfiguretags.h"
#include "tags/tagrun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace tlv::test {

struct bigfiguretag : ::testing::Test {
    temp_drive drive{"C"};
    tagfieldarray f;
    tagbendset bend = emptybendfields();

    void SetUp() override {
        reset_all_state();
        release_VSPrinter();
        barcodestdformat = true;
        app.imperialsizes = true;
        app.imperialmode = true;
        app.metricmode = false;
        f = tagfields("U", "A384 B96"); // 8-00 and 2-00, the tag's 10-00 out to out
        f[1] = "R12";
        f[2] = "12";
        f[3] = "#5";
        f[4] = "10-00";
        f[5] = "A1";
        f[6] = "ACME BUILD";
        f[7] = "BRIDGE";
        f[8] = "DECK";
        f[32] = "TAG #7";
        f[33] = "BLACK";
        f[35] = "125";
        f[36] = "60";
        f[37] = "1234";
        f[38] = "9-10";
        f[40] = " 1 OF 2";
        bend[12] = "U";
        // The U picture: two dots 10 columns apart on its first row, so that its corner and
        // scale can be read back from the page.
        std::string dots(1600, '\0');
        dots[0] = dots[10] = static_cast<char>(0x80);
        drive.write_file("C:\\TALVERN\\SYSTEM\\pix\\TU.PCS", dots);
        VSPrinter().startdoc();
    }
    void TearDown() override { release_VSPrinter(); }

    // Draws one tag with a copy of the fields (as the dispatcher hands them).
    template <class Layout>
    void draw(Layout layout) {
        tagfieldarray copy = f;
        tagbendset b = bend;
        layout(copy, b, true);
    }

    const std::vector<print_item>& items() const { return VSPrinter().pages().back().items; }
    // Every text item that reads exactly `text`, in drawing order.
    std::vector<print_item> texts(std::string_view text) const {
        std::vector<print_item> out;
        for (const print_item& it : items())
            if (it.kind == item_kind::text && it.text == text) out.push_back(it);
        return out;
    }
    // The one text item that reads `text`; an empty item (and a failure) when there is none.
    print_item text(std::string_view text) const {
        const auto all = texts(text);
        EXPECT_EQ(all.size(), 1u) << "text \"" << text << "\"";
        return all.empty() ? print_item{} : all.front();
    }
    bool has(std::string_view t) const { return !texts(t).empty(); }
    std::size_t count(item_kind kind) const {
        std::size_t n = 0;
        for (const print_item& it : items())
            if (it.kind == kind) ++n;
        return n;
    }
    // The corner (twips) and scale of the U picture drawn, from its two dots; scale 0 when
    // no picture was drawn.
    struct picture {
        double x = 0, y = 0, scale = 0;
    };
    picture drawnpicture() const {
        std::vector<double> cx, cy;
        for (const print_item& it : items())
            if (it.kind == item_kind::rectangle && it.filled) {
                cx.push_back((it.x1 + it.x2) / 2);
                cy.push_back((it.y1 + it.y2) / 2);
            }
        if (cx.size() != 2) return {};
        picture p;
        p.scale = (cx[1] - cx[0]) / 240;
        p.x = cx[0] - 24 * p.scale;
        p.y = cy[0] - 180 * p.scale;
        return p;
    }
    // The index of the first item of a kind, or of a text; -1 when none.
    long indexof(item_kind kind) const {
        for (std::size_t i = 0; i < items().size(); ++i)
            if (items()[i].kind == kind) return static_cast<long>(i);
        return -1;
    }
};

// A bold text's place in twips: tenths x 144 cut down.
inline double boldtw(double tenths) { return std::floor(tenths * 144); }
// A tag-font text's place in twips.
inline double tw(double tenths) { return tenths * 144; }
// Row r: r x 1.667 at single precision.
inline double figurerows(double r) { return r * static_cast<double>(1.667f); }

} // namespace tlv::test
