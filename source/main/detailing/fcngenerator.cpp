// The function-code bar generator: the frame, the dispatch and the common tail.
#include "detailing/fcngenerator.h"

#include "barlist/fcnlines.h"
#include "barlist/marks.h"
#include "bending/linelength.h"
#include "common/materials.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "detailing/accunits.h"
#include "detailing/fcnfootings.h"
#include "detailing/fcnframe.h"
#include "detailing/fcnpanel.h"
#include "detailing/fcnshapes.h"
#include "detailing/fcnstructural.h"
#include "detailing/fcntiesteps.h"
#include "detailing/fcnverticals.h"
#include "detailing/macroformula.h"

#include <string>

namespace tlv {

namespace {

constexpr std::int16_t fcnbeam = 19, fcnpanl = 20;

// The branch of a function number, or nullptr while it is not built.
void (*branchof(std::int16_t number))(fcnframe&) {
    switch (number) {
    case 2: return fcnlinebranch;
    case 3:
    case 21: return fcngridbranch;
    case 4: return fcnvarybranch;
    case 5: return fcndnutbranch;
    case 6: return fcncircbranch;
    case 7: return fcnradibranch;
    case 8: return fcnspiralbranch;
    case 9: return fcnmeshbranch;
    case 10:
    case 11:
    case 14:
    case 15:
    case 16:
    case 17: return fcnrectiebranch;
    case 12:
    case 13: return fcnctibranch;
    case 18: return fcncolvbranch;
    case 19: return fcnbeambranch;
    case 20: return fcnpanlbranch;
    case 22: return fcnmlenbranch;
    case 23: return fcnoctabranch;
    case 24: return fcncmuvbranch;
    case 25: return fcnmacrbranch;
    case 27: return fcnhexabranch;
    case 29: return fcnellibranch;
    case 30: return fcndrprbranch;
    case 31: return fcncolmbranch;
    case 32: return fcnfconbranch;
    case 33: return fcnstifbranch;
    case 34: return fcnfpadbranch;
    default: return nullptr;
    }
}

// A size typed with its "#" ("#5") reads as the size it names where the materials table
// holds that size without it ("5"), so the bars, their hooks and weights find their material.
// The typed text is put back when the generation ends, unless a branch set another size.
class sizetextscope {
  public:
    explicit sizetextscope(barline& functionline) : line_(functionline), typed_(functionline.szgr.str()) {
        const std::string typed = trimvalue(typed_);
        if (typed.size() < 2 || typed[0] != '#' || materialindex(typed) != 0) return;
        const std::string named = trimvalue(std::string_view(typed).substr(1));
        if (materialindex(named) == 0) return;
        named_ = named;
        line_.szgr = named_;
    }
    sizetextscope(const sizetextscope&) = delete;
    sizetextscope& operator=(const sizetextscope&) = delete;
    ~sizetextscope() {
        if (!named_.empty() && trimvalue(line_.szgr) == named_) line_.szgr = typed_;
    }

  private:
    barline& line_;
    std::string typed_, named_;
};

bool generatesnothing(std::int16_t number) { return number < 2 || number > 34 || number == 26 || number == 28; }

// Lengths, weights and marks of every generated line.
void commontail(fcnframe& f, double& weight, bool imperialunits) {
    std::vector<barline>& lines = f.lines;
    const std::size_t top = lines.size() - 1;
    for (std::size_t i = 1; i <= top; ++i) {
        f.step([&] {
            barline& b = lines[i];
            if (!(f.drprflag && sametext(b.typ, "T99"))) {
                bool badgeometry = false;
                calctagcutlen(b, badgeometry, false, 0);
            }
            if (f.drprflag) {
                b.plusminus = f.functionline.plusminus;
                b.req = f.functionline.req;
                b.times = f.functionline.times;
                b.estmult = f.functionline.estmult;
            }
        });
    }
    weight = 0;
    for (std::size_t k = 1; k <= top; ++k) f.step([&] { weight += accunitscompute(lines[k], imperialunits); });
    if (!app.estimatingmode) {
        f.functionline.qty = 0;
        if ((cfg.parmline539 && f.fnumber == fcnpanl) || (cfg.parmline520 && f.fnumber == fcnbeam))
            for (std::size_t i = 1; i <= top; ++i) lines[i].mark = "";
        if (cfg.automarkstyle > 0) {
            for (std::size_t i = 1; i <= top; ++i) {
                f.step([&] {
                    const std::string mark = automarkforline(lines, static_cast<std::int32_t>(i), app.imperialmode);
                    if (!isblank(mark)) lines[i].mark = mark;
                });
            }
        }
    }
}

} // namespace

bool fcnbranchbuilt(std::int16_t number) { return generatesnothing(number) || branchof(number) != nullptr; }

fcnbars_outcome fcngeneratebarlinesbyunit(barline& functionline, std::vector<barline>& lines, double& weight,
                                          bool imperialunits) {
    lines.assign(2, barline{});
    weight = 0;
    fcnframe f{functionline, lines};
    f.unitfactor = app.imperialmode ? 4.0 : 25.0;
    std::string code = functionline.code.str();
    f.fnumber = fcnlookup(code);
    functionline.code = code;
    f.fnlineqty = functionline.qty;
    const sizetextscope size(functionline);

    fcnbars_outcome outcome;
    void (*branch)(fcnframe&) = branchof(f.fnumber);
    if (!branch && !generatesnothing(f.fnumber)) return outcome;
    outcome.built = true;
    if (branch) f.step([&] { branch(f); });
    commontail(f, weight, imperialunits);
    outcome.failedsteps = f.failedsteps;
    outcome.linecount = f.linecount;
    outcome.notice = f.notice;
    return outcome;
}

fcnbars_outcome fcngeneratebarlines(barline& functionline, std::vector<barline>& lines, double& weight) {
    return fcngeneratebarlinesbyunit(functionline, lines, weight, !app.metricmode);
}

void install_fcngenerator() {
    install_fcnbars_generator([](const barline& line, std::vector<barline>& bars, double& weight) {
        barline copy = line;
        const fcnbars_outcome outcome = fcngeneratebarlines(copy, bars, weight);
        bars.resize(static_cast<std::size_t>(outcome.linecount) + 1);
        return outcome;
    });
    install_fcnweight_generator([](const barline& line, bool imperial) -> std::optional<double> {
        barline copy = line;
        // Only the weight is handed back: the bars are made in one array kept from line to
        // line, so a list of function lines is not an allocation and a copy a line. A weight
        // asked while that array is in use (a question a branch asks lets other work run)
        // gets an array of its own.
        thread_local std::vector<barline> kept;
        thread_local bool inuse = false;
        std::vector<barline> own;
        const bool shared = !inuse;
        std::vector<barline>& bars = shared ? kept : own;
        struct release {
            bool shared;
            ~release() {
                if (shared) inuse = false;
            }
        } done{shared};
        if (shared) inuse = true;
        double weight = 0;
        if (!fcngeneratebarlinesbyunit(copy, bars, weight, imperial).complete()) return std::nullopt;
        return weight;
    });
}

} // namespace tlv
