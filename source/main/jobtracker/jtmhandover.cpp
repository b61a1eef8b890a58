// The sweep of the PDF hand-over folders: tag lists, load lists and mill certificates dropped
// as PDF files are uploaded, kept in the folder's archive twin and then deleted; a tag PDF
// of a whole cut-list run is first copied once per bar list of the run.
#include "jobtracker/jtmdocuments.h"

#include "common/datapaths.h"
#include "common/files.h"
#include "common/text.h"
#include "common/wait.h"
#include "core/settings.h"
#include "records/osrunrec.h"
#include "store/barlistfile.h"
#include "store/osrunfiles.h"
#include "store/wholefile.h"

namespace tlv {

namespace jtmhandover_detail {

bool sweeping = false;

enum class handover_pass { tags = 1, loadlists = 2, millcerts = 3 };

const char* passfolder(handover_pass pass) {
    switch (pass) {
    case handover_pass::tags: return "PDFTAGS";
    case handover_pass::loadlists: return "PDFLOADLISTS";
    case handover_pass::millcerts: return "PDFMILLCERTS";
    }
    return "";
}

// Copies a run's tag PDF once per bar list of its run record (names that are plain file
// names), or into the archive when the run names none, then deletes it. True when it is gone.
bool splitrun(const std::string& folder, const std::string& archive, const std::string& name) {
    const std::string path = folder + name;
    const std::string id = trimvalue(replaceall(name.substr(3), ".PDF", ""));
    osrunrec rec{};
    if (!id.empty() && is_safe_file_name(id)) (void)fgetosruninp(id, rec);
    int copies = 0;
    for (int i = 1; i <= 20; ++i) {
        const std::string list = ucase(trimvalue(rec.listnames[i].view()));
        if (isblank(list) || !is_safe_file_name(list + ".PDF")) continue;
        if (copy_file_path(path, folder + list + ".PDF", false)) ++copies;
    }
    if (copies == 0) {
        makefolder(archive);
        if (!copy_file_path(path, archive + name, false)) return false;
    }
    killfilewithretry(path);
    pauseseconds(0.1f);
    return !fileexists(path);
}

// One file of a pass. False when the pass must stop here (a mill certificate without a
// first part); `restart` is set when a run split left new files in the tag folder.
bool handoverfile(handover_pass pass, const std::string& folder, const std::string& archive, const std::string& name,
                  bool& restart) {
    const std::string path = folder + name;
    // An empty file is a PDF its printer could not write (a full drive) or is still writing:
    // it is neither sent nor split nor deleted.
    if (file_length(path).value_or(0) <= 0) return true;
    if (pass == handover_pass::tags && sametext(leftchars(name, 3), "RID")) {
        restart = splitrun(folder, archive, name);
        return true;
    }
    std::string urlpath, jobno, relno;
    if (pass == handover_pass::millcerts) {
        const std::size_t dash = name.find("--");
        if (dash == std::string::npos || dash == 0) return false;
        urlpath = "millcerts/" + jtmsegment(name.substr(0, dash)) + "/" +
                  jtmsegment(replaceall(name.substr(dash + 2), ".PDF", ""));
    } else {
        const std::string listfile = replaceall(name, ".PDF", ".DAT");
        jobno = getbarlstjobnumber(listfile);
        relno = replaceall(listfile, ".DAT", "");
        urlpath = std::string(pass == handover_pass::tags ? "taglists/" : "loadlists/") + jtmsegment(jobno) + "/" +
                  jtmsegment(relno);
    }
    // The archive copy first: a file that cannot be kept is not sent and not deleted.
    makefolder(archive);
    if (!copy_file_path(path, archive + name, false)) return true;
    pauseseconds(0.05f);
    const jtm_reply reply = jtmputfile(path, urlpath, jobno, relno);
    pauseseconds(0.05f);
    // A failed upload stays for the next sweep; one refused for good (a tag or load list of a
    // bar list that does not exist, said once) is kept in the archive and goes all the same.
    if (!reply.ok() && !reply.refused) return true;
    killfilewithretry(path);
    if (pass == handover_pass::loadlists) {
        const std::string list = jtmtagnumbersfolder() + relno + ".txt";
        if (fileexists(list) && copy_file_path(list, archive + replaceall(name, ".PDF", ".TXT"), false))
            killfilewithretry(list);
    }
    return true;
}

} // namespace jtmhandover_detail

std::string jtmfolder() { return trimvalue(cfg.datadrive) + "\\TALVERN\\DATA\\JOBTRACKER\\"; }

void jtmpdffoldersupload() {
    using namespace jtmhandover_detail;
    if (!cfg.jobtrackerused || sweeping) return;
    sweeping = true;
    struct sweeping_end {
        ~sweeping_end() { sweeping = false; }
    } end;
    jtmlogin();
    // A run split starts over at the tag folder; bounded, so a file that keeps coming back
    // cannot hold the sweep.
    for (int round = 0; round < 50; ++round) {
        bool restart = false;
        for (handover_pass pass : {handover_pass::tags, handover_pass::loadlists, handover_pass::millcerts}) {
            const std::string folder = jtmfolder() + passfolder(pass) + "\\";
            const std::string archive = jtmfolder() + passfolder(pass) + "ARCHIVE\\";
            makefolder(folder);
            std::vector<std::string> names;
            listfiles(folder + "*.PDF", names);
            for (std::size_t i = 1; i < names.size() && !restart; ++i) {
                const std::string name = ucase(trimvalue(names[i]));
                if (isblank(name) || !is_safe_file_name(names[i])) continue;
                if (!handoverfile(pass, folder, archive, name, restart)) break;
            }
            if (restart) break;
        }
        if (!restart) return;
    }
}

} // namespace tlv
