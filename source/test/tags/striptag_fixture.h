// The fixture of the strip, multi-copy and unit-equivalent tag tests: a clean state, a started
// print document on a drive C: whose straight-bar dot picture has one dot (so the picture's
// corner can be read back from the page), a tag of a straight bar, and lookups of what a tag
// drew: a text by its exact words, the picture corner, and the words of the page as a PDF.
#pragma once

#include "core/settings.h"
#include "core/state.h"
#include "pictures/picture_fixture.h"
#include "platform/printdoc.h"
#include "platform/printers.h"
#include "support/fake_printers.h"
#include "support/pdf_reader.h"
#include "support/temp_drive.h"
#include "tags/tagdispatch.h"
#include "tags/taghelpers.h"
#include "tags/tagrun.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tlv::test {

struct striptag_test : ::testing::Test {
    temp_drive drive{"C"};
    template_rows rows;
    tagfieldarray f = newtagfields();
    tagbendset bend = emptybendfields();

    void SetUp() override {
        reset_all_state();
        release_VSPrinter();
        rows.install();
        // One dot in column 1 of row 1: its centre lies 24 twips right of and 180 below the
        // picture's corner.
        std::string dots(1600, '\0');
        dots[0] = static_cast<char>(0x80);
        drive.write_file("C:\\TALVERN\\SYSTEM\\pix\\TSTR.PCS", dots);
        bend[12] = "STR";
        VSPrinter().startdoc();
    }
    void TearDown() override { release_VSPrinter(); }

    const std::vector<print_item>& items() const { return VSPrinter().pages().back().items; }
    // Every text item with exactly these words.
    std::vector<const print_item*> all(std::string_view text) const {
        std::vector<const print_item*> out;
        for (const auto& it : items())
            if (it.kind == item_kind::text && it.text == text) out.push_back(&it);
        return out;
    }
    // The one text item with exactly these words; null (and a failure) when there are none or
    // more than one.
    const print_item* at(std::string_view text) const {
        const auto found = all(text);
        EXPECT_EQ(found.size(), 1u) << "text '" << text << "'";
        return found.size() == 1 ? found.front() : nullptr;
    }
    // The same among the bold texts only, or among the texts in the tag font only.
    const print_item* at(std::string_view text, bool bold) const {
        std::vector<const print_item*> found;
        for (const print_item* it : all(text))
            if (it->bold == bold) found.push_back(it);
        EXPECT_EQ(found.size(), 1u) << (bold ? "bold" : "plain") << " text '" << text << "'";
        return found.size() == 1 ? found.front() : nullptr;
    }
    const print_item* boldat(std::string_view text) const { return at(text, true); }
    const print_item* plainat(std::string_view text) const { return at(text, false); }
    // The bold text with these words at x tenths; null when there is none.
    const print_item* boldatx(std::string_view text, double x) const {
        for (const print_item* it : all(text))
            if (it->bold && it->x1 == std::floor(x * 144)) return it;
        return nullptr;
    }
    bool has(std::string_view text) const { return !all(text).empty(); }
    bool hasbold(std::string_view text) const {
        for (const print_item* it : all(text))
            if (it->bold) return true;
        return false;
    }
    // The corner of the bend picture in twips, from its one dot; none when no picture was drawn.
    std::optional<std::pair<double, double>> picturecorner() const {
        for (const auto& it : items())
            if (it.kind == item_kind::rectangle && it.filled)
                return std::make_pair((it.x1 + it.x2) / 2 - 24, (it.y1 + it.y2) / 2 - 180);
        return std::nullopt;
    }
    // The words of the current page written as a PDF file.
    std::vector<std::string> pdfwords() const {
        fake_printers printers;
        QTemporaryDir dir;
        const std::filesystem::path pdf = dir.filePath("tag.pdf").toStdString();
        const int page = VSPrinter().pagecount();
        EXPECT_TRUE(write_pdf(pdf, print_job{&VSPrinter(), {page}, 1, true, 2}));
        const pdf_contents c = read_pdf(pdf);
        EXPECT_TRUE(c.ok);
        std::vector<std::string> words;
        if (c.ok && !c.words.empty())
            for (const auto& w : c.words.front()) words.push_back(w.text);
        return words;
    }
};

// Row r from the top of the page in twips, as the layouts compute it (1.667 at single
// precision): the y of a text in the tag font.
inline double rowtwips(double r) { return tagrowy(0, r) * 144; }
// The same cut down to whole twips: the y of a bold text.
inline double boldrowtwips(double r) { return std::floor(tagrowy(0, r) * 144); }

// x and y of a text item in tenths, for readable expectations.
inline double tenthsx(const print_item* it) { return it ? it->x1 / 144 : -999; }
inline double tenthsy(const print_item* it) { return it ? it->y1 / 144 : -999; }

} // namespace tlv::test
