// Release-line merge from detailer files.
#include "barlist/relmerge.h"

#include "barlist/linecompare.h"
#include "common/datapaths.h"
#include "common/listname.h"
#include "common/text.h"
#include "core/settings.h"
#include "platform/dialogs.h"
#include "records/jobline.h"
#include "store/barlistfile.h"
#include "store/jobmasfile.h"
#include "store/letterheads.h"
#include "store/parmslines.h"
#include "store/releasefile.h"

#include <vector>

namespace tlv {

namespace {

// A job number or list name read from a file names a file of its own folder only.
bool usablename(std::string_view text) {
    // Read as unsigned char, so that bytes from 0x80 up are not taken for negative values and
    // refused as control characters.
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7F) return false;
    const std::string t = trimvalue(text);
    return t.find_first_of("\\/:*?\"<>|") == std::string::npos && t.find("..") == std::string::npos &&
           is_safe_file_name(text);
}

std::string removeall(std::string text, std::string_view what) {
    return replaceall(text, what, "");
}

bool endswithdash(std::string_view t) {
    return !t.empty() && t.back() == '-';
}

// The job number of the file, by the name, the header and the file itself.
std::string jobnumberof(const std::string& name, const std::string& rel, std::string_view headerpath) {
    // curjobline must already hold this list's header, so the header has to be read before this
    // call.
    const std::string own = trimvalue(curjobline.Jobnumber);
    std::string j;
    // A name with two or more dashes that starts with the header's job number takes that number,
    // as the number may hold a dash itself. Otherwise the release suffix is cut off the end:
    // "1234-A1" with suffix "A1" leaves "1234-".
    if (countoccurrences(name, "-") >= 2 && sametext(name.substr(0, own.size()), own)) {
        j = curjobline.Jobnumber.str();
    } else {
        j = name.size() > rel.size() ? name.substr(0, name.size() - rel.size()) : std::string();
    }
    j = trimvalue(j);
    if (isblank(j)) {
        // The fallbacks run in order: the imported copy's header, then the name up to its first
        // underscore ("ABC_12" gives "ABC"), then the name's first 8 characters when there is no
        // underscore or it comes first.
        j = trimvalue(getbarlstjobnumber(headerpath));
        if (isblank(j)) {
            const std::size_t u = name.find('_');
            if (u == std::string::npos || u == 0) j = trimvalue(name.substr(0, 8));
            else j = name.substr(0, u);
        }
    }
    if ((endswithdash(j) && sametext(j, own + "-")) || (!endswithdash(j) && sametext(j, own)))
        j = ucase(own);
    // Drops one trailing dash, but a number that is only a dash is kept.
    if (j.size() > 1 && endswithdash(j)) j.pop_back();
    // Comes last because this setting overrides everything found above with the number in the
    // list's own header.
    if (ucase(trimvalue(parmslines.value(3))).find("REBUILDDATABASE") != std::string::npos)
        j = getbarlstjobnumber(name);
    return trimvalue(j);
}

} // namespace

