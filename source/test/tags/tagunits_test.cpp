// The units of what a tag says, as a shop prints its first tags: drive C: holds the
// installation the program's own writer lays down on a first start, only the tag style
// (preference line 7) is chosen, and bar lists of several lines of three sizes, bent and
// straight, go through the whole tag run (printtagrun) to its previews and PDFs, every
// question answered as a first-day operator answers it. A metric job's tags print millimetres
// on every length a person reads; an imperial job's bend-picture labels print feet and inches,
// clear of each other and of the drawing, also when the run starts from a metric job. Every
// style's bar code takes one mandrel rule and one unit rule for its record, and weights round
// one way on the tags, the load list and the other papers.
#include "tags/tagrun.h"

#include "app/defaultinstall.h"
#include "app/prefapply.h"
#include "app/startuptables.h"
#include "barlistscreen/linerangetotals.h"
#include "bender/bendercode.h"
#include "bending/bendcount.h"
#include "bending/linelength.h"
#include "bvbs/bcgeometry.h"
#include "common/barsize.h"
#include "common/lengthconv.h"
#include "common/text.h"
#include "core/printstate.h"
#include "core/settings.h"
#include "core/state.h"
#include "core/tagformatflags.h"
#include "pictures/dimtemplatedata.h"
#include "platform/ansi.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/printdoc.h"
#include "platform/printers.h"
#include "store/barlistfile.h"
#include "store/materialfile.h"
#include "store/parmsfile.h"
#include "store/parmslines.h"
#include "support/preview_print.h"
#include "support/fake_printers.h"
#include "support/page_boxes.h"
#include "support/symbol_reader.h"
#include "tags/frmtaggingchoices.h"
#include "tags/tagdispatch.h"
#include "tags/taglinetags.h"
#include "tags/tagpass.h"
#include "tags/tagrun_fixture.h"
#include "weights/chartreports.h"
#include "weights/lineweight.h"
#include "weights/totalsengine.h"
#include "jobreports/weightsummaryparts.h"
#include "store/jobtotals.h"

#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

namespace tlv::test {
namespace {

// A first-day operator: every input box keeps what it offers (1 where it offers nothing: the
// starting line and tag number), every question its default button, the alignment reprint No.
class firstdayoperator : public dialogs {
  public:
    firstdayoperator() : previous_(&ui()) { install_dialogs(this); }
    ~firstdayoperator() override { install_dialogs(previous_); }
    int message(std::string_view prompt, int style, std::string_view) override {
        const int buttons = style & 7;
        if (buttons != vbYesNo && buttons != vbYesNoCancel) return buttons == vbOKCancel ? vbOK : vbOK;
        if (prompt.find("re-print") != std::string_view::npos) return vbNo;
        if (!printloadlist && prompt.find("LOADLIST Printing") != std::string_view::npos) return vbNo;
        return (style & vbDefaultButton2) ? vbNo : vbYes;
    }
    std::string input(std::string_view, std::string_view, std::string_view initial, bool* cancelled) override {
        if (cancelled) *cancelled = false;
        return isblank(initial) ? std::string("1") : std::string(initial);
    }
    std::string open_file(std::string_view, std::string_view, std::string_view) override { return {}; }
    std::string save_file(std::string_view, std::string_view, std::string_view) override { return {}; }
    std::string pick_folder(std::string_view, std::string_view) override { return {}; }

    bool printloadlist = true; // No to "LOADLIST Printing For ...": the text stays on disk only

