// What the tests of the text tags (styles 31, 36, 37, 35, 30, 1, 9, 11, 10) share: a clean
// run state on a drive of their own, the tag page of the style, a tag drawn through its layout,
// the texts of the page looked up by their words, and the page written as a PDF and read back.
#pragma once

#include "core/settings.h"
#include "core/state.h"
#include "platform/printdoc.h"
#include "platform/printers.h"
#include "support/pdf_reader.h"
#include "support/temp_drive.h"
#include "tags/tagpage.h"
#include "tags/tagrun.h"
#include "tags/texttags.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

namespace tlv::test {

// Tenths of an inch as the whole twips a print position is cut down to.
inline double twipsdown(double tenths) { return std::floor(tenths * 144); }

struct TextTag : ::testing::Test {
    temp_drive drive{"C"};
    tagfieldarray f = newtagfields();
    tagbendset bend = emptybendfields();

    // The style of the tests; set by each suite before `begin`.
    void begin(int style) {
        reset_all_state();
        release_VSPrinter();
        cfg.installcode = style;
        settaguserpaper(true, false);
        settagpage();
        VSPrinter().startdoc();
        f = newtagfields();
        bend = emptybendfields();
    }
    void TearDown() override { release_VSPrinter(); }

    void set(std::size_t field, std::string text) { settagfield(f, field, std::move(text)); }

    const std::vector<print_page>& pages() const { return VSPrinter().pages(); }
    const std::vector<print_item>& items(std::size_t page = 0) const { return VSPrinter().pages().at(page).items; }

    // The first text item of the page that reads exactly `text`.
    const print_item* text(std::string_view t, std::size_t page = 0) const {
        for (const auto& it : items(page))
            if (it.kind == item_kind::text && it.text == t) return &it;
        return nullptr;
    }
    // Every text item of the page that reads exactly `text`, in the order drawn.
    std::vector<const print_item*> texts(std::string_view t, std::size_t page = 0) const {
        std::vector<const print_item*> out;
        for (const auto& it : items(page))
            if (it.kind == item_kind::text && it.text == t) out.push_back(&it);
        return out;
    }
    // The text item reading `t` within a twip of (x, y) tenths; `atcut` takes x as the whole
    // twips it is cut down to.
    const print_item* at(std::string_view t, double x, double y) const {
        for (const print_item* it : texts(t))
            if (std::fabs(it->x1 - x * 144) < 1 && std::fabs(it->y1 - y * 144) < 1) return it;
        return nullptr;
    }
    const print_item* atcut(std::string_view t, double x, double y) const {
        for (const print_item* it : texts(t))
            if (it->x1 == twipsdown(x) && std::fabs(it->y1 - y * 144) < 1) return it;
        return nullptr;
    }
    // The item of the kind, the first one drawn; nullptr when the page has none.
    const print_item* first(item_kind kind, std::size_t page = 0) const {
        for (const auto& it : items(page))
            if (it.kind == kind) return &it;
        return nullptr;
    }
    int count(item_kind kind, std::size_t page = 0) const {
        int n = 0;
        for (const auto& it : items(page)) n += it.kind == kind;
        return n;
    }

    // The bend picture's place: a frame picture of one dot (column 1, row 1) stands in for
    // every bend type without a picture of its own; `pictureat` gives the picture's top-left
    // corner in twips from that dot, or nothing when no picture was drawn.
    void picture_probe() {
        std::string dots(1600, '\0');
        dots[0] = static_cast<char>(0x80);
        drive.write_file("C:\\TALVERN\\SYSTEM\\pix\\TBOX.PCS", dots);
    }
    std::optional<std::pair<double, double>> pictureat(double scale = 1, std::size_t page = 0) const {
        for (const auto& it : items(page))
            if (it.kind == item_kind::rectangle && it.x2 - it.x1 == 20 && it.y2 - it.y1 == 20)
                return std::pair{it.x1 + 10 - 24 * scale, it.y1 + 10 - 180 * scale};
        return std::nullopt;
    }

    // Writes the document as a PDF and reads it back; every page of the document printed.
    pdf_contents as_pdf() const {
        QTemporaryDir dir;
        const std::filesystem::path file = dir.filePath("tags.pdf").toStdString();
        std::vector<int> all;
        for (std::size_t i = 0; i < pages().size(); ++i) all.push_back(static_cast<int>(i) + 1);
        EXPECT_TRUE(write_pdf(file, print_job{&VSPrinter(), all, 1, true, 2}));
        return read_pdf(file);
    }
    static bool has_word(const pdf_contents& pdf, int page, std::string_view word) {
        if (page >= static_cast<int>(pdf.words.size())) return false;
        for (const auto& w : pdf.words[static_cast<std::size_t>(page)])
            if (w.text == word) return true;
        return false;
    }
};

} // namespace tlv::test
