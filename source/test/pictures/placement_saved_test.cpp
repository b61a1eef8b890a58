// The pictures of every shipped bend type, drawn with generated dimension values in both units at
// three scales, among what a tag's page holds by a picture (rules, a frame, a symbol, a place kept
// clear for one, another picture and its texts), against the pictures as they were drawn when the
// placement's search was last changed: every item a picture adds to its page (its dots, and its
// values, words and label where they were placed and at the size they took) and the picture texts
// the bar's fields are left with, exactly.
//
// The saved figures (placement_saved.inc) are each case's items as a hash and their count. A change
// meant to move a picture's texts saves them again:
//   TALVERN_SAVE_PLACEMENTS=source/test/pictures/placement_saved.inc build/talvern_tests --gtest_filter='saved_placements.*'
// The texts are measured by the machine's fonts: where the probe texts measure otherwise than they
// did when the figures were saved, the comparison is skipped and says why.
#include "core/settings.h"
#include "core/state.h"
#include "core/tagformatflags.h"
#include "pictures/bendshape.h"
#include "pictures/dimplacement.h"
#include "pictures/dimtemplatedata.h"
#include "platform/printdoc.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace tlv::test {
namespace {
namespace savedplacements {

struct savedcase {
    const char* name;
    std::uint64_t hash;
    int items;
};

// The widths of the probe texts in the fonts the pictures use, as measured when the figures were
// saved, then the cases.
const char* const savedprobe =
#include "placement_saved_probe.inc"
    ;
const std::vector<savedcase> savedcases = {
#include "placement_saved.inc"
};

std::string exact(double v) {
    char b[32];
    const auto r = std::to_chars(b, b + sizeof b, v);
    return std::string(b, r.ptr);
}

// The widths of a few texts in the tag font and the reduced pictures' fonts.
std::string probewidths() {
    printdoc& doc = VSPrinter();
    doc.startdoc();
    std::string out;
    for (const auto& [font, size, bold] : {std::tuple{"courier", 12.0, false}, std::tuple{"Arial", 8.0, true},
                                          std::tuple{"Arial", 6.0, true}, std::tuple{"Arial", 7.2, true}}) {
        doc.set_fontname(font);
        doc.set_fontsize(size);
        doc.set_fontbold(bold);
        out += exact(doc.textwidth("10-11 3/4\"")) + "," + exact(doc.textheight()) + ";";
    }
    release_VSPrinter();
    return out;
}

std::uint64_t fnv(const std::string& s) {
    std::uint64_t h = 14695981039346656037ull;
    for (const unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h;
}

// One line an item, every figure exact.
std::string itemline(const print_item& it) {
    return std::to_string(static_cast<int>(it.kind)) + " " + exact(it.x1) + "," + exact(it.y1) + "," + exact(it.x2) +
           "," + exact(it.y2) + " " + it.fontname + " " + exact(it.fontsize) + (it.bold ? " bold" : "") +
           (it.italic ? " italic" : "") + " pen " + exact(it.penwidth) + (it.filled ? " fill" : "") + " '" + it.text + "'";
}

class picturecases {
public:
    // A dimension text: feet-inch with its quarter (" FFFIIQ") or millimetres, blank a time in four.
    std::string value(bool metric) {
        if (pick(4) == 0) return "";
        char b[16];
        if (metric) std::snprintf(b, sizeof b, "%d", 40 + pick(12000));
        else if (pick(5) == 0) std::snprintf(b, sizeof b, "    %02d%d", pick(12), pick(4)); // inches alone
        else std::snprintf(b, sizeof b, " %3d%02d%d", 1 + pick(40), pick(12), pick(4));
        return b;
    }

    // What a tag's page may hold by its picture before the picture is drawn.
    void surroundings(printdoc& doc, const std::vector<std::string>& types, double x, double y, double scale) {
        const double w = 162 * 24 * scale, h = 11 * 160 * scale;
        switch (pick(5)) {
        case 0: break;
        case 1: // the cell's rules: one across the picture's top, a frame round it
            doc.set_penwidth(15 + pick(3) * 10);
            doc.drawline(x - 400, y + pick(200) - 60, x + w + 400, y + pick(200) - 60);
            doc.set_brushstyle(1);
            doc.drawrectangle(x - 100 - pick(200), y - 200 - pick(200), x + w - pick(600), y + h + pick(300));
            break;
        case 2: // a symbol by the picture, or over part of it
            doc.drawbars("1011\n0110\n1101", x + w - 300 - pick(1200), y + pick(static_cast<int>(h)), x + w + 400,
                         y + h + pick(300));
            break;
        case 3: // a place kept clear for a symbol still to come
            keep_ = std::make_unique<picturekeepclear>(x + pick(static_cast<int>(w)), y + pick(static_cast<int>(h)),
                                                       x + w + 200, y + h + 200);
            break;
        case 4: { // another picture above, and a tag's text beside the picture's top
            bendfieldset other = emptybendfields();
            other[12] = types[static_cast<std::size_t>(pick(static_cast<int>(types.size())))];
            for (std::size_t i = 0; i <= 11; ++i) other[i] = value(pick(2) == 0);
            drawbendshape(other, static_cast<std::int32_t>(x + pick(800) - 400), static_cast<std::int32_t>(y - h - pick(400)),
                          scale, false, true, "");
            doc.set_fontname("Arial");
            doc.set_fontsize(8 + pick(4));
            doc.set_currentx(x + pick(static_cast<int>(w)));
            doc.set_currenty(y - 100 + pick(300));
            doc.text("MK B" + std::to_string(pick(100)));
            break;
        }
        }
    }
    void done() { keep_.reset(); }

    int pick(int n) { return static_cast<int>(rng_() % static_cast<std::uint32_t>(n)); }

private:
    std::mt19937 rng_{160};
    std::unique_ptr<picturekeepclear> keep_;
};

void placeunits(bool metric) {
    app.imperialmode = !metric;
    app.metricmode = metric;
    barcodestdformat = !metric;
}

} // namespace savedplacements
using namespace savedplacements;

TEST(saved_placements, every_types_picture_is_drawn_as_it_was) {
    temp_drive drive("C", temp_drive::fill::install);
    reset_all_state();
    install_shipped_dimtemplates();
    const char* save = std::getenv("TALVERN_SAVE_PLACEMENTS");
    const std::string probe = probewidths();
    if (!save && probe != savedprobe)
        GTEST_SKIP() << "this machine's fonts measure the probe texts as " << probe << ", not as " << savedprobe
                     << " when the placements were saved";

    std::vector<std::string> types;
    std::set<std::string> seen;
    for (int n = 1; n <= dimtemplatecount; ++n) {
        const std::string type(dimtemplatekey(n));
        if (!type.empty() && seen.insert(type).second) types.push_back(type);
    }
    types.push_back("Q9"); // no picture of its own: the frame and its list

    picturecases cases;
    std::string out;
    std::size_t at = 0;
    for (const std::string& type : types) {
        for (int c = 0; c < 3; ++c) {
            const double scale = c == 0 ? 1.0 : c == 1 ? 0.8 : 0.5;
            const bool metric = cases.pick(2) == 0;
            const std::string name = type + (metric ? " metric " : " imperial ") + exact(scale);
            placeunits(metric);
            cfg.parmline559 = cases.pick(3) == 0; // the frame lists the given dimensions
            printdoc& doc = VSPrinter();
            doc.startdoc();
            const double x = 1440 + cases.pick(300), y = 2880 + cases.pick(300);
            cases.surroundings(doc, types, x, y, scale);
            const std::size_t before = doc.pages().back().items.size();
            bendfieldset f = emptybendfields();
            f[12] = type;
            for (std::size_t i = 0; i <= 11; ++i) f[i] = cases.value(metric);
            drawbendshape(f, static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), scale, false, true, "");
            cases.done();
            std::string lines;
            const std::vector<print_item>& items = doc.pages().back().items;
            for (std::size_t i = before; i < items.size(); ++i) lines += itemline(items[i]) + "\n";
            for (std::size_t i = 0; i <= 11; ++i) lines += "field " + f[i] + "\n";
            const std::uint64_t hash = fnv(lines);
            const int count = static_cast<int>(items.size() - before);
            release_VSPrinter();
            if (save) {
                char b[64];
                std::snprintf(b, sizeof b, "0x%016llxull, %d},\n", static_cast<unsigned long long>(hash), count);
                out += "    {\"" + name + "\", " + b;
                continue;
            }
            ASSERT_LT(at, savedcases.size()) << "more cases than were saved";
            const savedcase& s = savedcases[at++];
            ASSERT_EQ(s.name, name) << "the cases are not made as they were when saved";
            EXPECT_TRUE(s.hash == hash && s.items == count)
                << name << ": " << count << " items now, " << s.items << " saved; drawn now:\n"
                << lines;
        }
    }
    if (save) {
        std::ofstream(save) << out;
        std::ofstream(std::string(save).substr(0, std::string(save).rfind(".inc")) + "_probe.inc") << '"' << probe << "\"\n";
        GTEST_SKIP() << "saved " << out.size() << " bytes to " << save;
    }
    EXPECT_EQ(at, savedcases.size()) << "fewer cases than were saved";
    reset_all_state();
}

} // namespace
} // namespace tlv::test