  private:
    dialogs* previous_;
};

// Each tag the run drew, with the page of the run's previews it went to.
class keeptags : public tagdrawer {
  public:
    struct drawn {
        tagfieldarray fields;
        std::size_t page = 0; // index into the run's pages
    };
    std::vector<drawn> tags;
    std::size_t pagesbefore = 0; // pages of the previews shown so far
    void drawtag(const tagfieldarray& f, const bendfieldset& set, bool newtag) override {
        tagfieldarray copy = f;
        bendfieldset b = set;
        printtagbystyle(copy, b, newtag);
        const std::size_t n = VSPrinter().pages().size();
        tags.push_back({f, pagesbefore + (n > 0 ? n - 1 : 0)});
    }
};

// A bar of the list: its dimensions by grid index (1 A ... 7 G), its picture's labels in the
// job's units and, for an imperial bar, what they would read in millimetres.
struct listbar {
    std::int32_t qty;
    const char* size;
    const char* type;
    const char* mark;
    std::vector<std::pair<int, std::int32_t>> dims;
    std::int32_t length = 0;
    std::vector<std::string> labels = {};
    std::vector<std::string> mmlabels = {};
};

// The metric job: 10M, 15M and 20M, bent and straight; a 2200 mm straight bar, a hooked bar
// whose cut length differs from its tag length, a stirrup, a type 17 and a 12000 mm bar.
const std::vector<listbar>& metricbars() {
    static const std::vector<listbar> bars{
        {120, "10M", "", "S1001", {}, 2200},
        {12, "15M", "1", "H1501", {{1, 3000}, {7, 200}}, 0, {"3000", "200"}},
        {40, "10M", "T1", "T1002", {{1, 450}, {2, 600}, {3, 450}}, 0, {"450", "600"}},
        {6, "20M", "17", "U2003", {{2, 406}, {3, 660}, {4, 914}}, 0, {"406", "660", "914"}},
        {10, "20M", "", "S2004", {}, 12000},
    };
    return bars;
}

// The imperial job: #4, #5, #6 and #8, bent and straight; the shapes whose labels met before.
const std::vector<listbar>& imperialbars() {
    static const std::vector<listbar> bars{
        {12, "5", "1", "H501", {{1, 480}, {7, 40}}, 0, {"10-0", "10\""}, {"3048", "254"}},
        {24, "4", "T1", "S402", {{1, 72}, {2, 96}, {3, 72}}, 0, {"1-6", "2-0"}, {"457", "610"}},
        {8, "6", "", "S603", {}, 960},
        {6, "6", "17", "U604", {{2, 64}, {3, 104}, {4, 144}}, 0, {"1-4", "2-2", "3-0"}, {"406", "660", "914"}},
        {4, "8", "T2", "T805", {{1, 96}, {2, 64}, {3, 104}, {4, 144}, {5, 192}, {7, 16}}, 0,
         {"2-0", "1-4", "2-2", "3-0", "4-0"}, {"610", "406", "660", "914", "1219"}},
        {6, "5", "26", "C506", {{1, 96}, {2, 64}, {3, 104}, {4, 144}, {5, 16}}, 0, {"1-4", "2-2", "3-0"},
         {"406", "660", "914"}},
    };
    return bars;
}

using parmsset = std::vector<std::pair<int, std::string>>;

class tagunits : public tagrun_test_base {
  protected:
    fake_printers printers;
    keeptags drawn;
    std::vector<print_page> pages;             // every page of the run's previews
    std::vector<std::filesystem::path> pdfof;  // the PDF each page was printed to
    std::vector<int> pdfpage;                  // and its page in it
    std::vector<barline> written;              // the list as written (element 0 empty)
    bool frommenu = false;                     // the run is started by TAGGING, no file given
    QTemporaryDir pdfs;
    modal_hook previous;

    tagunits() {
        install_parms_applier([](bool& changed) { applyparmslines(changed); });
        EXPECT_TRUE(writedefaultinstall(drive.folder('C')).ok);
        // What the start-up installs for tags: the placement of the picture values, the bender
        // code of the bend counts (the cut lengths), the bar-code geometry's fallback, the totals
        // chart and the run's re-application of the preferences.
        install_shipped_dimtemplates();
        install_bendercode_builder(bendercodestring);
        install_bcgeometry_fallback(bcgeometryforbender);
        install_chart_engine();
        install_tagrun_app_links({applyparms, [] {}});
        install_tagpass_drawer(&drawn);
        previous = install_modal_hook([this](form& f) { drive_form(f); });
    }
    ~tagunits() override {
        install_modal_hook(previous);
        install_tagpass_drawer(nullptr);
        install_parms_applier({});
    }

    // Okay on the Tagging Choices screen (from the master menu, with the list clicked in its
    // file list) and in the printer box; each preview printed to a PDF and closed.
    void drive_form(form& f) {
        f.show();
        if (sametext(f.name(), "frmztagsinputs")) {
            if (frommenu) {
                QListWidget* l = static_cast<frmztagsinputs&>(f).list("File1");
                const auto found = l->findItems("A1.DAT", Qt::MatchExactly);
                EXPECT_EQ(found.size(), 1);
                if (!found.isEmpty())
                    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(found[0]).center());
            }
            f.button("cmdOkay")->click();
        } else if (sametext(f.name(), "frmPrinterdialogbox")) {
            f.button("cmdOkay")->click();
        } else if (sametext(f.name(), "FVSP")) {
            const std::filesystem::path pdf = pdfs.filePath(QString::number(pages.size()) + ".pdf").toStdString();
            print_job job{&VSPrinter(), {}, 1, true, 2};
            for (int i = 1; i <= VSPrinter().pagecount(); ++i) job.pages.push_back(i);
            EXPECT_TRUE(write_pdf(pdf, job));
            int k = 0;
            for (const print_page& p : VSPrinter().pages()) {
                pages.push_back(p);
                pdfof.push_back(pdf);
                pdfpage.push_back(k++);
            }
            drawn.pagesbefore = pages.size();
            printeverypage(f);
        } else {
            ADD_FAILURE() << "unexpected form " << f.name();
        }
        f.hide();
    }

