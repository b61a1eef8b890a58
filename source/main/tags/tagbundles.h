// The bundles of one tag-run line: how many tags the line's pieces are split into, how many
// pieces each holds, and the per-bundle texts the tag shows (bundle count, "k OF n", the
// bundle's weight and its tag number). Pure rules: the run gathers the line's values and
// writes the texts into its tag fields.
#pragma once

#include "store/bundling.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// What the split reads of one line and of the run.
struct bundleline {
    std::int32_t pieces = 0;           // P: the pieces to tag
    std::string bendtype;              // the tag's 3-character type text or "STR"
    std::int32_t sizenumber = 0;       // the line's bar size number
    bool rebar = true;                 // the size is a rebar size
    std::int32_t materialperbundle = 0; // the material's pieces per bundle (0 none)
    bool talverntagpass = false;
    bool straightpass124 = false;      // preference line 124: our own tags count as straight
    std::int32_t taglen = 0;
    int tagstyle = 0;
    double linepounds = 0;             // the line's weight in pounds
    double style4pounds = 0;           // tag style 4: the weight of qty at taglen, in pounds
    bool evensplit = false;            // preference line 17: split evenly by quantity
    // The weight in pounds of that many pieces of the line (at taglen for tag style 4, at
    // the length used otherwise). Unset: no weight is known and the count limit holds.
    std::function<double(std::int32_t)> poundsof;
};

// Bundle class: 1 straight (or the Talvern pass with line 124), 3 stirrups and ties (type
// text with "S" or "T"), 4 standees (types 15, 25, 26), else 2 bent.
int bundleclass(std::string_view bendtype, bool talverntagpass, bool straightpass124);

// The pieces per bundle of the first of the five straight-length rows of the size whose
// length is the tag length, capped at 32000; 0 unless class 1, size 2 to 18, length above 0.
std::int32_t straightrate(int cls, std::int32_t size, std::int32_t taglen,
                          const bundlestock_table& rows);

// The pieces of each bundle (index 0 is bundle 1); empty when P is below 1. `rate` is the
// run's straight-length rate: read when the size limits do not set it for this line, written
// when they do; the run sets it to 0 at its start. The share itself is `sharebundles`.
std::vector<std::int32_t> splitbundles(const bundleline& line, const bundlelimits_table& limits,
                                       const bundlestock_table& rows, std::int32_t& rate);

// P pieces shared into bundles under the limits of their line: at most `maxpieces` pieces and
// `maxpounds` pounds a bundle. The count is the larger of the counts by pieces and by weight;
// the share is P over that count rounded (and taken down while that many pieces weigh over
// the weight limit), or, when the count limit decides (`countdecides`
// and the line fills its last bundle by count), the limit itself (4, 4, 2) or, where that
// many pieces weigh over 1.1 times the weight limit and the split is not even, the pieces the
// weight limit holds. Every bundle holds at least one piece and none more than the others:
// a remainder the rounded share leaves over is spread a piece each over the first bundles
// (10 pieces in 3: 4, 3, 3) while one piece more stays within both limits, else the count
// grows by bundles of the share. Every tag run and report that counts a line's bundles uses it.
struct bundleshare {
    std::int32_t pieces = 0;
    std::int32_t maxpieces = 200;
    std::int32_t maxpounds = 3000;
    double pounds = 0;           // the pieces' weight in pounds
    std::function<double(std::int32_t)> poundsof; // the weight of that many pieces; unset: unknown
    bool countdecides = true;    // preference line 17 off, or a straight-length rate in force
    bool evensplit = false;      // preference line 17
};
std::vector<std::int32_t> sharebundles(const bundleshare& share);

// Fields 51 and 52 of a line of n bundles and P pieces: "3 BDLS", "10 PCS"; for tag styles
// 2, 7, 16 and 30 field 52 empty and field 51 "10 REQ. TOTAL BUNDLES=3" when n is above 1;
// both empty with `hidecounts` (preference line 187).
struct bundlecounttexts {
    std::string field51;
    std::string field52;
};
bundlecounttexts bundlecounts(std::int32_t n, std::int32_t pieces, int tagstyle, bool hidecounts);

// Field 40 of bundle k of n: empty below 2 bundles, " 2 OF 3" up to 99, " 2/150" from 100;
// empty with `hidecounts`.
std::string bundleoftext(std::int32_t k, std::int32_t n, bool hidecounts);

// Field 35 of a bundle of b pieces: the line's display weight shared by piece, " 123" with
// "LB" or "KG" after it, or centred in 9 characters without a unit for tag style 4. `decimals`
// (custswitch03 in a metric job, weights below 10000) writes "####.00". Empty when P is
// below 1.
std::string bundleweighttext(double displayweight, std::int32_t pieces, std::int32_t b,
                             int tagstyle, bool poundsunit, bool decimals);

// Field 32: "TAG # 12"; empty for tag style 4 or a number below 0.
std::string tagnumbertext(std::int32_t number, int tagstyle);

} // namespace tlv
