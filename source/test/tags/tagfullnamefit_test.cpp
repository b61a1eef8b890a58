// Tags of a shop's own names: a job, release, customer, job name, material usage and marks
// that fill their fields, and a release of fourteen lines of four sizes and nine bent shapes
// with straight bars, printed at the first-start installation in every tag style that draws
// on the page, imperial and metric, with and without the job tracker and the straight bars'
// symbols; then a second pair of jobs of every line kind a shop bends, and a third of the
// other bend types. On every page as printed every symbol decodes to the bytes built; no
// symbol comes within 0.04 inch of a text or a rule; no text lies over another or is crossed
// by a rule; nothing runs past its tag; no text is cut short; a metric tag prints no imperial
// unit; no two texts, nor a text and a rule, touch; every text and every dot of a bend
// picture starts inside its tag's edge; every figure a shop reads is 8 points at least, and
// no smaller on one tag of a pair than on the other.
#include "tags/tagsymbolfit_fixture.h"

#include "barlist/missingdim.h"
#include "common/lengthtext.h"
#include "common/materials.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <regex>
#include <tuple>

namespace tlv::test {
namespace {

// The first job: every name as long as its field holds (the program keeps 25
// characters of the customer and the job name).
listheader fullnameheader(bool metric) {
    listheader h;
    h.jobnumber = "K7730219";
    h.jobname = "HARBORVIEW MEDICAL PARKING DECK WEST";
    h.customer = "BRANTWOOD & SONS CONCRETE CONSTRUCTORS LLC";
    h.matcode = "B"; // black bars (the label styles refuse a list without a material code)
    if (metric) h.lenim = "M";
    return h;
}

symbolfitrelease fullnamerelease(bool metric) {
    return {"K7730219-001", "LEVEL 2 BEAMS COLUMNS AND DECK", metric ? "H" : ""};
}

// Fourteen lines of #4, #5, #6 and #8 (10M, 15M, 20M and 25M), marks of 8 characters, bent
// T1, 17, 2, 72, T2, S1, 20, 26 and T6 and straight. Imperial lengths in quarter inches,
// metric in millimetres.
std::vector<barline> fullnamelines(bool metric) {
    auto size = [metric](int n) -> const char* {
        if (!metric) return n == 4 ? "4" : n == 5 ? "5" : n == 6 ? "6" : "8";
        return n == 4 ? "10M" : n == 5 ? "15M" : n == 6 ? "20M" : "25M";
    };
    // A length in quarter inches, or the millimetres of the same length rounded to 25.
    auto len = [metric](std::int32_t quarters) {
        return metric ? static_cast<std::int32_t>(std::lround(quarters * 6.35 / 25) * 25) : quarters;
    };
    using dims = std::vector<std::pair<int, std::int32_t>>;
    auto d = [&](std::initializer_list<std::pair<int, std::int32_t>> given) {
        dims out;
        for (const auto& [n, q] : given) out.emplace_back(n, len(q));
        return out;
    };
    // dim numbers: A 1, B 2, C 3, D 4, E 5, F 6, G 7, H 10
    const symbolfitunits units(metric, metric ? "H" : "");
    return {barline{},
            symbolfitbar(24, size(4), "T1", "S4T1WE01", d({{1, 72}, {2, 96}, {3, 72}})),
            symbolfitbar(12, size(5), "17", "H5B17W02", d({{2, 480}, {3, 48}, {4, 36}})),
            symbolfitbar(16, size(6), "2", "U6B02W03", d({{1, 576}, {2, 72}, {7, 36}})),
            symbolfitbar(10, size(8), "72", "K8B72W04", d({{2, 384}, {3, 96}, {4, 96}, {5, 48}})),
            symbolfitbar(30, size(4), "T2", "T4T2WE05", d({{1, 96}, {2, 72}, {3, 96}, {4, 72}, {5, 48}, {7, 24}})),
            symbolfitbar(20, size(5), "S1", "S5S1WE06", d({{1, 96}, {2, 48}, {3, 96}, {4, 48}, {7, 24}, {10, 24}})),
            symbolfitbar(8, size(6), "20", "C6B20W07", d({{2, 240}, {3, 96}, {4, 96}})),
            symbolfitbar(6, size(8), "26", "C8B26W08", d({{2, 240}, {3, 96}, {4, 96}, {5, 48}, {6, 48}})),
            symbolfitbar(40, size(4), "T6", "T4T6WE09", d({{1, 96}, {2, 96}, {3, 96}, {4, 96}, {5, 48}, {7, 24}})),
            symbolfitbar(12, size(5), "", "S5STRW10", {}, len(1920)),
            symbolfitbar(10, size(6), "", "S6STRW11", {}, len(960)),
            symbolfitbar(8, size(8), "", "S8STRW12", {}, len(2880)),
            symbolfitbar(18, size(4), "", "S4STRW13", {}, len(600)),
            symbolfitbar(14, size(5), "T1", "S5T1WE14", d({{1, 96}, {2, 144}, {3, 96}}))};
}

// A job as a shop keys it: a job name, customer (with "&") and release description as long
// as they come, the program keeping what its fields hold, and fourteen lines of every kind a
// shop bends (straight bars, the stirrup T1, the tie T2, E, 17, T9, 2, the spiral SP, the arc
// 9, 20 and N) over the sizes #3 to #11, soft metric 10 to 36 on the metric job, quantities
// 1 to 250 and marks of 8 characters. Imperial lengths in quarter inches, metric in millimetres.
struct fullnamejob {
    bool metric = false;
    listheader header;
    symbolfitrelease release;
    std::vector<barline> lines;
    // What the run tells before its end in a style that draws a bender's symbol.
    std::vector<std::string> symbolmessages;
};

fullnamejob fullnamejobof(bool metric) {
    fullnamejob j;
    j.metric = metric;
    j.header.matcode = "B"; // black bars (the label styles refuse a list without a material code)
    if (metric) {
        j.header.jobnumber = "M2291";
        j.header.jobname = "NORTHGATES WATER TREATMENT PLANT CLARIFIER BASINS";
        j.header.customer = "BRISCOMBE & TARRANT REINFORCING STEEL SUPPLY LTD";
        j.header.lenim = "M";
        j.release = {"M2291-1", "CLARIFIER WALLS AND BASE SLABS", "S"};
    } else {
        j.header.jobnumber = "Q4417";
        j.header.jobname = "CEDAR RIDGE MEDICAL CENTER PODIUM AND GARAGE";
        j.header.customer = "HALVORSEN & PRICES CONCRETE CONTRACTORS INC.";
        j.release = {"Q4417-1", "PODIUM SLABS BEAMS AND COLUMNS", ""};
    }
    // The size of imperial bar number n: "#n" as typed without the mark, or its soft metric size.
    auto size = [metric](int n) -> const char* {
        static const char* const soft[] = {"", "", "", "10", "13", "16", "19", "22", "25", "29", "32", "36"};
        static const char* const imperial[] = {"", "", "", "3", "4", "5", "6", "7", "8", "9", "10", "11"};
        return metric ? soft[n] : imperial[n];
    };
    // Each dimension (dim number, quarter inches, millimetres): A 1, B 2, C 3, D 4, E 5, G 7, R 12.
    using dim = std::tuple<int, std::int32_t, std::int32_t>;
    auto d = [metric](std::initializer_list<dim> given) {
        std::vector<std::pair<int, std::int32_t>> out;
        for (const auto& [n, q, mm] : given) out.emplace_back(n, metric ? mm : q);
        return out;
    };
    auto len = [metric](std::int32_t quarters, std::int32_t mm) { return metric ? mm : quarters; };
    const symbolfitunits units(metric, metric ? "S" : "");
    j.lines = {barline{},
               symbolfitbar(250, size(3), "", "10ST01HN", {}, len(960, 6000)),
               symbolfitbar(120, size(4), "T1", "13T102HN",
                            d({{1, 18, 95}, {2, 72, 460}, {3, 96, 610}, {4, 72, 460}, {5, 96, 610}, {7, 18, 95}})),
               symbolfitbar(80, size(3), "T2", "10T203HN",
                            d({{1, 16, 100}, {2, 48, 300}, {3, 72, 450}, {4, 48, 300}, {5, 72, 450}, {7, 16, 100}})),
               symbolfitbar(40, size(5), "E", "16E004HN", d({{2, 192, 1200}, {3, 48, 300}})),
               symbolfitbar(30, size(6), "17", "191705HN", d({{2, 480, 3000}, {3, 48, 300}, {4, 36, 230}})),
               symbolfitbar(60, size(4), "T9", "13T906HN", d({{1, 48, 300}, {2, 96, 600}, {7, 48, 300}})),
               symbolfitbar(24, size(7), "2", "22B207HN", d({{1, 576, 3600}, {2, 72, 450}, {7, 48, 300}})),
               // The spiral's D is its turns: 10 (48 a turn in quarter inches, a count in metric).
               symbolfitbar(6, size(8), "SP", "25SP08HN", d({{2, 96, 600}, {3, 24, 150}, {4, 480, 10}})),
               symbolfitbar(12, size(9), "9", "29A909HN", d({{2, 320, 2000}, {12, 240, 1500}})),
               symbolfitbar(16, size(10), "20", "322010HN", d({{2, 288, 1800}, {3, 96, 600}, {4, 96, 600}})),
               symbolfitbar(8, size(11), "N", "36N011HN", d({{1, 240, 1500}, {2, 72, 450}})),
               symbolfitbar(1, size(11), "", "36ST12HN", {}, len(1920, 12000)),
               symbolfitbar(45, size(5), "", "16ST13HN", {}, len(480, 3050)),
               symbolfitbar(200, size(6), "", "19ST14HN", {}, len(288, 1830))};
    return j;
}

// A second job as a shop keys it, of the bend types the first leaves out: the numbered types
// 1, 3, 4, 5, 6, 8, 11, 12, 13, 16, 19, 22 and 26, the hoop T3 and the radius bar (the arc 9),
// over every size from #3 to #18 (soft metric 10 to 57), quantities 1 to 480 (the heaviest
// line split into bundles). The names are as an office types them, in capitals and small
// letters: descenders (g, p, q, y), the tail of Q where a style prints a name in capitals,
// and the Norwegian customer's O with a stroke (byte D8 of the code page the program keeps
// its texts in), which reach below and above the capitals; and a customer beginning with W,
// the widest of the large first letters. Imperial lengths in quarter inches, metric
// in millimetres.
fullnamejob everybendjobof(bool metric) {
    fullnamejob j;
    j.metric = metric;
    j.header.matcode = "B";
    if (metric) {
        j.header.jobnumber = "W5830";
        j.header.jobname = "Vesterhavn Kaiwall Reservoir Block C";
        j.header.customer = "Lindqvist-\xD8" "degaard Anlegg & Betong";
        j.header.lenim = "M";
        j.release = {"W5830-1", "Reservoir Walls, Piers and Base", "S"};
    } else {
        j.header.jobnumber = "H2076";
        j.header.jobname = "Hollister Creek Bridge Approach Spans";
        j.header.customer = "Wellerman-Gruenwald Structural Steel Co";
        j.release = {"H2076-1", "Abutments Pier Caps and Approach Slabs", ""};
    }
    auto size = [metric](int n) -> const char* {
        switch (n) {
        case 3: return metric ? "10" : "3";
        case 4: return metric ? "13" : "4";
        case 5: return metric ? "16" : "5";
        case 6: return metric ? "19" : "6";
        case 7: return metric ? "22" : "7";
        case 8: return metric ? "25" : "8";
        case 9: return metric ? "29" : "9";
        case 10: return metric ? "32" : "10";
        case 11: return metric ? "36" : "11";
        case 14: return metric ? "43" : "14";
        default: return metric ? "57" : "18";
        }
    };
    // Each dimension (dim number, quarter inches, millimetres): A 1, B 2, C 3, D 4, E 5, F 6,
    // G 7, O 9, H 10, K 11, R 12.
    using dim = std::tuple<int, std::int32_t, std::int32_t>;
    auto d = [metric](std::initializer_list<dim> given) {
        std::vector<std::pair<int, std::int32_t>> out;
        for (const auto& [n, q, mm] : given) out.emplace_back(n, metric ? mm : q);
        return out;
    };
    const symbolfitunits units(metric, metric ? "S" : "");
    j.lines = {barline{},
               symbolfitbar(480, size(3), "1", "10B101WS", d({{1, 48, 300}, {2, 288, 1830}})),
               symbolfitbar(1, size(18), "3", "57B302WS", d({{1, 96, 600}, {2, 480, 3050}, {3, 96, 600}})),
               symbolfitbar(24, size(4), "4", "13B403WS",
                            d({{1, 48, 300}, {2, 144, 900}, {3, 192, 1200}, {4, 48, 300}})),
               symbolfitbar(36, size(5), "5", "16B504WS",
                            d({{1, 36, 230}, {2, 96, 600}, {3, 240, 1500}, {4, 96, 600}, {7, 36, 230}})),
               symbolfitbar(60, size(6), "6", "19B605WS",
                            d({{1, 48, 300}, {2, 120, 750}, {3, 288, 1800}, {4, 120, 750}, {7, 48, 300}})),
               symbolfitbar(12, size(7), "8", "22B806WS", d({{1, 60, 380}, {2, 384, 2400}, {7, 60, 380}})),
               symbolfitbar(18, size(8), "11", "25B1107W",
                            d({{1, 72, 450}, {2, 336, 2100}, {3, 48, 300}, {4, 72, 450}})),
               symbolfitbar(8, size(9), "12", "29B1208W",
                            d({{1, 72, 450}, {2, 144, 900}, {3, 240, 1500}, {4, 144, 900}, {5, 72, 450}})),
               symbolfitbar(4, size(10), "13", "32B1309W",
                            d({{2, 288, 1800}, {3, 240, 1500}, {4, 96, 600}, {7, 72, 450}, {12, 96, 600}})),
               symbolfitbar(30, size(11), "16", "36B1610W",
                            d({{1, 96, 600}, {2, 192, 1200}, {3, 96, 600}, {4, 192, 1200}, {5, 96, 600}})),
               symbolfitbar(20, size(14), "19", "43B1911W",
                            d({{2, 240, 1500}, {3, 96, 600}, {4, 240, 1500}, {10, 48, 300}, {11, 48, 300}})),
               symbolfitbar(160, size(5), "22", "16B2212W",
                            d({{1, 24, 150}, {2, 72, 450}, {3, 96, 600}, {4, 144, 900}, {5, 96, 600}, {6, 72, 450},
                               {7, 24, 150}})),
               symbolfitbar(10, size(6), "26", "19B2613W",
                            d({{2, 48, 300}, {3, 144, 900}, {4, 240, 1500}, {5, 144, 900}, {6, 48, 300}})),
               // The hoop: O its diameter, G and K the laps.
               symbolfitbar(40, size(4), "T3", "13T314WS", d({{9, 192, 1200}, {7, 48, 300}, {11, 48, 300}})),
               // The radius bar: B its arc, R the radius.
               symbolfitbar(6, size(8), "9", "25A915WS", d({{2, 480, 3000}, {12, 1440, 9000}}))};
    j.symbolmessages = {"Line 14 (bend type T3, mark 13T314WS) bends an arc past a full turn"};
    return j;
}

// The jobs' lines have the lengths the bar-list screen gives the same typed dimensions at the
// first-start installation: the stirrup 7-09 out to out and 7-06 cut (2330 and 2254 mm), the
// 10-turn spiral 62-11¾ (18897 mm).
class tagfullnamejob : public tagsymbolfit {};
TEST_F(tagfullnamejob, LinesHaveTheLengthsTheBarListGivesThem) {
    const fullnamejob imperial = fullnamejobof(false), metric = fullnamejobof(true);
    EXPECT_EQ(imperial.lines[2].taglen, 372);
    EXPECT_EQ(imperial.lines[2].cutlen, 360);
    EXPECT_EQ(imperial.lines[8].taglen, 3023);
    EXPECT_EQ(metric.lines[2].taglen, 2330);
    EXPECT_EQ(metric.lines[2].cutlen, 2254);
    EXPECT_EQ(metric.lines[8].taglen, 18897);
    EXPECT_FALSE(app.metricmode) << "the job's units were not put back";
}

fullnamejob firstjobof(bool metric) {
    return {metric, fullnameheader(metric), fullnamerelease(metric), fullnamelines(metric), {}};
}

// Every style whose layout draws on the page (style 5 only sends commands to a label
// printer), with the records of the styles that draw a symbol.
std::vector<symbolstyle> pagestyles() {
    std::vector<symbolstyle> all;
    for (int style = 1; style <= 106; ++style) {
        if (style == 5 || (style > 42 && style < 101) || !tagstyleavailable(style)) continue;
        const auto coded = std::find_if(symbolstyles().begin(), symbolstyles().end(),
                                        [style](const symbolstyle& s) { return s.style == style; });
        all.push_back(coded != symbolstyles().end() ? *coded : symbolstyle{style, {}, false});
    }
    return all;
}

// The dots a bend picture is drawn of, and the texts it sets beside its legs and over them: where
// those texts stand against the drawing and each other is the picture's own placement, checked
// with the pictures; here they count against everything else on the tag.
bool picturedot(const print_item& it) {
    return it.kind == item_kind::rectangle && std::abs(it.x2 - it.x1) <= 2 * cfg.parmline27 + 1 &&
           std::abs(it.y2 - it.y1) <= 2 * cfg.parmline27 + 1;
}
text_fault_skip picturepairs(const std::vector<const symbolfitdrawntag*>& tags) {
    std::vector<std::string> texts;
    for (const symbolfitdrawntag* t : tags) texts.insert(texts.end(), t->picturetexts.begin(), t->picturetexts.end());
    auto dimension = [texts](const print_item& it) {
        if (it.kind != item_kind::text) return false;
        const std::string t = trimvalue(it.text);
        // A value as the picture's template places it, or listed with its letter ("A= 2-0").
        const std::string value = t.size() > 2 && t[1] == '=' ? trimvalue(t.substr(2)) : t;
        return std::find(texts.begin(), texts.end(), value) != texts.end();
    };
    // The type label the picture sets over its dots keeps the picture's own white to them.
    auto label = [](const print_item& it) {
        return it.kind == item_kind::text && trimvalue(it.text).rfind("TYPE ", 0) == 0;
    };
    return [dimension, label](const print_item& text, const print_item& other) {
        return (dimension(text) && (picturedot(other) || dimension(other))) || (label(text) && picturedot(other));
    };
}

// The imperial figures and captions of a metric tag: a feet-inch length ("7-09"), an inch
// mark, pounds, a size in the "#" form ("#4", "3#/10") and the feet-inch captions. Styles 13,
// 28 and 34 print the other unit beside the metric figures on purpose and are left out.
std::vector<std::string> imperialunit_faults(const print_page& page, int style) {
    static const std::regex imperial(
        R"((^|[^0-9A-Za-z])\d{1,3}-\d{2}([^0-9]|$)|\d ?"|(^|[^A-Za-z])LBS?([^A-Za-z]|$)|(^|[^0-9A-Za-z])#\d|\d#|\b(FEET|INCH|INCHES|QTR)\b)");
    std::vector<std::string> faults;
    if (style == 13 || style == 28 || style == 34) return faults;
    for (const print_item& it : page.items)
        if ((it.kind == item_kind::text || it.kind == item_kind::textbox) && std::regex_search(it.text, imperial))
            faults.push_back("\"" + it.text + "\" is imperial on a metric tag");
    return faults;
}

// The texts of a page cut short: a text that is the start of a text the tag holds whole (a
// field of a tag on the page, or another text of the same tag), cut inside a word or a figure
// ("BRISCOMBE & T", "CLARIFIE", "120 13mm x 22"), and a grade caption with less than the
// tag's grade ("Gr: 42" of 420).
std::vector<std::string> cuttext_faults(const print_page& page, const std::vector<page_box>& areas,
                                        const std::vector<const symbolfitdrawntag*>& tags) {
    std::vector<std::string> fields, grades;
    for (const symbolfitdrawntag* t : tags) {
        for (std::size_t i = 1; i <= tagfieldcount; ++i) {
            const std::string v = trimvalue(tagfield(t->fields, i));
            if (v.size() >= 5) fields.push_back(v);
        }
        grades.push_back(trimvalue(tagfield(t->fields, 36)));
    }
    // Each text with the tag area it stands in.
    std::vector<std::pair<std::string, std::size_t>> texts;
    for (const print_item& it : page.items) {
        if (it.kind != item_kind::text && it.kind != item_kind::textbox) continue;
        const std::optional<page_box> b = item_box(it);
        if (!b) continue;
        texts.emplace_back(trimvalue(it.text), areas.empty() ? 0 : owning_area(*b, areas));
    }
    auto sameclass = [](char a, char b) {
        return (std::isdigit(static_cast<unsigned char>(a)) && std::isdigit(static_cast<unsigned char>(b))) ||
               (std::isalpha(static_cast<unsigned char>(a)) && std::isalpha(static_cast<unsigned char>(b)));
    };
    auto cutof = [&](const std::string& part, const std::string& w) {
        return w.size() > part.size() && w.compare(0, part.size(), part) == 0 && sameclass(part.back(), w[part.size()]);
    };
    static const std::regex gradecaption(R"(^(Gr:|GRD:?|Grade:?)\s*([^:\s]\S*)$)");
    std::vector<std::string> faults;
    for (const auto& entry : texts) {
        // Plain names, not a structured binding: the lambda below captures the text.
        const std::string& text = entry.first;
        const std::size_t area = entry.second;
        std::smatch m;
        if (std::regex_match(text, m, gradecaption) &&
            std::find(grades.begin(), grades.end(), m[2].str()) == grades.end())
            faults.push_back("\"" + text + "\" holds less than the tag's grade");
        if (text.size() < 5) continue;
        bool cut = std::any_of(fields.begin(), fields.end(), [&](const std::string& w) { return cutof(text, w); });
        for (const auto& [other, otherarea] : texts)
            if (otherarea == area && cutof(text, other)) cut = true;
        if (cut) faults.push_back("\"" + text + "\" is cut short");
    }
    return faults;
}

// The figures a tag prints in the other unit, worked here in whole numbers from their rules:
// a length at 25.4 mm to the inch exactly, a weight at 2.2046 lb to the kilogram (0.4536 kg to
// the pound), cut down or rounded as each style's rule says.

// The leading number of a field as the program reads it (blanks skipped, digits with one
// point), in ten-thousandths; none when the field holds no number.
std::optional<std::int64_t> tenthousandths(std::string_view text) {
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos) return std::nullopt;
    std::int64_t whole = 0, fraction = 0;
    int decimals = 0;
    bool digits = false, point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            digits = true;
            if (!point) whole = whole * 10 + (c - '0');
            else if (decimals < 4) fraction = fraction * 10 + (c - '0'), ++decimals;
        } else {
            break;
        }
    }
    if (!digits) return std::nullopt;
    for (; decimals < 4; ++decimals) fraction *= 10;
    return whole * 10000 + fraction;
}