    // The installation's preferences with line 7 set to the style and the lines given, as the
    // start-up reads them; the data (materials, bar lists) on the installation's own drive.
    void choose(int style, const parmsset& lines = {}) {
        ASSERT_TRUE(getparms());
        parmslines.setvalue(7, std::to_string(style));
        for (const auto& [n, v] : lines) parmslines.setvalue(n, v);
        applyparms();
        ASSERT_EQ(cfg.installcode, style);
        ASSERT_TRUE(fgetahmaterials().ok);
        loadsharedtables(); // the pin sizes and bend deductions, as the start-up loads them
        barcodestdformat = !app.parmsossizemode; // as the start-up sets it
    }

    // The job (metric or imperial) with names that fill their fields, made current.
    static void job(bool metric) {
        curjobline = jobline{};
        currelline = relline{};
        curjobline.Jobnumber = "K7730219";
        curjobline.Jobname = "HARBORVIEW MEDICAL PARKING";
        curjobline.customer = "BRANTWOOD & SONS CONCRETE";
        curjobline.lenim = metric ? "M" : "I";
        curjobline.szish = metric ? "H" : "I";
        currelline.Releasenumber = "A1";
        currelline.Materialusage = "LEVEL 2 BEAMS";
        setunitsfromjob();
    }

    // The bar list A1 of the job, its lengths worked out in the job's units.
    void writelist(bool metric, const std::vector<listbar>& bars) {
        job(metric);
        written.assign(1, barline{});
        for (const listbar& b : bars) {
            barline l{};
            l.qty = b.qty;
            l.szgr = b.size;
            l.typ = b.type;
            l.mark = b.mark;
            for (const auto& [letter, v] : b.dims) l.dim[letter] = v;
            l.taglen = b.length;
            bool bad = false;
            if (!isblank(l.typ.str())) calctagcutlen(l, bad, false, 0);
            if (l.cutlen == 0) l.cutlen = l.taglen;
            written.push_back(l);
        }
        ASSERT_TRUE(fputahbarlstwithheader(barlistfilepath("A1"), written).ok);
    }

    // The tag (or load list) run of A1 by the first-day operator; `callermetric` leaves a job of
    // that unit current before it, as the master menu does after that job was open.
    void run(bool tags = true, std::optional<bool> callermetric = std::nullopt, bool printed = true) {
        if (callermetric) job(*callermetric);
        pages.clear();
        pdfof.clear();
        pdfpage.clear();
        drawn.tags.clear();
        drawn.pagesbefore = 0;
        firstdayoperator op;
        op.printloadlist = printed;
        printtagrun(tags, frommenu ? "" : "A1");
    }

    std::vector<std::string> textsof(std::size_t page) const {
        std::vector<std::string> out;
        for (const print_item& it : pages[page].items)
            if (it.kind == item_kind::text) out.push_back(trimvalue(it.text));
        return out;
    }
    bool pageshows(std::size_t page, const std::string& text) const {
        const std::vector<std::string> t = textsof(page);
        return std::find(t.begin(), t.end(), text) != t.end();
    }

