#include "bvbs/bcgeometry.h"
#include "bvbs/bvbsrecord.h"
#include "common/altsize.h"
#include "common/barsize.h"
#include "common/files.h"
#include "common/number.h"
#include "common/printprims.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "pictures/bendshape.h"
#include "platform/picture.h"
#include "platform/printdoc.h"
#include "records/jobline.h"
#include "tags/tagbarcode.h"
#include "tags/tagbarcodeblock.h"
#include "tags/taghelpers.h"
#include "tags/tagrun.h"
#include "tags/tagstyles.h"
#include "tags/tagtextclear.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tlv {

namespace {

std::string replaceallof(std::string s, std::string_view what, std::string_view with) {
    for (std::size_t p = 0; (p = s.find(what, p)) != std::string::npos; p += with.size()) s.replace(p, what.size(), with);
    return s;
}

double widthinches(std::string_view text, double points) {
    return print_text_width(text, "Arial", points, true, false) / 1440.0;
}

void bold(std::string_view text, double x, double y, double points) {
    printboldtextat(text, x, y, static_cast<float>(points), 0);
}

tagrecord record29(const tagfieldarray& f) {
    if (hidebarcodes) {
        tagrecord none;
        none.why = nobarcode::notdue;
        return none;
    }
    const std::string size = trimvalue(replaceall(replaceall(tagfield(f, 3), "mm", ""), "#", ""));
    std::int16_t d = isaltsize(size) ? altsizenumber(size) : sizenumberfromtext(size);
    if (app.imperialsizes) d = softmetricsize(d);
    bvbsheadervalues v;
    v.j = trimvalue(tagfield(f, 1));
    v.r = trimvalue(replaceall(replaceall(ucase(tagfield(f, 32)), "TAG", ""), "#", ""));
    v.i = bvbspositiontext(f);
    // The tag's length, as every style's record carries it: a bender cuts what the record says.
    v.l = bclengthtext(tagfieldtext(4, f), tagfieldtext(38, f), app.imperialmode);
    v.e = bcweighttext(tagfield(f, 35), app.imperialmode);
    v.s = tagbcmandreltext(f);
    return tagbvbsrecord(f, d, v);
}

// Between the bend picture and the customer block, beside the QR code.
// A tenth lower than the picture's foot, so that the values under its last leg stay clear.
symbolplace place29() {
    symbolplace p;
    p.x = 0.7 - cfg.tagheight;
    p.y = 3.85 - cfg.tagwidth;
    return p;
}

} // namespace

std::string style29barcoderecord(const tagfieldarray& fields) { return record29(fields).text; }