// a / b toward minus infinity, or to the nearest with halves to even; b above 0.
std::int64_t ratiodown(std::int64_t a, std::int64_t b) { return a / b - (a % b < 0 ? 1 : 0); }
std::int64_t rationearest(std::int64_t a, std::int64_t b) {
    const std::int64_t q = ratiodown(a, b), r = a - q * b;
    return 2 * r > b || (2 * r == b && q % 2 != 0) ? q + 1 : q;
}

// The texts a tag of the style prints in the other unit, each with how many times it prints
// it: style 13 the kilograms of a metric tag in pounds (x 2.2046 cut down, "LB" after it);
// style 22 the pounds of an imperial tag in kilograms (x 0.4536 cut down), style 25 the same
// rounded with "kg" after it; style 28 the cut length of a rebar size in the other unit of the job (millimetres
// rounded, or whole inches cut down); style 34 the tag and cut lengths by their own form (whole millimetres of a
// feet-inch text, whole quarter inches of a millimetre one), each in the main row and the
// right column.
std::vector<std::pair<std::string, int>> otherunittexts(const tagfieldarray& f, int style, bool metric) {
    std::vector<std::pair<std::string, int>> out;
    auto field = [&](std::size_t n) { return tagfield(f, n); };
    const std::optional<std::int64_t> weight = tenthousandths(field(35));
    if (weight && style == 13 && metric)
        out.emplace_back(std::to_string(ratiodown(*weight * 22046, 100000000)) + "LB", 1);
    if (weight && style == 22 && !metric) out.emplace_back(std::to_string(ratiodown(*weight * 4536, 100000000)), 1);
    if (weight && style == 25 && !metric) out.emplace_back(std::to_string(rationearest(*weight * 4536, 100000000)) + "kg", 1);
    auto text = [](std::int64_t length, bool imperial) {
        return trimvalue(lengthtotextunits(static_cast<std::int32_t>(length), imperial));
    };
    if (style == 28 && !isblank(field(38)) &&
        isrebarmaterial(trimvalue(replaceall(replaceall(ucase(field(3)), "MM", ""), "#", "")))) {
        std::string t = field(38);
        const std::int32_t length = parselengthunits(t, !metric);
        out.emplace_back(metric ? text(ratiodown(length * std::int64_t{5}, 127) * 4, true)
                                : text(rationearest(length * std::int64_t{127}, 20), false),
                         1);
    }
    if (style == 34)
        for (std::size_t n : {std::size_t{4}, std::size_t{38}}) {
            std::string t = field(n);
            if (isblank(t)) continue;
            const bool feet = t.find('-') != std::string::npos;
            const std::int64_t length = parselengthunits(t, feet);
            const std::string e = feet ? text(ratiodown(length * 127, 20), false) : text(ratiodown(length * 20, 127), true);
            if (!e.empty()) out.emplace_back(e, 2);
        }
    return out;
}

