// The shipment screen's job and releases: the job number box with its contractor pick list,
// the job made current for a shipper (its releases, load colours, texts and next load
// number), the list of the job's releases, a release added to the shipper, and the pounds,
// tons and tags of the releases on it.
#include "shipping/zzzship.h"

#include "common/barsize.h"
#include "common/colour.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/listname.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "common/text.h"
#include "common/wait.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/ansi.h"
#include "platform/dialogs.h"
#include "shipping/shipdocprint.h"
#include "shipping/shipperrules.h"
#include "store/barlistfile.h"
#include "store/jobmasfile.h"
#include "store/releasefile.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>

namespace tlv {

namespace {

constexpr const char* crlf = "\r\n";

// A 75-character pick-list line: customer, job name and job number in their columns.
std::string picklistline(const zzzship::jobentry& e) {
    std::string line(75, ' ');
    auto put = [&](std::size_t at, std::string text, std::size_t width) {
        text = trimvalue(text).substr(0, width);
        line.replace(at, text.size(), text);
    };
    put(0, e.customer, 30);
    line[31] = '|';
    put(33, e.jobname, 30);
    line[64] = '|';
    put(66, e.jobno, 9);
    return line;
}

} // namespace

// ---- the job number box ----------------------------------------------------------------------

void zzzship::txtJobno_GotFocus() {
    if (isblank(boxtext("txtShipperno"))) {
        focusbox("txtShipperno");
        return;
    }
    if (!screenmode) return;
    if (isblank(boxtext("txtJobno"))) setboxtext("txtJobno", trimvalue(curjobline.Jobnumber));
    focusbox("lstRels");
}

bool zzzship::beginsacustomer(std::string_view typed) const {
    const std::string p = ucase(trimvalue(typed));
    if (p.empty()) return true;
    for (const jobentry& e : zjoblist)
        if (ucase(e.customer).compare(0, p.size(), p) == 0) return true;
    return false;
}

void zzzship::txtJobno_KeyUp() {
    QLineEdit* box = textbox("txtJobno");
    const std::string typed = qstring_to_ansi(box->text());
    // The first letters of a customer stay as typed (an apostrophe, an ampersand, a blank
    // are part of the name), so the list keeps narrowing; anything else is a job number,
    // cleaned as a file name at once.
    if (beginsacustomer(typed)) {
        Zjoblistrebuildandshow(typed);
        return;
    }
    const std::string cleaned = fixfilename(typed);
    if (!sametext(cleaned, typed)) box->setText(ansi_to_qstring(trimvalue(cleaned)));
    Zjoblistrebuildandshow(cleaned);
}

void zzzship::txtJobno_ArrowKey(int step) {
    QListWidget* l = list("lstContractorjobjobno");
    if (!l->isVisible() || l->count() == 0) {
        const std::string typed = qstring_to_ansi(textbox("txtJobno")->text());
        Zjoblistrebuildandshow(beginsacustomer(typed) ? typed : fixfilename(typed));
        if (l->count() > 0) l->setCurrentRow(0);
        return;
    }
    // Nothing is chosen until the user moves: the first Down takes the first line.
    l->setCurrentRow(std::clamp(l->currentRow() + step, 0, l->count() - 1));
}

void zzzship::Zjoblistinitialize() {
    fgetahjoblst(zjobmaster);
    zjoblist.clear();
    for (std::size_t i = 1; i < zjobmaster.size(); ++i) {
        const jobline& j = zjobmaster[i];
        if (isblank(j.customer) && isblank(j.Jobnumber)) continue;
        zjoblist.push_back({trimvalue(j.customer), trimvalue(j.Jobname), trimvalue(j.Jobnumber)});
    }
    zjobmaster.clear();
}

void zzzship::Zjoblistrebuildandshow(std::string_view partial) {
    if (shippershouldbelockedfcn()) return;
    const std::string p = ucase(trimvalue(partial));
    QListWidget* l = list("lstContractorjobjobno");
    l->clear();
    for (const jobentry& e : zjoblist)
        if (p.empty() || ucase(e.customer).compare(0, p.size(), p) == 0)
            l->addItem(ansi_to_qstring(picklistline(e)));
    if (l->count() == 0) return;
    // No line is chosen yet: Down takes the first; leaving the box without a move takes the
    // first line too.
    l->setCurrentRow(-1);
    l->raise();
    const int height = std::min(7200, static_cast<int>(259.2 * l->count()) + 60);
    l->setGeometry(twips_to_pixels(1325), twips_to_pixels(936), twips_to_pixels(9360), twips_to_pixels(height));
    l->show();
}

void zzzship::txtJobno_LostFocus() {
    if (loadingshipper || isblank(boxtext("txtShipperno"))) return;
    QListWidget* l = list("lstContractorjobjobno");
    const bool picked = l->isVisible() && l->count() > 0;
    l->hide();
    if (picked) {
        const QListWidgetItem* item = l->currentItem() ? l->currentItem() : l->item(0);
        const std::string line = qstring_to_ansi(item->text());
        setboxtext("txtJobno", line.size() > 66 ? trimvalue(line.substr(66)) : "");
        playdonesound();
    } else if (const std::string typed = boxtext("txtJobno"); !typed.empty()) {
        // Letters kept for the list that matched no line: the job number as a file name.
        const std::string cleaned = fixfilename(typed);
        if (!sametext(cleaned, typed)) setboxtext("txtJobno", trimvalue(cleaned));
    }
    if (sametext(boxtext("txtJobno"), zshiprec.jobno)) return;
    bool hasrelease = false;
    for (int s = 1; s <= 30 && !hasrelease; ++s) hasrelease = slotinuse(zshiprec, s);
    if (!isblank(zshiprec.jobno) && !hasrelease) {
        // A shipper without a release yet may still change its job (one picked by mistake),
        // to another job of the job master; an emptied box keeps the job it has.
        const std::string typed = trimvalue(boxtext("txtJobno"));
        bool onfile = false;
        for (std::size_t i = 1; i < zjobmaster.size() && !onfile; ++i) onfile = sametext(zjobmaster[i].Jobnumber, typed);
        if (!onfile) {
            if (!typed.empty()) msgbox("Job Not Found", vbOKOnly, typed + " Not On File");
            setboxtext("txtJobno", trimvalue(zshiprec.jobno));
            if (!typed.empty()) focusbox("txtJobno");
            return;
        }
        leavejob();
    } else if (!isblank(zshiprec.jobno)) {
        msgbox("Changing this invoice's Job Number is NOT Allowed!" + std::string(crlf) + crlf +
                   "Job number is being changed back to:  " + trimvalue(zshiprec.jobno),
               vbExclamation | vbOKOnly, "Job Number Change Not Allowed");
        setboxtext("txtJobno", trimvalue(zshiprec.jobno));
        return;
    }
    jobnumberchanged();
}

void zzzship::leavejob() {
    // The job's highest load number is given back when it is still this shipper's, as a
    // deletion of the shipper does.
    const std::int32_t load = to_int32(truncate_toward_zero(val(zshiprec.loadnumber)));
    if (load >= 1) updatejobandrelfilesshippersub(false, zshipperno, load);
}

void zzzship::jobnumberchanged() {
    for (int s = 1; s <= 30; ++s) zshiprec.shiprels(s, 1) = "";
    releaselistrebuild();
    const fixedtext<8> number = zshiprec.shipperno;
    zshiprec = zshiprecblank;
    zshiprec.shipperno = number;
    option("optAllreleasesnotonanothershipper")->setChecked(true);
    clearmostallscreencontrols();
    const std::string typed = boxtext("txtJobno");
    if (isblank(typed)) {
        focusbox("txtJobno");
    } else {
        bool succeed = false;
        zshiprec.jobno = trimvalue(typed);
        jobinforeset(typed, succeed);
        // A job that is not in the job master is not kept: the shipper stays without one.
        if (!succeed) {
            zshiprec.jobno = "";
            msgbox("Job Not Found", vbOKOnly, trimvalue(typed) + " Not On File");
            setboxtext("txtJobno", "");
            focusbox("txtJobno");
        }
    }
    totalchartshipperinitializefromzshiprec();
    zshiprectoscreen(false);
}

void zzzship::fillloadcolours() {
    QComboBox* c = combo("cboLoadcolor");
    if (c->count() > 0) return;
    for (const char* name : {"", "Black", "Blue", "Red", "Green", "Purple", "Orange", "Yellow"}) c->addItem(name);
    for (std::size_t i = 1; i < cfg.codetable.size(); ++i) {
        const std::string name = ucase(trimvalue(csvfield(cfg.codetable[i], 1)));
        if (!name.empty()) c->addItem(ansi_to_qstring(name));
    }
}

void zzzship::jobinforeset(std::string_view jobno, bool& succeed) {
    if (shippershouldbelockedfcn()) return;
    const std::string j = trimvalue(jobno);
    const jobline* job = nullptr;
    for (std::size_t i = 1; i < zjobmaster.size() && !j.empty() && !job; ++i)
        if (sametext(zjobmaster[i].Jobnumber, j)) job = &zjobmaster[i];
    releasesunread_ = false;
    if (!job) {
        zreleases.assign(2, relline{});
        succeed = false;
        // Without the job list the job's releases are not known either.
        releasesunread_ = jobsunread_ && !j.empty();
        return;
    }
    succeed = true;
    curjobline = *job;
    setunitsfromjob();
    zreleases.assign(2, relline{});
    // Releases that could not be read: the shipper shows its release totals as saved, takes no
    // load number and is saved only once they can be read (the save tries again).
    if (const store_result read = fgetahrellst(j, zreleases); !read) {
        releasesunread_ = true;
        saynotread(read, "The releases of job " + j + " are not listed, and the shipper is not saved until they can be read.");
    }
    fillloadcolours();

    zshiprec.customer = trimvalue(job->customer);
    zshiprec.jobname = trimvalue(job->Jobname);
    zshiprec.shipx1a = std::string(job->szish);
    zshiprec.shipx1b = std::string(job->lenim);
    zshiprec.location1 = trimvalue(job->location1);
    zshiprec.citystzip = trimvalue(job->Citystzip);
    if (isblank(zshiprec.deliverto)) zshiprec.deliverto = trimvalue(job->location2).substr(0, 18);
    zshiprec.customerjobno = trimvalue(job->customerjobno);
    if (isblank(zshiprec.pojobno)) zshiprec.pojobno = trimvalue(job->pojobno);
    const std::string letter = ucase(trimvalue(job->mtrrequired));
    zshiprec.fordom = letter == "D" || letter == "F" ? letter : std::string();

    if (isblank(zshiprec.loadnumber) && !releasesunread_) {
        const std::int32_t h = highestloadnumberfromshipperfiles();
        std::int16_t next = 0;
        bool stay = false;
        // Read, raised and written under the job master's lock, so two shippers never take
        // the same load number.
        const bool found = changejobmaster(j, zjobmaster,
                                           [&](jobline& line) {
                                               if (next == 0)
                                                   next = static_cast<std::int16_t>(
                                                       std::max<std::int32_t>(line.highestloadnumber, h) + 1);
                                               line.highestloadnumber = next;
                                               return true;
                                           },
                                           stay);
        if (stay) cancelexit = true;
        if (found && next > 0) {
            curjobline.highestloadnumber = next;
            zshiprec.loadnumber = std::to_string(next);
            // The save takes the header from the boxes: they show this record first, never
            // what the previous shipper left in them.
            headertoscreen();
            saveshippermaybe(false, false);
        }
    }
}

// ---- the releases of the job -----------------------------------------------------------------

void zzzship::releaselistrebuild() {
    QListWidget* l = list("lstRels");
    const bool hadfocus = l->hasFocus(); // hiding the list would hand the focus on to the next control (Esc to Exit)
    l->clear();
    l->hide();
    const bool notonanother = option("optAllreleasesnotonanothershipper")->isChecked();
    for (std::size_t i = 1; i < zreleases.size(); ++i) {
        const relline& r = zreleases[i];
        if (isrsrelease(ucase(r.Releasenumber))) continue;
        if (notonanother && !isblank(r.shipperno)) continue;
        if (!isblank(r.shipperno) && sametext(r.shipperno, zshiprec.shipperno)) continue;
        if (isblank(r.Releasenumber)) continue;
        const std::string path = barlistfilepath(r.Releasenumber);
        if (path.empty() || !barlistheldorunknown(path)) continue;
        l->addItem(ansi_to_qstring(releaselistline(r)));
    }
    l->show();
    if (hadfocus) l->setFocus(Qt::OtherFocusReason);
}

void zzzship::optAllreleasesnotonanothershipper_Click() {
    releaselistrebuild();
    focusbox("lstRels");
}

void zzzship::optShowallreleases_Click() {
    releaselistrebuild();
    focusbox("lstRels");
}

int zzzship::relsptr(std::string_view relno) const {
    if (isblank(relno)) return 0;
    for (std::size_t i = 1; i < zreleases.size(); ++i)
        if (sametext(zreleases[i].Releasenumber, relno)) return static_cast<int>(i);
    return 0;
}

void zzzship::lstRels_DblClick() {
    QListWidget* l = list("lstRels");
    QListWidgetItem* item = l->currentItem();
    if (!item || shippershouldbelockedfcn()) return;
    const std::string line = qstring_to_ansi(item->text());
    const std::string number = ucase(line.size() > 2 ? line.substr(2, 12) : std::string());
    const int position = l->currentRow();
    if (!line.empty() && line[0] == 'X') {
        for (std::size_t i = 1; i < zreleases.size(); ++i)
            if (sametext(zreleases[i].Releasenumber, number))
                msgbox(number + ": Release is Already in Shipper # " + trimvalue(zreleases[i].shipperno), vbOKOnly,
                       "Select File");
        return;
    }
    if (freeslot(zshiprec) == 0) {
        msgbox("Too Many Files", vbOKOnly, "Select File");
        return;
    }
    const int at = relsptr(number);
    const int slot = insertslot(zshiprec, number);
    if (at >= 1) {
        relline& r = zreleases[static_cast<std::size_t>(at)];
        r.shipperno = zshipperno;
        zshiprec.shiprels(slot, 1) = trimvalue(r.Releasenumber);
        const std::string symbol = releasesymbol(r);
        if (!symbol.empty()) zshiprec.shiprels(slot, 2) = symbol;
        if (!isblank(r.relcolor)) zshiprec.shiprels(slot, 4) = std::to_string(colourindex(r.relcolor));
        zshiprec.shiprels(slot, 3) = trimvalue(r.Materialusage);
        double pounds = 0;
        if (!textholdsfilterword(number))
            for (int c = 1; c <= 4; ++c) pounds += r.reltotals(20, c);
        zshiprec.shiprels(slot, 5) = numtext(pounds);
    } else {
        zshiprec.shiprels(slot, 1) = trimvalue(number);
        zshiprec.shiprels(slot, 5) = "0";
    }
    for (int s = 1; s <= 30; ++s) arraytogrid1line(s);
    releaselistrebuild();
    if (l->count() > position && position >= 0) l->scrollToItem(l->item(position), QAbstractItemView::PositionAtTop);
    if (l->count() > 0) l->setCurrentRow(std::min(std::max(position, 0), l->count() - 1));
    Recomputetxttonsandtotaltags();
    // A chart that came from the record alone is made again from every release's bar list.
    if (chartfrombarlists) {
        std::string usage;
        std::vector<std::string> unworked;
        relweightfromfile(number, true, usage, totalchartshipper, &unworked);
        updategridX();
        nameunworked(unworked);
    } else {
        rebuildweightsfrombarlists();
    }
}

double zzzship::Fcnlbstotalallrels() const {
    double total = 0;
    for (int s = 1; s <= 30; ++s) {
        const std::string number = trimvalue(zshiprec.shiprels(s, 1));
        if (number.empty() || textholdsfilterword(number)) continue;
        const int at = relsptr(number);
        if (at == 0) continue;
        for (int c = 1; c <= 4; ++c) total += zreleases[static_cast<std::size_t>(at)].reltotals(20, c);
    }
    return total;
}

std::int32_t zzzship::Fcntagstotalallrels() const {
    std::int32_t total = 0;
    for (int s = 1; s <= 30; ++s) {
        const std::string number = trimvalue(zshiprec.shiprels(s, 1));
        if (number.empty()) continue;
        const int at = relsptr(number);
        if (at == 0) continue;
        const std::int16_t last = zreleases[static_cast<std::size_t>(at)].lasttagnumber;
        if (last < 1) return 0;
        total += last;
    }
    return total;
}

void zzzship::Recomputetxttonsandtotaltags() {
    double w = zshiprec.shipsizewts(1, 1);
    if (app.metricmode) w *= 2.2046;
    if (shippershouldbelockedfcn()) {
        // A locked shipper shows what was saved: its slot weights and its tag count.
        double saved = 0;
        for (int s = 1; s <= 30; ++s)
            if (slotinuse(zshiprec, s) && !textholdsfilterword(zshiprec.shiprels(s, 1))) saved += val(zshiprec.shiprels(s, 5));
        if (saved > w) w = saved;
        setboxtext("txtTons", imperialtonstext(w));
        return;
    }
    const double releases = Fcnlbstotalallrels();
    if (releases > w) w = releases;
    setboxtext("txtTons", imperialtonstext(w));
    if (!releasesunread_) zshiprec.shipx4 = Fcntagstotalallrels();
}

void zzzship::frmbarlstcamefrompickfirstreleasemaybe() {
    QListWidget* l = list("lstRels");
    if (!screenmode || releasepicked || l->count() < 1 || slotinuse(zshiprec, 1)) return;
    releasepicked = true;
    for (int i = 0; i < l->count(); ++i) {
        if (sametext(releaselistnumber(qstring_to_ansi(l->item(i)->text())), currelline.Releasenumber)) {
            l->setCurrentRow(i);
            lstRels_DblClick();
            return;
        }
    }
}

} // namespace tlv
