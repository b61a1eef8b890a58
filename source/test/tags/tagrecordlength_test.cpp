// One bar, one record: a stirrup whose tag length and cut length differ, printed at the
// first-start installation in every style that draws a BVBS symbol, in an imperial job and a
// metric one. Every record of every style carries the same header length, the tag's length:
// a bender cuts what the record says.
#include "tags/tagsymbolfit_fixture.h"

#include <gtest/gtest.h>

#include <map>

namespace tlv::test {
namespace {

// The value of the header's "l" field of a BVBS record ("" when it has none).
std::string headerlength(const std::string& record) {
    const std::size_t geometry = record.find("@G");
    const std::string header = record.substr(0, geometry);
    const std::size_t at = header.find("@l");
    if (at == std::string::npos) return "";
    const std::size_t end = header.find('@', at + 1);
    return header.substr(at + 2, end == std::string::npos ? std::string::npos : end - at - 2);
}

// A T1 stirrup of six legs: 0-4 1/2, 1-6, 2-0, 1-6, 2-0, 0-4 1/2 (7-09 out to out), cut 7-06.
// Metric: the same legs in millimetres.
barline recordlengthstirrup(bool metric) {
    auto len = [metric](std::int32_t quarters) {
        return metric ? static_cast<std::int32_t>(std::lround(quarters * 6.35)) : quarters;
    };
    return symbolfitbar(24, metric ? "13" : "4", "T1", "S4T1WE01",
                        {{1, len(18)}, {2, len(72)}, {3, len(96)}, {4, len(72)}, {5, len(96)}, {7, len(18)}});
}

class tagrecordlength : public tagsymbolfit {};

TEST_F(tagrecordlength, EverySymbolStyleCarriesTheTagLength) {
    for (const bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric job" : "imperial job");
        listheader h;
        h.customer = "RIVERSIDE CONCRETE SUPPLY";
        h.jobname = "NORTH HALL PARKING DECK";
        h.matcode = "B";
        if (metric) h.lenim = "M";
        barline stirrup = recordlengthstirrup(metric);
        // As the bar list holds it: 7-09 (2362 mm) out to out, cut 7-06 (2286 mm).
        stirrup.taglen = metric ? 2362 : 372;
        stirrup.cutlen = metric ? 2286 : 360;
        std::map<int, std::set<std::string>> lengths; // by style
        for (const symbolstyle& s : symbolstyles()) {
            SCOPED_TRACE("style " + std::to_string(s.style));
            freshrun();
            choose(s.style);
            printrun({barline{}, stirrup}, h, {"A1", "FOOTINGS", metric ? "S" : ""});
            ASSERT_FALSE(drawn.tags.empty());
            for (const symbolfitdrawntag& t : drawn.tags)
                for (const std::string& record : t.records)
                    if (!record.empty()) lengths[s.style].insert(headerlength(record));
        }
        // 93 inches; metric: the legs' 2362 mm.
        const std::string expected = metric ? "2362" : "93";
        for (const auto& [style, found] : lengths)
            EXPECT_EQ(found, (std::set<std::string>{expected})) << "style " << style;
        EXPECT_EQ(lengths.size(), symbolstyles().size()) << "every symbol style drew a record";
    }
}

} // namespace
} // namespace tlv::test