// Every figure in the other unit a tag of the page should print and does not, as often as
// its style prints it.
std::vector<std::string> otherunit_faults(const print_page& page, const std::vector<const symbolfitdrawntag*>& tags,
                                          int style, bool metric) {
    std::vector<std::pair<std::string, int>> wanted;
    for (const symbolfitdrawntag* t : tags)
        for (const auto& entry : otherunittexts(t->fields, style, metric)) {
            const std::string& text = entry.first;
            const int times = entry.second;
            const auto known = std::find_if(wanted.begin(), wanted.end(), [&](const auto& w) { return w.first == text; });
            if (known == wanted.end()) wanted.emplace_back(text, times);
            else known->second += times;
        }
    std::vector<std::string> faults;
    for (const auto& entry : wanted) {
        const std::string& text = entry.first;
        const int times = entry.second;
        const auto printed = std::count_if(page.items.begin(), page.items.end(), [&](const print_item& it) {
            return (it.kind == item_kind::text || it.kind == item_kind::textbox) && trimvalue(it.text) == text;
        });
        if (printed < times)
            faults.push_back("\"" + text + "\" prints " + std::to_string(printed) + " times, not " +
                             std::to_string(times) + ", in the other unit");
    }
    return faults;
}

// The figures a shop reads off a tag at the shear and the bender, each as the tag's fields
// give it and in the forms the layouts print it ("#5" as 5, "15mm" as 15, "TAG # 4" as 4).
struct tagfigure {
    const char* name;
    std::vector<std::string> forms;
};
std::vector<tagfigure> shopfigures(const tagfieldarray& f) {
    auto field = [&](std::size_t n) { return trimvalue(tagfield(f, n)); };
    auto forms = [](std::initializer_list<std::string> given) {
        std::vector<std::string> out;
        for (const std::string& g : given)
            if (!g.empty() && std::find(out.begin(), out.end(), g) == out.end()) out.push_back(g);
        return out;
    };
    const std::string size = field(3);
    const std::string bare = trimvalue(replaceall(replaceall(size, "mm", ""), "#", ""));
    return {{"quantity", forms({field(2)})},
            {"size", forms({size, bare, bare.substr(0, bare.find('/'))})},
            {"tag length", forms({field(4)})},
            {"cut length", forms({field(38)})},
            {"mark", forms({field(5)})},
            {"grade", forms({field(36)})},
            {"tag number",
             forms({field(32), trimvalue(replaceall(replaceall(tagfield(f, 32), "TAG", ""), "#", ""))})}};
}

