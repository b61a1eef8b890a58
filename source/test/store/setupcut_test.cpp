// Setup files cut short, every one that is read whole: the preferences, stock and lap, bundling,
// bend deductions, materials, macros and the port map. A file that ends inside a line, holds
// fewer lines than its writer writes, or holds the NUL bytes a cut leaves in place of its end is
// named once and refused, and its save writes nothing over it; the same file whole again is
// taken and saved.
#include "bending/pinsizes.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "records/matline.h"
#include "store/bundling.h"
#include "store/datafile_fixture.h"
#include "store/macrofile.h"
#include "store/materialfile.h"
#include "store/parmsfile.h"
#include "store/parmslines.h"
#include "store/stocklap.h"
#include "store/textlines.h"
#include "tags/frmcustomertagchoice.h"
#include "tags/tagrun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace tlv::test {
namespace {

// `count` lines made by `line` (1-based), each ended by CR LF.
std::string lines_of(int count, const std::function<std::string(int)>& line) {
    std::string out;
    for (int k = 1; k <= count; ++k) out += line(k) + "\r\n";
    return out;
}

struct setup_file {
    const char* name;
    std::string path;
    std::string whole;       // the file as its writer writes it
    std::string lead;        // how the message names it: "The stock and lap file X"
    std::string title;       // the message's title
    std::function<void()> read;
    std::function<bool()> save; // true when it wrote
    bool linesmatter = true;    // a file of fewer lines is cut short
    bool nulsmatter = true;     // NUL bytes are no part of the file
    const char* counted = "lines"; // what the message counts of a file of fewer
    const char* most = "";         // before the count the writer writes
};

class setupcut_test : public datafile_test {
  protected:
    setupcut_test() {
        cfg.systemfolder = "C:\\TALVERN\\SYSTEM\\";
        cfg.portmapsuffix = "X:";
    }