    // The BVBS records of every page, read back from the PDFs as printed.
    std::vector<std::string> records() const {
        std::vector<std::string> out;
        if (!symbol_reader_available()) return out;
        for (std::size_t p = 0; p < pages.size(); ++p)
            for (const std::string& r : decode_printed_symbols(pages[p], pdfpage[p], symbol_format::pdf417, pdfof[p])) {
                EXPECT_NE(r, "<not read>") << "page " << p + 1;
                if (r.rfind("BF", 0) == 0) out.push_back(r);
            }
        return out;
    }
};

// --- What a metric tag says ----------------------------------------------------------------

// A length in another unit: a feet-inch figure ("7-03", "10\"") or a figure in pounds ("136LB").
const std::regex feetinch(R"((^|[^0-9A-Za-z.])(\d{1,3})-(\d{1,2})([^0-9]|$))");
const std::regex inchmark(R"((^|[^0-9])(\d{1,3}) ?")");
const std::regex pounds(R"((^|[^0-9])(\d+) ?LBS?\b)");
const std::regex millimetres(R"((^|[^0-9.])(\d{2,6})([^0-9.]|$))");
const std::regex kilograms(R"((^|[^0-9])(\d+) ?KG)");
const std::regex poundscaption(R"(^LBS?:)");

// The other-unit figures of a metric page that stand alone: a feet-inch length with no
// millimetre figure within an inch of it on the page, a pound weight with no kilogram figure
// of it (styles 13 and 28 print such equivalents beside the metric figures by design), and a
// pounds caption ("LB:", "LBS:").
std::vector<std::string> strayfigures(const std::vector<std::string>& texts) {
    std::vector<double> mm, kg;
    for (const std::string& t : texts) {
        for (auto it = std::sregex_iterator(t.begin(), t.end(), millimetres); it != std::sregex_iterator(); ++it)
            mm.push_back(std::stod((*it)[2]));
        for (auto it = std::sregex_iterator(t.begin(), t.end(), kilograms); it != std::sregex_iterator(); ++it)
            kg.push_back(std::stod((*it)[2]));
    }
    auto near = [](const std::vector<double>& list, double v, double within) {
        return std::any_of(list.begin(), list.end(), [&](double x) { return std::fabs(x - v) <= within; });
    };
    std::vector<std::string> stray;
    for (const std::string& t : texts) {
        std::smatch m;
        if (std::regex_search(t, poundscaption)) {
            stray.push_back(t); // a kilogram weight under a pounds caption reads as pounds
        } else if (std::regex_search(t, m, feetinch)) {
            const double inches = std::stod(m[2]) * 12 + std::stod(m[3]);
            if (!near(mm, inches * 25.4, 25.4)) stray.push_back(t);
        } else if (std::regex_search(t, m, inchmark)) {
            if (!near(mm, std::stod(m[2]) * 25.4, 25.4)) stray.push_back(t);
        } else if (std::regex_search(t, m, pounds)) {
            if (!near(kg, std::stod(m[2]) * 0.4536, 1)) stray.push_back(t);
        }
    }
    return stray;
}

// --- Picture labels --------------------------------------------------------------------------

// The dots of the pictures on a page (each a small filled square).
std::vector<page_box> dotsof(const print_page& page) {
    std::vector<page_box> dots;
    for (const print_item& it : page.items)
        if (it.kind == item_kind::rectangle && it.x2 - it.x1 <= 40 && it.y2 - it.y1 <= 40)
            if (const auto b = item_box(it)) dots.push_back({b->x1 - it.penwidth / 2, b->y1 - it.penwidth / 2,
                                                             b->x2 + it.penwidth / 2, b->y2 + it.penwidth / 2});
    return dots;
}

// What is wrong with the labels of a tag's picture on its page: a label that does not print,
// a label printed in millimetres, two labels whose letters meet, a label over the dots.
std::vector<std::string> labelfaults(const print_page& page, const listbar& bar) {
    std::vector<std::string> faults;
    std::vector<std::pair<std::string, page_box>> labels;
    std::set<std::string> wanted(bar.labels.begin(), bar.labels.end());
    for (const print_item& it : page.items) {
        if (it.kind != item_kind::text) continue;
        const std::string t = trimvalue(it.text);
        if (std::find(bar.mmlabels.begin(), bar.mmlabels.end(), t) != bar.mmlabels.end())
            faults.push_back("label in millimetres: " + t);
        if (wanted.count(t))
            if (const auto b = ink_box(it)) labels.emplace_back(t, *b);
    }
    for (const std::string& w : wanted)
        if (std::none_of(labels.begin(), labels.end(), [&](const auto& l) { return l.first == w; }))
            faults.push_back("label not printed: " + w);
    const std::vector<page_box> dots = dotsof(page);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            if (labels[i].second.meets(labels[j].second))
                faults.push_back("labels meet: " + labels[i].first + " and " + labels[j].first);
        for (const page_box& d : dots)
            if (labels[i].second.meets(d)) {
                faults.push_back("label over the drawing: " + labels[i].first);
                break;
            }
    }
    return faults;
}

// Styles that print no bend picture with values: 11 prints the dimensions as a table of feet
// and inches, 20 beside its picture, and 24, 29 and the label tags 101 to 106 carry none.
bool printslabels(int style) { return style != 11 && style != 20 && style != 24 && style != 29 && style < 101; }

// Every tag style with a layout that prints pages at the default installation (4 and 5 write
// to a label printer).
std::vector<int> pagestyles() {
    std::vector<int> styles;
    for (int s = 1; s <= 42; ++s)
        if (s != 4 && s != 5 && tagstyleavailable(s)) styles.push_back(s);
    for (int s = 101; s <= 106; ++s)
        if (tagstyleavailable(s)) styles.push_back(s);
    return styles;
}

class tagunitsstyles : public tagunits, public ::testing::WithParamInterface<int> {};