// True when the word is the figure form with at most a caption in front ("MK", "GR", "#",
// "TAG#", each perhaps with ":") and a unit or "/count" after ("KG", "mm", "/40").
bool wordshowsfigure(const std::string& word, const std::string& form) {
    static const std::regex caption(R"(^(|#|MK|GR|Gr|TAG#?|NO\.?|QTY|L)[:=]?$)");
    static const std::regex unit(R"(^(|mm|m|M|PCS|FT|'|"|/\d+)$)");
    for (std::size_t p = word.find(form); p != std::string::npos; p = word.find(form, p + 1))
        if (std::regex_match(word.substr(0, p), caption) && std::regex_match(word.substr(p + form.size()), unit))
            return true;
    return false;
}

// The upright texts of a page that show figures of its tags and nothing else (captions and
// weights aside: "MK 13T314WS", "TAG # 8   176LB", "10  #5  20-06"), with the figure's name
// and the tag area each stands in; the figure whose form the text holds longest names it
// ("TAG # 3" is the tag number, not the size 3). A bend picture's own dimension texts are
// left out.
struct figuretext {
    const print_item* item;
    const char* figure;
    std::size_t area;
    std::vector<const char*> figures; // every figure it could be ("60" a quantity and a grade)
};
std::vector<figuretext> figuretexts(const print_page& page, const std::vector<page_box>& areas,
                                    const std::vector<const symbolfitdrawntag*>& tags) {
    static const std::regex captionword(R"(^(#|MK|GR|Gr:?|TAG|TAG#|QTY:?|OF|@|x|X|-|/|\d+(KG|LB|LBS))$)");
    std::vector<std::pair<const char*, std::string>> forms; // each figure's forms on the page's tags
    for (const symbolfitdrawntag* t : tags)
        for (const tagfigure& fig : shopfigures(t->fields))
            for (const std::string& form : fig.forms) forms.emplace_back(fig.name, form);
    std::vector<figuretext> out;
    for (const print_item& it : page.items) {
        if (it.kind != item_kind::text || it.angle != 0) continue;
        const std::optional<page_box> b = item_box(it);
        if (!b) continue;
        std::string text = trimvalue(it.text);
        const bool picture = std::any_of(tags.begin(), tags.end(), [&](const symbolfitdrawntag* t) {
            return std::find(t->picturetexts.begin(), t->picturetexts.end(), text) != t->picturetexts.end();
        });
        if (picture) continue;
        const char* found = nullptr;
        std::size_t longest = 0;
        std::vector<const char*> all;
        auto take = [&](const char* name, std::size_t size) {
            if (size > longest) found = name, longest = size, all = {name};
            else if (size == longest && std::find(all.begin(), all.end(), std::string_view(name)) == all.end())
                all.push_back(name);
        };
        // A form of blanks ("TAG # 8") is taken out whole.
        for (const auto& [name, form] : forms)
            if (form.find(' ') != std::string::npos && text.find(form) != std::string::npos) {
                take(name, form.size());
                text = replaceall(text, form, " ");
            }
        bool others = false;
        std::size_t at = 0;
        while (at < text.size()) {
            const std::size_t end = std::min(text.find(' ', at), text.size());
            const std::string word = text.substr(at, end - at);
            at = end + 1;
            if (word.empty()) continue;
            bool figure = false;
            for (const auto& [name, form] : forms)
                if (form.find(' ') == std::string::npos && wordshowsfigure(word, form)) {
                    figure = true;
                    take(name, form.size());
                }
            if (!figure && !std::regex_match(word, captionword)) others = true;
        }
        if (found && !others) out.push_back({&it, found, areas.empty() ? 0 : owning_area(*b, areas), all});
    }
    return out;
}

