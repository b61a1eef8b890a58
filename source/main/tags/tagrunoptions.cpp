// The questions of a tag run, in the order the run asks them. Each comes only when a
// setting, the tag style or a customer switch calls for it.
#include "tags/tagrun.h"

#include "barlist/barlinestatus.h"
#include "barlist/linepredicates.h"
#include "barlist/sizecodemode.h"
#include "common/dates.h"
#include "common/files.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/printstate.h"
#include "core/settings.h"
#include "core/state.h"
#include "core/tagformatflags.h"
#include "platform/dialogs.h"
#include "store/barlistfile.h"
#include "store/bundling.h"
#include "tags/tagdispatch.h"
#include "tags/tagfileloop.h"
#include "tags/tagprompts.h"

#include <tuple>

namespace tlv {

namespace {

const std::string crlf = "\r\n";

bool askyes(std::string_view text, std::string_view title, bool defaultno = false) {
    return msgbox(text, vbYesNo + (defaultno ? vbDefaultButton2 : 0), title) == vbYes;
}

bool isjobmetric() { return sametext(curjobline.lenim.view(), "M"); }

// Step 2: tag styles 4 and 5 may swap for this run and the later ones.
void asktagstyle45() {
    if (!cfg.tagstyleswap45 || (cfg.installcode != 4 && cfg.installcode != 5)) return;
    if (!askyes("Use Tag Style " + trimvalue(cfg.installcode) + "?", "Dorwick=4, Wendle=5"))
        cfg.installcode = cfg.installcode == 4 ? 5 : 4;
}

// Step 4: tag style 5's mark choice; a wrong answer asks again, Cancel ends the run.
bool askmarkchoice(tagrun& run) {
    if (cfg.installcode != 5) return true;
    for (;;) {
        bool cancelled = false;
        const std::string answer =
            ucase(trimvalue(inputbox("Enter M for mark only, N for no mark, A for all :", "Tagstyle 5 MNA", "",
                                     &cancelled)));
        if (cancelled) return false;
        if (answer == "M") run.markchoice = 1;
        else if (answer == "N") run.markchoice = 2;
        else if (answer == "A") run.markchoice = 3;
        if (run.markchoice != 0) return true;
        playerrorsound();
    }
}

// Steps 8 to 10: the length and size format of the bender bar codes and tag length texts, from
// the units of the run's job (each file of the run sets its own again, tagpass).
void setbarcodeformat(tagrun& run) {
    const bool imperial = !isjobmetric();
    bool metricdimsimperial = false;
    if ((cfg.installcode == 4 || cfg.installcode == 5) && cfg.askimperialdims && app.metricmode)
        metricdimsimperial = askyes("Imperial rather than Metric Bend Dimensions?", "Tag Bend Dimensions");
    run.metricdimsimperial = app.metricmode && metricdimsimperial;
    run.lengthfieldformat = applytagunitformat(tagunitformatof(imperial, imperial, run.metricdimsimperial));
}

// The box of a bar list that has no line the run would print.
void saynotagsinfile(const std::string& name, bool tagspass) {
    msgbox(name + ": No tags to print for file? " + crlf + crlf + "(Unless you click on 'Override T')", vbOKOnly,
           tagspass ? "Tag Printing" : "Load List Printing");
}

// A real bar line whose F field lets the run print it with the overrides given.
bool haslinetoprint(const std::vector<barline>& lines, bool overridet, bool overrides) {
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (isrealbarline(lines[i]) && tagmarkletsprint(lines[i], overridet, overrides)) return true;
    return false;
}

// Step 14: what the lines of the file the run was started with hold (the overrides are
// chosen on the screen that follows).
void checkfilelines(const tagrun& run) {
    // A file that did not read holds nothing to tell of; the check after the screen stops the run.
    if (run.runfileunread) return;
    bool suspended = false;
    for (std::size_t i = 1; i < run.filelines.size(); ++i)
        if (isrealbarline(run.filelines[i]) && isscode(run.filelines[i].fab.view())) suspended = true;
    const std::string name = ucase(filenamenodat(run.runfilename));
    if (suspended) {
        msgbox("Release " + name + crlf + crlf + "One or more barlines has S for Suspended!" + crlf + crlf +
                   "Tags WILL NOT PRINT for Suspended lines" + crlf + "(Unless you click on 'Override S')",
               vbOKOnly + vbExclamation,
               run.tagspass ? "Tag Printing: SUSPENDED BARLINE(S) WARNING!"
                            : "Load List Printing: SUSPENDED LINE(S) WARNING!");
    }
    if (!haslinetoprint(run.filelines, false, false)) saynotagsinfile(name, run.tagspass);
}

// Step 19: test tags.
void asktesttags(tagrun& run) {
    if (cfg.installcode != 28 && !app.custswitch22) return;
    const std::string mtr = trimvalue(curjobline.mtrrequired.view());
    const std::string text = "Note: TEST tags are normally indicated by a T in the Jobmaster MTR field" + crlf +
                             crlf + "Your MTR field for job " + trimvalue(curjobline.Jobnumber.view()) +
                             " is currently set to: " + mtr + crlf + crlf + "Print TEST tags?" + crlf + crlf;
    if (run.tagspass) run.testtags = askyes(text, "TEST Tags", !sametext(mtr, "T"));
    if (run.testtags && app.custswitch22)
        run.testbarlength = inputbox("", "Enter the (imperial) length for the test bar", "2-6");
}

} // namespace

std::array<bool, 100> groupsfromanswer(std::string_view answer) {
    std::array<bool, 100> wanted{};
    std::string text = " " + std::string(answer) + " ";
    for (int n = 99; n >= 1; --n) {
        const std::string digits = std::to_string(n);
        const std::size_t at = text.find(digits);
        if (at == std::string::npos) continue;
        wanted[static_cast<std::size_t>(n)] = true;
        text.erase(at, digits.size());
    }
    return wanted;
}

bool tagmarkletsprint(const barline& line, bool overridet, bool overrides) {
    if (istcode(line.fab.view()) && !overridet) return false;
    if (isscode(line.fab.view()) && !overrides) return false;
    return true;
}

bool tagrunchecks(const tagrun& run) {
    const std::string title = run.tagspass ? "Tag Printing" : "Load List Printing";
    if (run.tagspass && !tagstyleavailable(cfg.installcode)) {
        playerrorsound();
        msgbox("Tag style " + trimvalue(cfg.installcode) + " has no tag layout: no tag can be printed in it." + crlf +
                   crlf + "Nothing is printed and no line is marked as tagged." + crlf + crlf +
                   "The tag style is preference line 7 (SETUP, then Setup Preferences): a tag style with a layout" +
                   " is 1 to 42 or 101 to 106; a new installation prints style 14.",
               vbExclamation, title);
        return false;
    }
    bool anyfile = false;
    bool anytag = false;
    for (int row = 1; row <= run.filecount; ++row) {
        const std::string name = trimvalue(tagfilelist(row, 1));
        if (isblank(name)) continue;
        anyfile = true;
        std::vector<barline> lines(2);
        if (const store_result read = fgetahbarlst(name, lines); !read) {
            playerrorsound();
            msgbox(name + ": the bar list could not be read: " + read.error + crlf + crlf +
                       "Nothing is printed and no line is marked as tagged.",
                   vbCritical, title);
            return false;
        }
        if (haslinetoprint(lines, overridetagged, overridesuspended)) anytag = true;
        else saynotagsinfile(name, run.tagspass);
    }
    return anytag || !anyfile;
}

bool tagrunoptionsbefore(tagrun& run) {
    // Step 1.
    if (!app.parmsossizemode) asktagstyle();
    if (cfg.askcodenumbers) groupwanted.fill(true);
    // Steps 2 and 3.
    asktagstyle45();
    tagrunstate4 = cfg.installcode == 4;
    tagrunstate5 = cfg.installcode == 5;
    tagrunstate31 = cfg.installcode == 31 || cfg.installcode == 10 || cfg.installcode == 32 || cfg.installcode == 40;
    // Step 4.
    if (!askmarkchoice(run)) {
        endofrun(run);
        return false;
    }
    // Step 5.
    if (cfg.asktagdate) {
        const std::string today = datetommddyy(system_date_text());
        run.tagdate = datetommddyy(inputbox("Enter Tag Date", "Tag Date", today));
    }
    // Step 6.
    if (cfg.vistrelorders && cfg.eighthsoption && app.metricmode)
        tagrunflags[1] = askyes("Print eighths on these tags", "Barlist - Use Eighths", true);
    // Step 7.
    run.loadlistpath = cfg.miscfolder + "loadlist.TXT";
    run.bundlingfolder = bundlingfolder();
    // Steps 8 to 10.
    setbarcodeformat(run);
    // Step 11.
    run.printweights = true;
    run.nexttagnumber = 1;
    run.masterbundlecount = 0;
    tagruntable.assign(2, tagrunentry{});
    run.tagspass = run.tagswanted;
    run.loadlistpass = !run.tagswanted;
    // Step 12.
    if (!(run.loadlistpass && (cfg.parmline514 == 2 || cfg.parmline514 == 3))) asktagcompanyname();
    // Step 13: a run for a shipper asks nothing more before the screen.
    const bool sheetstyle = cfg.installcode == 31 || cfg.installcode == 32 || cfg.installcode == 36 ||
                            cfg.installcode == 38 || cfg.installcode == 42;
    if (!isblank(tagrunshipperno)) {
        run.startline = 1;
        if (sheetstyle) tagrunlinks().tagpagesetup(run);
        return true;
    }
    // Steps 14 and 15.
    if (!isblank(run.runfilename)) checkfilelines(run);
    run.startline = 1;
    // Step 16.
    if (cfg.askcodenumbers) {
        run.grouplist = inputbox("Enter Code Numbers to print (enter=ALL) :" + crlf + "Example: 1,3,4,22,99",
                                 "Code Numbers for Tag Printing", "ALL");
        if (sametext(run.grouplist, "ALL")) run.grouplist = "ALL";
        else groupwanted = groupsfromanswer(run.grouplist);
    }
    // Step 17.
    if (cfg.installcode == 27 || (cfg.installcode == 16 && (cfg.parmline283 == 2 || cfg.parmline283 == 4)))
        run.tagchars = inputbox("", "Enter from 1 to 4 Characters to print at bottom of the tag", "");
    // Step 18.
    if (cfg.installcode == 22 || cfg.installcode == 25) {
        if (run.tagspass) run.tagchars = inputbox("", "Enter from 1 to 3 Characters to print on each tag", "");
        run.epoxytags = askyes("Print EPOXY tags?", "QJX Tags");
        if (run.tagspass) run.summarytagsonly = askyes("Print ONLY Summary tags?", "QJX Tags", true);
    }
    // Step 19.
    asktesttags(run);
    // Step 20.
    if (run.loadlistpass && !isblank(cfg.parmline303))
        run.krbwanted = askyes("Generate KRB Straight-Cut Download File?", "Straight-Cut");
    // Step 21.
    tagrunlinecount = 0;
    barcodesheetsrun = false;
    tagruncount2 = 0;
    if (sheetstyle) tagrunlinks().tagpagesetup(run);
    // Step 22.
    if (cfg.installcode == 24) {
        reprintfirsttag = true;
        tagruncheck1 = true;
        barcodesheetsrun = false;
        // The preferences are applied again; what this run was given before it (the tag style
        // and variation answered or set by the job's letterhead, the job's scrap) holds for the run.
        const auto kept = std::make_tuple(cfg.installcode, cfg.tagvariation, cfg.tagvariation20, cfg.scrappercent);
        tagrunapplyparms();
        std::tie(cfg.installcode, cfg.tagvariation, cfg.tagvariation20, cfg.scrappercent) = kept;
    }
    // Step 23.
    if (run.tagspass && cfg.offerbarcodesheets &&
        askyes("Instead of tags, print Bar Code Sheets?", "Bar Code Sheets", true)) {
        barcodesheetsrun = true;
        cfg.installcode = 24;
        tagruncheck1 = false;
    }
    return true;
}

bool tagrunoptionsafter(tagrun& run) {
    // Step 25: the bottom characters of each release.
    const int code = cfg.installcode;
    if (code == 41 || app.custswitch32 || app.custswitch35 || app.custswitch01 ||
        (run.tagspass && (cfg.tagvariation20 || cfg.tagvariation == 1302 || (code == 23 && cfg.tagvariation == 2302))))
        asktagbottomtextsoflist();
    // Step 26: master tags and their identifying letter; Cancel of the letter ends the run.
    mastertagsmode = false;
    tagrunprinted = false;
    loadlisttitle.clear();
    if (!run.tagspass || !cfg.parmline411 || code != 41) return true;
    const char setting = cfg.parmline604.empty() ? ' ' : ucase(cfg.parmline604.substr(0, 1))[0];
    if (setting == 'Y') mastertagsmode = true;
    else if (setting == 'A')
        mastertagsmode = msgbox("Print Master Tags", vbYesNo + vbQuestion + vbDefaultButton2, "Print Master Tags") == vbYes;
    if (!mastertagsmode) return true;
    for (;;) {
        bool cancelled = false;
        const std::string answer = ucase(trimvalue(inputbox("Master Bundle Identifying Letter",
                                                            "Enter the Master Bundle Identifying Letter (A-Z)", "",
                                                            &cancelled)));
        if (cancelled) {
            endofrun(run);
            return false;
        }
        if (answer.size() == 1 && answer[0] >= 'A' && answer[0] <= 'Z') {
            tagrunletter = answer;
            return true;
        }
        errorbeep();
    }
}

void askcombinedrun(tagrun& run) {
    if (!cfg.sitecode101) return;
    const std::string prompt = "0 (empty) = NOT a Combined Run" + crlf + crlf + "1 = Combined Barlist Only" + crlf +
                               crlf + "2 = Combined Tag Run Only" + crlf + crlf + "3 = Combined Barlist and Tag Run";
    // Read whole: a text that is no whole number is said and asked again; blank is 0.
    for (;;) {
        bool blank = false;
        const std::optional<double> choice =
            typedcountanswer(inputbox(prompt, "Fenwarth Combined Run?", "0"), "Combined Run choice", "0 to 3", &blank);
        if (!choice && !blank) continue;
        run.combinedrun = choice && *choice <= 3 ? static_cast<std::int32_t>(*choice) : 0;
        return;
    }
}

void askcombinedruntexts(tagrun& run) {
    tagrunflag = true;
    tagruntext1 = inputbox("Enter Part of Structure:", "Fenwarth Combined Tag Run", currelline.Materialusage.str());
    tagruntext2 = inputbox("Enter Sheet Numbers:", "Fenwarth Combined Tag Run", "");
    tagrunlist3 = run.combinedfiles.empty() ? std::vector<std::string>(1) : run.combinedfiles;
}

} // namespace tlv
