// Tags as a fresh installation prints them: drive C: holds the installation the program's own
// writer lays down on a first start, only the tag style (preference line 7) is chosen, and a bar
// list runs through the real tag passes to PDF, the alignment question answered as it is
// asked. Each tag drawn is kept with the document and page it went to, each preview is printed
// to a PDF of its own, and the pages are checked as printed: the symbols read from the whole
// page rendered at 300 dpi, and where the layout puts its texts, rules and symbols.
#pragma once

#include "tags/tagpass.h"

#include "app/defaultinstall.h"
#include "app/prefapply.h"
#include "bender/bendercode.h"
#include "bending/bendcount.h"
#include "bending/linelength.h"
#include "bending/pinsizes.h"
#include "common/number.h"
#include "common/text.h"
#include "core/printstate.h"
#include "core/settings.h"
#include "core/state.h"
#include "core/tagformatflags.h"
#include "pictures/dimplacement.h"
#include "pictures/dimtemplatedata.h"
#include "platform/printdoc.h"
#include "platform/printers.h"
#include "store/materialfile.h"
#include "store/parmsfile.h"
#include "store/parmslines.h"
#include "support/preview_print.h"
#include "support/fake_printers.h"
#include "support/modal_driver.h"
#include "support/page_boxes.h"
#include "support/pdf_reader.h"
#include "support/symbol_reader.h"
#include "tags/cardtags.h"
#include "tags/ruledtags.h"
#include "tags/symbolfitbar.h"
#include "tags/tagbarcode.h"
#include "tags/tagbarcodeblock.h"
#include "tags/tagdispatch.h"
#include "tags/tagpage.h"
#include "tags/tagrun_fixture.h"
#include "tags/tagstyles.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tlv::test {

// The PDF417 records a style builds for a tag, in any order.
using symbolfitrecords = std::function<std::vector<std::string>(const tagfieldarray&)>;

// Each tag drawn, with the document (the previews shown before it) and page it went to, and
// the records built for it as it was drawn (the run's unit state is its own then).
struct symbolfitdrawntag {
    tagfieldarray fields;
    std::size_t document = 0;
    std::size_t page = 0;
    std::vector<std::string> records;
    std::vector<std::string> picturetexts; // the dimension texts its bend picture sets
};

class symbolfitkeepfields : public tagdrawer {
  public:
    std::vector<symbolfitdrawntag> tags;
    std::size_t documents = 0; // previews shown so far
    symbolfitrecords records;  // of the style the run prints
    void drawtag(const tagfieldarray& f, const bendfieldset& set, bool newtag) override {
        tagfieldarray copy = f;
        bendfieldset b = set;
        printtagbystyle(copy, b, newtag);
        const std::size_t pages = VSPrinter().pages().size();
        std::vector<std::string> texts;
        // Slot 0 is the radius, 1 to 11 the legs A to J, 12 the bend type.
        for (std::size_t i = 0; i <= 11 && i < set.size(); ++i) {
            const std::string t = trimvalue(dimtextforpicture(set[i], trimvalue(set.size() > 12 ? set[12] : "")));
            if (!t.empty()) texts.push_back(t);
        }
        tags.push_back({f, documents, pages > 0 ? pages - 1 : 0, records ? records(f) : std::vector<std::string>{},
                        texts});
    }
};

inline tagbarcodeoptions symbolfitblockoptions(tagbclength length = tagbclength::fieldtext,
                                               tagbcnumber number = tagbcnumber::upper) {
    tagbarcodeoptions o;
    o.length = length;
    o.tagnumber = number;
    return o;
}

inline symbolfitrecords symbolfitblock(tagbarcodeoptions o) {
    return [o](const tagfieldarray& f) { return std::vector<std::string>{tagbarcoderecord(f, o)}; };
}

struct symbolstyle {
    int style;
    symbolfitrecords records; // none for a style that draws no PDF417 symbol
    bool qr = false;          // draws the job tracker's QR code when the tracker is in use
};