// The smallest a figure a shop reads prints: 8 points, about 23 dots high at a tag printer's
// 203 dpi.
constexpr double smallestfigure = 8;

// Every figure a shop reads printed smaller than 8 points.
std::vector<std::string> smallfigure_faults(const std::vector<figuretext>& figures) {
    std::vector<std::string> faults;
    for (const figuretext& f : figures)
        if (f.item->fontsize < smallestfigure - 0.05)
            faults.push_back(std::string("the ") + f.figure + " \"" + trimvalue(f.item->text) + "\" prints at " +
                             std::to_string(f.item->fontsize) + " pt");
    return faults;
}

// Every figure that one tag of a pair (two tags side by side on a page, or a row of a sheet)
// prints smaller than the tag beside it, each figure's largest print on each: a text that is
// no wider than the other's at the same size is set smaller only for the tag it stands on.
// Where the largest print on either could be another figure too, the two are not compared.
std::vector<std::string> pairsize_faults(const std::vector<figuretext>& figures, const std::vector<page_box>& areas) {
    auto largest = [&](std::size_t area, std::string_view figure) {
        const figuretext* big = nullptr;
        for (const figuretext& f : figures)
            if (f.area == area && std::find(f.figures.begin(), f.figures.end(), figure) != f.figures.end() &&
                (!big || f.item->fontsize > big->item->fontsize))
                big = &f;
        return big;
    };
    auto width = [](const print_item& it, double points) {
        return print_text_width(trimvalue(it.text), it.fontname, points, it.bold, it.italic);
    };
    std::vector<std::string> faults;
    for (std::size_t a = 0; a < areas.size(); ++a)
        for (std::size_t b = 0; b < areas.size(); ++b) {
            if (a == b || areas[a].y1 != areas[b].y1) continue; // one under the other: not a pair
            for (const char* figure : {"quantity", "size", "tag length", "cut length", "mark", "grade", "tag number"}) {
                const figuretext* small = largest(a, figure);
                const figuretext* big = largest(b, figure);
                if (!small || !big || small->item->fontsize >= big->item->fontsize - 0.05) continue;
                if (small->figures.size() > 1 || big->figures.size() > 1) continue;
                const print_item &s = *small->item, &l = *big->item;
                if (width(s, l.fontsize) <= width(l, l.fontsize) + 1)
                    faults.push_back(std::string("the ") + figure + " \"" + trimvalue(s.text) + "\" prints at " +
                                     std::to_string(s.fontsize) + " pt on one tag of the pair, \"" +
                                     trimvalue(l.text) + "\" at " + std::to_string(l.fontsize) + " pt on the other");
            }
        }
    return faults;
}

