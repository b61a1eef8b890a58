// The PANL branch: turns the bar groups of the panel grid into lines.
#include "detailing/fcnpanel.h"

#include "common/barsize.h"
#include "common/lengthconv.h"
#include "common/lengthforms.h"
#include "common/lengthtext.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "detailing/fcnframe.h"
#include "detailing/fcngradenote.h"
#include "detailing/fcninputstore.h"
#include "detailing/genlines.h"
#include "detailing/hooklengths.h"
#include "detailing/panlgrid.h"
#include "detailing/panlopenings.h"
#include "detailing/runline.h"

#include <bit>
#include <cmath>
#include <string>

namespace tlv {

namespace fcnpanel {

// Turns the length-rounding setting on for the bar groups of a panel without clearance and
// puts it back however the groups end.
struct roundingguard {
    bool kept;
    explicit roundingguard(bool on) : kept(cfg.roundlengths) {
        // Can turn the setting on but not off: without `on` the user's own choice applies.
        if (on) cfg.roundlengths = true;
    }
    ~roundingguard() { cfg.roundlengths = kept; }
    // A copy would restore the setting a second time.
    roundingguard(const roundingguard&) = delete;
    roundingguard& operator=(const roundingguard&) = delete;
};

// Codes 2 and 5 share a text, and 7 has one just for horizontal bars. Anything else gives an empty
// text, which leaves the note without a position.
const char* positiontext(std::int32_t code, bool horizontal) {
    switch (code) {
    case 1: return "BLW OP";
    case 2:
    case 5: return "BTW OP";
    case 3: return "ABV OP";
    case 4: return "LT OP";
    case 6: return "RT OP";
    case 7: return horizontal ? "SLOPING AREA" : "";
    default: return "";
    }
}

// The state the steps of one panel share. `fl` and `v` are reused from line to line, so each step
// sets its size, count, length and note before emitting, and clears the flags it raised.
struct branch {
    fcnframe& f;
    barline& fl;
    runvalues v;
    // A copy of the inputs under their own numbers, slot 0 unused. It is filled after the defaults
    // are completed in the line.
    std::int32_t in[50]{};
    std::int32_t minlength = 0, xtrabars = 0, matlayers = 0;
    std::string panlid;
    bool peakdone = false;

    explicit branch(fcnframe& frame) : f(frame), fl(frame.functionline) {}

    std::string sizetext() const { return runlinesizetext(fl); }
    // Changes the function line itself. hooked and sizetext read the size back from there, so it
    // must be set before either is used.
    void size(std::int32_t n) { fl.szgr = std::to_string(n); }

    void run() {
        // The one gate for the panel's bars: a count of 0 or a length under the minimum gives no
        // line. Callers may pass such values, but can't assume that a line was added.
        if (v.tiecount > 0 && v.runlength >= minlength) {
            v.panlrun = true;
            runlineemit(f, v);
            v.panlrun = false;
        }
    }
    // A hooked run: the 90-degree hook of the line's size, the mark, the kind flag.
    void hooked(const std::string& marksuffix, bool& flag) {
        f.step([&] {
            v.runhooklen = hooklenforsize(1, "2", sizenumberfromtext(fl.szgr.str()), false);
            // An empty suffix leaves the mark as the caller set it, which the full-length bars at
            // openings rely on.
            if (!marksuffix.empty()) v.tiemark = sizetext() + marksuffix;
            flag = true;
            run();
        });
        // Cleared outside the step, so that a step that ends early doesn't leave the hook on the
        // next bars.
        flag = false;
        v.runhooklen = 0;
    }
    void hedgehook() {
        // Horizontal edge bars need no kind flag, so a throwaway one is passed.
        bool none = false;
        hooked("EBP1", none);
    }
    void vedgehook() { hooked("EBP1", v.panlvedgehook); }

    void toplap() {
        f.step([&] {
            // The callers come here with more than 2 hooks: 3 gives one lap bar per edge layer, 4
            // gives two.
            v.tiecount = fcnlong(static_cast<std::int64_t>(v.panledgelayers) * (v.panlhedgehooks - 2));
            v.tienote = "LAP W/HORZ EDG TOP";
            v.tiemark = sizetext() + "EBHXP1";
            v.runlength = static_cast<std::int32_t>(48 * f.unitfactor);
            const std::int16_t before = f.linecount;
            run();
            // The count is compared because run may have held the bar back; without the test an
            // earlier line or a missing slot would be changed.
            if (f.linecount > before) f.lines[static_cast<std::size_t>(before) + 1].dim[7] = 0;
        });
    }

