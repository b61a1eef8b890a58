// Archive copies of jobs.
#include "store/archivecopy.h"

#include "common/datapaths.h"
#include "common/files.h"
#include "common/prompts.h"
#include "common/text.h"
#include "common/wait.h"
#include "core/settings.h"
#include "platform/dialogs.h"
#include "store/fileaccess.h"
#include "store/jobmasfile.h"
#include "store/deletefiles.h"
#include "store/dispatch.h"
#include "store/releasefile.h"
#include "store/sqltwin.h"
#include "store/storeops.h"
#include "store/wholefile.h"

#include <QApplication>

namespace tlv {

namespace {

// Copies or moves jobs and estimates between the data drive and an archive drive, and can write
// the lists of all jobs into one folder. copyjobtofromarchive checks the name and the drive, has
// the SQL store's rows written out or taken in, and gives the other files to a copier, which
// deletes sources only in finish() and only if nothing failed. copyjoblinetolist does the matching
// step on job lists in memory. Lists of jobs, releases and file names are used from index 1 on.
// The variables here keep the CAD drawing settings from their first reading until the program
// ends.
std::string caddrawingsfolder;
bool caddrawingssubfolders = false;
bool cadread = false;

std::string backupof(const std::string& path) {
    const std::string u = ucase(path);
    if (u.find(".REL") != std::string::npos) return replaceall(u, ".REL", ".BAK");
    if (u.find(".DET") != std::string::npos) return replaceall(u, ".DET", ".DEK");
    if (u.find(".DAT") != std::string::npos) return replaceall(u, ".DAT", ".DAK");
    return "";
}

// One file copied (not yet deleted); the sources to delete are kept for the end.
struct copier {
    std::string from, to; // drives "X:"
    bool move = false;
    // Cleared by a failed copy here, or by copyjobtofromarchive when the store's rows could not be
    // written, read or removed. It is never set back, and finish() then deletes nothing.
    bool allok = true;
    // Only the files the SQL store keeps no rows of: its rows go their own way.
    bool sideonly = false;
    // Full source paths with their drive. copyjobtofromarchive adds the archive files the store
    // took in, so that finish() deletes those too.
    std::vector<std::string> copied;