    std::vector<setup_file> files() {
        std::vector<setup_file> out;
        const std::string parms = "C:\\TALVERN\\SYSTEM\\PARMS.TXT";
        out.push_back({"preferences", parms, lines_of(800, [](int k) {
                           std::string l = "Line " + std::to_string(k);
                           l.resize(40, ' ');
                           l += k == 1 ? "C:" : k == 365 ? "0.25" : "";
                           l.resize(100, ' ');
                           return l;
                       }),
                       "The setup preferences file " + parms, "Setup Preferences", [] { getparms(); },
                       [] {
                           parmslines.setvalue(11, "Y");
                           return putparms().ok;
                       }});
        const std::string stocklap = "C:\\TALVERN\\SYSTEM\\Stocklap.TXT";
        out.push_back({"stock and lap", stocklap, lines_of(42, [](int k) {
                           // Feet and inches in the imperial rows, millimetres in the metric ones.
                           return k <= 26 ? std::to_string(20 + k) + "-0" : std::to_string(1000 + k);
                       }),
                       "The stock and lap file " + stocklap, "Stock and Lap File", [] { loadstklapdefault(); },
                       [] { return fputstklapfile("").ok; }});
        const std::string bundling = "X:\\TALVERN\\DATA\\BUNDLING\\default";
        out.push_back({"bundling", bundling, lines_of(540, [](int k) { return k % 18 == 1 ? std::string("10") : "0"; }),
                       "The bundling file " + bundling, "Bundling Files",
                       [] {
                           text_table t;
                           fgetbundlingfile("default", t);
                       },
                       [] { return fputbundlingfile("default", text_table(30, 18)).ok; }});
        const std::string pins = "X:\\TALVERN\\DATA\\BENDING\\PINSIZES.TXT";
        out.push_back({"bend deductions", pins, lines_of(36, [](int k) { return " " + std::to_string(k) + " "; }),
                       "The bend deduction file " + pins, "Bend Deduction Files", [] { fgetpinsizes(); },
                       [] { return fputpinsizes().ok; }, true, true, "numbers", "at least "});
        const std::string materials = materialfilepath();
        std::string image(225000, '\0');
        for (std::size_t i = 0; i < 40; ++i) image.replace(i * 150, 8, "R I#4   ");
        out.push_back({"materials", materials, image, "The materials file " + materials, "Materials File",
                       [] { fgetahmaterials(); },
                       [] {
                           mattable.assign(1501, matline{});
                           mattable[1].mat6 = "#5";
                           setmaterialcount();
                           return fputahmaterials().ok;
                       },
                       false, false});
        const std::string macros = "X:\\TALVERN\\DATA\\MACROS\\DEFAULT";
        out.push_back({"macros", macros, lines_of(3, [](int k) {
                           std::string l = "NOTE " + std::to_string(k);
                           l.resize(40, ' ');
                           l += "L1+L" + std::to_string(k);
                           l.resize(80, ' ');
                           return l + "M" + std::to_string(k) + std::string(17, ' ');
                       }),
                       "The macros file " + macros, "Macros", [] { fgetmacrosfile(""); },
                       [] { return savemacrosfile("DEFAULT").ok; }, false});
        const std::string portmap = portmappath();
        out.push_back({"port map", portmap, lines_of(8, [](int k) { return k % 2 ? std::to_string(k) : "ZEBRA"; }),
                       "The port map " + portmap, "Tagging Choices", [] { dorwtagportmapget(); },
                       [] { return dorwtagportmapwrite().ok; }});
        return out;
    }
};

TEST_F(setupcut_test, ASetupFileCutShortIsNamedOnceRefusedAndNeverWrittenOver) {
    for (const setup_file& f : files()) {
        // The cuts a day brings: inside a line, at a line's end, a tail of NUL bytes.
        const std::vector<std::string> whole = splittextlines(f.whole);
        struct cut {
            const char* what;
            std::string bytes;
            std::string why;
        };
        std::vector<cut> cuts;
        if (f.path == materialfilepath()) {
            cuts.push_back({"inside a line", f.whole.substr(0, 150 * 39 + 70),
                            "it ends inside line 40 (its last 70 bytes are not a whole 150-byte line)"});
        } else {
            // The last line's end and, when it has two characters or more, its last one.
            const std::size_t lost = 2 + (whole.back().size() >= 2 ? 1 : 0);
            std::string inside = f.whole.substr(0, f.whole.size() - lost);
            cuts.push_back({"inside a line", inside, "it ends inside line " + std::to_string(whole.size())});
            if (f.linesmatter) {
                std::string half;
                for (std::size_t k = 0; k < whole.size() / 2; ++k) half += whole[k] + "\r\n";
                cuts.push_back({"at a line's end", half,
                                "it holds " + std::to_string(whole.size() / 2) + " " + f.counted +
                                    ", where it is written with " + f.most + std::to_string(whole.size())});
            }
            if (f.nulsmatter) {
                std::string nuls = f.whole;
                const std::size_t at = nuls.size() - 5;
                nuls.replace(at, 5, 5, '\0');
                const auto line = std::count(f.whole.begin(), f.whole.begin() + static_cast<std::ptrdiff_t>(at), '\n') + 1;
                cuts.push_back({"NUL bytes at its end", nuls,
                                "it holds a NUL byte (byte " + std::to_string(at + 1) + ", line " +
                                    std::to_string(line) + ")"});
            }
        }
        for (const cut& c : cuts) {
            SCOPED_TRACE(std::string(f.name) + ", cut " + c.what);
            reset_all_state();
            cfg.datadrive = "X:";
            cfg.systemfolder = "C:\\TALVERN\\SYSTEM\\";
            cfg.portmapsuffix = "X:";
            drive.write_file(f.path, c.bytes);
            std::string why = c.why;
            // The preferences' own check names a NUL byte as no preferences file at all.
            const bool notparms = f.path.ends_with("PARMS.TXT") && why.starts_with("it holds a NUL");
            if (f.path.ends_with("PARMS.TXT") && why.starts_with("it ends inside"))
                why += " (after " + std::to_string(whole.back().size() - 1) + " of its 100 characters)";
            dialogs.expect_message(f.lead + (notparms ? " is not a preferences file: " : " is cut short: ") + why + ".",
                                   vbOK, f.title);
            f.read();
            f.read(); // said once
            EXPECT_EQ(dialogs.remaining(), 0u);
            EXPECT_FALSE(f.save()) << "the save writes nothing over it";
            EXPECT_EQ(drive.read_file(f.path), c.bytes);
        }
        SCOPED_TRACE(std::string(f.name) + ", whole");
        reset_all_state();
        cfg.datadrive = "X:";
        cfg.systemfolder = "C:\\TALVERN\\SYSTEM\\";
        cfg.portmapsuffix = "X:";
        drive.write_file(f.path, f.whole);
        const std::size_t before = dialogs.shown().size();
        f.read();
        EXPECT_EQ(dialogs.shown().size(), before) << "a whole file is taken without a word";
        EXPECT_TRUE(f.save());
    }
}

} // namespace
} // namespace tlv::test