inline void PrintTo(const symbolstyle& s, std::ostream* os) { *os << "style " << s.style; }

inline std::string symbolstylename(const ::testing::TestParamInfo<symbolstyle>& i) {
    return "Style" + std::to_string(i.param.style);
}

// The styles that draw a PDF417 or QR symbol, with the records each builds.
inline const std::vector<symbolstyle>& symbolstyles() {
    static const std::vector<symbolstyle> all = [] {
        tagbarcodeoptions o24 = symbolfitblockoptions(tagbclength::direct);
        o24.honourhide = false;
        tagbarcodeoptions o25 = symbolfitblockoptions(tagbclength::field4direct);
        o25.withtagnumber = false;
        return std::vector<symbolstyle>{
            {13, symbolfitblock(symbolfitblockoptions())},
            {14, symbolfitblock(symbolfitblockoptions(tagbclength::direct, tagbcnumber::keepcase)), true},
            {16, symbolfitblock(cardbarcodeoptions(0, 0))}, // the same record options as the cards
            {17, symbolfitblock(symbolfitblockoptions())},
            {18, symbolfitblock(symbolfitblockoptions(tagbclength::field4direct))},
            {23, symbolfitblock(symbolfitblockoptions())},
            {24, symbolfitblock(o24)},
            {25, symbolfitblock(o25)},
            {29,
             [](const tagfieldarray& f) {
                 return std::vector<std::string>{style29barcoderecord(f)};
             },
             true},
            {32,
             [](const tagfieldarray& f) {
                 return std::vector<std::string>{
                     ruledbvbsrecord(f, ruledshorttag(tagfield(f, 32), false), true).text};
             }},
            {33, symbolfitblock(symbolfitblockoptions())},
            {38,
             [](const tagfieldarray& f) {
                 return std::vector<std::string>{
                     ruledbvbsrecord(f, ruledshorttag(tagfield(f, 32), true), false).text};
             },
             true},
            {40, symbolfitblock(cardbarcodeoptions(0, 0))},
            {41, symbolfitblock(cardbarcodeoptions(0, 0)), true},
        };
    }();
    return all;
}

// The run's notes of lines whose tags print NO BAR CODE, and of lines with a text that fits its
// place nowhere, are answered and kept; every other box goes to the run's script.
class symbolfitnotingdialogs : public dialogs {
  public:
    explicit symbolfitnotingdialogs(dialogs& inner) : inner_(inner) {}
    std::vector<std::string> notes;
    std::vector<std::string> unfitted; // the notes of lines with a text that fits its place nowhere
    bool nobarcodes = true;            // false: the NO BAR CODE notes go to the run's script too
    int message(std::string_view prompt, int style, std::string_view title) override {
        if (nobarcodes && prompt.find("print \"NO BAR CODE\"") != std::string_view::npos) {
            notes.emplace_back(prompt);
            return vbOK;
        }
        if (prompt.find("does not fit its place on tag style") != std::string_view::npos) {
            unfitted.emplace_back(prompt);
            return vbOK;
        }
        return inner_.message(prompt, style, title);
    }
    std::string input(std::string_view p, std::string_view t, std::string_view i, bool* c) override {
        return inner_.input(p, t, i, c);
    }
    std::string open_file(std::string_view a, std::string_view b, std::string_view c) override {
        return inner_.open_file(a, b, c);
    }
    std::string save_file(std::string_view a, std::string_view b, std::string_view c) override {
        return inner_.save_file(a, b, c);
    }
    std::string pick_folder(std::string_view a, std::string_view b) override { return inner_.pick_folder(a, b); }

  private:
    dialogs& inner_;
};

using parmsset = std::vector<std::pair<int, std::string>>;

inline constexpr double symbolclearance = 0.04 * 1440; // twips between a symbol and a text or a rule

