// A fixture for the card tags (styles 41, 40 and the MASTER BUNDLE tag): a tag of a bent bar
// with its texts, a fixed date, two rebar sizes in the materials table, and finders over the
// items of the last page.
#pragma once

#include "bender/tagfields_fixture.h"
#include "common/dates.h"
#include "common/materials.h"
#include "common/materialschange.h"
#include "common/printprims.h"
#include "core/settings.h"
#include "core/state.h"
#include "core/tagformatflags.h"
#include "platform/printdoc.h"
#include "records/jobline.h"
#include "records/matline.h"
#include "tags/cardtags.h"
#include "tags/tagpage.h"
#include "tags/tagrun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace tlv::test {

struct CardTagTest : ::testing::Test {
    tagfieldarray f = newtagfields();
    tagbendset bend = emptybendfields();

    virtual int style() const = 0;

    void SetUp() override {
        reset_all_state();
        release_VSPrinter();
        cfg.installcode = static_cast<std::int16_t>(style());
        barcodestdformat = true; // an imperial job's tags: the dimensions in feet-inch digits
        fix_system_date(2026, 3, 7);
        mattable[1].mat6 = "5";
        mattable[1].category = "R";
        mattable[2].mat6 = "16";
        mattable[2].category = "R";
        matcount = 2;
        materials_changed();
        // A bent bar with a geometry the BVBS record can carry: two turns of a spiral of 39 1/4",
        // the tag's 20-06 of bar.
        const std::vector<std::string> bent = test::tagfields("T99", "B157 C100");
        for (std::size_t i = 14; i <= 26; ++i) settagfield(f, i, bent[i]);
        bend[12] = "T99";
        for (std::size_t i = 1; i <= 11; ++i) bend[i] = bent[14 + i];
        settagfield(f, 1, "R12");
        settagfield(f, 2, "12");
        settagfield(f, 3, "#5");
        settagfield(f, 4, "20-06");
        settagfield(f, 5, "A1");
        settagfield(f, 6, "Acme Steel");
        settagfield(f, 7, "Main Bridge");
        settagfield(f, 8, "Footings");
        settagfield(f, 32, "TAG #7");
        settagfield(f, 33, "BLACK");
        settagfield(f, 35, "120");
        settagfield(f, 36, "60");
        settagfield(f, 37, "1234");
        settagfield(f, 38, "62-48");
        settagfield(f, 40, "1 OF 2");
        settagfield(f, 53, "RUN3");
        currelline.Releasenumber = "R12";
        currelline.datetodeliver = "03/09/26";
        currelline.dwgno = "D-7";
        currelline.inputby = "JK";
        tagrunlist2(1, 1) = "1234-R12";
        tagrunlist2(1, 2) = "ab";
        settaguserpaper(true, false);
        settagpage();
        VSPrinter().startdoc();
    }
    void TearDown() override { release_VSPrinter(); }

    const std::vector<print_item>& items() const { return VSPrinter().pages().back().items; }
    // Every text item of exactly this text.
    std::vector<const print_item*> texts(std::string_view text) const {
        std::vector<const print_item*> out;
        for (const auto& it : items())
            if (it.kind == item_kind::text && it.text == text) out.push_back(&it);
        return out;
    }
    // The text item of this text and size; null when there is none.
    const print_item* text(std::string_view text, double points) const {
        for (const print_item* it : texts(text))
            if (it->fontsize == points) return it;
        return nullptr;
    }
    std::vector<const print_item*> kinds(item_kind kind) const {
        std::vector<const print_item*> out;
        for (const auto& it : items())
            if (it.kind == kind) out.push_back(&it);
        return out;
    }
};

// Where a text printed with printboldtextat at x tenths lands: the whole twips below.
inline double at(double tenths) { return std::floor(tenths * 144); }

// The width in tenths of a text in bold Arial, as the print document measures it.
inline double cardboldwidth(std::string_view text, double points) {
    return std::round(print_text_width(text, "Arial", points, true, false)) / 144.0;
}

} // namespace tlv::test
