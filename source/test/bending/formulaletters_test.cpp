// The letters a bend type's lengths use are the letters of the type. For every built-in bend
// type, in an imperial job (#5) and a metric one (15M), at the installation a first start
// writes and with the settings that change letters (preference lines 287, 289, 290, 302 and
// site code 101): a letter the type's formulas use (tag length, dependent dimensions, bends),
// typed below 0, is refused and named; any other letter below 0 changes no length.
#include "barlist/bendletters.h"
#include "barlist/linecheck.h"
#include "bending/bendtypecodes.h"
#include "bending/linelength.h"
#include "common/dimletters.h"
#include "common/lengthtext.h"
#include "core/settings.h"
#include "core/state.h"
#include "support/default_answers.h"
#include "support/temp_drive.h"
#include "tags/tagrecord_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

namespace tlv::test {
namespace {

constexpr std::string_view twelveletters = "ABCDEFGJOHKR";

class FormulaLetters : public ::testing::Test {
  protected:
    temp_drive drive{"C", temp_drive::fill::install};
    default_answers boxes;

    static barline worked(barline l) {
        bool bad = false;
        calctagcutlen(l, bad, false, 0);
        return l;
    }

    // A line of 5 bars of the type with the dimensions given as "A48 O96" (quarter inches, or
    // millimetres in a metric job), its lengths worked out as the bar list works them out.
    static barline line(const std::string& type, std::string_view dims, bool metric) {
        barline l{};
        l.line = 3;
        l.qty = 5;
        l.szgr = metric ? "15M" : "5";
        l.typ = type;
        l.mark = "F3";
        eachdim(dims, [&](std::size_t, char letter, long value) {
            l.dim[dimletterposition(std::string_view(&letter, 1))] = static_cast<std::int32_t>(value);
        });
        return worked(l);
    }

    // Sound lines of the type (a tag and a cut length above 0): random dimensions in its own
    // letters, or for the looped shapes and the rectangular spiral a run the spacings fill.
    static std::vector<barline> soundlines(const std::string& type, bool metric, std::mt19937& rng) {
        static const std::map<std::string, std::pair<const char*, const char*>> built = {
            // imperial (quarter inches), metric (millimetres)
            {"3A", {"A24 B12 C12 D12 F12 G24 J24 O108 H12 K12", "A600 B300 C300 D300 F300 G600 J600 O2700 H300 K300"}},
            {"3B", {"A24 B12 C12 D12 F12 G24 J24 O108 H12 K12", "A600 B300 C300 D300 F300 G600 J600 O2700 H300 K300"}},
            {"3C", {"A24 B12 C12 D12 F12 G24 J24 O108 H12 K12", "A600 B300 C300 D300 F300 G600 J600 O2700 H300 K300"}},
            {"3F", {"A24 B12 C12 D12 F12 G24 J24 O108 H12 K12", "A600 B300 C300 D300 F300 G600 J600 O2700 H300 K300"}},
            {"15", {"A24 B12 C12 D12 F12 G24 J24 O108 H12 K12", "A600 B300 C300 D300 F300 G600 J600 O2700 H300 K300"}},
            {"3D", {"A24 B12 C12 D12 F12 G24 J24 O84 H12 K12", "A600 B300 C300 D300 F300 G600 J600 O2100 H300 K300"}},
            {"S4A", {"A24 B12 C12 D12 F12 G24 J24 O84", "A600 B300 C300 D300 F300 G600 J600 O2100"}},
            {"S4B", {"A24 B12 C12 D12 E12 F12 G24 J24 O72", "A600 B300 C300 D300 E300 F300 G600 J600 O1800"}},
            {"S4C", {"A24 B12 C12 D12 E12 F12 G24 J24 O60", "A600 B300 C300 D300 E300 F300 G600 J600 O1500"}},
            {"SPR", {"A96 B144 C16 D96 E16 F96 G16 J96 H48 K48", "A2 B3 C100 D3 E100 F3 G100 J2 H300 K300"}},
        };
        std::vector<barline> out;
        if (const auto it = built.find(type); it != built.end()) {
            out.push_back(line(type, metric ? it->second.second : it->second.first, metric));
            return out;
        }
        const std::string letters = bendtypelengthletters(type);
        for (int attempt = 0; attempt < 400 && out.size() < 2; ++attempt) {
            std::string dims;
            for (const char letter : letters) {
                long v = 24 + static_cast<long>(rng() % 200);
                if (metric) v = std::lround(v * 6.35);
                dims += std::string(1, letter) + std::to_string(v) + " ";
            }
            barline l = line(type, dims, metric);
            if (l.taglen > 0 && l.cutlen > 0) out.push_back(l);
        }
        return out;
    }

