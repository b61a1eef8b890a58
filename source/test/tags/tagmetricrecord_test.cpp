// A metric job's tags as a fresh installation prints them: drive C: holds the installation the
// program's own writer lays down, only the tag style (preference line 7) is chosen, and a hard
// metric bar list of a hooked bar, a stirrup and long straight bars runs through the whole tag
// run to PDF. Every BVBS record read back from the PDF carries the length and weight in
// millimetres and kilograms and every leg as typed, with preference lines 309 and 327 blank,
// each alone and both set; the tags print their dimensions in millimetres and the sizes as
// "15M".
#include "tags/tagrun.h"

#include "app/defaultinstall.h"
#include "app/prefapply.h"
#include "common/barsize.h"
#include "common/text.h"
#include "core/printstate.h"
#include "core/settings.h"
#include "core/state.h"
#include "core/tagformatflags.h"
#include "platform/printdoc.h"
#include "platform/printers.h"
#include "store/barlistfile.h"
#include "store/materialfile.h"
#include "store/parmsfile.h"
#include "store/parmslines.h"
#include "support/fake_printers.h"
#include "support/modal_driver.h"
#include "support/pdf_reader.h"
#include "support/symbol_reader.h"
#include "tags/tagrun_fixture.h"
#include "tags/tagrunprint_fixture.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

namespace tlv::test {
namespace {

// The parts of a BVBS record a bending machine reads: the header's length and weight and the
// length of each leg, in the record's own numbers.
struct recordparts {
    std::string l, e, d;
    std::vector<std::string> legs;
    bool operator==(const recordparts&) const = default;
};

void PrintTo(const recordparts& p, std::ostream* os) {
    *os << "l" << p.l << " e" << p.e << " d" << p.d << " legs";
    for (const std::string& leg : p.legs) *os << " [" << leg << "]";
}

recordparts partsof(const std::string& record) {
    recordparts p;
    const std::size_t g = record.find("@G");
    const std::size_t c = record.rfind("@C");
    std::string header = record.substr(0, g == std::string::npos ? record.size() : g + 1);
    std::size_t at = 0;
    while (at < header.size()) {
        std::size_t end = header.find('@', at);
        if (end == std::string::npos) end = header.size();
        const std::string field = header.substr(at, end - at);
        if (field.size() >= 1 && at > 0) {
            if (field[0] == 'l') p.l = field.substr(1);
            if (field[0] == 'e') p.e = field.substr(1);
            if (field[0] == 'd') p.d = field.substr(1);
        }
        at = end + 1;
    }
    if (g == std::string::npos || c == std::string::npos || c < g) return p;
    const std::string geometry = record.substr(g + 2, c + 1 - (g + 2));
    at = 0;
    while (at < geometry.size()) {
        std::size_t end = geometry.find('@', at);
        if (end == std::string::npos) end = geometry.size();
        const std::string field = geometry.substr(at, end - at);
        if (!field.empty() && (field[0] == 'l' || field[0] == 'r')) p.legs.push_back(field.substr(1));
        at = end + 1;
    }
    return p;
}

struct metriccase {
    int style;
    bool line309;
    bool line327;
};

void PrintTo(const metriccase& c, std::ostream* os) {
    *os << "style " << c.style << (c.line309 ? " line 309" : "") << (c.line327 ? " line 327" : "");
}

std::string metriccasename(const ::testing::TestParamInfo<metriccase>& i) {
    return "Style" + std::to_string(i.param.style) + (i.param.line309 ? "Line309" : "") +
           (i.param.line327 ? "Line327" : "") + (!i.param.line309 && !i.param.line327 ? "Default" : "");
}

class tagmetricrecords : public tagrun_test_base, public ::testing::WithParamInterface<metriccase> {
  protected:
    modal_driver driver;
    fake_printers printers;

    tagmetricrecords() {
        install_parms_applier([](bool& changed) { applyparmslines(changed); });
        EXPECT_TRUE(writedefaultinstall(drive.folder('C')).ok);
    }
    ~tagmetricrecords() override { install_parms_applier({}); }

    // The installation's preferences with line 7 set to the style and lines 309 and 327 as the
    // case has them; the installation's materials; the start-up's bar-code format.
    void choose(const metriccase& c) {
        ASSERT_TRUE(getparms());
        parmslines.setvalue(7, std::to_string(c.style));
        parmslines.setvalue(309, c.line309 ? "Y" : "");
        parmslines.setvalue(327, c.line327 ? "Y" : "");
        parmslines.setvalue(328, "Y"); // straight bars get a record too
        applyparms();
        ASSERT_EQ(cfg.installcode, c.style);
        ASSERT_EQ(cfg.parmline309, c.line309);
        ASSERT_EQ(cfg.parmline327, c.line327);
        ASSERT_TRUE(fgetahmaterials().ok);
        cfg.datadrive = "X:";
        barcodestdformat = !app.parmsossizemode; // as the start-up sets it
    }

    // A hard metric bar list (lengths in mm) of the lines given.
    static void writemetriclist(const std::string& name, const std::vector<barline>& lines) {
        curjobline = jobline{};
        currelline = relline{};
        curjobline.Jobnumber = "M2040";
        curjobline.Jobname = "LAKESHORE TREATMENT PLANT";
        curjobline.customer = "NORTHERN FORMING AND CONCR";
        curjobline.lenim = "M";
        curjobline.szish = "H";
        currelline.Releasenumber = name;
        currelline.Materialusage = "CLARIFIER WALLS";
        ASSERT_TRUE(fputahbarlstwithheader(barlistfilepath(name), lines).ok);
        setunitsfromjob();
    }