// The installation a first start writes, written once for the whole process by the program's
// own writer; each test copies it to its drive C:. The folder goes when the process ends.
inline const std::filesystem::path& firststartinstallation() {
    static QTemporaryDir dir;
    static const std::filesystem::path folder = [] {
        std::filesystem::path c = std::filesystem::path(dir.path().toStdString()) / "C";
        const store_result written = writedefaultinstall(c);
        EXPECT_TRUE(written.ok) << written.error;
        return c;
    }();
    return folder;
}

// The release a run prints and the names its list carries beside the job's.
struct symbolfitrelease {
    std::string name = "A1";
    std::string materialusage = "FOOTINGS";
    std::string szish; // the job's bar-size mode ("H" hard metric), blank as a new job has it
};

class tagsymbolfit : public tagrun_test_base {
  protected:
    modal_driver driver;
    fake_printers printers;
    symbolfitkeepfields drawn;
    // What each preview showed: its pages and the PDF they were printed to.
    struct shownpreview {
        std::vector<print_page> pages;
        std::filesystem::path pdf;
    };
    std::vector<shownpreview> previews;
    QTemporaryDir pdfs;
    std::string release = "A1"; // the release the last run printed

    static void SetUpTestSuite() { firststartinstallation(); }

    tagsymbolfit() {
        install_shipped_dimtemplates(); // as the start-up does: the pictures place their values by them
        freshrun();
        // The installation's bend deductions, which give the lines their cut lengths, counted
        // from each type's bender code as the start-up links them: read from drive C:, where
        // the first start keeps its data.
        install_bendercode_builder(bendercodestring);
        getparms();
        const std::string datadrive = cfg.datadrive;
        cfg.datadrive = "C:";
        fgetpinsizes();
        cfg.datadrive = datadrive;
        install_parms_applier([](bool& changed) { applyparmslines(changed); });
        install_tagpass_drawer(&drawn);
    }
    ~tagsymbolfit() override {
        install_tagpass_drawer(nullptr);
        install_parms_applier({});
        install_bendercode_builder({});
    }