    void sweep(bool metric, const char* settings) {
        std::vector<std::string> faults;
        auto fault = [&faults](std::string text) {
            if (faults.size() < 30) faults.push_back(std::move(text));
        };
        std::mt19937 rng(146);
        int refused = 0;
        for (const std::string& type : builtinbendtypecodes()) {
            const std::vector<barline> bases = soundlines(type, metric, rng);
            if (bases.empty()) fault(type + ": no sound line found");
            for (const barline& base : bases) {
                for (std::int16_t n = 1; n <= 12; ++n) {
                    const char letter = twelveletters[static_cast<std::size_t>(n - 1)];
                    barline typed = base;
                    typed.taglen = typed.cutlen = 0;
                    typed.dim[n] = metric ? -100 : -16;
                    const barline l = worked(typed);
                    // The solver may give the line another type (a 9L without its tails is a 37):
                    // the letters are those of the type the line is worked out as.
                    const std::string worktype = trimvalue(l.typ.view());
                    const std::string letters = bendtypelengthletters(worktype);
                    const std::string where = type + " " + std::string(1, letter) + " below 0 (" + settings +
                                              (metric ? ", metric)" : ", imperial)");
                    if (letters.find(letter) != std::string::npos) {
                        // The solver may work the letter out again; a value still below 0 enters the length.
                        if (l.dim[n] >= 0) continue;
                        ++refused;
                        const std::string why = lengthnotworkedout(l);
                        bool named = false; // the letter, or one the solver worked out from it, below 0
                        for (std::int16_t m = 1; m <= 12; ++m)
                            named = named || (l.dim[m] < 0 && why == "its dimension " + dimletter(m) + " comes out below 0");
                        if (l.taglen != 0 || l.cutlen != 0)
                            fault(where + ": kept tag " + std::to_string(l.taglen) + " cut " + std::to_string(l.cutlen));
                        else if (!named)
                            fault(where + ": refused as \"" + why + "\"");
                    } else {
                        // Below 0 it does what it does at 0: nothing.
                        barline none = typed;
                        none.dim[n] = 0;
                        none = worked(none);
                        if (l.taglen != none.taglen || l.cutlen != none.cutlen)
                            fault(where + ": not one of the letters [" + letters + "] of " + worktype +
                                  ", and its lengths change from tag " + std::to_string(none.taglen) + " cut " +
                                  std::to_string(none.cutlen) + " at 0 to tag " + std::to_string(l.taglen) +
                                  " cut " + std::to_string(l.cutlen));
                    }
                }
            }
        }
        EXPECT_GT(refused, 2500) << settings << (metric ? ", metric" : ", imperial");
        for (const std::string& f : faults) ADD_FAILURE() << f;
    }
};

TEST_F(FormulaLetters, EveryLetterATypesLengthsUseIsRefusedBelowZeroAndNoOtherChangesThem) {
    for (const bool metric : {false, true}) {
        installationjob(metric);
        sweep(metric, "installation");
    }
}

TEST_F(FormulaLetters, TheSameWithTheSettingsThatChangeLetters) {
    for (const bool metric : {false, true}) {
        installationjob(metric);
        cfg.parmline290 = true;  // T3 prompts O and K only; its hoop still adds G
        cfg.altbendnumbers = true; // 35 and 46
        cfg.sitecode101 = true;  // 19
        cfg.parmline287 = true;  // 36
        cfg.parmline302 = true;  // CX measured as an arc
        ASSERT_EQ(bendtypedimletters("T3"), "OK");
        ASSERT_EQ(bendtypelengthletters("T3"), "OKG");
        sweep(metric, "lines 287, 289, 290, 302, site code 101");
    }
}

// The three types whose letters and formulas disagreed, as the bar list meets them: a #5 bar,
// each dimension in inches (quarter inches here).
TEST_F(FormulaLetters, TheTypesWhoseLettersAndFormulasDisagreed) {
    installationjob(false);
    struct tcase {
        const char* name;
        const char* type;
        const char* dims;
        std::int32_t taglen;     // 0: refused
        const char* reason;      // when refused
        const char* warning;     // the letter the line check calls not appropriate, or ""
    };
    const tcase cases[] = {
        // (H - O/2) x 2 + A + G + pi/2 x (O - d): (30 - 20) x 2 + 40 + 12 + 1.5708 x 37.5 = 130.9.
        // Rounded to the inch at the installation (preference line 15): 132.
        {"S11 with its tails A and G", "S11", "O40 H30 A40 G12", 132, "", ""},
        {"S11 with A below 0", "S11", "O40 H30 A-40 G12", 0, "its dimension A comes out below 0", ""},
        {"S11 with G below 0", "S11", "O40 H30 A40 G-12", 0, "its dimension G comes out below 0", ""},
        {"T7C with J below 0", "T7C", "A48 B20 C40 D60 E40 G48 J-16 H20 K20", 0, "its dimension J comes out below 0", ""},
        // B is no letter of 26C (its legs are A C D E G): typed, it is warned of and takes no bend.
        {"26C with a B", "26C", "A48 B-16 C40 D60 E40 G48", 236, "", "B"},
    };
    const barline plain26c = line("26C", "A48 C40 D60 E40 G48", false);
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.name);
        barline l = line(c.type, c.dims, false);
        EXPECT_EQ(l.taglen, c.taglen);
        EXPECT_EQ(lengthnotworkedout(l), c.reason);
        if (std::string_view(c.type) == "26C") {
            EXPECT_EQ(l.cutlen, plain26c.cutlen) << "the B takes no bend";
        }
        boxes.shown.clear();
        bool haserror = false, changed = false;
        checkbarlistline(l, 3, true, haserror, false, changed);
        int notappropriate = 0;
        for (const std::string& text : boxes.shown)
            if (text.find("is not appropriate for bend type") != std::string::npos) {
                ++notappropriate;
                EXPECT_NE(text.find(std::string("letter ") + c.warning + " is"), std::string::npos) << text;
            }
        EXPECT_EQ(notappropriate, *c.warning ? 1 : 0);
        if (*c.reason) {
            bool said = false;
            for (const std::string& text : boxes.shown) said = said || text.find(c.reason) != std::string::npos;
            EXPECT_TRUE(said) << "the line check names the letter";
        }
    }
}

} // namespace
} // namespace tlv::test
