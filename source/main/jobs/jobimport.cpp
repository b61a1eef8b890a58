// Import and merge of bar-list files from a drive or folder: each file copied into the data
// folder (asking what to do with a file that is there already), then merged into the job and
// release lists from its own header; a summary at the end and the offer to empty the folder.
#include "jobs/frmjobmaster.h"

#include "barlist/linecompare.h"
#include "barlist/mergerelline.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/listname.h"
#include "common/prompts.h"
#include "common/text.h"
#include "common/wait.h"
#include "core/settings.h"
#include "core/state.h"
#include "jobs/joblinks.h"
#include "platform/dialogs.h"
#include "store/barlistfile.h"
#include "store/dispatch.h"
#include "store/jobmasfile.h"
#include "store/lastused.h"
#include "store/parmslines.h"
#include "store/releasefile.h"
#include "store/sqltwin.h"
#include "store/filelocks.h"
#include "store/storeops.h"
#include "store/wholefile.h"
#include "store/fileaccess.h"

#include <QApplication>

#include <algorithm>

namespace tlv {

namespace {

// Puts a blank in front of zero and positive numbers, which is why the message texts below end in
// "=" or "of" without one: "=" + str(3) reads "= 3" and "of" + str(12) reads "of 12".
std::string str(long long n) { return (n < 0 ? "" : " ") + std::to_string(n); }

// The header fields the existing-file question shows of the file to import, read from the
// file itself (it is not a list of the site's store).
std::string importfiledescription(const std::string& path, bool est) {
    jobline job{};
    relline rel{};
    // A header that cannot be read gives an empty description, so the question is still asked,
    // with nothing after its label.
    if (!fgetbarlstheaderfile(path, job, rel)) return "";
    return trimvalue(est ? job.Jobname.view() : rel.Materialusage.view());
}

} // namespace

// Runs in stages: settle the import path, list the files, confirm, then take the files one by one
// through the name questions, the presence check, the job lock and the copy with merge. Nothing is
// written to the lists before the confirmation. Exits go through enda or endb, which put the focus
// and cursor back, and those that follow a started import also reload the job list so the grid
// shows what was merged.
void frmJobmaster::cmdImportmergedatdetfiles_Click() {
    const bool est = app.estimatingmode, barl = app.barlistingmode;
    const std::string title = est    ? "Import and Merge Estimating Barlist Files"
                              : barl ? "Import and Merge BARLIST Files"
                                     : "Import and Merge DETAILING Files";
    const std::string line3 = ucase(trimvalue(parmslines.value(3)));
    // The word may stand anywhere in the line, so REBUILDDATABASENOCOPY sets both flags, while
    // nocopy needs the whole line to match. In the file loop rebuild just drops the new-file
    // message and beeps at every tenth import; nocopy goes on to the store call, or in estimating
    // mode takes the header-only path further down.
    const bool rebuild = line3.find("REBUILDDATABASE") != std::string::npos;
    const bool nocopy = line3 == "REBUILDDATABASENOCOPY";
    std::string remembered;
    fgetlastimpo(remembered);
    remembered = ucase(trimvalue(remembered));
    if (remembered.empty()) remembered = "A:\\";
    std::string importpath;
    bool busy = false;
    // Qt keeps override cursors on a stack, so a restore must match one earlier set. The busy flag
    // ensures that: an exit before the wait cursor is set restores nothing, and a second call does
    // no harm.
    auto endb = [&] {
        focusgrid();
        if (busy) QApplication::restoreOverrideCursor();
        busy = false;
    };
    // The ordinary exit, which also remembers the path as it was typed. An empty path, from a
    // cancelled input box, leaves the earlier remembered one in place.
    auto enda = [&] {
        if (!importpath.empty()) fputlastimpo(importpath);
        endb();
    };
    // Rereads the job list after merges have changed it and returns the index of the last used
    // job. Callers hand that index to showlast, which adds one for the grid line.
    auto reload = [&] {
        readjobarray();
        int n = count();
        resetarraytotallines(n);
        return lastusedjobline(jobarray);
    };
    auto showlast = [&](int last) {
        focusgrid();
        showjoblinepage(last + 1);
        zactivateindex(last + 1, Leftmostcolpermode());
    };

    if (msgbox("Browse for Import and Merge FOLDER?", vbYesNo + vbDefaultButton2, "Import and Merge FOLDER") == vbYes) {
        app.seektitle = "Browse for TALVERN Import and Merge FOLDER";
        app.seekpattern = "*.D?T";
        // The browse wants drive and folder apart: D:\TEMP is split into D: and \TEMP. The outcome
        // comes back in app.seekresultpath, cleared beforehand so that an old result is not taken
        // for a new one, and it merely changes the default offered in the input box below.
        app.seekdrive = remembered.substr(0, 2);
        app.seekfolder = remembered.size() > 2 ? remembered.substr(2) : "";
        app.seekresultpath.clear();
        runjoblink(joblinks().browse, "The folder browse");
        if (!isblank(app.seekresultpath) && folderexists(trimvalue(app.seekresultpath)))
            remembered = ucase(trimvalue(app.seekresultpath));
    }
    std::string prompt;
    if (est) {
        prompt = "Import and Merge Estimating Files\r\n\r\nYou are in ESTIMATING Mode. Only .DAT files will be imported"
                 "\r\n\r\n\r\nEach File will first be copied to your \\TALVERN\\DATA folder"
                 "\r\n\r\nIf the Estimating barlist data file already exists, you have the option to Replace the file"
                 "\r\n\r\n\r\nIf the Job does not exist in the Estimating Job screen, a new job line will be added for this Estimate";
    } else {
        prompt = "Import and Merge Barlist or Detailing Files\r\n\r\nIf you are in BARLISTING Mode, only .DAT files will be imported"
                 "\r\n\r\nIf you are in DETAILING Mode, only .DET files will be imported"
                 "\r\n\r\n\r\nEach File will first be copied to your \\TALVERN\\DATA folder"
                 "\r\n\r\nIf the barlist data file already exists, you either Replace or reName the file"
                 "\r\n\r\n\r\nIf the Job does not exist in the JOBMASTER, a new job line will be added for this file"
                 "\r\n\r\nIf the Release already exists in the Releases Screen, the release line data will be updated"
                 "\r\n\r\nIf the Release does not exist in the Releases Screen, a new release line will be added";
    }
    prompt += "\r\n\r\n\r\nEnter Drive letter (or Valid Pathname), of files to be copied \r\n\r\n\r\nexamples follow:"
              "\r\n A:  A:\\   A:\\TEMP   D:\\   M:\\TEMP\\BARFILES";
    importpath = trimvalue(ucase(inputbox(prompt, title, remembered)));
    // Takes the first character as the drive letter. A lone colon becomes empty, and a network
    // path starting with a backslash fails the A to Z test, so both are refused below.
    std::string letter = ucase(trimvalue(replaceall(importpath.substr(0, std::min<std::size_t>(1, importpath.size())), ":", "")));
    const std::string data = ucase(trimvalue(cfg.datadrive));
    const bool valid = letter.size() == 1 && letter[0] >= 'A' && letter[0] <= 'Z' && (letter + ":" != data || importpath.size() > 3);
    if (!valid) {
        if (importpath.empty()) msgbox("Import cancelled by user.", vbCritical, title);
        else msgbox(letter + " is an Invalid Drive for this procedure - Must cancel.", vbCritical, title + " - Can not proceed.");
        return enda();
    }
    if (letter != "C") msgbox("(If necessary) Insert USB Flash Drive or CD into Drive " + letter, vbOKOnly, title);
    if (!folderexists(importpath) && !(importpath.size() <= 3 && isdriveready(letter + ":"))) {
        msgbox(importpath + ": Invalid Import Path for this procedure - Must cancel.", vbCritical, title + " - Can not proceed.");
        return endb();
    }
    std::string folder = importpath;
    // Just for a bare drive from C upwards is its own bar-list folder offered instead. The choice
    // goes into folder and leaves importpath alone, so the next run proposes what was typed.
    if (importpath.size() <= 3 && letter[0] >= 'C') {
        const std::string datafolder = letter + ":\\talvern\\data\\barlists\\";
        if (folderexists(datafolder) &&
            msgbox("Utilize folder " + datafolder + "\r\nInstead of " + letter + ":\\", vbYesNo, title) == vbYes)
            folder = datafolder;
    }
    // File paths below are made by plain joining of folder and name, so the closing backslash must
    // be there. The test for the Talvern folder before emptying relies on it too.
    if (folder.empty() || folder.back() != '\\') folder += "\\";
    QApplication::setOverrideCursor(Qt::WaitCursor);
    busy = true;

    const std::string ext = barl || est ? "*.DAT" : "*.DET";
    bool otherkind = false;
    // Looks for files of the opposite kind, solely to give a better hint when there is nothing to
    // import. The listing is read from index 1, as in the loops below.
    if (!est) {
        std::vector<std::string> other;
        listfiles(folder + (barl ? "*.DET" : "*.DAT"), other);
        otherkind = other.size() > 1 && !isblank(other[1]);
    }
    std::vector<std::string> files, emptying;
    listfiles(folder + ext, files);
    // Kept for the emptying at the end, which therefore reaches the files of this mode's extension
    // found now, not other kinds or files that arrive later.
    emptying = files;
    int ondrive = 0;
    std::string listtext;
    for (std::size_t i = 1; i < files.size(); ++i) {
        if (isblank(files[i])) continue;
        ++ondrive;
        // Shows up to 51 names, three to a row, with names cut or padded to 16 characters. At the
        // 52nd the total is counted once and the rest given as a number: 60 files end with "Plus 9
        // more files". Later files add to ondrive but not to the text.
        if (ondrive <= 51) {
            std::string n = trimvalue(files[i]);
            n.resize(16, ' ');
            listtext += n;
            if (ondrive % 3 == 0) listtext += "\r\n";
        } else if (ondrive == 52) {
            int total = 0;
            for (std::size_t j = 1; j < files.size(); ++j) total += isblank(files[j]) ? 0 : 1;
            listtext += "\r\n\r\nPlus" + str(total - 51) + " more files";
        }
    }
    if (ondrive == 0) {
        std::string m = "No Files to Import!";
        if (otherkind && !barl)
            m = "No Detailing (.DET) Files to Import!\r\n\r\nHowever, there are Barlist (.DAT) Files to Import.\r\n\r\n"
                "Suggest you exit back to the Master Menu, click on Barlisting, then click Import/Merge";
        else if (otherkind && barl)
            m = "No Barlist (.DAT) Files to Import!\r\n\r\nHowever, there are Detailing (.DET) Files to Import.\r\n\r\n"
                "Suggest you exit back to the Master Menu, click Standalone Detailing, then click Import/Merge";
        msgbox(m + "\r\n\r\n\r\nImport cancelled.", vbCritical, title);
        return enda();
    }
    if (msgbox("Files to be Imported =" + str(ondrive) + "\r\n\r\n" + listtext, vbOKCancel, title) != vbOK) {
        msgbox("Import cancelled by user.", vbCritical, title);
        return enda();
    }

    if (nocopy && est) {
        // The rebuild adds to the list on the screen and saves it: never a list that could not
        // be read.
        if (joblistunread) {
            playerrorsound();
            msgbox("The Estimating Job file could not be read, so it is not rebuilt over.", vbOKOnly + vbExclamation,
                   title);
            return enda();
        }
        const int old = count();
        int n = old + static_cast<int>(files.size()) - 1;
        resetarraytotallines(n);
        for (std::size_t i = 1; i < files.size(); ++i) {
            const std::string name = trimvalue(files[i]);
            if (name.empty() || !is_safe_file_name(files[i])) continue;
            relline rel{};
            fgetbarlstheaderfile(folder + name, jobarray[static_cast<std::size_t>(old) + i], rel);
            if (i % 100 == 0) showdisplaybox(str(static_cast<long long>(i)) + " Jobs . . .", 0.1f);
        }
        if (!writejoblist()) {
            saynotsaved("The Estimating Job file", savefailure, title);
            return enda();
        }
        playdonesound();
        msgbox("Estimating Job file updated.", vbOKOnly, "Estimating Job file updated.");
        setnewmasmode();
        return enda();
    }

    int handled = 0, imported = 0, failedcopies = 0, inuse = 0, jobsadded = 0, relsadded = 0;
    // The answer outlives the file it was given for: RALL and SALL hold for the rest of the run,
    // while the others are cleared before the next question.
    std::string names, answer, failednames, inusenames;
    bool underscoreasked = false, underscore = false;
    std::vector<std::string> failedfiles; // listed files whose copy failed: the emptying keeps them
    for (std::size_t i = 1; i < files.size(); ++i) {
        std::string name = trimvalue(files[i]);
        if (name.empty()) continue;
        // A name from the import folder becomes part of our paths only when it is a plain file name.
        if (!is_safe_file_name(files[i])) {
            // Counted although it is passed over, so the "(n of m)" progress stays in step with
            // ondrive, which includes it.
            ++handled;
            continue;
        }
        // The name on the import drive. The dash change and the rename alter name and dest, but
        // the copy source, the failure messages and the emptying must still find the file under
        // this one.
        const std::string foundname = name;
        bool skipexisting = false;
        ++handled;
        const std::string source = folder + foundname;
        std::string dest = barlistfilepath(name);
        // A name that already has a dash is left as it is. Otherwise 1234_01 becomes 1234-01 if
        // the user agrees; the question comes once and its answer stands for the later files.
        if (dest.find('_') != std::string::npos && dest.find('-') == std::string::npos) {
            if (!underscoreasked) {
                underscore = msgbox("STRONGLY Recommend you change any underscore to a dash in release names.\r\nOkay to change to dash?",
                                    vbYesNo, dest + " Underscore in name") == vbYes;
                underscoreasked = true;
            }
            if (underscore) {
                dest = replaceall(dest, "_", "-");
                name = replaceall(name, "_", "-");
            }
        }
        // Whether a destination is already in the site's store. One it cannot tell about is
        // neither asked about nor written over: the file is left out of the import.
        std::string unknown;
        // False can mean "not there" or "could not tell", and in the second case the first error
        // is kept in unknown. Callers therefore have to test unknown before they act on a false.
        auto held = [&unknown](const std::string& path) {
            const store_answer there = barlistexists(path);
            if (!there.read && unknown.empty()) unknown = filenamenodatdet(path) + ": " + there.read.error;
            return there.yes;
        };
        // The existing-file question, with the rename that may follow it.
        if (answer != "RALL") {
            // Goes round again only when a rename was left empty, which brings the user back to
            // the question for the same file.
            for (bool again = true; again && unknown.empty();) {
                again = false;
                // After SALL a file already on store is skipped without a question. One that is
                // not there keeps skipexisting false and is imported as new.
                if (answer == "SALL" && held(dest)) {
                    skipexisting = true;
                    break;
                }
                if (answer != "SALL") answer.clear();
                const std::string progress = " (" + std::to_string(handled) + " of" + str(ondrive) + ")";
                const bool there = held(dest);
                if (!unknown.empty()) break;
                if (!there) {
                    if (!rebuild)
                        msgbox("Importing NEW File " + name + "\r\n\r\n" + progress + "\r\n", vbOKOnly,
                               "Importing NEW File " + filenamenodatdet(dest));
                    break;
                }
                const std::string existing = est ? getbarlstjobname(dest) : getbarlstmatusage(dest);
                const std::string incoming = importfiledescription(source, est);
                const std::string q = dest + "\r\n\r\nFile Already Exists on file server drive " + data + "\r\n\r\n" +
                                      (est ? "File server Job Name: " : "File server Material Usage: ") + existing + "\r\n" +
                                      (est ? "Import File Jobname: " : "Import File Material Usage: ") + incoming + "\r\n\r\n" +
                                      (est ? "Replace, RALL=replace all, Skip, SALL=skip all, Cancel (R/RALL/S/C/): "
                                           : "Replace, RALL=replace all, reName to, Skip, SALL=skip all, Cancel (R/RALL/N/S/C/): ");
                // Repeats until a listed answer is given; an empty one is refused, so C is the way
                // to stop the import. N is refused for estimates, whose prompt does not offer it.
                for (;;) {
                    answer = trimvalue(ucase(trimvalue(inputbox(q, "Importing File " + filenamenodatdet(dest) + " " + progress, ""))));
                    if (answer == "R" || answer == "RALL" || answer == "SALL" || answer == "S" || answer == "C" ||
                        (answer == "N" && !est))
                        break;
                    playerrorsound();
                }
                // SALL has to mark the present file as well, since the skip test further down asks
                // for both the answer and this flag.
                if (answer == "SALL") skipexisting = true;
                if (answer != "N") break;
                // Rename with the next free release number.
                const std::string job = trimvalue(jobnopart(name));
                // Starts with one blank entry behind the unused index 0. If the job part is not a
                // plain file name no releases are loaded, the highest stays 0 and the proposal is
                // number 1.
                std::vector<relline> rels(2);
                if (is_safe_file_name(jobnopart(name))) fgetahrellst(job, rels);
                std::int64_t best = 0;
                for (std::size_t r = 1; r < rels.size(); ++r) {
                    const std::string d = digitsonly(relnamesuffix(ucase(trimvalue(rels[r].Releasenumber))));
                    // Suffixes count by their digits, so 07 is 7. The limit of 11 digits keeps
                    // stoll and the later + 1 within 64 bits; longer ones are ignored.
                    if (!d.empty() && d.size() < 12) best = std::max<std::int64_t>(best, std::stoll(d));
                }
                const std::string next = std::to_string(best + 1);
                const std::string list = filenamenodatdet(name);
                const std::size_t width = relnamesuffix(list).size();
                // Pads to the width of the incoming suffix: for 1234-03 with 7 as the highest
                // release, 8 becomes 08 and the proposal 1234-08. A number wider than the suffix
                // is not cut.
                std::string padded = next.size() < width ? std::string(width - next.size(), '0') + next : next;
                std::string proposal = job + (name.find('-') != std::string::npos ? "-" : "") + padded;
                // The proposal is dropped if it equals the present name, exceeds the 12 characters
                // allowed for a typed name, or is held or cannot be told. The user then gets an
                // empty box instead of a default that would be refused.
                if (sametext(proposal, list) || proposal.size() > 12 || barlistheldorunknown(replaceall(dest, list, proposal)))
                    proposal.clear();
                for (;;) {
                    const std::string ask = proposal.empty() ? "Enter New name for " + name
                                                             : "Next available Release # is: " + proposal +
                                                                   "\r\nEnter New name for " + name;
                    const std::string newname =
                        trimvalue(ucase(trimvalue(inputbox(ask, "Importing File " + filenamenodatdet(dest), proposal))));
                    if (newname.empty()) {
                        playerrorsound();
                        msgbox("RENAME TO file name must not be empty. Please try again\r\n", vbExclamation,
                               "RENAMING Importing File " + list);
                        again = true;
                        break;
                    }
                    if (!is_safe_file_name(newname) || newname.size() > 12) {
                        playerrorsound();
                        msgbox("Invalid Name: " + newname, vbExclamation, "RENAMING Importing File " + list);
                        continue;
                    }
                    // Swaps just the list name inside the destination, so folder and extension
                    // carry over.
                    const std::string newdest = replaceall(dest, list, newname);
                    const bool taken = held(newdest);
                    if (!unknown.empty()) break;
                    if (taken) {
                        msgbox(filenamenodatdet(newdest) + ": File already exists.\r\nPlease enter a different release name",
                               vbExclamation, "Release Already Exists!");
                        playerrorsound();
                        continue;
                    }
                    msgbox(filenamenodatdet(dest) + " has been RENAMED to " + filenamenodatdet(newdest) + "\r\n", vbOKOnly,
                           "RENAMED Importing File ");
                    // From here name has no extension, while dest keeps it. The answer stays N,
                    // which none of the tests for C, SALL and S below match, so the file goes on
                    // to the import under its new name.
                    name = filenamenodatdet(newdest);
                    dest = newdest;
                    break;
                }
            }
        }
        if (!unknown.empty()) {
            // Nothing is copied over a list whose presence the store could not tell.
            playerrorsound();
            msgbox(unknown + "\r\n\r\nWhether this release is already on file could not be told, so " +
                       filenamenodat(foundname) + " is not imported and stays in the import folder.",
                   vbOKOnly + vbExclamation, title);
            ++failedcopies;
            failednames += " " + filenamenodat(foundname);
            // Held in upper case under the name found on the drive, because the emptying compares
            // it with the upper-cased listing.
            failedfiles.push_back(ucase(foundname));
            continue;
        }
        // Cancelling stops the run but takes nothing back: files imported earlier stay merged, so
        // the list is reloaded to show them. The offer to empty the folder is not reached.
        if (answer == "C") {
            msgbox("File Import CANCELLED by User ", vbOKOnly, "Operation Cancelled");
            showlast(reload());
            return enda();
        }
        if (answer == "SALL" && skipexisting) continue;
        if (answer == "S") {
            msgbox(dest + "\r\n\r\nSkipping this File \r\n", vbOKOnly, "SKIP Importing File " + filenamenodatdet(dest));
            continue;
        }
        // Taken from dest after the dash change or rename, so the lock test and the merge look at
        // the job the file is going into, which may differ from the one in its original name.
        std::string list = filenamenodatdet(dest);
        // A job another workstation has open would save its own lists and releases back over
        // the import: its files are not imported and stay in the folder.
        if (const std::string destjob = trimvalue(jobnopart(list));
            cfg.locksjobmas && is_safe_file_name(destjob) && Locrelfileis(destjob)) {
            playerrorsound();
            msgbox(std::string(est ? "Estimating Job " : "Job ") + destjob + " is in use on another workstation, so " +
                       filenamenodat(foundname) + " is not imported into " + list +
                       " and stays in the import folder.\r\n\r\nImport it again once the job is closed there.",
                   vbOKOnly + vbExclamation, title);
            ++inuse;
            inusenames += " " + filenamenodat(foundname);
            failedfiles.push_back(ucase(foundname));
            continue;
        }
        // Set by the merge through the callback below, and added to the totals only once the store
        // has reported success.
        bool jobadded = false, reladded = false;
        // The list and its merge reach the store together: with the SQL store in one
        // transaction, the incoming file's header merged.
        const list_import imported_list = importlistintostore(source, dest, nocopy, [&](const std::string& headerfile) {
            // A damaged archive is said once, in the message below.
            const caller_says_read_failure saying;
            // The header file is named to the merge only when it is a different file from the
            // destination; otherwise an empty name is passed.
            return mergeincomingrelline(list, true, jobadded, reladded, dest, est,
                                        sametext(headerfile, dest) ? std::string() : headerfile);
        });
        // Not copied but without a merge error costs this one file and the loop goes on. A merge
        // error, tested next, ends the whole run.
        if (!imported_list.copied && imported_list.merged) {
            // A file that could not be copied is neither merged nor counted, and stays in the folder.
            ++failedcopies;
            failednames += " " + filenamenodat(foundname);
            failedfiles.push_back(ucase(foundname));
            continue;
        }
        if (const store_result& merged = imported_list.merged; !merged) {
            // A list that could not be read is never saved back: the import stops before it.
            playerrorsound();
            msgbox(merged.error + "\r\n\r\n" + filenamenodat(name) +
                       (imported_list.copied ? " was copied into the data folder but not merged. The import stops here, and the file "
                                               "that could not be read stays as it was."
                                             : " was not imported: the store kept what it held. The import stops here.") +
                       "\r\n\r\nFiles Imported before it =" + str(imported) + names,
                   vbOKOnly + vbExclamation, title);
            // Earlier files may already have changed the lists, so they are reloaded before
            // leaving. The emptying is not offered on this way out, so the import folder keeps its
            // files.
            showlast(reload());
            return enda();
        }
        jobsadded += jobadded ? 1 : 0;
        relsadded += reladded ? 1 : 0;
        ++imported;
        if (rebuild && imported % 10 == 0) errorbeep();
        names += " " + filenamenodat(name);
    }

    const int last = reload();
    playdonesound();
    // Skipped is everything listed but not imported, so it includes the failed and in-use files
    // that get their own lines below. With 10 on the drive, 7 imported, 1 failed and 1 in use it
    // shows 3.
    std::string summary = std::string(est ? "Estimating Files on Import Drive =" : "Files on Import Drive =") + str(ondrive) +
                          "\r\n\r\nFiles Imported =" + str(imported) + "\r\n\r\nFiles Skipped =" + str(ondrive - imported) +
                          "\r\n\r\nJob Screen: new lines added =" + str(jobsadded) + "\r\n\r\n";
    if (!est) summary += "Release Screen: new lines added =" + str(relsadded) + "\r\n\r\n";
    if (failedcopies > 0) summary += "Files that could not be copied (not imported) =" + str(failedcopies) + ":" + failednames + "\r\n\r\n";
    if (inuse > 0) summary += "Files of jobs in use elsewhere (not imported) =" + str(inuse) + ":" + inusenames + "\r\n\r\n";
    msgbox(summary + names, vbOKOnly, title);
    if (msgbox("Would you like to EMPTY (ERASE all files from) the Import FOLDER?", vbYesNo + vbDefaultButton2,
               "EMPTY Import and Merge FOLDER") == vbYes) {
        const std::string ours = ucase(trimvalue(cfg.datadrive) + "\\TALVERN\\");
        // Tests whether the folder starts with the Talvern path, as it does when the drive's own
        // bar-list folder was chosen above on the data drive. Erasing there would remove the
        // stored lists themselves.
        if (ucase(folder).rfind(ours, 0) == 0) {
            playerrorsound();
            msgbox("The Import FOLDER " + folder + " lies inside the Talvern data folder and is not emptied.", vbExclamation,
                   "EMPTY Import and Merge FOLDER");
        } else {
            for (std::size_t i = 1; i < emptying.size(); ++i) {
                const std::string n = trimvalue(emptying[i]);
                if (n.empty() || !is_safe_file_name(emptying[i])) continue;
                // a file that was listed but could not be imported stays; skipped ones go
                if (std::find(failedfiles.begin(), failedfiles.end(), ucase(n)) == failedfiles.end())
                    killfilewithretry(folder + n);
            }
            errorbeep();
            msgbox("Import FOLDER has been Emptied", vbOKOnly, "EMPTY Import and Merge FOLDER");
        }
    }
    // Uses the index from the reload before the summary; the emptying does not touch the job list,
    // so it still fits. The closing enda then stores the path and restores the cursor.
    showlast(last);
    enda();
}

} // namespace tlv