    void file(const std::string& path) { // path without drive, "\TALVERN\..."
        const std::string source = from + path;
        if (sideonly && storecopyfile(path)) return;
        // A missing file is passed over without clearing allok, because callers name every side
        // file a job may have and not every job has them all.
        if (!fileexists(source)) return;
        bool ok = false;
        // The copy is asked for without the move, so a failure at a later file still finds every
        // source in place.
        copyfiletodrive(source, to, true, false, ok);
        if (!ok) allok = false;
        else copied.push_back(source);
    }
    void pattern(const std::string& pat) {
        std::vector<std::string> names;
        listfiles(from + pat, names);
        // file() puts the drive in front itself, so it is cut off again below:
        // "C:\TALVERN\DATA\BARLISTS\" and "R1.DAT" are passed on as
        // "\TALVERN\DATA\BARLISTS\R1.DAT".
        const std::string folder = folderpart(from + pat);
        for (std::size_t i = 1; i < names.size(); ++i)
            if (!isblank(names[i])) file(folder.substr(2) + names[i]);
    }
    void finish() {
        // One failed copy keeps all sources, including those that were copied, so a job is not
        // left split between the two drives.
        if (!move || !allok) return;
        for (const std::string& s : copied) {
            pauseseconds(0.05f);
            killfilewithretry(s);
            // The backup beside a moved file is deleted with it. backupof answers in upper case,
            // so the source is upper-cased for the comparison.
            if (const std::string b = backupof(s); !b.empty() && b != ucase(s)) {
                pauseseconds(0.05f);
                killfilewithretry(b);
            }
        }
    }
};

} // namespace

void copyfiletodrive(std::string_view source, std::string_view drive, bool makefolders, bool movefiles, bool& ok) {
    ok = false;
    const std::string src = trimvalue(source);
    // The path must hold a drive and at least one character more, since its first two characters
    // are cut off below.
    if (!fileexists(src) || src.size() < 3) return;
    // Only the drive changes: "C:\TALVERN\DATA\REL\J1.REL" with drive "E:" makes the folder
    // "E:\TALVERN\DATA\REL\" and is copied to the same name in it.
    if (makefolders) makefolder(trimvalue(drive) + ucase(trimvalue(folderpart(src))).substr(2));
    if (!copyfileapi(src, trimvalue(drive) + src.substr(2), false, write_gate::data_file)) return;
    // Set before the deletes: `ok` tells that the copy was made, not that the source is gone.
    ok = true;
    if (!movefiles) return;
    pauseseconds(0.05f);
    killfilewithretry(src);
    if (const std::string b = backupof(src); !b.empty()) {
        pauseseconds(0.05f);
        killfilewithretry(b);
    }
}

// The returns before the wait cursor leave `ok` as the caller passed it; it is written only at the
// end, so the caller has to give it a starting value.
void copyjobtofromarchive(std::string_view rawdrive, std::string_view rawjob, bool isjob, bool toarchive, bool movefiles,
                          bool& ok) {
    const char* title = "Copy Job to/from Archive drive. Can not proceed.";
    const std::string job = ucase(trimvalue(rawjob));
    if (job.empty()) {
        playerrorsound();
        msgbox("Job Number Empty", vbCritical, title);
        return;
    }
    // The name becomes part of paths and of patterns such as job + ".*", so it is checked before
    // any of them is built.
    if (!is_safe_file_name(rawjob)) {
        msgbox("Invalid Name: " + job, vbCritical, title);
        return;
    }
    // "e", "E:" and " e: " all come out as "E"; anything that is not a single letter is refused
    // below.
    std::string d = ucase(trimvalue(replaceall(rawdrive, ":", "")));
    if (d.size() != 1 || d[0] < 'A' || d[0] > 'Z' || !isvaliddrive(d + ":")) {
        msgbox(d + " is an Invalid Drive. Must cancel.", vbCritical, title);
        return;
    }
    const std::string drive = d + ":";
    // Asks again until the drive is ready; Cancel is the only other way out.
    while (!isdriveready(drive)) {
        errorbeep();
        if (msgbox("Insert media into Drive " + drive, vbOKCancel, "Copy Jobs To/From Archive") == vbCancel) return;
    }
    // No return lies between here and restoreOverrideCursor at the end. One added in between would
    // leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // cadread is what ends the reading: where no drawings folder is set the name stays blank, and
    // without the flag it would be read again for each job.
    if (!cadread && isblank(caddrawingsfolder)) {
        std::string line4;
        readcadparm(line4, caddrawingssubfolders);
        caddrawingsfolder = line4;
        cadread = true;
    }
    copier c;
    c.from = toarchive ? trimvalue(cfg.datadrive) : drive;
    c.to = toarchive ? drive : trimvalue(cfg.datadrive);
    c.move = movefiles;
    // With the SQL store and no file copies the job's releases and lists are its rows: written
    // to the archive as files, or stored from the archive's files; the files copy the rest.
    const bool rows = !storecopiesonfiles() && (toarchive ? reads_sql() : true);
    c.sideonly = rows;
    // Names the archive's side whichever way the copy goes: it is written to when archiving and
    // read from when a job comes back.
    const job_elsewhere archived{drive + "\\TALVERN\\DATA\\REL\\" + job + (isjob ? ".REL" : ""),
                                 drive + (isjob ? "\\TALVERN\\DATA\\BARLISTS\\" : "\\TALVERN\\DATA\\ESTIMATE\\")};
    // Runs each step it is given once and passes its result on, with no second try.
    const store_step once = [](const std::function<bool()>& work) { return work(); };
    std::vector<std::string> archivedrows; // the archive's files the store took, moved with the job
    // `done` says the job could be read and may be copied at all, c.allok that everything tried
    // went well. Sources are removed only when both hold.
    bool done = true;
    if (isjob) {
        std::vector<relline> rels(2);
        if (toarchive) {
            // Releases that could not be read (or not whole) name no bar lists: the job is not
            // copied, so a move never leaves its lists behind.
            if (store_result read = fgetahrellst(job, rels); !read) {
                msgbox("The releases of job " + job + " could not be read: " + read.error + "\r\n\r\nThe job is not copied.",
                       vbExclamation, title);
                done = false;
            }
        } else {
            bool read = false;
            fgetahrellstfromdrive(job, rels, read, drive);
            // The .REL file itself must be on the archive too; otherwise nothing is copied and
            // `ok` ends false.
            if (!read || !datafileexists(drive + "\\TALVERN\\DATA\\REL\\" + job + ".REL")) done = false;
        }
        if (done && rows) {
            if (toarchive) {
                // A failure does not stop the side files below from being copied, but with allok
                // cleared nothing is deleted and `ok` ends false.
                if (!copyjobout(job, rels, archived, once, nullptr)) c.allok = false;
            } else {
                const job_copy_in in = copyjobrowsin(job, archived, once);
                if (!in.done) {
                    if (!in.refused.empty()) msgbox(in.refused, vbExclamation, title);
                    c.allok = false;
                }
                // Noted even when the rows were not stored, as the list is used only further down,
                // where allok must still hold.
                archivedrows.push_back(archived.relfile);
                for (std::size_t i = 1; i < rels.size(); ++i) {
                    const std::string r = ucase(trimvalue(rels[i].Releasenumber));
                    if (r.empty() || !is_safe_file_name(rels[i].Releasenumber)) continue;
                    std::vector<std::string> names;
                    // For release R1 this finds R1.DAT, R1.DET and whatever else bears that name.
                    // Those the store keeps as rows are noted here; the others are copied by
                    // c.pattern below.
                    listfiles(archived.barfolder + r + ".*", names);
                    for (std::size_t k = 1; k < names.size(); ++k)
                        if (!isblank(names[k]) && storecopyfile(names[k])) archivedrows.push_back(archived.barfolder + names[k]);
                }
            }
        }
        if (done) {
            const std::string rel = "\\TALVERN\\DATA\\REL\\" + job + ".REL";
            c.file(rel);
            if (cfg.zipstoreon) c.file(rel + ".zip");
            for (std::size_t i = 1; i < rels.size(); ++i) {
                const std::string r = ucase(trimvalue(rels[i].Releasenumber));
                // An empty number would make the pattern ".*", which is not tied to any release,
                // and a move would then delete what it matched.
                if (r.empty() || !is_safe_file_name(rels[i].Releasenumber)) continue;
                c.pattern("\\TALVERN\\DATA\\BARLISTS\\" + r + ".*");
            }
            for (const char* f : {"MACROS", "STOCKLAP", "UNITPRIC", "BUNDLING"}) c.file("\\TALVERN\\DATA\\" + std::string(f) + "\\" + job);
            const std::string cad = trimvalue(caddrawingsfolder);
            // The copier knows only the data drive and the archive drive and takes paths without a
            // drive, so a drawings folder on a third drive is left out.
            if (cad.size() > 2 && sametext(cad.substr(0, 2), trimvalue(cfg.datadrive).substr(0, 2))) {
                std::string folder = cad.substr(2);
                if (!folder.empty() && folder.back() != '\\') folder += "\\";
                // For job J1 this is "J1\*.DWG" with subfolders and "J1-*.DWG" without; the dash
                // keeps the drawings of J10 out.
                c.pattern(folder + job + (caddrawingssubfolders ? "\\*.DWG" : "-*.DWG"));
            }
        }
    } else {
        if (rows) {
            // The estimate's rows as its file on the archive, or the archive's file stored.
            const std::string there = archived.barfolder + job + ".DAT";
            // When an estimate comes back and the archive has no .DAT file for it, the step is
            // passed over and allok stays as it is.
            if (toarchive) {
                bool written = false;
                if (!listtofile(job, edb_estimate_kind, there, written)) c.allok = false;
            } else if (fileexists(there)) {
                if (!listfromfile(there, job, edb_estimate_kind, nullptr)) c.allok = false;
                archivedrows.push_back(there);
            }
        }
        c.pattern("\\TALVERN\\DATA\\ESTIMATE\\" + job + ".*");
        c.file("\\TALVERN\\DATA\\MACROS\\" + job);
        c.file("\\TALVERN\\DATA\\STOCKLAP\\" + job);
    }
    // Moved: the rows leave the store once every copy succeeded (the job's line with the job
    // list's save), and the archive's files the store took leave the archive.
    if (c.move && c.allok && done && rows) {
        if (toarchive) {
            // The rows go before finish() deletes any file: if they cannot be removed, allok is
            // cleared and the source files stay as well.
            const store_result gone = isjob ? deletejobrows(job) : deleteestimaterows(job);
            if (!gone) {
                msgbox("Job " + job + " was copied but could not be removed from the store: " + gone.error, vbExclamation, title);
                c.allok = false;
            }
        } else {
            // Joined to the copied files, these are deleted by finish() in the same way, backups
            // included.
            c.copied.insert(c.copied.end(), archivedrows.begin(), archivedrows.end());
        }
    }
    c.finish();
    ok = done && c.allok;
    QApplication::restoreOverrideCursor();
}

// Puts the job's line over the target's line for the same job, or after its last used line if it
// has none. A job missing from the source changes neither list's lines.
void copyjoblinetolist(std::string_view job, std::vector<jobline>& source, std::vector<jobline>& target, bool remove) {
    if (source.size() < 2) return;
    if (target.size() < 2) target.resize(2);
    std::size_t found = 0;
    for (std::size_t i = 1; i < source.size(); ++i)
        if (sametext(source[i].Jobnumber, job)) {
            found = i;
            break;
        }
    // Lines start at 1, so 0 can stand for "not found"; the same holds for `same` below.
    if (found == 0) return;
    const jobline line = source[found];
    std::size_t same = 0, lastused = 0;
    for (std::size_t i = 1; i < target.size(); ++i) {
        if (!isblank(target[i].Jobnumber)) lastused = i;
        if (same == 0 && sametext(target[i].Jobnumber, job)) same = i;
    }
    if (same > 0) {
        target[same] = line;
    } else {
        if (!isblank(target.back().Jobnumber)) target.emplace_back();
        target[lastused + 1] = line;
    }
    if (remove) {
        for (std::size_t i = found; i + 1 < source.size(); ++i) source[i] = source[i + 1];
        // The list keeps at least its one line, blank: the job has left it.
        source.back() = jobline{};
        if (source.size() > 2) source.pop_back();
    }
}

// Goes from the job list to each job's releases and tries both kinds of list for each release. A
// list that could not be written does not stop the run; it is just not counted in the totals shown
// at the end.
void copyvaliddatdetfiles() {
    const std::string folder = ucase(trimvalue(cfg.datadrive) + "\\talvern\\data\\validfil\\");
    if (msgbox("Copy all valid .dat and .det files to folder " + folder, vbYesNo + vbDefaultButton2, "") != vbYes) return;
    makefolder(folder);
    std::vector<jobline> jobs(2);
    fgetahjoblst(jobs);
    int dats = 0, dets = 0;
    for (std::size_t j = 1; j < jobs.size(); ++j) {
        const std::string job = trimvalue(jobs[j].Jobnumber);
        if (job.empty() || !is_safe_file_name(jobs[j].Jobnumber)) continue;
        std::vector<relline> rels(2);
        fgetahrellst(job, rels);
        for (std::size_t i = 1; i < rels.size(); ++i) {
            const std::string r = trimvalue(rels[i].Releasenumber);
            if (r.empty() || !is_safe_file_name(rels[i].Releasenumber)) continue;
            // The lists the store holds: their files, or files made of the SQL store's rows.
            for (const std::int32_t kind : {edb_barlist_kind, edb_detailing_kind}) {
                const std::string name = r + (kind == edb_barlist_kind ? ".DAT" : ".DET");
                bool written = false;
                // Counted only when the call succeeds and also reports a file as written; one
                // without the other adds nothing.
                if (listtofile(name, kind, folder + ucase(name), written) && written) ++(kind == edb_barlist_kind ? dats : dets);
            }
        }
    }
    msgbox("all done copying" + std::to_string(dats) + " valid dat files and" + std::to_string(dets) + " valid det files to " +
               folder,
           vbOKOnly, "");
}

} // namespace tlv