// The figures of a page a shop could not read: under 8 points, or smaller on one tag of a
// pair than on the other.
std::vector<std::string> figuresize_faults(const print_page& page, const std::vector<page_box>& areas,
                                           const std::vector<const symbolfitdrawntag*>& tags) {
    const std::vector<figuretext> figures = figuretexts(page, areas, tags);
    std::vector<std::string> faults = smallfigure_faults(figures);
    const std::vector<std::string> pairs = pairsize_faults(figures, areas);
    faults.insert(faults.end(), pairs.begin(), pairs.end());
    return faults;
}

// The white a text keeps from a rule of its form: 0.6 point, more than a dot of a 203-dpi tag
// printer (7 twips), so that the rule and the letters, each rounded to whole dots, still leave
// white between.
constexpr double rulewhite = 12;

// Every text whose letters come within `white` twips of the pen of a straight rule or a frame
// edge (or under it), but for the pairs `skip` holds true for.
std::vector<std::string> ruledtext_faults(const print_page& page, double white, const text_fault_skip& skip) {
    std::vector<std::string> faults;
    // The ink of each text, measured once for all the rules.
    std::vector<std::pair<const print_item*, page_box>> inks;
    for (const print_item& text : page.items)
        if (text.kind == item_kind::text || text.kind == item_kind::textbox)
            if (const std::optional<page_box> ink = ink_box(text)) inks.emplace_back(&text, *ink);
    for (const print_item& rule : page.items) {
        const bool line = rule.kind == item_kind::line &&
                          (std::abs(rule.x1 - rule.x2) < 0.5 || std::abs(rule.y1 - rule.y2) < 0.5);
        const bool frame = (rule.kind == item_kind::rectangle || rule.kind == item_kind::roundrect) &&
                           !(rule.filled && !(rule.penwidth > 0));
        if (!line && !frame) continue;
        print_page one;
        one.items.push_back(rule);
        for (const page_box& pen : rule_boxes(one))
            for (const auto& [textitem, inkbox] : inks) {
                const print_item& text = *textitem;
                const std::optional<page_box> ink = inkbox;
                if (box_gap(pen, *ink) >= white || (skip && skip(text, rule))) continue;
                auto n = [](double v) { return std::to_string(std::lround(v)); };
                faults.push_back("\"" + trimvalue(text.text) + "\" keeps " + n(box_gap(pen, *ink)) +
                                 " twips from the rule [" + n(pen.x1) + "," + n(pen.y1) + " - " + n(pen.x2) + "," +
                                 n(pen.y2) + "]");
            }
    }
    return faults;
}