    // Drive C: as the first start left it, and nothing kept of an earlier run's pages.
    void freshrun() {
        std::filesystem::copy(firststartinstallation(), drive.folder('C'),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        drawn.tags.clear();
        drawn.documents = 0;
        previews.clear();
    }

    // The installation's preferences with line 7 set to the style (and the lines given), read
    // as the start-up reads them.
    void choose(int style, const parmsset& lines = {}) {
        ASSERT_TRUE(getparms());
        parmslines.setvalue(7, std::to_string(style));
        for (const auto& [n, v] : lines)
            parmslines.setvalue(n, v);
        applyparms();
        ASSERT_EQ(cfg.installcode, style);
        ASSERT_TRUE(fgetahmaterials().ok);
        const auto coded = std::find_if(symbolstyles().begin(), symbolstyles().end(),
                                        [style](const symbolstyle& s) { return s.style == style; });
        drawn.records = coded != symbolstyles().end() ? coded->records : symbolfitrecords{};
        cfg.datadrive = "X:";
        barcodestdformat = !app.parmsossizemode; // as the start-up sets it
    }

    // Tags of every line of the list, as the master menu's run prints them to the preview,
    // each preview printed to a PDF of its own; `messages` are the run's messages expected
    // after the alignment question, each answered OK; `answers` sets what the run's own
    // questions would have set.
    void printrun(const std::vector<barline>& lines, const listheader& header, const symbolfitrelease& names = {},
                  const std::vector<std::string>& messages = {},
                  const std::function<void(tagrun&)>& answers = {}) {
        const std::string& name = names.name;
        listheader named = header;
        named.materialusage = names.materialusage;
        named.szish = names.szish;
        writebarlistlines(name, lines, named);
        if (HasFatalFailure()) return;
        curjobline = jobline{};
        currelline = relline{};
        currelline.Releasenumber = name;
        release = name;
        tagfilelist.clear();
        tagfilelist(1, 1) = name;
        tagfilelist(1, 2) = header.lenim == "M" ? "Metric" : "Imperial";
        tagrun run;
        run.filecount = 1;
        run.tagspass = true;
        run.savedjobline = curjobline;
        run.savedrelline = currelline;
        run.lengthfieldformat = barcodestdformat; // as the run's options step sets it
        if (answers) answers(run);
        // The lines here are of one tag each; the first document holds one tag, or two of a style
        // that prints them in pairs.
        settagpage();
        const std::size_t first = reprintfirsttag ? 1 : 2;
        expectrunprompts(messages, lines.size() - 1 > first);
        runtagpass(run);
    }

    // Tags of every line of the list as printrun prints them, for release A1 (FOOTINGS) of a job
    // in the units given whose customer's name fills its field, the operator's characters H7T;
    // the run's notes of lines whose tags print NO BAR CODE are answered and returned.
    std::vector<std::string> printrunnoting(const std::vector<barline>& lines, bool metric) {
        listheader h;
        h.customer = "BRONNOY STAL & BETONG AS"; // its field's width
        h.jobname = "NORTH HALL PARKING DECK";
        if (metric) h.lenim = "M";
        symbolfitnotingdialogs noting(dialogs);
        install_dialogs(&noting);
        printrun(lines, h, {"A1", "FOOTINGS", metric ? "H" : ""}, {}, [](tagrun& r) { r.tagchars = "H7T"; });
        install_dialogs(&dialogs);
        return noting.notes;
    }

    // The printer, the starting line and tag, the alignment question answered no, the preview.
    // `rest`: tags are left after the first document (the one ended at the alignment question).
    void expectrunprompts(const std::vector<std::string>& messages = {}, bool rest = true) {
        auto preview = [this](form& f) {
            shownpreview shown;
            shown.pages = VSPrinter().pages();
            shown.pdf = pdfs.filePath(QString("preview%1.pdf").arg(previews.size())).toStdString();
            print_job job{&VSPrinter(), {}, 1, true, 2};
            for (std::size_t i = 1; i <= shown.pages.size(); ++i)
                job.pages.push_back(static_cast<int>(i));
            if (!shown.pages.empty()) {
                EXPECT_TRUE(write_pdf(shown.pdf, job));
            }
            previews.push_back(shown);
            drawn.documents = previews.size();
            printeverypage(f);
            f.close();
        };
        driver.expect("frmPrinterdialogbox", [](form& f) { f.button("cmdOkay")->click(); });
        dialogs.expect_input("Enter starting Line Number", "1", std::string("Tag Printing"));
        dialogs.expect_input("Enter starting tag number", "1", std::string("Tag Printing"));
        // Sheets and style 24's labels are collected without the question.
        const bool asked = cfg.asktagalignment && !tagsheetstyle(cfg.installcode) && cfg.installcode != 24;
        if (asked) {
            driver.expect("FVSP", preview);
            dialogs.expect_message("Do you need to re-print the first", vbNo, std::string("Tag Alignment"));
        }
        for (const std::string& m : messages) dialogs.expect_message(m, vbOK, std::string("Tag Printing"));
        // After the question the rest of the tags make a document of their own, when any are left.
        if (!asked || rest) driver.expect("FVSP", preview);
        dialogs.expect_message("TAGS PRINTED = ", vbOK, std::string("Tag Printing"));
    }

    // The tags' areas on a page of the style: the page, the two tags side by side of a pair
    // (of styles 2, 6, 7 and 8 split half a tenth before the right tag's first texts, 12 tenths
    // from its origin), or the slots of a sheet (columns split at `across`, rows `down` twips
    // high).
    static std::vector<page_box> tagareas(const print_page& page, int style) {
        const double w = page.width, h = page.height;
        auto sheet = [&](std::vector<double> across, double down) {
            across.insert(across.begin(), 0);
            across.push_back(w);
            std::vector<page_box> areas;
            for (double top = 0; top < h - 1; top += down)
                for (std::size_t c = 0; c + 1 < across.size(); ++c)
                    areas.push_back({across[c], top, across[c + 1], std::min(h, top + down)});
            return areas;
        };
        switch (style) {
        case 2: {
            const double half = 10.0 * static_cast<double>(cfg.parmline95) / 2.0;
            const double shift = 10.0 * static_cast<double>(cfg.parmline93);
            return sheet({(round_half_even(round_half_even(half + 40.0) - shift) + 11.5) * 144}, h);
        }
        case 6: return sheet({(round_half_even(10.0 * static_cast<double>(cfg.parmline96) / 2.0 + 46) + 11.5) * 144}, h);
        case 7: return sheet({(41 + 11.5) * 144}, h);
        case 8: return sheet({(40 + 11.5) * 144}, h);
        case 31:
        case 104: return sheet({}, cfg.tagvariation == 3851 ? h : 1440.0 * 11 / 3);
        case 36: return sheet({42.5 * 144}, 1440.0 * 11 / 4);
        case 38: return sheet({}, cfg.tagvariation == 3851 ? h : h / 3);
        case 42: return sheet({54 * 144}, 1440.0 * 8.3 / 3);
        default: return sheet({}, h);
        }
    }

    // Every page of every preview: the symbols read from the whole page are the records of
    // its tags, and `faults` of its layout are none.
    using pagefaults =
        std::function<std::vector<std::string>(const print_page&, const std::vector<const symbolfitdrawntag*>&)>;
    void checkpages(const symbolstyle& s, bool tracker, std::size_t tagcount, const pagefaults& faults) {
        ASSERT_EQ(drawn.tags.size(), tagcount) << "a tag for each line of the list";
        for (std::size_t d = 0; d < previews.size(); ++d)
            for (std::size_t p = 0; p < previews[d].pages.size(); ++p) {
                SCOPED_TRACE("preview " + std::to_string(d + 1) + ", page " + std::to_string(p + 1));
                const print_page& page = previews[d].pages[p];
                std::vector<const symbolfitdrawntag*> onpage;
                for (const symbolfitdrawntag& t : drawn.tags)
                    if (t.document == d && t.page == p) onpage.push_back(&t);
                for (const std::string& fault : faults(page, onpage))
                    ADD_FAILURE() << fault;
                std::vector<std::string> built;
                std::size_t tags = 0;
                for (const symbolfitdrawntag& t : drawn.tags) {
                    if (t.document != d || t.page != p) continue;
                    ++tags;
                    for (const std::string& r : t.records)
                        if (!r.empty()) built.push_back(r);
                    if (tracker && s.qr) built.push_back(buildqrcodetext(t.fields, release));
                }
                EXPECT_GT(tags, 0u) << "a page without a tag";
                if (!symbol_reader_available()) continue;
                // A page that draws no symbol and is due none has none to read.
                const bool symbols = std::any_of(page.items.begin(), page.items.end(),
                                                 [](const print_item& it) { return it.kind == item_kind::bars; });
                if (!symbols && built.empty()) continue;
                std::vector<std::string> read = decode_whole_pdf_page(previews[d].pdf, static_cast<int>(p));
                std::sort(built.begin(), built.end());
                std::sort(read.begin(), read.end());
                EXPECT_EQ(read, built);
            }
    }

    // The symbols as the whole-page scan test checks them: clear of texts and rules, inside their tags.
    void checkpages(const symbolstyle& s, bool tracker) {
        checkpages(s, tracker, 4, [&](const print_page& page, const std::vector<const symbolfitdrawntag*>&) {
            return clearance_faults(page, tagareas(page, s.style), symbolclearance);
        });
    }
};

} // namespace tlv::test