// A metric job's tags show millimetres on every length a person reads (a pound or feet-inch
// figure only as the equivalent beside its metric one); an imperial job's picture labels are
// feet and inches, clear of each other and of the drawing, also when the run is started from
// the master menu while a metric job was the last one open.
TEST_P(tagunitsstyles, MetricTagsReadInMillimetresImperialPictureLabelsInFeetAndInches) {
    const int style = GetParam();
    choose(style);
    writelist(true, metricbars());
    run();
    ASSERT_FALSE(pages.empty()) << "no page printed";
    ASSERT_FALSE(drawn.tags.empty());
    for (std::size_t p = 0; p < pages.size(); ++p)
        for (const std::string& t : strayfigures(textsof(p)))
            ADD_FAILURE() << "metric page " << p + 1 << " reads in feet-inches or pounds: " << t;

    frommenu = true;
    writelist(false, imperialbars());
    run(true, true);
    ASSERT_FALSE(drawn.tags.empty());
    if (!printslabels(style)) return;
    std::set<std::size_t> done;
    for (const keeptags::drawn& t : drawn.tags) {
        const auto bar = std::find_if(imperialbars().begin(), imperialbars().end(), [&](const listbar& b) {
            return trimvalue(tagfield(t.fields, 5)) == b.mark;
        });
        ASSERT_NE(bar, imperialbars().end());
        if (bar->labels.empty() || !done.insert(t.page * 100 + static_cast<std::size_t>(bar - imperialbars().begin())).second)
            continue;
        SCOPED_TRACE(std::string("imperial bar ") + bar->mark + ", page " + std::to_string(t.page + 1));
        for (const std::string& fault : labelfaults(pages.at(t.page), *bar)) ADD_FAILURE() << fault;
    }
}

std::string stylename(const ::testing::TestParamInfo<int>& i) { return "Style" + std::to_string(i.param); }

INSTANTIATE_TEST_SUITE_P(everystyle, tagunitsstyles, ::testing::ValuesIn(pagestyles()), stylename);

// The large cut-length figure of styles 13 and 16 and the stub's length are the millimetres of
// a metric bar, not its feet and inches ("[ 7-00 ]", "39-05").
TEST_F(tagunits, TheLargeCutLengthOfStyles13And16IsMillimetres) {
    for (const int style : {13, 16}) {
        SCOPED_TRACE("style " + std::to_string(style));
        choose(style);
        writelist(true, metricbars());
        run();
        const barline& stirrup = written[3];
        ASSERT_NE(stirrup.cutlen, stirrup.taglen) << "the stirrup's cut length is its own";
        const std::string cut = std::to_string(stirrup.cutlen); // 2474 mm of a 2550 mm tag
        bool large = false, stub = false;
        for (const print_page& page : pages)
            for (const print_item& it : page.items) {
                if (it.kind != item_kind::text) continue;
                const std::string t = trimvalue(it.text);
                if (style == 13 && it.bold && it.fontsize == 15 && t == cut) large = true;
                // The quantity line keeps the right-aligned field's blanks: "40 - 10M x [  2474]".
                if (style == 16 && it.bold && std::regex_match(t, std::regex("40 - 10M x \\[ *" + cut + "\\]")))
                    large = true;
                if (it.bold && t == "12000") stub = true;
                EXPECT_EQ(t.find("39-0"), std::string::npos) << t;
            }
        EXPECT_TRUE(large) << "the large figure " << cut;
        EXPECT_TRUE(stub) << "the 12000 mm bar's length";
    }
}

// --- The records --------------------------------------------------------------------------

const std::vector<int> recordstyles{13, 14, 16, 17, 18, 23, 24, 25, 29, 32, 33, 38, 40, 41};

std::string recordfield(const std::string& record, char key) {
    const std::size_t g = record.find("@G");
    const std::string header = record.substr(0, g);
    const std::string tag = std::string("@") + key;
    const std::size_t at = header.find(tag);
    if (at == std::string::npos) return "<none>";
    const std::size_t end = header.find('@', at + 2);
    return header.substr(at + 2, end - at - 2);
}

// The lengths of the record's legs, in order.
std::vector<std::string> recordlegs(const std::string& record) {
    std::vector<std::string> legs;
    const std::size_t g = record.find("@G");
    if (g == std::string::npos) return legs;
    const std::string geometry = record.substr(g + 2);
    std::size_t at = 0;
    while (at < geometry.size()) {
        std::size_t end = geometry.find('@', at);
        if (end == std::string::npos) end = geometry.size();
        if (geometry[at] == 'l') legs.push_back(geometry.substr(at + 1, end - at - 1));
        at = end + 1;
    }
    return legs;
}

