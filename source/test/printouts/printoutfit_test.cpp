// Every list printout at the default installation, printed from a job whose names fill their
// fields, with bent and straight bars of three sizes over at least two pages: each page keeps
// a quarter inch from the paper's edges, no text lies over another, and no text runs across
// a rule or the edge of a frame.
#include "printouts/workorder.h"

#include "printouts/loadlistprint.h"

#include "printouts/printsession.h"
#include "tags/loadlist.h"
#include "weights/totalsengine.h"

#include "printoutfit_fixture.h"
#include "printouts_fixture.h"

#include <gtest/gtest.h>

namespace tlv::test {
namespace {

// A bundle row of the load list as the tag run fills it.
loadlisttablerow fitbundle(int tag, const std::string& size, bool bent) {
    loadlisttablerow r{};
    r[1] = std::to_string(tag);
    r[2] = "12";
    r[3] = "#" + size;
    r[4] = bent ? "12-10 1/2" : "40-00__";
    r[5] = "W" + size + std::to_string(tag);
    r[6] = bent ? "17" : "STR";
    r[7] = bent ? "1236" : "3006";
    r[9] = bent ? "2" : "1";
    return r;
}

void fitbundles(int tags, int bundlespertag) {
    loadlisttable.assign(1, loadlisttablerow{});
    const char* sizes[] = {"4", "5", "6"};
    for (int t = 1; t <= tags; ++t)
        for (int b = 0; b < bundlespertag; ++b) loadlisttable.push_back(fitbundle(t, sizes[(t + b) % 3], (t + b) % 2 == 0));
}


class WorkOrderFit : public printoutfit {
  protected:
    void print(int tags, int bundlespertag) {
        fitbundles(tags, bundlespertag);
        install_chart_engine();
        const std::vector<barline> lines = fitlines();
        printsession_scope scope;
        workorderprintout(lines, job, rel);
    }
};

TEST_F(WorkOrderFit, EveryPageFitsItsPaper) {
    print(30, 2);
    ASSERT_EQ(VSPrinter().pagecount(), 2);
    EXPECT_EQ(faultsof(VSPrinter()), "");
}

TEST_F(WorkOrderFit, TagsCountTheTagsOfTheRun) {
    for (const auto& [tags, shown] : {std::pair{4, "# Tags: 4"}, std::pair{0, "# Tags: 0"}}) {
        SCOPED_TRACE(tags);
        print(tags, 2);
        EXPECT_EQ(text_item("# Tags:").text, shown);
        release_VSPrinter();
    }
}

class LoadListFit : public printoutfit {};

TEST_F(LoadListFit, EveryPageFitsItsPaper) {
    rel.datetodeliver = "12/18/26";
    fitbundles(30, 1);
    install_chart_engine();
    const std::vector<barline> lines = fitlines();
    {
        printsession_scope scope;
        printloadlist(lines, job, rel);
    }
    ASSERT_EQ(VSPrinter().pagecount(), 2);
    EXPECT_EQ(faultsof(VSPrinter()), "");
}

} // namespace
} // namespace tlv::test