    void peakedge() {
        // The flag makes sure the peak bars are written once, however many bottom-edge rows there
        // are.
        if (peakdone || v.panlpeakheight <= 0) return;
        peakdone = true;
        size(in[4]);
        v.tiecount = v.panledgelayers;
        v.tienote = "HORZ EDGE TOP";
        f.step([&] {
            // Converted just for the comparison with 2880, which is in quarters. The sloped length
            // below uses the width as entered.
            const std::int32_t clearwidth = app.metricmode ? mmtoquarters(v.panlclearwidth) : v.panlclearwidth;
            const double cw = v.panlclearwidth, ph = v.panlpeakheight;
            // A clear width of 400 with a peak of 300 gives a bar of 500.
            const std::int32_t sloped = fcnroundlong(std::sqrt(cw * cw + ph * ph));
            const bool hookedform = (cfg.parmline255 || clearwidth <= 2880) && v.panlhedgehooks > 2;
            // A peak at distance 0 or at the full width makes the top one single slope, so a plain
            // sloped bar fits. Otherwise the peak lies between the edges and the peak flags mark
            // the bar.
            if (v.panlpeakdist == 0 || v.panlpeakdist == v.panlwidth) {
                v.runlength = sloped;
                if (hookedform) {
                    hooked("EBHP1", v.panlslopehook);
                } else {
                    run();
                    // Where the bar itself gets no hooks, separate lap bars take their place.
                    if (v.panlhedgehooks > 2) toplap();
                }
            } else if (hookedform) {
                v.runlength = sloped;
                hooked("EBHP1", v.panlpeakhook);
            } else {
                v.panlpeakbar = true;
                run();
                v.panlpeakbar = false;
                if (v.panlhedgehooks > 2) toplap();
            }
        });
    }