// Every style writes the mandrel by one rule: the line's pin in millimetres where its tag
// carries one (style 41 works it out from the bend tables: 2" for the #4 stirrup, 3 3/4" for
// the hooked #5, 4 1/2" for the #6 and 6" for the #8), else the diameter's (4 x d), so #4, #5,
// #6 and #8 bars get s48, s64, s76 and s100 on every other style, style 23 too.
TEST_F(tagunits, EveryStyleWritesTheSameMandrelForTheSameBar) {
    ASSERT_TRUE(symbol_reader_available());
    const std::map<std::string, std::string> bydiameter{{"12", "48"}, {"16", "64"}, {"19", "76"}, {"25", "100"}};
    const std::map<std::string, std::string> bypin{{"12", "51"}, {"16", "95"}, {"19", "114"}, {"25", "152"}};
    for (const int style : recordstyles) {
        SCOPED_TRACE("style " + std::to_string(style));
        const auto& mandrel = style == 41 ? bypin : bydiameter;
        choose(style);
        writelist(false, imperialbars());
        run();
        const std::vector<std::string> read = records();
        EXPECT_GE(read.size(), 4u);
        std::set<std::string> diameters;
        for (const std::string& r : read) {
            const std::string d = recordfield(r, 'd');
            ASSERT_TRUE(mandrel.count(d)) << r;
            EXPECT_EQ(recordfield(r, 's'), mandrel.at(d)) << r;
            diameters.insert(d);
        }
        EXPECT_EQ(diameters.size(), 4u);
    }
}

struct unitcase {
    bool metric;
    bool line309, line327;
    const char* length; // header l of the hooked bar
    const char* first;  // its first and last legs
    const char* last;
};

void PrintTo(const unitcase& c, std::ostream* os) {
    *os << (c.metric ? "metric" : "imperial") << (c.line309 ? " line 309" : "") << (c.line327 ? " line 327" : "");
}

// One unit rule for the records of a job on every style, whichever job was open when the run
// started: a metric job's header and legs in millimetres, an imperial job's in inches, or
// millimetres with line 327; never a header in one unit over legs in the other.
TEST_F(tagunits, EveryStylesRecordIsInOneUnitFromItsHeaderToItsLegs) {
    ASSERT_TRUE(symbol_reader_available());
    const unitcase cases[] = {
        {true, false, false, "3200", "3000", "200"}, {true, true, false, "3200", "3000", "200"},
        {true, false, true, "3200", "3000", "200"},  {true, true, true, "3200", "3000", "200"},
        {false, false, false, "130", "120", "10"},   {false, false, true, "3302", "3048", "254"},
    };
    frommenu = true;
    for (const int style : recordstyles)
        for (const unitcase& c : cases) {
            SCOPED_TRACE("style " + std::to_string(style) + ", " + ::testing::PrintToString(c));
            choose(style, {{309, c.line309 ? "Y" : ""}, {327, c.line327 ? "Y" : ""}});
            writelist(c.metric, c.metric ? metricbars() : imperialbars());
            run(true, !c.metric); // the last job open was of the other unit
            bool found = false;
            for (const std::string& r : records()) {
                if (recordfield(r, 'i').find(c.metric ? "H1501" : "H501") == std::string::npos) continue;
                found = true;
                const std::vector<std::string> legs = recordlegs(r);
                ASSERT_GE(legs.size(), 2u) << r;
                EXPECT_EQ(recordfield(r, 'l'), c.length) << r;
                EXPECT_EQ(legs.front(), c.first) << r;
                EXPECT_EQ(legs.back(), c.last) << r;
            }
            EXPECT_TRUE(found) << "the hooked bar's record";
        }
}

// --- Weights ------------------------------------------------------------------------------

// A metric list whose bundles weigh 753.6 kg (sixteen 12-m 25M bars) and 238.64 kg (five lines
// of sixteen 6333-mm 20M bars), 1946.8 kg in all.
const std::vector<listbar>& weighedbars() {
    static const std::vector<listbar> bars{
        {16, "25M", "", "W2501", {}, 12000}, {16, "20M", "", "W2002", {}, 6333}, {16, "20M", "", "W2003", {}, 6333},
        {16, "20M", "", "W2004", {}, 6333},  {16, "20M", "", "W2005", {}, 6333}, {16, "20M", "", "W2006", {}, 6333},
    };
    return bars;
}

// The text of a printed text report page, its letters joined into lines.
std::vector<std::string> reportlines(const print_page& page) {
    std::map<double, std::vector<std::pair<double, std::string>>> rows;
    for (const print_item& it : page.items)
        if (it.kind == item_kind::text) rows[it.y1].emplace_back(it.x1, it.text);
    std::vector<std::string> out;
    for (auto& [y, items] : rows) {
        std::sort(items.begin(), items.end());
        std::string line;
        double end = -1;
        for (const auto& [x, t] : items) {
            if (end >= 0 && x - end > 60) line += " ";
            line += t;
            end = x + print_text_width(t, "Courier New", 9.75, false, false);
        }
        out.push_back(line);
    }
    return out;
}

