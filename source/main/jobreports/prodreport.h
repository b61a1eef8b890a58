// The Production Report of the jobs screen: what the chosen jobs produced, by bar size, in
// tons, pieces or linear feet; straight and bent, three ranges around two length breaks,
// seven length ranges, tag batches per size and bent bars with one bend or more. The jobs
// and options are picked on the job selection screen (full face); the six length breaks are
// asked in a box of their own.
#pragma once

#include "bvbs/bcnotes.h"
#include "records/barline.h"
#include "records/jobline.h"
#include "store/bundling.h"
#include "store/setuptables.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// What the report needs of the jobs screen.
struct prodreport_context {
    std::vector<jobline>* jobarray = nullptr; // 1-based
    std::function<void()> focusgrid;
    std::string* lengthbreaktext = nullptr; // the last answer to the breaks prompt, kept by the screen
};

// (size row 1..20, column 1..30, unit 1 tons, 2 pieces, 3 linear feet); row 20 the totals.
using prodtotals_table = array3d<double, 20, 30, 3>;

class prodreport {
public:
    explicit prodreport(prodreport_context& context) : c_(context) {}

    // The whole run of "Prod. Report": selection screen, breaks, file, viewer, printout and
    // the focus back to the grid.
    void cmdProductionreport_Click();
    // The six breaks, asked until an answer is accepted; fills breaklist.
    void askbreaks();
    // Six pieces, each a number above the one before.
    static bool breaksaccepted(const std::vector<std::string>& pieces);
    // Gathers the chosen jobs into totals and gives the report text. The current job and the
    // unit flags are those of the last job processed afterwards.
    std::string prodbody();

    // One counted line (size 3..11, 14 or 18) of a release whose bar-list file is `path`.
    void addline(barline& line, int size, std::string_view path);
    // The bundle category of a bend type: 1 straight, 2 bent, 3 stirrups and ties, 4 standees.
    static int bundlecategory(std::string_view typ);
    // The bundles of a line by the loaded limits: by pieces and by weight, and the bundles the
    // tag run's share makes of the line under those limits (`sharebundles`), which count.
    struct bundlecount {
        int bypieces = 0, byweight = 0, shared = 0;
        int bundles() const { return shared; }
    };
    bundlecount bundlesofline(const barline& line, int size, double pounds) const;
    // The four tables of the totals as the file's bytes.
    std::string layout();

    prodtotals_table totals{};
    std::vector<std::string> breaklist{std::string()}; // 1-based, six breaks
    bundlelimits_table bundlelimits{};
    bundlestock_table stockbundles{};
    std::vector<std::string> failedfiles; // names that could not stand as a data path

private:
    void processjob(const jobline& job, bool datefilter);
    void processrelease(const std::string& name);
    void addto(int size, int column, double sign, double pounds, double pieces, double feet);
    void loadbundles(const std::string& jobnumber);
    void failed(const std::string& what);
    void readbreaks();
    static double releasesign(std::string_view path);

    // The breaks in quarter inches, read once a run: the two length breaks, then the six.
    std::array<std::int32_t, 8> breakquarters_{};
    int sevencount_ = 0;
    bool breaksread_ = false;

    // Whether a size row has had a line, for the smallest weight and length of a bundle.
    std::array<bool, 21> seenweight_{};
    std::array<bool, 21> seenlength_{};

    // The sign of the lines of the release being read (-1 for an RS release), worked out
    // once a release; none outside the reading of a release.
    std::optional<double> releasesign_;
    // The stock table the bundle lookup reads: zero but for the row of the last size asked.
    mutable ratetable stock_{};
    mutable int stockrow_ = -1;

    prodreport_context& c_;
};

// One run on the context (the jobs screen's "Prod. Report").
void runprodreport(prodreport_context& context);

} // namespace tlv
