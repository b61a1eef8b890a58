// A bar line as the bar-list screen makes it, for tests that print tags of real lines.
#pragma once

#include "bending/linelength.h"
#include "common/barsize.h"
#include "common/text.h"
#include "records/barline.h"
#include "records/jobline.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace tlv::test {

// The job's length and size units while its lines are worked out, as the bar-list screen has
// them for a job it opened: a metric job's lines get metric lengths and deductions. The units
// before are put back at the end.
class symbolfitunits {
  public:
    symbolfitunits(bool metric, const char* szish) : saved_(curjobline) {
        curjobline.lenim = metric ? "M" : "";
        curjobline.szish = szish;
        setunitsfromjob();
    }
    ~symbolfitunits() {
        curjobline = saved_;
        setunitsfromjob();
    }
    symbolfitunits(const symbolfitunits&) = delete;
    symbolfitunits& operator=(const symbolfitunits&) = delete;

  private:
    jobline saved_;
};

// A bar line of `qty` pieces: bent when `type` is not blank (its tag and cut lengths worked out
// from the dimensions given, dim number and quarter inches or millimetres), else straight of
// `length`.
inline barline symbolfitbar(std::int32_t qty, const char* size, const char* type, const char* mark,
                            std::vector<std::pair<int, std::int32_t>> dims, std::int32_t length = 0) {
    barline l{};
    l.qty = qty;
    l.szgr = size;
    l.typ = type;
    l.mark = mark;
    for (const auto& [letter, quarters] : dims)
        l.dim[letter] = quarters;
    l.taglen = length;
    bool bad = false;
    if (!isblank(l.typ.str())) calctagcutlen(l, bad, false, 0);
    l.cutlen = l.cutlen ? l.cutlen : l.taglen;
    return l;
}

} // namespace tlv::test