    static barline metricline(std::string_view size, std::int32_t qty, std::int32_t length, std::string_view mark) {
        barline l{};
        l.qty = qty;
        l.szgr = size;
        l.taglen = length;
        l.cutlen = length;
        l.mark = mark;
        return l;
    }
};

TEST_P(tagmetricrecords, EveryRecordIsInMillimetresAndKilogramsWithItsLegsAsTyped) {
    const metriccase& c = GetParam();
    choose(c);
    barline hook = metricline("15M", 12, 3200, "W1501");
    hook.typ = "1";
    hook.dim[1] = 3000; // A
    hook.dim[7] = 200;  // G
    barline stirrup = metricline("10M", 40, 1500, "W1002");
    stirrup.typ = "T1";
    stirrup.dim[1] = 450; // A
    stirrup.dim[2] = 600; // B
    stirrup.dim[3] = 450; // C
    const barline straight = metricline("20M", 10, 13500, "W2003");
    writemetriclist("A1", {barline{}, hook, stirrup, straight});

    // The run's two documents, each previewed and printed to a PDF of its own.
    QTemporaryDir dir;
    const std::vector<printeddocument> documents = printtagsasasked(driver, dialogs, dir, "A1");
    ASSERT_EQ(documents.size(), 2u);

    // The records as printed.
    std::vector<recordparts> read;
    std::vector<print_page> pages;
    for (const printeddocument& d : documents) {
        for (std::size_t p = 0; p < d.pages.size(); ++p) {
            pages.push_back(d.pages[p]);
            if (!symbol_reader_available()) continue;
            for (const std::string& r :
                 decode_printed_symbols(d.pages[p], static_cast<int>(p), symbol_format::pdf417, d.pdf)) {
                EXPECT_NE(r, "<not read>") << "page " << p + 1;
                if (r != "<not read>") read.push_back(partsof(r));
            }
        }
    }
    // What the guideline wants of each bar: the millimetres and kilograms of the list, each
    // leg as typed (the hooked bar's middle leg is not given: a length of 0).
    const std::map<std::string, recordparts> wanted{
        {"15", {"3200", "60", "15", {"3000", "0", "200"}}},
        {"10", {"1500", "47", "10", {"450", "600", "450"}}},
        {"20", {"13500", "318", "20", {"13500"}}},
    };
    std::map<std::string, int> count;
    for (const recordparts& r : read) {
        const auto w = wanted.find(r.d);
        if (w == wanted.end()) {
            ADD_FAILURE() << "a record of diameter " << r.d;
            continue;
        }
        EXPECT_EQ(r, w->second);
        ++count[r.d];
    }
    if (symbol_reader_available()) {
        EXPECT_EQ(count, (std::map<std::string, int>{{"10", 1}, {"15", 1}, {"20", 1}}));
    }

    // The tags say the same in their texts: millimetres, and the size as "15M".
    std::string texts;
    for (const print_page& page : pages)
        for (const auto& it : page.items)
            if (it.kind == item_kind::text) texts += it.text + "\n";
    EXPECT_NE(texts.find("15M"), std::string::npos);
    EXPECT_EQ(texts.find("15Mm"), std::string::npos);
    // Line 309 prints the dimensions in metres; without it they print in millimetres.
    const std::pair<const char*, const char*> dims[] = {
        {"A= 3000", "A= 3.000"}, {"G= 200", "G= .200"}, {"A= 450", "A= .450"}, {"B= 600", "B= .600"}, {"C= 450", "C= .450"}};
    for (const auto& [mm, metres] : dims) {
        const std::string text = c.line309 ? metres : mm;
        EXPECT_NE(texts.find("\n" + text + "\n"), std::string::npos) << text << " in\n" << texts;
    }
    EXPECT_EQ(texts.find("9-10"), std::string::npos) << texts;
    EXPECT_EQ(texts.find("7\""), std::string::npos) << texts;
}

// The angle note of a metric job's bent bar (line 238, printed by style 18) comes from its
// bender code string, whose legs are the millimetres as the bender reads them: a B of 2483 mm
// is 02483, not feet-inch digits, and no leg comes out 0 and falls off the note.
class tagmetricanglenote : public tagmetricrecords {};

TEST_P(tagmetricanglenote, TheAngleNoteOfABentBarHasEveryBend) {
    choose(GetParam());
    parmslines.setvalue(238, "Y");
    applyparms();
    ASSERT_TRUE(cfg.parmline238);
    barline bar = metricline("15M", 12, 2983, "W1504");
    bar.typ = "2";
    bar.dim[1] = 300;  // A
    bar.dim[2] = 2483; // B
    bar.dim[7] = 200;  // G
    writemetriclist("A1", {barline{}, bar});
    QTemporaryDir dir;
    // The line's one tag is the whole run: one document.
    const std::vector<printeddocument> documents = printtagsasasked(driver, dialogs, dir, "A1", {}, false);
    ASSERT_EQ(documents.size(), 1u);
    const std::string texts = printedtexts(documents);
    EXPECT_NE(texts.find("Angles 90-90\n"), std::string::npos) << texts;
}

INSTANTIATE_TEST_SUITE_P(AngleNote, tagmetricanglenote,
                         ::testing::Values(metriccase{18, false, false}, metriccase{18, true, false}),
                         metriccasename);

INSTANTIATE_TEST_SUITE_P(MetricJob, tagmetricrecords,
                         ::testing::Values(metriccase{13, false, false}, metriccase{13, true, false},
                                           metriccase{13, false, true}, metriccase{13, true, true},
                                           metriccase{17, false, false}, metriccase{14, false, false},
                                           metriccase{33, true, true}),
                         metriccasename);

} // namespace
} // namespace tlv::test