    void header();
    void groups(const std::vector<panlrow>& rows, std::int32_t opgcount);
    void cornerbars();
    void diagonals(std::int32_t diagopgs, std::int32_t total, const panldiagchoices& choices);
    void dowels();
};

void branch::header() {
    panlid = panlidget(fl);
    // Columns 31 to 36 are the field of input 56.
    std::string thickness = trimvalue(fcntextfieldread(fl, 31, 6));
    std::string note;
    if (!isblank(panlid)) note = "Panel # " + panlid + " ";
    f.step([&] {
        const std::int32_t t = parselength(thickness);
        if (t > 0) {
            std::string text = trimvalue(lengthtotextinchesunder37(t));
            if (app.metricmode) text += " " + lengthunitmark();
            note += (isblank(panlid) ? "Panel Thickness = " : "Thickness = ") + text + "  ";
        }
    });
    const std::string knockouts = panlknockoutsget(fl);
    if (!isblank(knockouts)) {
        std::string list;
        // Going through the digits in order lists each opening once and ascending, whatever the
        // order typed. Every entry brings a comma, so a list of two characters means one opening.
        for (char k = '1'; k <= '6'; ++k)
            if (knockouts.find(k) != std::string::npos) list += std::string(1, k) + ",";
        if (list.size() == 2) {
            // A note already past 22 characters gets the shorter wording to save room.
            note += note.size() > 22 ? "Knockout Opg " + list.substr(0, 1) : "Opg " + list.substr(0, 1) + " is a knockout opg";
        } else if (list.size() > 2) {
            // The earlier part is shortened first and the length tested again, so a note that was
            // just too long may still get the longer wording.
            if (note.size() > 22) note = replaceall(replaceall(note, " = ", " "), "# ", "");
            // Drops the comma after the last number.
            const std::string shown = list.substr(0, list.size() - 1);
            note += note.size() > 22 ? "Knockout Opgs " + shown : "Opgs " + shown + " are knockout opgs";
        }
    }
    if (isblank(note)) return;
    if (!app.estimatingmode) {
        f.step([&] {
            f.linecount = fcnint(static_cast<std::int64_t>(f.linecount) + 1);
            if (f.lines.size() <= static_cast<std::size_t>(f.linecount))
                f.lines.resize(static_cast<std::size_t>(f.linecount) + 1);
            barline& c = f.lines[static_cast<std::size_t>(f.linecount)];
            c = barline{};
            c.code = "C";
            c.commentexpanded = noteuppercasemaybe(note);
        });
    } else {
        const std::string comment = fl.comment.str();
        const std::string mine = "Panel " + trimvalue(panlid);
        // When estimating there is no note line; the panel goes into the line's own comment. It
        // replaces a blank comment or one naming another panel, and leaves a comment without the
        // word "Panel" as typed.
        if (isblank(comment) || (comment.find("Panel") != std::string::npos && comment.find(mine) == std::string::npos))
            fl.comment = mine;
    }
}

void branch::groups(const std::vector<panlrow>& rows, std::int32_t opgcount) {
    // An extension longer than the panel's width or height asks for the extra bars at openings to
    // run the whole clear distance with hooks.
    const bool hfull = in[34] > v.panlwidth, vfull = in[35] > in[2];
    const std::int32_t clearheight = in[2] - 2 * v.panlclear;
    const auto edgecount = [&](const panlrow& r, const char* note) {
        v.tienote = note;
        // Two edge layers with a row count of 2 give 4 bars. The face text is added for more than
        // one bar.
        v.tiecount = fcnlong(static_cast<std::int64_t>(v.panledgelayers) * r.count);
        if (v.tiecount > 1) v.tienote += " " + eachfacetext(v.tiecount);
    };
    const auto spacingtext = [&](std::int32_t spacing) {
        if (app.imperialmode) return trimvalue(lengthtotextinchesunder49(spacing)) + mmsuffix();
        return trimvalue(std::to_string(lengthtoinchesormm(spacing))) + lengthunitmark();
    };
    const auto mat = [&](const panlrow& r, const char* word, std::int32_t spacing, bool horizontal) {
        v.tienote = std::string(word) + spacingtext(spacing) + " " + positiontext(r.position, horizontal);
        v.tiecount = fcnlong(static_cast<std::int64_t>(matlayers) * r.count);
        if (matlayers > 1) {
            // Without openings the note can give the bars on each face as a number; with openings
            // the position text stays and "1/2EF" follows it.
            if (opgcount == 0) v.tienote = trimvalue(v.tienote) + " " + eachfacetext(v.tiecount);
            else v.tienote += " 1/2EF";
        }
        run();
    };
    for (const panlrow& r : rows) {
        if (r.count < 1) continue;
        f.step([&] {
            v.runlength = r.length;
            v.panledgecode = r.kind;
            // Each kind is a single bit: 1 and 2 vertical edges, 4 vertical mat, 8 and 16
            // horizontal edges, 32 horizontal mat, and from 64 up the extra bars at openings.
            switch (r.kind) {
            case 1:
            case 2:
                size(in[5]);
                edgecount(r, r.kind == 1 ? "VERT EDGE LEFT" : "VERT EDGE RIGHT");
                if (v.panlvedgehooks != 0) vedgehook();
                else run();
                break;
            case 4:
                size(in[7]);
                mat(r, "VRT @ ", in[9], false);
                break;
            case 8:
            case 16:
                size(in[4]);
                edgecount(r, r.kind == 8 ? "HORZ EDGE BOT" : "HORZ EDGE TOP");
                // Hook counts fill the bottom edge first: 1 or 2 hook just the bottom bars, 3 and
                // more the top bars too.
                if (v.panlhedgehooks > (r.kind == 8 ? 0 : 2)) hedgehook();
                else run();
                // The peak bars follow the bottom edge because they depend on the panel, not on a
                // row for the top edge.
                if (r.kind == 8 && v.panlpeakheight > 0) peakedge();
                break;
            case 32:
                size(in[6]);
                mat(r, "HOR @ ", in[8], true);
                break;
            default: {
                if (r.kind < 64) break;
                size(in[22]);
                // The bit number tells the direction: 64 is bit 6 and horizontal, 128 is bit 7 and
                // vertical.
                const bool vertical = std::countr_zero(static_cast<std::uint32_t>(r.kind)) % 2 == 1;
                const bool full = vertical ? vfull : hfull;
                if (full) v.runlength = vertical ? clearheight : v.panlclearwidth;
                v.tienote.clear();
                opgextrabitname(r.kind, v.tienote);
                v.tiecount = fcnlong(static_cast<std::int64_t>(xtrabars) * r.count);
                if (xtrabars > 1) v.tienote += " " + eachfacetext(xtrabars);
                if (full) {
                    v.tiemark = sizetext() + (vertical ? "VXOP1" : "HXOP1");
                    hooked("", v.panlextrafull);
                } else {
                    run();
                }
            }
            }
        });
    }
    // The later steps share these run values, so the edge code must not carry over to corner,
    // diagonal or dowel bars.
    v.panledgecode = 0;
}

void branch::cornerbars() {
    if (!(in[12] > 0 && in[11] > 0)) return;
    f.step([&] {
        size(in[11]);
        v.tienote = "CORNER BARS";
        // Four corners: 2 bars a corner give 8. A count in input 27 replaces this product, and the
        // note then gets no face text.
        v.tiecount = fcnlong(static_cast<std::int64_t>(in[10]) * 4);
        v.runlength = fcnlong(static_cast<std::int64_t>(v.panlcornerleg1) + v.panlcornerleg2);
        if (in[27] > 0) v.tiecount = in[27];
        else if (in[10] > 1) v.tienote += " " + eachfacetext(in[10]);
        v.panlcornerbar = true;
        run();
    });
    // Cleared after the step, so it is also reset when the step ends early.
    v.panlcornerbar = false;
}

void branch::diagonals(std::int32_t diagopgs, std::int32_t total, const panldiagchoices& choices) {
    // Diagonals without a size of their own take the size of the extra bars at openings.
    const std::int32_t diagsize = in[28] != 0 ? in[28] : in[22];
    size(diagsize);
    if (!(in[23] > 0 && diagsize > 0)) return;
    if (!app.estimatingmode) {
        f.step([&] {
            // Slot 0 is a placeholder, which is why the loop starts at 1. Outside estimating each
            // opening bar gets its own line with its own quantity and length.
            v.panlopgbars.assign(2, barline{});
            panlopeningbarsadd(fl, v.panlopgbars, diagsize, choices);
            for (std::size_t i = 1; i < v.panlopgbars.size(); ++i) {
                const barline& b = v.panlopgbars[i];
                v.panlopgindex = static_cast<std::int32_t>(i);
                v.tiecount = b.qty;
                v.runlength = b.taglen;
                v.tienote = "DIAG BARS";
                if (!isblank(b.comment.str())) v.tienote += " " + b.comment.str();
                v.panldiagline = true;
                run();
                v.panldiagline = false;
            }
        });
        v.panldiagline = false;
        return;
    }
    // Four corners an opening: 2 openings with 2 extra bars give 16.
    const std::int64_t standard = static_cast<std::int64_t>(diagopgs) * 4 * xtrabars;
    f.step([&] {
        if (v.panlinput30 == 0) {
            v.tienote = "DIAG BARS";
            v.tiecount = total;
            v.runlength = in[23];
            // The face text fits just the standard count; a total typed by hand may not divide
            // evenly over the faces.
            if (total == standard && xtrabars > 1) v.tienote += " " + eachfacetext(xtrabars);
            run();
        } else if (v.panlinput30 > 0) {
            // Splits the bars into bottom and top: 16 gives 8 and 8. The top takes the rest of the
            // total, so an odd count still adds up. A half of 0 falls back to at most 2 bottom
            // bars.
            const std::int32_t half = fcnroundlong((in[29] == 0 ? static_cast<double>(standard) : total) / 2.0);
            v.tienote = "DIAG BARS BOT";
            v.tiecount = half > 0 ? half : std::min(total, 2);
            v.runlength = in[23];
            v.panldiagbot = true;
            run();
            v.panldiagbot = false;
            if (total > 2) {
                v.tienote = "DIAG BARS TOP";
                v.tiecount = half > 0 ? total - half : total - 2;
                v.runlength = in[23];
                run();
            }
        }
    });
    v.panldiagbot = false;
}

void branch::dowels() {
    v.panldowel = true;
    f.step([&] {
        // Inputs 51 to 54 hold spacing, size, leg and hook. If one of them is missing or reads as
        // 0, no dowels are made.
        std::string t1 = trimvalue(fcntextfieldread(fl, 1, 6)), t3 = trimvalue(fcntextfieldread(fl, 13, 6)),
                    t4 = trimvalue(fcntextfieldread(fl, 19, 6));
        const std::int32_t dsize = sizenumberfromtext(trimvalue(fcntextfieldread(fl, 7, 6)));
        const std::int32_t spacing = parselength(t1), leg = parselength(t3), hook = parselength(t4);
        if (spacing == 0 || dsize == 0 || leg == 0 || hook == 0) return;
        // Clearance comes off both sides and one spacing off the rest: width 480, clearance 6 and
        // spacing 48 leave 420. A panel too narrow for that still gets two dowels.
        v.tiecount = barcountforspan(
            fcnlong(static_cast<std::int64_t>(v.panlwidth) - 2LL * v.panlclear - spacing), spacing);
        if (spacing > 0 && v.tiecount == 0 && v.panlwidth > 0) v.tiecount = 2;
        if (v.tiecount <= 0) return;
        fl.szgr = std::to_string(dsize);
        v.tienote = "Slab Dowels @ " + trimvalue(lengthtotextinchesunder49(spacing));
        v.runlength = leg;
        v.runhooklen = fcnint(hook);
        v.tiemark = std::to_string(dsize) + "DBP1";
        run();
    });
    // The step above can return early, so both values are reset here.
    v.runhooklen = 0;
    v.panldowel = false;
}

} // namespace fcnpanel

void fcnpanlbranch(fcnframe& f) {
    using namespace fcnpanel;
    barline& fl = f.functionline;
    branch b(f);
    // Openings are counted from the inputs; openings 5 and 6 exist only without zones.
    std::int32_t opgcount = 0;
    f.step([&] {
        panlzonetable zones;
        const bool zoneflag = panldimstableget(fl, zones);
        for (int q : {13, 17, 38, 42})
            if (fl.dfinputs[q] > 0) ++opgcount;
        // Input 46 adds an opening just when 42 is not filled, so the pair counts once at most.
        if (fl.dfinputs[42] <= 0 && fl.dfinputs[46] > 0) ++opgcount;
        if (!zoneflag)
            for (int k = 5; k <= 6; ++k) {
                std::int32_t w = 0, h = 0, y = 0, x = 0;
                bool zf = false;
                panlopeningget(fl, k, w, h, y, x, zf);
                if (w > 0) ++opgcount;
            }
    });
    // Comes before the bars so that the panel note stands above them.
    b.header();

    // The defaults go into the line itself, so they stay with it. They must be set before the
    // inputs are copied and before panlbarsgenerate reads the line.
    if (fl.dfinputs[4] > 0 && fl.dfinputs[5] > 0 && fl.dfinputs[31] == 0) fl.dfinputs[31] = 1;
    if (fl.dfinputs[32] == 0) fl.dfinputs[32] = 1;
    for (int q = 1; q <= 49; ++q) b.in[q] = fl.dfinputs[q];
    const std::int32_t* in = b.in;
    runvalues& v = b.v;
    v.panlwidth = in[1];
    v.panlclear = in[3];
    b.minlength = in[21];
    b.xtrabars = in[24];
    v.panlinput30 = in[30];
    v.panledgelayers = in[31];
    b.matlayers = in[32];
    v.panlhedgehooks = in[36];
    v.panlvedgehooks = in[37];
    v.panlpeakheight = in[48];
    v.panlpeakdist = in[49];
    v.panlcornerleg1 = in[12];
    // A second corner leg left at 0 equals the first.
    v.panlcornerleg2 = in[26] != 0 ? in[26] : in[12];
    f.step([&] { v.panlclearwidth = fcnlong(static_cast<std::int64_t>(in[1]) - 2LL * in[3]); });

    std::vector<panlrow> rows(1);
    std::int32_t openings = 0, diagopgs = 0;
    const std::string knockouts = panlknockoutsget(fl);
    f.step([&] { panlbarsgenerate(fl, rows, openings, diagopgs, knockouts); });

    panldiagchoices& choices = f.fcninputs;
    // Empties the choices held by the frame, so that answers for an earlier panel don't reach this
    // one.
    choices = {};
    std::int32_t total = in[29];
    f.step([&] {
        // With no total typed, each opening gets its standard bars. A typed total has to be shared
        // out among the openings, which is asked for outside estimating.
        if (total == 0) total = fcnlong(static_cast<std::int64_t>(diagopgs) * 4 * b.xtrabars);
        else if (!app.estimatingmode) panldiagbarsask(fl, diagopgs, total, choices);
    });

    {
        // The block limits the rounding to the bar groups; corner bars, diagonals and dowels run
        // with the user's setting again.
        const roundingguard rounding(v.panlclear == 0);
        b.groups(rows, opgcount);
    }
    b.cornerbars();
    b.diagonals(diagopgs, total, choices);
    b.dowels();
    // Needs all bar lines in place, and runs before the closing comment is added so that this line
    // is left out.
    f.step([&] { fcngradeapply(textfromcodenumber(fl.dim[12]), f.lines); });
    if (app.custswitch51)
        for (std::int16_t i = 1; i <= f.linecount; ++i)
            f.lines[static_cast<std::size_t>(i)].structure = "`P" + b.panlid + "`";
    const std::string closing = trimvalue(cfg.parmline616);
    if (!isblank(closing))
        f.step([&] {
            f.linecount = fcnint(static_cast<std::int64_t>(f.linecount) + 1);
            // Grows the array when the new line has no slot yet; the larger of the two sizes keeps
            // it from shrinking.
            f.lines.resize(std::max(f.lines.size(), static_cast<std::size_t>(f.linecount) + 1));
            barline& c = f.lines[static_cast<std::size_t>(f.linecount)];
            c = barline{};
            c.comment = closing;
        });
}

} // namespace tlv
