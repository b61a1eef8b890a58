// The tag run's prompts around the Tagging Choices screen.
#include "tags/tagprompts.h"

#include "common/datapaths.h"
#include "common/files.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/printstate.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "records/jobline.h"
#include "records/shiprec.h"
#include "store/barlistfile.h"
#include "store/lastused.h"
#include "store/shipperfile.h"
#include "tags/tagrun.h"

#include <cmath>

namespace tlv {

void asktagstyle() {
    if (!cfg.asktagstyle) return;
    double style = 0;
    for (;;) {
        bool cancelled = false;
        const std::string answer = ucase(trimvalue(
            inputbox("Enter the tag style number you want:", "Tagstyle", trimvalue(cfg.installcode), &cancelled)));
        if (cancelled) return; // the style and the variation stay as they are
        // Read whole: a text that is no whole number is said and asked again ("12x" is no style).
        bool blank = false;
        const std::optional<double> typed = typedcountanswer(answer, "tag style number", "1 to 42", &blank);
        if (!typed && !blank) continue;
        style = typed.value_or(0);
        if (style >= 1 && style <= 42) break;
        playerrorsound();
    }
    cfg.installcode = static_cast<std::int16_t>(round_half_even(style));
    const std::string variation =
        ucase(trimvalue(inputbox("Enter the (optional) tag style variation number you want:",
                                 "Tagstyle Variation Number", trimvalue(cfg.tagvariation))));
    // Read whole: a text that is no whole number is said, and the variation stays as it was.
    const std::optional<double> v = outsidenumber(variation);
    bool ok = v && std::trunc(*v) == *v;
    const std::int32_t whole = ok ? to_int32(*v, &ok) : 0;
    if (!ok) {
        saytypedvaluerefused("tag style variation number", variation, v ? "is not a whole number" : "is not a number",
                             "whole numbers");
        return;
    }
    cfg.tagvariation = whole;
    cfg.tagvariation20 = cfg.tagvariation == 20;
}

namespace {

std::string firstletter(std::string_view text) {
    const std::string t = trimvalue(text);
    return t.empty() ? std::string() : t.substr(0, 1);
}

std::string bottomtitle() {
    if (cfg.tagvariation == 1302) return "Enter from 1 to 10 Characters to print at bottom of the tag";
    if (app.custswitch01) return "Enter from 1 to 5 Characters to print on Tags/Loadlist";
    if (app.custswitch32 || cfg.installcode == 41) return "Enter from 1 to 8 Characters to print at bottom of the tag";
    return "Enter from 1 to 4 Characters to print at bottom of the tag";
}

} // namespace

void asktagbottomtexts(const std::array<std::string, 31>& names) {
    tagrunlist2 = {};
    for (int i = 1; i <= 30; ++i) {
        const std::string& name = names[static_cast<std::size_t>(i)];
        if (isblank(name)) continue;
        jobline job;
        relline rel;
        // A name that cannot stand as a file name reads no header; the prompt still comes.
        if (is_safe_file_name(name)) fgetahbarlstheaderonly(name, job, rel);
        std::string initial = firstletter(job.Jobname) + firstletter(job.customer);
        if (cfg.installcode == 41 && app.custswitch46) initial = ucase(trimvalue(job.Jobnumber));
        const std::string prompt = filenamenodat(name) + "\r\n" + trimvalue(job.Jobname) + "\r\n" +
                                   trimvalue(job.customer) + "\r\n" + trimvalue(rel.Materialusage) + "\r\n";
        const std::string answer = inputbox(prompt, bottomtitle(), initial);
        tagrunlist2(i, 1) = trimvalue(filenamenodat(name));
        tagrunlist2(i, 2) = trimvalue(answer);
    }
}

void asktagbottomtextsoflist() {
    std::array<std::string, 31> names{};
    for (int i = 1; i <= 30; ++i) names[static_cast<std::size_t>(i)] = tagfilelist(i, 1);
    asktagbottomtexts(names);
}

void asktagcompanyname() {
    const int code = cfg.installcode;
    if (code != 32 && code != 38 && code != 42) return;
    fgetlasttcn();
    if (app.custswitch05) tagcompanyname.clear();
    if (code == 32 && cfg.tagvariation == 323) {
        tagcompanyname.clear();
        fputlasttcn();
        return;
    }
    tagcompanyname = inputbox("Enter Company name for tags", "", tagcompanyname);
    fputlasttcn();
}

void loadshipperfilelist() {
    const std::string shipper = trimvalue(tagrunshipperno);
    if (shipper.empty()) return;
    const std::string path = shipperfilepath(shipper);
    if (path.empty()) return; // refused as a file name, and said so
    if (!fileexists(path)) {
        msgbox("Shipper Not Found", vbOKOnly, shipper);
        return;
    }
    shiprec rec;
    if (const store_result read = fgetshiprec(path, rec); !read) {
        // The file is there but not read whole: said as it is, not as a missing shipper.
        playerrorsound();
        msgbox("The shipper file could not be read: " + read.error + "\r\n\r\nNothing of shipper " + shipper +
                   " is tagged.",
               vbOKOnly | vbExclamation, shipper);
        return;
    }
    for (int i = 1; i <= 30; ++i) {
        const std::string name = trimvalue(rec.shiprels(i, 1).view());
        // A release name becomes a path later only when it can stand as a file name.
        if (!name.empty() && !safe_file_name(rec.shiprels(i, 1).view())) {
            tagfilelist(i, 1).clear();
            continue;
        }
        tagfilelist(i, 1) = name;
    }
}

bool hidetagweights(bool tagsrun) {
    if (!hideweights) return false;
    if (!tagsrun) return true;
    return cfg.installcode != 14 && cfg.installcode != 38;
}

bool custombundlebarcodecheck() { return false; }

void usejobscrap() {
    if (cfg.parmline252) cfg.scrappercent = val(curjobline.jobscrap.view());
}

} // namespace tlv