// The white a reader needs between two texts, or a text and a rule: a dot at 300 dpi.
constexpr double textwhite = 5;
// How far inside its tag's edge every text keeps: 0.02 inch, where a printer still prints.
constexpr double edgemargin = 0.02 * 1440;

// Every dot of a bend picture that starts on or past its tag's edge, or within `margin` twips
// of it: a picture whose end the printer cuts off.
std::vector<std::string> edge_picture_faults(const print_page& page, const std::vector<page_box>& areas, double margin) {
    std::vector<std::string> faults;
    for (const print_item& it : page.items) {
        if (!picturedot(it)) continue;
        const page_box dot = *item_box(it);
        const page_box& area = areas[owning_area(dot, areas)];
        const page_box inside{area.x1 + margin, area.y1 + margin, area.x2 - margin, area.y2 - margin};
        if (!dot.inside(inside))
            faults.push_back("a picture dot at [" + std::to_string(std::lround(dot.x1)) + "," +
                             std::to_string(std::lround(dot.y1)) + "] is within " + std::to_string(std::lround(margin)) +
                             " twips of its tag's edge");
    }
    return faults;
}

struct namecase {
    bool metric;
    bool tracker;
    bool straightcodes; // preference line 328 Y: straight bars get a symbol
};

class tagfullnamefit : public tagsymbolfit, public ::testing::WithParamInterface<symbolstyle> {
  protected:
    // The job of each unit printed in the style, without and with the job tracker and the
    // straight bars' symbols: every line gets its tags, and every page is checked as printed:
    // besides the clearance, text and unit checks, no two texts, nor a text and a rule, touch,
    // and every text starts inside its tag's edge.
    void printjobs(const symbolstyle& s, fullnamejob (*jobof)(bool metric)) {
        for (const namecase c : {namecase{false, false, false}, namecase{false, true, true},
                                 namecase{true, false, false}, namecase{true, true, true}}) {
            const fullnamejob job = jobof(c.metric);
            SCOPED_TRACE(std::string(c.metric ? "metric" : "imperial") + (c.tracker ? ", with" : ", without") +
                         " the job tracker, line 328 " + (c.straightcodes ? "Y" : "blank"));
            parmsset lines;
            if (c.tracker) lines.emplace_back(480, "JTMUSING");
            if (c.straightcodes) lines.emplace_back(328, "Y");
            freshrun();
            choose(s.style, lines);
            const std::vector<barline>& list = job.lines;
            for (std::size_t i = 1; i < list.size(); ++i)
                ASSERT_FALSE(lacksbenddimension(list[i])) << "line " << i << " lacks a bend dimension";
            // A name that fits its place nowhere at 5 points is printed smaller and its line named
            // (answered here); the symbols' notes come in their order.
            symbolfitnotingdialogs noting(dialogs);
            noting.nobarcodes = false;
            install_dialogs(&noting);
            printrun(list, job.header, job.release, s.records ? job.symbolmessages : std::vector<std::string>{});
            install_dialogs(&dialogs);
            // A heavy line is split into bundles of a tag each: every line has a tag at least.
            for (std::size_t i = 1; i < list.size(); ++i)
                EXPECT_TRUE(std::any_of(drawn.tags.begin(), drawn.tags.end(), [&](const symbolfitdrawntag& t) {
                    return trimvalue(tagfield(t.fields, 5)) == trimvalue(list[i].mark);
                })) << "no tag of line " << i;
            checkpages(s, c.tracker, drawn.tags.size(),
                       [&](const print_page& page, const std::vector<const symbolfitdrawntag*>& tags) {
                const std::vector<page_box> areas = tagareas(page, s.style);
                std::vector<std::string> faults = clearance_faults(page, areas, symbolclearance);
                for (const std::vector<std::string>& more :
                     {text_faults(page, picturepairs(tags)), cuttext_faults(page, areas, tags),
                      c.metric ? imperialunit_faults(page, s.style) : std::vector<std::string>{},
                      touching_text_faults(page, textwhite, picturepairs(tags)), edge_text_faults(page, areas, edgemargin),
                      edge_picture_faults(page, areas, edgemargin),
                      otherunit_faults(page, tags, s.style, c.metric), figuresize_faults(page, areas, tags),
                      ruledtext_faults(page, rulewhite, picturepairs(tags))})
                    faults.insert(faults.end(), more.begin(), more.end());
                return faults;
            });
        }
    }
};