// Weights round one way on every paper, and every paper's total is the sum of what it prints:
// a tag of 753.6 kg prints 754 and one of 238.64 kg 239, and the load list's total, the totals
// chart's and the bar-list screen's Total Wt are the sum of the lines' whole weights, 1949,
// as the tags and rows add up (not the exact sum rounded once, 1947, under rows that add up to
// 1949, nor a cut-down figure).
TEST_F(tagunits, WeightsRoundOneWayAndEveryTotalIsTheSumOfItsRows) {
    choose(13);
    writelist(true, weighedbars());
    run();
    std::multiset<std::string> weights;
    for (const keeptags::drawn& t : drawn.tags) weights.insert(trimvalue(tagfield(t.fields, 35)));
    EXPECT_EQ(weights, (std::multiset<std::string>{"754KG", "239KG", "239KG", "239KG", "239KG", "239KG"}));
    EXPECT_TRUE(pageshows(0, "754KG"));

    writelist(true, weighedbars()); // untagged again
    run(false);                    // the load list
    std::string total;
    for (const print_page& page : pages)
        for (const std::string& line : reportlines(page))
            if (line.find("TOTAL WEIGHT:") != std::string::npos) total = line;
    EXPECT_NE(total.find("TOTAL WEIGHT: 1949 KG"), std::string::npos) << total;

    // The totals chart and the bar-list screen's Total Wt of the same lines.
    job(true);
    totals_chart chart;
    totalschartfromlines(written, chart, currentchartoptions(false));
    chart_titles titles;
    const std::string printed = printtotalscharttext(chart, false, titles, false);
    EXPECT_NE(printed.find("1949"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("1947"), std::string::npos) << printed;
    dialogs.expect_input("", "1-6", std::string("Total Weight"));
    dialogs.expect_message("1,949 kg", vbOK);
    std::string result;
    linerangetotals(false, written, result, "K7730219-A1");
    EXPECT_EQ(result, "  1,949 kg ");
}

// --- Every paper of one job adds up ---------------------------------------------------------

// A list of 30 lines of three sizes, straight and bent (hooks, stirrups, a U, a spiral), one of
// 9,999 bars that fills fifty bundles, in the job's unit.
std::vector<listbar> jobbars(bool metric) {
    std::vector<listbar> bars;
    const char* sizes[3] = {metric ? "10M" : "4", metric ? "15M" : "5", metric ? "20M" : "6"};
    const auto len = [metric](std::int32_t quarters) {
        return metric ? static_cast<std::int32_t>(std::lround(quarters * 6.35)) : quarters;
    };
    static const std::vector<std::string> marks = [] {
        std::vector<std::string> out;
        for (int k = 0; k < 30; ++k) out.push_back("M" + std::to_string(100 + k));
        return out;
    }();
    for (int k = 0; k < 30; ++k) {
        const char* size = sizes[k % 3];
        const char* m = marks[static_cast<std::size_t>(k)].c_str();
        const std::int32_t qty = 3 + 7 * k % 23;
        switch (k % 6) {
        case 0: bars.push_back({qty, size, "", m, {}, len(480 + 26 * k)}); break;
        case 1: bars.push_back({qty, size, "1", m, {{1, len(240 + 4 * k)}, {7, len(40)}}}); break;
        case 2: bars.push_back({qty, size, "T1", m, {{1, len(72)}, {2, len(96 + 2 * k)}, {3, len(72)}}}); break;
        case 3: bars.push_back({qty, size, "17", m, {{2, len(64)}, {3, len(104 + k)}, {4, len(144)}}}); break;
        case 4: bars.push_back({qty, size, "", m, {}, len(1442 + 2 * k)}); break;
        default: bars.push_back({qty, size, "2", m, {{1, len(120)}, {2, len(200 + k)}, {7, len(40)}}}); break;
        }
    }
    bars.push_back({9999, sizes[1], "", "BIG1", {}, len(108)});
    return bars;
}

// The load list rows of loadlist.TXT: the WT column of each row and the TOTAL WEIGHT figure.
struct loadlistfigures {
    std::vector<double> rows;
    double total = -1;
};
loadlistfigures readloadlist(const std::string& text) {
    loadlistfigures out;
    std::size_t wt = std::string::npos;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find("\r\n", start), text.size());
        const std::string line = text.substr(start, end - start);
        start = end + 2;
        if (const auto at = line.find("WT "); at != std::string::npos && line.find("TAG") != std::string::npos) {
            wt = at;
            continue;
        }
        if (const auto at = line.find("TOTAL WEIGHT:"); at != std::string::npos) {
            out.total = std::stod(line.substr(at + 13));
            continue;
        }
        if (wt == std::string::npos || line.size() < wt + 6 || line.find("*") != std::string::npos) continue;
        const std::string cell = trimvalue(line.substr(wt, 6));
        if (!cell.empty() && std::isdigit(static_cast<unsigned char>(cell[0]))) out.rows.push_back(std::stod(cell));
    }
    return out;
}