relmerge_outcome mergeincomingrelline(std::string& name, bool allowreplace, std::string_view headerpath,
                                      bool estimating) {
    relmerge_outcome out;
    // Upper-casing comes first, so that an extension in small letters is removed too.
    name = removeall(removeall(ucase(trimvalue(name)), ".DAT"), ".DET");
    if (!usablename(name) || isblank(name)) {
        out.note = "Skipped " + name + ": the list name is not a usable file name.";
        return out;
    }
    // The header is all the merge takes of the list: a header that cannot be read would leave
    // the records of the file merged before.
    const std::string listpath = barlistfilepath(name);
    // Fills the shared curjobline and currelline, which the rest of the merge reads, changes and
    // stores.
    if (store_result read = fgetahbarlstheaderonly(listpath, curjobline, currelline); !read) {
        out.error = "The bar list " + listpath + " could not be read: " + read.error;
        return out;
    }
    const std::string rel = trimvalue(relnamesuffix(name));
    // A name without a release suffix ends here with note and error both empty and nothing
    // written, for estimates too.
    if (isblank(rel)) return out;

    // An estimate is entered in the job master under its own list name.
    const std::string job = estimating ? name : jobnumberof(name, rel, headerpath);
    if (isblank(job)) {
        out.note = "Skipped " + name + ": no job number in its name or header.";
        return out;
    }
    if (!usablename(job)) {
        out.note = "Skipped " + name + ": its job number is not a usable file name.";
        return out;
    }

    // Both lists are read before either is written: a list that could not be read (or not
    // whole) is never saved back, and then nothing is merged.
    std::vector<jobline> jobs;
    if (store_result read = fgetahjoblst(jobs); !read) {
        out.error = "The job master file " + jobmasfilepath(cfg.datadrive) + " could not be read: " + read.error;
        return out;
    }
    std::vector<relline> rels;
    if (!estimating)
        if (store_result read = fgetahrellst(job, rels); !read) {
            out.error = "The release file " + releasefilepath(cfg.datadrive, job) + " could not be read: " + read.error;
            return out;
        }
    // Makes sure element 0 exists, so that size() - 1 below cannot wrap round.
    if (jobs.empty()) jobs.resize(1);
    bool found = false;
    for (std::size_t k = 1; k < jobs.size(); ++k)
        if (sametext(trimvalue(jobs[k].Jobnumber), job)) {
            found = true;
            break;
        }
    if (!found) {
        const std::size_t upper = jobs.size() - 1;
        const std::size_t last = static_cast<std::size_t>(std::max<int>(0, lastusedjobline(jobs)));
        std::size_t slot;
        if (last >= 1 && last + 1 <= upper) {
            slot = last + 1;
        } else {
            jobs.emplace_back();
            slot = jobs.size() - 1;
        }
        // The number found above replaces the header's own, so that the next merge for this job
        // finds the line by it.
        curjobline.Jobnumber = job;
        curjobline.companyindex = 0;
        jobs[slot] = curjobline;
        out.jobadded = true;
    }
    // The job master is written first. If that fails, the release file is left alone.
    if (store_result written = fputahjoblst(jobs); !written) {
        out.error = written.error;
        return out;
    }
    if (estimating) return out;

    if (rels.empty()) rels.resize(1);
    letterhead head{};
    getletterhead(head, 0, false);

    // Element 0 is unused, so 0 can stand for no release of this name.
    std::size_t at = 0;
    for (std::size_t k = 1; k < rels.size(); ++k)
        if (sametext(trimvalue(rels[k].Releasenumber), name)) {
            at = k;
            break;
        }
    if (at > 0) {
        // Stays true unless the letterhead test below leads to a question that is answered No.
        // allowreplace has to be true as well.
        bool replace = true;
        if (ucase(head[1]).find("ORLAN") != std::string::npos) {
            const std::string crlf = "\r\n";
            const std::string text = "Computer existing Material Usage: " + rels[at].Materialusage.str() + crlf + crlf +
                                     "Incoming Detailer Material Usage: " + currelline.Materialusage.str() + crlf +
                                     crlf + "The Release file will be replaced in any case; however," + crlf + crlf +
                                     "Do you want to replace the existing Release Line info? " + crlf + crlf;
            replace = msgbox(text, vbYesNo | vbDefaultButton2, "Replace Release Line Info?") != vbNo;
        }
        if (replace && allowreplace) {
            currelline.Releasenumber = name;
            relline merged = currelline;
            // A reference to the stored release. Its fields must be copied into merged before that
            // element is overwritten below.
            const relline& old = rels[at];
            merged.datetagged = old.datetagged;
            merged.revision = old.revision;
            merged.orderno = old.orderno;
            merged.datetodeliver = old.datetodeliver;
            merged.fablocation = old.fablocation;
            merged.fabinfo = old.fabinfo;
            rels[at] = merged;
        }
    } else {
        // A blank last line is reused. A new one is added when the last is taken or when only
        // element 0 exists.
        if (rels.size() < 2 || !isblank(rels.back().Releasenumber)) rels.emplace_back();
        currelline.Releasenumber = name;
        rels.back() = currelline;
        out.releaseadded = true;
    }
    // Runs even when an existing release was kept, and the list is then written back as it was
    // read.
    if (store_result written = fputahrellst(job, rels); !written) out.error = written.error;
    return out;
}

} // namespace tlv