TEST_P(tagfullnamefit, NamesThatFillTheirFieldsFitEveryTagAndItsSymbolsScan) {
    printjobs(GetParam(), firstjobof);
}

TEST_P(tagfullnamefit, EveryLineKindPrintsInTheJobsUnitsWithTextsClearAndWhole) {
    printjobs(GetParam(), fullnamejobof);
}

TEST_P(tagfullnamefit, EveryBendTypePrintsInTheJobsUnitsWithTextsClearAndWhole) {
    printjobs(GetParam(), everybendjobof);
}

INSTANTIATE_TEST_SUITE_P(bystyle, tagfullnamefit, ::testing::ValuesIn(pagestyles()), symbolstylename);

// The second job's names with lines whose lengths are exact in both units, where a short
// factor or a floating-point product loses a unit: 3175 mm is 10-05, 1905 mm 6-03 and 16383
// mm 53-09 to the quarter; 10-05 is 3175 mm, 53-09 16383 mm and 26-10 1/2 (1290 quarters)
// 8191.5 mm, rounded to 8192.
fullnamejob otherunitjobof(bool metric) {
    fullnamejob j = fullnamejobof(metric);
    auto len = [metric](std::int32_t quarters, std::int32_t mm) { return metric ? mm : quarters; };
    const symbolfitunits units(metric, metric ? "S" : "");
    j.lines = {barline{},
               symbolfitbar(24, metric ? "13" : "4", "", "13ST01EQ", {}, len(500, 3175)),
               symbolfitbar(12, metric ? "16" : "5", "", "16ST02EQ", {}, len(2580, 16383)),
               symbolfitbar(40, metric ? "10" : "3", "", "10ST03EQ", {}, len(1290, 1905)),
               symbolfitbar(16, metric ? "19" : "6", "17", "191704EQ",
                            {{2, len(500, 3175)}, {3, len(48, 305)}, {4, len(36, 229)}})};
    return j;
}

// The styles that print a figure in the other unit: on the pages of the second job and of
// lines whose lengths are exact in both units, each figure is the one its rule gives.
class tagotherunitfit : public tagfullnamefit {};
TEST_P(tagotherunitfit, FiguresInTheOtherUnitAreWorkedExactly) {
    printjobs(GetParam(), otherunitjobof);
}

// The page styles of the numbers given.
std::vector<symbolstyle> pagestylesof(std::initializer_list<int> styles) {
    std::vector<symbolstyle> out;
    for (const symbolstyle& s : pagestyles())
        if (std::find(styles.begin(), styles.end(), s.style) != styles.end()) out.push_back(s);
    return out;
}
INSTANTIATE_TEST_SUITE_P(otherunit, tagotherunitfit, ::testing::ValuesIn(pagestylesof({13, 22, 25, 28, 34})),
                         symbolstylename);

// The second job's names as a shop keys them, in small letters with capitals: the letters
// that reach under the line (g, j, p, q, y), a "Q"'s tail and the stroke of an "O" with a
// stroke (0xD8 in code page 1252) stand lower than capitals do; a "W", as wide as any
// letter, starts the imperial customer.
fullnamejob mixedcasejobof(bool metric) {
    fullnamejob j = everybendjobof(metric);
    if (metric) {
        j.header.jobname = "Vesterhavn Kaiwall Reservoir Block C";
        j.header.customer = "Lindqvist-\xD8" "degaard Anlegg & Betong";
        j.release.materialusage = "Reservoir walls, piers and base";
    } else {
        j.header.jobname = "Hollister Creek Bridge Approach Spans";
        j.header.customer = "Wellmann-Gruenwald Structural Steel Co";
        j.release.materialusage = "Abutments, pier caps and approach slabs";
        // A job number of four characters, the largest the forms print, with a Q's tail.
        j.header.jobnumber = "Q417";
        j.release.name = "Q417-1";
    }
    return j;
}

// The ruled forms and the forms whose names stand close over a rule or another row: names in
// small letters keep white from every rule and from the text below them.
class tagmixedcasefit : public tagfullnamefit {};
TEST_P(tagmixedcasefit, NamesInSmallLettersKeepWhiteFromRulesAndTexts) {
    printjobs(GetParam(), mixedcasejobof);
}

INSTANTIATE_TEST_SUITE_P(mixedcase, tagmixedcasefit,
                         ::testing::ValuesIn(pagestylesof({2, 3, 6, 32, 33, 36, 38, 40, 41, 42})), symbolstylename);

} // namespace
} // namespace tlv::test
