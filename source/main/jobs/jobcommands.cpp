// The contractor type-ahead, Go/Find Job, the exit, and the buttons that lead to reports,
// screens and dialogs of other subsystems.
#include "jobs/frmjobmaster.h"

#include "barlist/linecompare.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "jobs/contractors.h"
#include "jobs/joblinks.h"
#include "platform/dialogs.h"
#include "printing/frmviewfile.h"

#include <QListWidget>

#include <algorithm>

namespace tlv {

// --- Contractor type-ahead ------------------------------------------------------------------------

int frmJobmaster::contractorcol() const { return cfg.parmline72 ? 2 : 3; }

// Fills lstContractors with the contractors that begin with partial and places it beside the
// active grid row. contractorpick later reads the chosen entry's text back, so the layout built
// here and the slicing there must change together.
void frmJobmaster::Zcontractorlistrebuildandshow(const std::string& partial) {
    QListWidget* l = list("lstContractors");
    const std::string s = ucase(trimvalue(partial));
    l->clear();
    const std::size_t m = contractorlist.size();
    // Both sides are trimmed and upper-cased, so " ac" matches "Acme". A blank partial matches
    // every contractor.
    auto begins = [&](const std::string& text) { return s.empty() || sametext(ucase(trimvalue(text)).substr(0, s.size()), s); };
    // With qbactive the name (second) is matched and shown alone; otherwise the key (first) is
    // matched and the entry holds key and name.
    if (app.qbactive) {
        // Entry 0 of contractorlist is not used, here or in contractorpick; an empty list simply
        // runs no pass.
        for (std::size_t i = 1; i < m; ++i)
            if (begins(contractorlist[i].second)) l->addItem(QString::fromLatin1(trimvalue(contractorlist[i].second).c_str()));
    } else {
        // The width is taken over all contractors, not just the matching ones, so the name column
        // does not shift as the typed text narrows the list.
        for (std::size_t i = 1; i < m; ++i)
            contractorkeywidth = std::max(contractorkeywidth, static_cast<int>(trimvalue(contractorlist[i].first).size()));
        contractorkeywidth = std::min(contractorkeywidth, 15);
        for (std::size_t i = 1; i < m; ++i) {
            if (!begins(contractorlist[i].first)) continue;
            // The key field is contractorkeywidth + 2 characters wide. With a width of 6, key
            // "ACME" is padded to 8 characters and the name starts at offset 8.
            std::string entry(static_cast<std::size_t>(contractorkeywidth) + 2, ' ');
            const std::string key = trimvalue(contractorlist[i].first);
            // A key longer than the field is cut, so the name still starts at the fixed offset: at
            // the cap of 15, a key of 20 characters keeps its first 17.
            entry.replace(0, std::min(key.size(), entry.size()), key.substr(0, entry.size()));
            entry += trimvalue(contractorlist[i].second);
            l->addItem(QString::fromLatin1(entry.c_str()));
        }
    }
    // Sorting breaks any link between a row and its index in contractorlist, so a pick has to work
    // from the entry's text.
    l->sortItems();
    if (l->count() > 0) l->setCurrentRow(0);
    l->raise();
    // Positions are worked out in inches and turned into twips, 1440 to the inch. Grid row 1 gives
    // 0.59 inch, about 850 twips; row 11 gives 2.26 inches, about 3254.
    const double top = ((grid_->active_row() - 1) * 0.167 + 0.59) * 1440;
    const double left = (cfg.parmline72 ? 1.27 : 3.45) * 1440;
    double h = l->count() * 0.2 * 1440;
    // The list may reach down to a quarter inch above the bottom of the available area. Ten
    // entries want 2880 twips and get less if the room is smaller; negative room becomes height 0
    // below.
    const double room = pixels_to_twips(available_area().height()) - top - 0.25 * 1440;
    if (room < h) h = room;
    settwipsrect(l, left, top, 5760, std::max(0.0, h));
    l->setVisible(true);
}

// Puts a contractor on job line k. With entries in the list, the current one is taken if it begins
// with t; with an empty list, t must equal a contractor's key. Without a match the line stays
// unchanged.
void frmJobmaster::contractorpick(int k, const std::string& t) {
    if (k < 1 || k > count()) return;
    QListWidget* l = list("lstContractors");
    jobline& job = jobarray[static_cast<std::size_t>(k)];
    if (l->count() > 0) {
        // Without a current item e is empty and cannot begin with a non-blank t, so nothing is
        // picked.
        const QListWidgetItem* sel = l->currentItem();
        const std::string e = sel ? sel->text().toLatin1().toStdString() : std::string();
        if (isblank(t) || !sametext(e.substr(0, std::min(e.size(), t.size())), t)) return;
        // Undoes the padding of the rebuild: a width of 6 takes the name from offset 8. An entry
        // with nothing after the key field yields an empty name.
        const std::string name =
            app.qbactive ? trimvalue(e) : trimvalue(e.size() > std::size_t(contractorkeywidth) + 2 ? e.substr(std::size_t(contractorkeywidth) + 2) : "");
        // job refers into jobarray, so this changes the job list itself; the grid row is then
        // refreshed from it.
        job.customer = name;
        joblinetogridrow(k);
        playdonesound();
        return;
    }
    for (std::size_t i = 1; i < contractorlist.size(); ++i) {
        if (!sametext(ucase(trimvalue(contractorlist[i].first)), ucase(trimvalue(t)))) continue;
        job.customer = contractorlist[i].second;
        joblinetogridrow(k);
        playdonesound();
        return;
    }
}

// --- Go/Find Job ------------------------------------------------------------------------------

void frmJobmaster::cmdGotojobnumber_Click() {
    const std::string title = "Go Directly to a Job # (or Find Job Name or Contractor)";
    const std::string prompt = "Go Directly to a Job # (or find Job Name or Contractor)\r\n\r\n\r\n"
                               "Enter Job Number to Jump To \r\n\r\n<<OR>>\r\n\r\n"
                               "To find Job Name Washington School, Enter\r\nN=Washington School\r\n\r\n<<OR>>\r\n\r\n"
                               "To find Contractor Acme Construction, Enter\r\nC=Acme Construction\r\n\r\n"
                               "Enter Job Number to Jump To:";
    // Upper-casing the answer lets "n=" and "c=" work as prefixes too.
    const std::string answer = trimvalue(ucase(inputbox(prompt, title, "")));
    if (answer.empty()) return focusgrid();
    const std::string two = answer.substr(0, 2);
    const bool byname = sametext(two, "N="), bycust = sametext(two, "C=");
    // Anything without a prefix is taken as a whole job number, and the first equal line wins.
    if (!byname && !bycust) {
        for (int i = 1; i <= count(); ++i) {
            if (!sametext(jobarray[static_cast<std::size_t>(i)].Jobnumber, answer)) continue;
            playdonesound();
            focusgrid();
            zactivateindex(i, Leftmostcolpermode());
            return;
        }
        msgbox("Job Not Found", vbOKOnly, answer);
        return focusgrid();
    }
    const std::string sought = answer.substr(2);
    // "N=" alone must stop here, because an empty search text would be found in every line.
    if (isblank(sought)) return focusgrid();
    int found = 0;
    for (int i = 1; i <= count(); ++i) {
        const jobline& j = jobarray[static_cast<std::size_t>(i)];
        const std::string field = ucase(byname ? j.Jobname.str() : j.customer.str());
        // The text may stand anywhere in the field: "N=school" finds "Washington School".
        if (field.find(ucase(sought)) == std::string::npos) continue;
        ++found;
        const std::string line = " " + std::to_string(i);
        const std::string text = sought + " is found on Line" + line + "\r\n\r\nJob Number: " + trimvalue(j.Jobnumber) +
                                 "\r\nJob Name: " + trimvalue(j.Jobname) + "\r\nContractor:" + trimvalue(j.customer) +
                                 "\r\n\r\nDo you want to go directly to Line" + line + " ?";
        // Yes goes to the line, No searches on from the next one, Cancel ends the search without
        // the closing message.
        const int a = msgbox(text, vbYesNoCancel, "Do you want to go directly to Line" + line + " ?");
        if (a == vbYes) {
            focusgrid();
            zactivateindex(i, Leftmostcolpermode());
            return;
        }
        if (a == vbCancel) return focusgrid();
    }
    // Reached once the last line has been passed; "additional" appears if at least one hit was
    // offered and declined.
    msgbox(std::string(byname ? "Job Name search: No" : "Contractor search: No") + (found > 0 ? " additional" : "") +
               " occurrences of " + sought + " were found.",
           vbOKOnly, sought);
    focusgrid();
}

// --- Exit and the linked commands -------------------------------------------------------------

void frmJobmaster::cmdExit_Click() { close(); }

void frmJobmaster::cmdEntrytips_Click() {
    showentrytips();
    focusgrid();
}

void frmJobmaster::cmdSavejobs_Click() {
    // An unset customdialog is passed on as an empty function. Wrapped in the lambda it would look
    // callable and throw when called.
    if (app.estimatingmode) runjoblink(joblinks().customdialog ? std::function<void()>([] { joblinks().customdialog(8); }) : std::function<void()>(),
                                       "The Copy Several Estimating Jobs To USB Flash Drive dialog");
    else runjoblink(joblinks().releaselisting, *this, "The Job-Releases Report");
    focusgrid();
}

void frmJobmaster::cmdDeletejobs_Click() {
    if (app.estimatingmode) {
        runjoblink(joblinks().customdialog ? std::function<void()>([] { joblinks().customdialog(9); }) : std::function<void()>(),
                   "The Delete Several Estimating Jobs dialog");
        return focusgrid();
    }
    // The unit pricing screen gets its job through unitpricfilejob. It stays empty unless the
    // active row shows an existing line with a job number, and is cleared again afterwards.
    unitpricfilejob.clear();
    const int r = grid_->active_row();
    if (r >= 1 && r <= linesperscreen) {
        const int k = joblineforgridrow(r);
        if (k >= 1 && k <= count()) {
            curjobline = jobarray[static_cast<std::size_t>(k)];
            if (!isblank(curjobline.Jobnumber)) unitpricfilejob = ucase(trimvalue(curjobline.Jobnumber));
        }
    }
    runjoblink(joblinks().unitpricing, "The Unit pricing files screen");
    unitpricfilejob.clear();
    focusgrid();
}

void frmJobmaster::cmdArchivejobstoorfromdatadrive_Click() {
    runjoblink(joblinks().customdialog ? std::function<void()>([] { joblinks().customdialog(13); }) : std::function<void()>(),
               "The Copy Job(s) To/From Archive Drive dialog");
    // The display returns to the first job line whatever the dialog did; the earlier position is
    // not kept.
    showjoblinepage(1);
    zactivaterowcol(1, Leftmostcolpermode());
    focusgrid();
}

void frmJobmaster::cmdJobandrelstofromfloppyorzip_Click() {
    runjoblink(joblinks().customdialog ? std::function<void()>([] { joblinks().customdialog(12); }) : std::function<void()>(),
               "The Copy Job + Releases To/From USB drive dialog");
    focusgrid();
}

void frmJobmaster::cmdJobselectedrelstotalchart_Click() {
    runjoblink(joblinks().jobselectedreleasestotalchartreport, *this, "The Totals Chart by Size/Bending Report");
    focusgrid();
}

void frmJobmaster::cmdReport_Click() {
    runjoblink(joblinks().jobreport, *this, "The Job Report");
    focusgrid();
}

void frmJobmaster::cmdJobweight_Click() {
    runjoblink(joblinks().jobweight, *this, "The Job Weight report");
    focusgrid();
}

void frmJobmaster::cmdJobbysizereport_Click() {
    runjoblink(joblinks().jobbysizereport, *this, "The Job Weight Summary Report");
    focusgrid();
}

void frmJobmaster::cmdOrderreport_Click() {
    runjoblink(joblinks().orderreport, *this, "The Order Weight Summary Report");
    focusgrid();
}

void frmJobmaster::cmdProductionreport_Click() {
    runjoblink(joblinks().productionreport, *this, "The Production Report");
    focusgrid();
}

// The button has two roles: in estimating mode it sorts the job lines by telephone number,
// otherwise it runs the comparison report.
void frmJobmaster::cmdProdversusestcomparisonreport_Click() {
    if (app.estimatingmode) {
        // Sort Phone#: by the telephone number without dashes and blanks.
        const int n = lastusedjobline(jobarray);
        // One extra element keeps keys[i] in step with jobarray[i], both counted from 1.
        // "555-0142" becomes key "5550142", so differing punctuation does not affect the order.
        std::vector<std::string> keys(static_cast<std::size_t>(n) + 1);
        for (int i = 1; i <= n; ++i)
            keys[static_cast<std::size_t>(i)] =
                ucase(replaceall(replaceall(trimvalue(jobarray[static_cast<std::size_t>(i)].phoneno), "-", ""), " ", ""));
        finishsort(keys, true, false);
    } else {
        runjoblink(joblinks().prodversusestcomparisonreport, *this, "The Fabricated versus Estimated report");
    }
    focusgrid();
}

} // namespace tlv
