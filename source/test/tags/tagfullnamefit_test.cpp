// Tags of a shop's own names: a job, release, customer, job name, material usage and marks
// that fill their fields, and a release of fourteen lines of four sizes and nine bent shapes
// with straight bars, printed at the first-start installation in every tag style that draws
// on the page, imperial and metric, with and without the job tracker and the straight bars'
// symbols. On every page as printed every symbol decodes to the bytes built; no symbol comes
// within 0.04 inch of a text or a rule; no text lies over another or is crossed by a rule;
// nothing runs past its tag.
#include "tags/tagsymbolfit_fixture.h"

#include "barlist/missingdim.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tlv::test {
namespace {

// The job as a shop keys it: every name as long as its field holds (the program keeps 25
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

// The dots a bend picture is drawn of, and the dimension texts it sets beside its legs: where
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
    return [dimension](const print_item& text, const print_item& other) {
        return dimension(text) && (picturedot(other) || dimension(other));
    };
}

struct namecase {
    bool metric;
    bool tracker;
    bool straightcodes; // preference line 328 Y: straight bars get a symbol
};

class tagfullnamefit : public tagsymbolfit, public ::testing::WithParamInterface<symbolstyle> {};

TEST_P(tagfullnamefit, NamesThatFillTheirFieldsFitEveryTagAndItsSymbolsScan) {
    const symbolstyle& s = GetParam();
    for (const namecase c : {namecase{false, false, false}, namecase{false, true, true}, namecase{true, false, false},
                             namecase{true, true, true}}) {
        SCOPED_TRACE(std::string(c.metric ? "metric" : "imperial") + (c.tracker ? ", with" : ", without") +
                     " the job tracker, line 328 " + (c.straightcodes ? "Y" : "blank"));
        parmsset lines;
        if (c.tracker) lines.emplace_back(480, "JTMUSING");
        if (c.straightcodes) lines.emplace_back(328, "Y");
        freshrun();
        choose(s.style, lines);
        const std::vector<barline> list = fullnamelines(c.metric);
        for (std::size_t i = 1; i < list.size(); ++i)
            ASSERT_FALSE(lacksbenddimension(list[i])) << "line " << i << " lacks a bend dimension";
        printrun(list, fullnameheader(c.metric), fullnamerelease(c.metric));
        checkpages(s, c.tracker, list.size() - 1,
                   [&](const print_page& page, const std::vector<const symbolfitdrawntag*>& tags) {
            std::vector<std::string> faults = clearance_faults(page, tagareas(page, s.style), symbolclearance);
            const std::vector<std::string> texts = text_faults(page, picturepairs(tags));
            faults.insert(faults.end(), texts.begin(), texts.end());
            return faults;
        });
    }
}

INSTANTIATE_TEST_SUITE_P(bystyle, tagfullnamefit, ::testing::ValuesIn(pagestyles()), symbolstylename);

} // namespace
} // namespace tlv::test
