// Tag fields written outside the ordinary filling of a line: the shop length and finished
// pieces of the tags of recut lines, and the master bundle tag. (The clearing after a line's
// last tag is clearlinetagfields, tags/tagfields.h.)
#pragma once

#include "tags/tagfields.h"
#include "tags/tagheader.h"
#include "tags/tagrun.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tlv {

struct barline;

// The finished pieces of tag k (1-based) of a recut line: the shop length over the tag length
// times the pieces of bundle k, rounded; the last bundle (bundle k + 1 has no pieces) takes
// the full count less the rounded counts of bundles 1 to k - 1. Nothing for a tag length of 0.
std::optional<std::int32_t> splitpiececount(const barline& line, std::int32_t fullpieces,
                                            const std::vector<std::int32_t>& pieces, std::int32_t k);

// For tag k of the line, before the tag's own fields, in the recut variants only: field 12
// emptied; for a recut line with preference line 21, field 4 the shop length ("USEREM" for
// recut code "R"), field 38 emptied, field 12 the finished pieces, "x" and the tag length; in
// a metric job field 4 the shop length recomputed from the rounded tag length when the line
// agrees with it within 26 mm. `pieces` is the copy of the bundle pieces taken after the split
// (every tag's pieces, 1-based); `fullpieces` the line's pieces before ShipQTY replaced them.
// A tag without pieces, or a line of tag length 0, keeps the shop length text.
void recuttagfields(const tagfillrun& run, const barline& line, std::int32_t fullpieces,
                    const std::vector<std::int32_t>& pieces, std::int32_t k, tagfieldarray& fields);

// The number of entries of tagruntable (1-based) of that master bundle number.
std::int32_t masterbundletagcount(std::int32_t masterbundle);

// The 30 texts kept by key "second-first" (the job number, "-", the release name).
using dashpairtable = std::vector<std::pair<std::string, std::string>>;
// The text kept for the key made of the trimmed second text, "-" and the trimmed first text
// (any case); "" when none.
std::string lookupdashpairtable(std::string_view first, std::string_view second, const dashpairtable& table);

// The fields of the master bundle tag of entry i of tagruntable: every field emptied, then 1
// today's date, 3 the run letter and master bundle number, 4 its entry count, 5 the job
// number, 6 the release name of the pass, 7 its text of `titles` upper-cased (also
// loadlisttitle), 8 and 9 size and grade, 10 "BENT" or "STR", 11 the drawing number, 12 the
// weight of the entry's pieces ("Weights not computed" when the line's weight is not known),
// 14 "T.O.", 24 job name, 25 customer, 29 material usage. `lines` are the file's lines
// (1-based). False, with nothing changed, for an entry or line index outside the lists.
bool masterbundletagfields(std::int32_t i, const std::vector<barline>& lines, const releasetexts& texts,
                           const dashpairtable& titles, tagfieldarray& fields);

} // namespace tlv