void printtagstyle29(tagfieldarray& f, tagbendset& bendset, bool) {
    printdoc& doc = VSPrinter();
    const std::int32_t v = cfg.tagvariation;
    const bool jobform = v >= 3 && v <= 6;
    const bool stub = v != 5;
    const bool swaplengths = v == 4 || v == 5;
    const double X0 = std::nearbyint(5 - 10 * cfg.tagoffsety);
    const double Y0 = std::nearbyint(-10 * cfg.tagoffsetx);
    const double S = -10 * cfg.tagscale;
    const bool item = !isblank(tagfield(f, 58));
    auto t = [&](int i) { return trimvalue(tagfield(f, static_cast<std::size_t>(i))); };
    // The stub's rows, shifted by S. The ticket form's heading (bold 18), size line (bold 16),
    // job-release row and mark row (bold 18) would run into each other at the rows the form
    // gives them (61.18, 63.35, 65.43, 67.10): they stand higher, in the white under the
    // release description, with white between each.
    enum class stubline { heading, sizes, coating, details, marks };
    auto stubrow = [&](stubline line) {
        switch (line) {
        case stubline::heading: return Y0 + 59.2 + S;
        case stubline::sizes: return Y0 + (jobform ? 63.346 : 61.9) + S;
        case stubline::coating: return Y0 + (jobform ? 63.7628 : 62.3) + S;
        case stubline::details: return Y0 + (jobform ? 65.4297 : 64.3) + S;
        case stubline::marks: break;
        }
        return Y0 + (jobform ? 67.0968 : 66.3) + S;
    };

    doc.set_currentx(0);
    doc.set_currenty(0);

    // Heading block.
    if (jobform) {
        bold("JOB", X0 + 1, Y0 + 9.5015, 22);
        bold(t(37) + "-" + tagfield(f, 1), X0 + 8, Y0 + 9.5015, 22);
    } else {
        bold("SLSTKT", X0 + 1, Y0 + 7.8345, 22);
        if (stub) bold("SLSTKT # " + tagfield(f, 77), X0 + 1, stubrow(stubline::heading), 18);
        if (!isblank(tagfield(f, 77))) {
            const std::string order = "#" + t(77);
            double size = 48, row = 3.5;
            while (size > 10 && widthinches(order, size) > 1.9) {
                size -= 2;
                row += 0.09;
            }
            bold(order, X0 + 14, Y0 + static_cast<float>(row) * tagrow, size);
        }
    }
    // Where the lengths at the right of the mark rows begin; the tag's right edge when none.
    double secondx = tagrightinside(), stubsecondx = tagrightinside();
    // Where the stub's coating text begins, the stub's size line before it.
    auto stubcoatingx = [&](const tagfieldarray& fields) {
        if (isblank(tagfield(fields, 33))) return tagrightinside();
        if (!jobform) return X0 + 12;
        std::string c = tagfield(fields, 33);
        if (c.size() > 15) c = replaceallof(replaceall(replaceall(c, " COATED", ""), "LABOR:", ""), "  ", " ");
        settagfont();
        const double w = tagfontwidth(c);
        return X0 + 30 - w;
    };
    if (!item) {
        // A metric size keeps its unit ("13mm"): "#13" would read as an imperial bar.
        std::string line = tagfield(f, 2) + " " + t(3);
        line += "  " + (swaplengths ? t(38) : t(4));
        // The size line at its size, or at 36 points when it would run past the tag's edge;
        // a line still too wide steps down from there until it ends inside the tag.
        const double room = (tagrightinside() - (X0 + 1)) / 10;
        double size = jobform ? (cfg.sitecode102 ? 32 : 36) : 42;
        if (widthinches(line, size) > room) {
            size = 36;
            if (widthinches(line, size) > room) size = fittagfontsize(line, 34, 2, room * 10);
        }
        bold(line, X0 + 1, Y0 + 15.003, size);
        // The stub's line ends half a tenth before the stub's coating text.
        if (stub) tagboldfit(line, X0 + 1, stubrow(stubline::sizes), 16, stubcoatingx(f) - 0.5 - (X0 + 1));
        // The second lengths end just inside the tag's right edge.
        const std::string second = swaplengths ? t(4) : t(38);
        secondx = tagrightinside() - widthinches(second, 18) * 10;
        bold(second, secondx, Y0 + 20.503, 18);
        if (stub) {
            stubsecondx = tagrightinside() - widthinches(t(38), 18) * 10;
            bold(t(38), stubsecondx, stubrow(stubline::marks), 18);
        }
    }
    // The marks end half a tenth before the second length beside them.
    if (!isblank(tagfield(f, 5))) {
        tagboldfit("MK" + tagfield(f, 5), X0 + 1, Y0 + 21.671, 28, secondx - 0.5 - (X0 + 1));
        if (stub) tagboldfit("MK" + tagfield(f, 5), X0 + 8, stubrow(stubline::marks), 16, stubsecondx - 0.5 - (X0 + 8));
    }
    if (!jobform) {
        if (sametext(curjobline.mtrrequired.str(), "D"))
            bold("DOMESTIC", X0 + 19, Y0 + 38.341, 18.4);
        else
            bold("FS", X0 + 22, Y0 + 38.341, 18.4);
    } else {
        bold(tagfield(f, 62) + tagfield(f, 64), X0 + 20, Y0 + 41.675, 42);
        if (stub) bold(tagfield(f, 62) + tagfield(f, 64), X0 + 27, Y0 + 79.1825 + S, 28);
    }
    // The bar code's place is kept from here until it is drawn: the note and the bend-angle
    // text fit round it, and the pictures' values keep clear of it.
    tagrecord record = item ? tagrecord{} : record29(f);
    std::optional<tagsymbolkeepclear> keep;
    if (!item) keep.emplace(cfg.parmline377 ? std::string() : record.text, place29());
    // The note after the words beside it, moved or set smaller clear of them.
    if (cfg.parmline149 && !isblank(tagfield(f, 67))) tagtextclear(trimvalue(tagfield(f, 67)), X0, Y0 + 39.1745, false, 12);

    // Picture block.
    if (item) {
        tagtextxy(tagfield(f, 58), X0 + 4, Y0 + 16.67);
        tagtextxy(tagfield(f, 59), X0 + 4, Y0 + 20.004);
        tagtextxy(tagfield(f, 60), X0 + 4, Y0 + 23.338);
        if (stub) tagtextxy(tagfield(f, 59) + "  " + tagfield(f, 60), X0 + 2, stubrow(stubline::sizes));
    } else {
        const tagbendset saved = bendset;
        const auto B = static_cast<std::int32_t>(std::nearbyint((Y0 / 10 + (jobform ? 2.7 : 2.5)) * 1440));
        if (v == 6 && cfg.tagpicturescale != 0 && !cfg.parmline377) {
            tagbendset copy = bendset;
            const double kept = cfg.tagpicturescale;
            cfg.tagpicturescale = 0.7;
            const std::int32_t y = tagpicoffset(static_cast<std::int32_t>(std::nearbyint(0.3 * 1440 + B)));
            drawbendshape(copy, 288, y, tagpicscale(), false, true, "");
            cfg.tagpicturescale = kept;
            settagfont();
        } else {
            drawbendshapedefault(bendset, static_cast<std::int32_t>(X0 * 144 + 144), B);
        }
        bendset = saved;
        if (stub) {
            // The stub's picture ends at the tag's foot: its eleven rows of 160 twips and the
            // values below its last leg are drawn smaller when they would run past it. It
            // begins below the stub's mark row (bold 18), which a straight bar's frame or the
            // values over its first leg, set from the picture's top row, would cross.
            double top = std::nearbyint(((S + Y0) / 10 + 6.8) * 1440);
            auto fitting = [&] { return std::clamp((tagbottominside() * 144 - top) / (11 * 160 + 140), 0.65, 1.0); };
            double scale = fitting();
            setboldarialfont(18, 0);
            const double marksfoot = stubrow(stubline::marks) * 144 + VSPrinter().textheight();
            resetprintfont();
            if (top < marksfoot + 20) {
                top = marksfoot + 20;
                scale = fitting();
            }
            drawbendshape(bendset, static_cast<std::int32_t>(X0 * 144 + 144), static_cast<std::int32_t>(top), scale,
                          false, true, "");
            settagfont();
        }
    }

    // Detail block.
    resetprintfont();
    const std::string jobrel = t(37) + "-" + tagfield(f, 1);
    // The job and release end half a tenth before the weight beside them.
    if (!jobform) tagtextfit(jobrel, X0 + 1, Y0 + 13.336, 10.5);
    tagtextxy(tagfield(f, 35), X0 + 12, Y0 + 13.336);
    tagtextxy(tagfield(f, 32), X0 + 22, Y0 + 13.336);
    if (stub) {
        if (!jobform) tagtextfit(jobrel, X0 + 1, stubrow(stubline::details), 10.5);
        tagtextxy(tagfield(f, 35), X0 + 12, stubrow(stubline::details));
        tagtextxy(tagfield(f, 32), X0 + 22, stubrow(stubline::details));
    }
    const double names = jobform ? 48.343 : 51.677;
    tagtextxy(tagfield(f, 6).substr(0, 26), X0, Y0 + names);
    tagtextxy(tagfield(f, 7), X0, Y0 + names + 2.5005);
    tagtextxy(tagfield(f, 8), X0, Y0 + names + 5.001);
    // A straight bar's length inside the frame its picture draws, clear of the frame's dots.
    if (sametext(t(14), "STR") &&
        !(!item && !(v == 6 && cfg.tagpicturescale != 0 && !cfg.parmline377) &&
          tagtextinpicture(tagfield(f, 4), "STR", X0 * 144 + 144, std::nearbyint((Y0 / 10 + (jobform ? 2.7 : 2.5)) * 1440), 1)))
        tagtextxy(tagfield(f, 4), X0 + 11, Y0 + 30.006);
    if (jobform) tagangletext(f, X0 + 30, Y0 + 25.005, true);
    if (!isblank(tagfield(f, 33))) {
        if (jobform) {
            std::string c = tagfield(f, 33);
            if (c.size() > 15) c = replaceallof(replaceall(replaceall(c, " COATED", ""), "LABOR:", ""), "  ", " ");
            const double w = tagfontwidth(c);
            tagtextxy(c, X0 + 30 - w, Y0 + 26.672);
            if (stub) tagtextxy(c, X0 + 30 - w, item ? Y0 + 68.7638 + S : stubrow(stubline::coating));
        } else {
            const std::string c = replaceall(t(33), " LABOR:", "");
            bold(c, X0 + 1, Y0 + 20.371, 12);
            if (stub) tagtextxy(c, X0 + 12, stubrow(stubline::coating));
        }
    }
    if (jobform) {
        const std::string pcs = t(51) + "  " + tagfield(f, 52);
        tagtextxy(pcs, X0 + 1, Y0 + 43.342);
        if (stub) tagtextxy(pcs, X0 + 10, Y0 + 80.8495 + S);
    }
    if (v != 6) tagangletext(f, X0, Y0 + 40.8415, false, 12);

    // Bar code, QR code, logo: from the page corner.
    keep.reset();
    if (!item) drawtagrecord(record.text, record.why, place29());
    if (cfg.jobtrackerused) {
        std::string qr = buildqrcodetext(f, trimvalue(currelline.Releasenumber.str()));
        // Below "FS" or "DOMESTIC" (bold 18.4 at row 38.341), which a long job or release
        // number's larger symbol would reach.
        setboldarialfont(18.4f, 0);
        const double below = jobform ? 0 : Y0 + 38.341 + VSPrinter().textheight() / 144 + 0.6;
        resetprintfont();
        barcodeZAR(doc, qr, X0 / 10 + 28 - cfg.jtmqroffsety, std::max(1.667 + 41.5 - cfg.jtmqroffsetx, below));
    }
    std::string logo = cfg.systemdrive + "\\talvern\\system\\misc\\taglogo.bmp";
    if (!fileexists(logo)) logo = cfg.systemdrive + "\\talvern\\system\\misc\\taglogo.wmf";
    if (fileexists(logo)) {
        const picture pic = loadpicture(logo);
        if (!pic.empty()) doc.drawpicture(pic, 72, 72, 4104, 1296);
    }
}

} // namespace tlv
