// Test helpers of the ruled sheet forms: a clean tag document of the style, a bar tag whose
// BVBS record can be built, and lookups over the items drawn.
#pragma once

#include "bender/tagfields_fixture.h"
#include "common/material_fixture.h"
#include "core/settings.h"
#include "core/state.h"
#include "core/tagformatflags.h"
#include "platform/printdoc.h"
#include "store/lastused.h"
#include "support/temp_drive.h"
#include "tags/ruledtags.h"
#include "tags/tagpage.h"
#include "tags/tagrun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace tlv::test {

struct RuledTags : ::testing::Test {
    temp_drive drive{"C"};
    tagfieldarray f = newtagfields();
    tagbendset bend = emptybendfields();

    // Styles 38 and 42 count a tag before the dispatcher (tagnumber() is tagsprinted);
    // style 32 after it.
    virtual int style() const = 0;

    void SetUp() override {
        reset_all_state();
        release_VSPrinter();
        cfg.installcode = style();
        barcodestdformat = true; // an imperial job's tags: the dimensions in feet-inch digits
        put_material(1, "R", "I", "5", "5GR60");
        f = newtagfields();
        bend = emptybendfields();
        settagfield(f, 1, "R5");
        settagfield(f, 2, "12");
        settagfield(f, 3, "#5");
        settagfield(f, 4, "20-06");
        settagfield(f, 5, "A1");
        settagfield(f, 6, "CUSTOMER CO");
        settagfield(f, 7, "NORTH BRIDGE");
        settagfield(f, 8, "DECK");
        settagfield(f, 32, "TAG #7");
        settagfield(f, 35, "410 LB");
        settagfield(f, 36, "GR75");
        settagfield(f, 37, "1234");
        settagfield(f, 38, "20-06");
        bend[12] = "STR";
        tagcompanyname = "FIRM";
    }
    void TearDown() override { release_VSPrinter(); }

    // Starts the tag document on the style's paper.
    void start() {
        settaguserpaper(true, false);
        settagpage();
        VSPrinter().startdoc();
    }

    // Makes the tag a bent bar of type 2 that has a bar code: hooks of 24" on 198", the tag's
    // 20-06 out to out.
    void bentbar(std::string_view type = "2") {
        const std::vector<std::string> dims = tagfields(type, "A96 B792 G96");
        for (std::size_t i = 14; i <= 26; ++i) settagfield(f, i, dims[i]);
        bend[12] = std::string(type);
    }

    const std::vector<print_item>& items(int page = -1) const {
        const auto& pages = VSPrinter().pages();
        return page < 0 ? pages.back().items : pages.at(static_cast<std::size_t>(page)).items;
    }
    std::vector<const print_item*> texts(std::string_view text, int page = -1) const {
        std::vector<const print_item*> out;
        for (const auto& it : items(page))
            if (it.kind == item_kind::text && it.text == text) out.push_back(&it);
        return out;
    }
    const print_item* text(std::string_view t, int page = -1) const {
        auto all = texts(t, page);
        return all.empty() ? nullptr : all.front();
    }
    std::vector<const print_item*> kind(item_kind k, int page = -1) const {
        std::vector<const print_item*> out;
        for (const auto& it : items(page))
            if (it.kind == k) out.push_back(&it);
        return out;
    }
};

// A print position in tenths as the bold text primitive places it (whole twips, cut down).
inline double twips(double tenths) { return std::floor(tenths * 144); }

// The width of a text in bold Arial in tenths, at whole twips as the document measures it.
inline double referenceboldwidth(std::string_view text, double points) {
    return std::nearbyint(print_text_width(text, "Arial", points, true, false)) / 144;
}

// k rows of 1.667 tenths at single precision.
inline double rows(double k) { return static_cast<double>(static_cast<float>(k) * 1.667f); }

} // namespace tlv::test