// One job in each unit, at the installation a first start writes: the load list's rows add up
// to its total; that total is the bar list's (the printout's chart, in the list's unit); the
// release totals' rows add up to the release total, which is the bar list's pound total and
// the weight summary's; the weight summary's rows add up to its total. Each line's whole weight
// is what each paper sums.
class jobpapers : public tagunits, public ::testing::WithParamInterface<bool> {};

TEST_P(jobpapers, AddUpToTheirTotalsAndToTheBarLists) {
    {
        const bool metric = GetParam();
        choose(13);
        const std::vector<listbar> bars = jobbars(metric);
        writelist(metric, bars);
        run(false, std::nullopt, false); // the load list, its text not printed
        const loadlistfigures list = readloadlist(drive.read_file(cfg.miscfolder + "loadlist.TXT"));
        ASSERT_GE(list.rows.size(), 80u) << "the 9,999-bar line's fifty bundles and the others";
        double rows = 0;
        for (const double r : list.rows) rows += r;
        EXPECT_EQ(rows, list.total) << "the load list's rows add up to its total";

        // The bar list's figures: the lines' whole weights in the list's unit.
        job(metric);
        double lines = 0, lines_lb = 0;
        for (std::size_t k = 1; k < written.size(); ++k) {
            barline l = written[k];
            const double pounds = lineweight(l);
            lines += wholeweight(metric ? poundstokg(pounds) : pounds);
            lines_lb += wholeweight(pounds);
        }
        totals_chart barlist;
        chart_options options = currentchartoptions(false);
        options.countunworked = true;
        ASSERT_TRUE(totalschartfromlines(written, barlist, options).complete());
        EXPECT_EQ(barlist(matcount, 5, 2, 1, 1), lines);
        EXPECT_EQ(list.total, lines) << "the load list's total is the bar list's";
        double sizes = 0;
        for (int m = 1; m < matcount; ++m) sizes += wholeweight(barlist(m, 5, 2, 1, 1));
        EXPECT_EQ(sizes, barlist(matcount, 5, 2, 1, 1)) << "the bar list's size rows add up to its totals";

        // The release totals, in pounds.
        currelline.Releasenumber = "A1";
        ASSERT_TRUE(reltotalsfrombarlst());
        for (int c = 1; c <= 4; ++c) {
            std::int64_t column = 0;
            for (int r = 1; r <= 16; ++r) column += currelline.reltotals(r, c);
            EXPECT_EQ(column, currelline.reltotals(20, c)) << "column " << c;
        }
        const double release = currelline.reltotals(20, 1) + currelline.reltotals(20, 2) + currelline.reltotals(20, 3) +
                               currelline.reltotals(20, 4);
        EXPECT_EQ(release, lines_lb) << "the release total is the lines' pounds";
        chart_options pounds = options;
        pounds.kilograms = false;
        totals_chart lb;
        ASSERT_TRUE(totalschartfromlines(written, lb, pounds).complete());
        EXPECT_EQ(lb(matcount, 5, 2, 1, 1), release) << "the bar list's pound totals row";

        // The order weight summary of the release.
        totals_chart summary;
        weightsummaryparts::emptychart(summary);
        ASSERT_TRUE(weightsummaryparts::releasechartof(written, summary, true).complete());
        double summaryrows = 0;
        for (int m = 1; m < matcount; ++m) summaryrows += summary(m, 5, 2, 1, 1);
        EXPECT_EQ(summaryrows, summary(matcount, 5, 2, 1, 1)) << "the weight summary's rows add up";
        EXPECT_EQ(summary(matcount, 5, 2, 1, 1), release) << "and to the release's pounds";
    }
}
INSTANTIATE_TEST_SUITE_P(OneJob, jobpapers, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "metric" : "imperial"; });

// A metric line of 9,999 bars of 5998 mm weighs on the load list, bundle by bundle, what the
// bar list weighs it: its kilograms as worked out, 94,161.36, not turned into pounds and back
// (6.6 ppm more, 94,161.98: a kilogram more than the bar list).
TEST_F(tagunits, AHeavyMetricLineWeighsOnTheLoadListWhatTheBarListWeighsIt) {
    choose(13);
    writelist(true, {{9999, "15M", "", "BIG6", {}, 5998}});
    run(false, std::nullopt, false);
    const loadlistfigures list = readloadlist(drive.read_file(cfg.miscfolder + "loadlist.TXT"));
    ASSERT_GT(list.rows.size(), 1u) << "bundles of the one line";
    double rows = 0;
    for (const double r : list.rows) rows += r;
    job(true);
    barline l = written[1];
    const double kilograms = wholeweight(poundstokg(lineweight(l)));
    EXPECT_EQ(kilograms, 94161);
    EXPECT_EQ(rows, kilograms);
    EXPECT_EQ(list.total, kilograms);
}

} // namespace
} // namespace tlv::test
