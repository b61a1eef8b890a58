// The insert-file command of the bar-list screen.
#include "blockops/insertfile.h"

#include "barlist/linecompare.h"
#include "barlistscreen/barlstmenus.h"
#include "barlistscreen/frmbarlst.h"
#include "bending/linelength.h"
#include "blockops/blockopsnav.h"
#include "blockops/oldfiles.h"
#include "blockops/textlists.h"
#include "common/datapaths.h"
#include "common/dates.h"
#include "common/files.h"
#include "common/number.h"
#include "common/prompts.h"
#include "common/text.h"
#include "convert/asareport.h"
#include "convert/importer.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "platform/typeahead.h"
#include "records/jobline.h"
#include "store/fileformat.h"
#include "store/releasefile.h"
#include "store/wholefile.h"
#include "weights/chartmath.h"

#include <QApplication>
#include <QGuiApplication>

#include <cmath>
#include <string>
#include <vector>

namespace tlv {

namespace {

// Reads a file named by the user, turns it into bar lines and inserts them into the bar list. The
// name is first resolved to a kind and a path, the order of the tests deciding between kinds; the
// whole file is then read into memory and passed to the reader of that kind. Each reader fills one
// import_output, which is checked, reported on and finally moved into the screen's insert buffer.
// Questions about erasing the source file and storing a release note come between reading and
// inserting. Line arrays count from 1, element 0 being no bar line.
constexpr const char* insertfile_crlf = "\r\n";

bool insertfile_contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string insertfile_joinfolder(std::string_view folder, std::string_view name) {
    std::string f(folder);
    // An empty folder stays empty: adding the backslash there would turn a bare name into a path
    // from the drive's root.
    if (!f.empty() && f.back() != '\\') f += '\\';
    return data_file_path(f, name);
}

// The import folder of the command: importpath trimmed and upper-cased, with a closing "\".
std::string insertfile_importfolder() {
    std::string f = trimvalue(ucase(cfg.importpath));
    if (f.size() > 1 && f.back() != '\\') f += '\\';
    return f;
}

// The folder of the last browse, else the import folder.
std::string insertfile_browseorimport(std::string_view name) {
    if (!isblank(app.seekresultpath)) return insertfile_joinfolder(app.seekresultpath, name);
    return insertfile_joinfolder(insertfile_importfolder(), name);
}

// Shows the wait cursor for the life of the object, so leaving the block puts the cursor back.
// Both ends test for a QApplication, because override cursors need a GUI application.
struct insertfile_busy {
    insertfile_busy() {
        if (qobject_cast<QApplication*>(QCoreApplication::instance()))
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~insertfile_busy() {
        if (qobject_cast<QApplication*>(QCoreApplication::instance())) QGuiApplication::restoreOverrideCursor();
    }
    // A copy would restore the cursor a second time on destruction and undo an override that
    // belongs to someone else.
    insertfile_busy(const insertfile_busy&) = delete;
    insertfile_busy& operator=(const insertfile_busy&) = delete;
};

// Builds the weight report as text, for the caller to show now or later. Without a declared weight
// it starts with one line break instead of the declared line.
std::string insertfile_weighttext(double declared, bool withdeclared, double converted) {
    std::string t;
    // A declared weight the file gives as no number is not known: said so, never as 0.
    if (withdeclared)
        t = (std::isfinite(declared) ? signednumber(declared) : std::string(" ") + uncomputedfigure) +
            " = the converted file declared weight." + insertfile_crlf + insertfile_crlf;
    else
        t = insertfile_crlf;
    t += signednumber(converted) + " = the converted Talvern weight.";
    // Metric mode adds kilograms with the fraction dropped: 2000 pounds times 0.4536 is 907.2,
    // shown as 907.
    if (app.metricmode) t += " (" + trimvalue(numtext(whole_part(converted * 0.4536))) + " KG)";
    return t;
}

// Keeps a copy of the file in DATA\DELETED\, then deletes that one path. False (and nothing
// deleted) when the copy could not be made.
bool insertfile_erase(const std::string& path) {
    const std::string folder = cfg.datadrive + "\\TALVERN\\DATA\\DELETED\\";
    makefolder(folder);
    const std::string kept = data_file_path(folder, filenamepart(path));
    // The copy has to succeed before the delete below. An empty target path counts as a failed
    // copy, and the source file then stays where it is.
    if (kept.empty() || !copy_file_path(path, kept, false)) {
        msgbox("File " + path + " could not be kept in " + folder + ", so it was not erased.", vbExclamation);
        return false;
    }
    killfilewithretry(path);
    return true;
}

// The report of the CSV and TEK kinds (with `first`) and the erase question.
void insertfile_reportanderase(const std::string& weighttext, const std::string& path, bool first) {
    // The ASA kind passes false because its weight text is shown later, together with the total
    // release weight.
    if (first) msgbox(weighttext);
    const std::string ask = "Would you like to ERASE file " + path + " ?";
    // No is the default button, so a stray Enter keeps the file. Anything but Yes ends here.
    if (msgbox(ask, vbYesNo + vbDefaultButton2, ask) != vbYes) return;
    errorbeep();
    if (!insertfile_erase(path)) return;
    const std::string gone = "File " + path + " has just been Erased";
    msgbox(gone + insertfile_crlf + insertfile_crlf + "Press Enter Key to Continue", vbOKOnly, gone);
}

// The ASA kind's release note: the file's name and today's date in the first free note of
// the current release, after two questions.
void insertfile_releasenote(const std::string& path) {
    // The note belongs to a release of a job, so without both numbers there is nowhere to store it
    // and no question is asked.
    if (isblank(curjobline.Jobnumber.view()) || isblank(currelline.Releasenumber.view())) return;
    std::string note = filenamenoext(path) + " " + datetommddyy(system_date_text());
    if (msgbox(note + ": Store this name in the next available Release screen Note field?", vbYesNo,
               "File Creation") != vbYes)
        return;
    const std::string job = trimvalue(curjobline.Jobnumber.view());
    std::vector<relline> rels;
    if (!fgetahrellst(job, rels)) return;
    std::size_t k = 0;
    // Releases are stored from index 1, which lets k = 0 stand for "not found" below.
    for (std::size_t i = 1; i < rels.size(); ++i)
        if (sametext(rels[i].Releasenumber.view(), currelline.Releasenumber.view())) {
            k = i;
            break;
        }
    if (k == 0) return;
    int slot = 0;
    // Notes run from 1 to 10 and the first blank one is taken. With all ten filled, slot stays 0
    // and the function ends without overwriting any.
    for (int n = 1; n <= 10; ++n)
        if (isblank(rels[k].notes[n].view())) {
            slot = n;
            break;
        }
    if (slot == 0) return;
    std::string text = inputbox("You can modify the note below which will be saved in Release note #" +
                                    signednumber(slot) + insertfile_crlf + insertfile_crlf,
                                "Store Control Code in Note Field", note);
    text = trimvalue(ucase(text));
    // Asks again until the text fits the 15 characters of a note; a text of 18 is reported as 3
    // too many. The rejected text is offered again for editing. An empty text passes the test and
    // leaves the note blank.
    while (text.size() > 15) {
        msgbox(signednumber(static_cast<double>(text.size() - 15)) +
                   " Too many characters, 15 characters maximum - please try again",
               vbOKOnly, text);
        text = trimvalue(ucase(inputbox("You can modify the note below which will be saved in Release note #" +
                                            signednumber(slot) + insertfile_crlf + insertfile_crlf,
                                        "Store Control Code in Note Field", text)));
    }
    rels[k].notes[slot] = text;
    // The current release is replaced only after the list was saved, so the copy in memory does
    // not show a note that failed to reach the file.
    if (fputahrellst(job, rels)) currelline = rels[k];
}

// Tests whether a reader for the kind is installed and tells the user when it is not. Callers must
// ask before they dereference import_reader_for.
bool insertfile_haskindreader(import_kind kind) {
    if (import_reader_for(kind)) return true;
    msgbox(import_kind_caption(kind) + " is not there yet: no lines were inserted.", vbInformation);
    return false;
}

} // namespace

// Decides kind and path from the name, the two folders and the site setting. The first matching
// test wins, so reordering them changes how a name that fits several is read. An empty path means
// the name was refused, and the caller must stop on it.
insertfile_target insertfiletarget(std::string_view filename) {
    insertfile_target t;
    t.name = trimvalue(ucase(filename));
    if (!typednameok(t.name) || isblank(t.name)) {
        t.path.clear();
        return t;
    }
    const std::string folder = insertfile_importfolder();
    // Upper-cased for the comparison only; the paths below are built from the folder as it was
    // stored.
    const std::string seek = ucase(app.seekresultpath);
    const std::string& name = t.name;
    // A last browse in the CSV folder settles the kind whatever the name's ending. Going by the
    // import folder instead, the name must also contain ".CSV".
    if (insertfile_contains(seek, "IMPORTCSVFILES") ||
        (insertfile_contains(folder, "IMPORTCSVFILES") && insertfile_contains(name, ".CSV"))) {
        t.kind = insertfile_kind::import_csv;
        t.path = insertfile_joinfolder(app.seekresultpath, name);
    } else if (!cfg.sitecode101 && fileexists(insertfile_joinfolder(folder, name + ".shp"))) {
        t.kind = insertfile_kind::shp;
        t.path = insertfile_joinfolder(folder, name + ".shp");
    } else if (insertfile_contains(name, ".TEK") && name.size() > 4) {
        t.kind = insertfile_kind::tek;
        t.name = name.substr(0, name.size() - 4);
        t.path = insertfile_joinfolder(app.seekresultpath, t.name);
    } else if (insertfile_contains(name, ".ASA") && name.size() > 4) {
        t.kind = insertfile_kind::asa;
        t.name = name.substr(0, name.size() - 4);
        t.path = insertfile_browseorimport(t.name);
    } else if (insertfile_contains(name, ".CSF")) {
        t.kind = insertfile_kind::csf;
        t.path = insertfile_browseorimport(name);
    } else if (insertfile_contains(name, ".TXT") || (cfg.sitecode101 && insertfile_contains(name, ".CSV"))) {
        t.kind = insertfile_kind::txt;
        t.path = insertfile_browseorimport(name);
    } else {
        // Any name left over is taken as a file of the earlier product, and ".DAT" is added to
        // what was typed.
        t.kind = insertfile_kind::earlier;
        t.path = insertfile_joinfolder(earlierproductdrive() + "\\Orvanel\\DATA\\", name + ".DAT");
    }
    return t;
}

// Runs the whole command: resolve, confirm, read, report, insert. The screen's lines stay
// untouched until insertarraylines near the end, so each earlier return leaves the bar list as it
// was. With automatic set, the "Are you SURE" question and the closing steps after a successful
// insert are left out.
void insertfileatlinexold(frmBarlst& screen, std::string_view filename, std::int32_t line, bool automatic) {
    if (screen.listreadonly()) return;
    insertfile_target t = insertfiletarget(filename);
    if (t.path.empty()) return;
    const std::string& name = t.name;
    std::string path = t.path;
    bool reqthus = false;
    bool detailfile = false;

    if (t.kind == insertfile_kind::earlier && app.detailingmode) {
        // Swaps the four characters of ".DAT" for ".DET". In detailing mode the detailing file is
        // preferred, and the bar-list file is used only after the user agrees.
        const std::string detpath = path.substr(0, path.size() - 4) + ".DET";
        if (fileexists(detpath)) {
            msgbox("DOS Orvanel Detailing File Found", vbOKOnly, "Insert File");
            reqthus = msgbox("Do you want to use the REQ/THUS multiplier for this file?", vbYesNo,
                             "Insert Old Detailing File") == vbYes;
            path = detpath;
            detailfile = true;
        } else if (fileexists(path)) {
            if (msgbox("DOS Orvanel Detailing File Not Found; Using Barlist File", vbOKCancel, "Insert File") != vbOK)
                return;
        } else {
            // Neither file exists. The path still moves to the detailing file, and the existence
            // test further down reports it as not found.
            path = detpath;
            detailfile = true;
        }
    }

    import_output out;
    std::string weighttext;
    bool asa = t.kind == insertfile_kind::asa;
    bool csfempty = false;
    // The last step of the ASA kind, and nothing for the others. It captures by reference, so it
    // shows the weight text and the screen's lines as they are when called: after the insert, the
    // total includes the new lines. On an early exit the weight text may still be empty.
    auto closing = [&] {
        if (!asa) return;
        msgbox(weighttext + insertfile_crlf + insertfile_crlf + insertfile_crlf + "Total Release Weight follows:" +
               insertfile_crlf + insertfile_crlf + wttextlbstonskg(screen.barlines));
        if (cfg.parmline618 &&
            msgbox("Scan all barlines for errors/adjustments?", vbYesNo, "File Conversion") == vbYes)
            errorandadjustmentscansub(screen, false);
    };
    // What the reader refused or changed, said once, right after the read (before the erase
    // question).
    bool problemssaid = false;
    auto sayproblems = [&] {
        // The flag makes later calls do nothing, so the common call after the switch can serve the
        // kinds that have not reported yet. A reader error has its own message and is left to
        // that.
        if (problemssaid || !out.error.empty()) return;
        problemssaid = true;
        // Whatever the reader, no line past the limits of a bar line is inserted.
        importkeepwithinlimits(out);
        const std::string text = importproblemstext(out);
        if (text.empty()) return;
        msgbox(text + (out.count() < 1 ? std::string(insertfile_crlf) + insertfile_crlf + "No lines were inserted." : ""),
               vbOKOnly | vbExclamation, "Insert File");
    };
    // No more is read of a file than the largest file an import takes: a larger one is no bar
    // list, and is refused before its bytes take the memory.
    auto readbytes = [&](std::string& bytes) {
        file_bytes f = read_file_within(path, importfilelargest, "a file to insert");
        if (f.status == read_status::ok) {
            bytes = std::move(f.bytes);
            return true;
        }
        playerrorsound();
        msgbox("File " + path + " could not be read: " + f.error + insertfile_crlf + "No lines were inserted.",
               vbExclamation);
        return false;
    };

    if (t.kind == insertfile_kind::shp) {
        // The short way: no check, no question, no report, always at line 1.
        if (!insertfile_haskindreader(import_kind::shp_file)) return;
        std::string bytes;
        if (!readbytes(bytes)) return;
        (*import_reader_for(import_kind::shp_file))(bytes, path, out, currelline);
        sayproblems();
        if (!out.error.empty()) {
            msgbox(out.error + insertfile_crlf + "No lines were inserted.", vbExclamation);
            return;
        }
        // This kind gets its lengths worked out here, before the lines go into the insert buffer.
        for (std::size_t i = 1; i < out.lines.size(); ++i) {
            bool bad = false;
            solveandcalclens(out.lines[i], bad, false, 0, false);
        }
        // The line the caller asked for is dropped; these lines go in at the top.
        line = 1;
    } else {
        // Adjusted before the question, so that the line number the user confirms is the one used
        // for the insert.
        line = insertlinewithin(screen, line);
        if (!fileexists(path)) {
            playerrorsound();
            msgbox(name + " - File Not Found");
            closing();
            return;
        }
        if (!automatic && msgbox("Are you SURE", vbYesNo + vbQuestion + vbDefaultButton2,
                                 "Insert File " + name + " at Line" + signednumber(line)) != vbYes) {
            closing();
            return;
        }
        // The lines from the insertion on move down: no key typed on after the answer was
        // typed for the line the cursor then stands on.
        keys_typed_ahead_for_moved_lines();
        std::string bytes;
        if (!readbytes(bytes)) {
            closing();
            return;
        }
        switch (t.kind) {
        case insertfile_kind::import_csv:
        case insertfile_kind::tek: {
            const import_kind kind = t.kind == insertfile_kind::tek ? import_kind::tek_csv : import_kind::csv_by_index;
            if (!insertfile_haskindreader(kind)) return;
            {
                insertfile_busy busy;
                (*import_reader_for(kind))(bytes, path, out, currelline);
            }
            // Leaves the switch for the shared error message below, so a failed read never reaches
            // the erase question.
            if (!out.error.empty()) break;
            sayproblems();
            weighttext = insertfile_weighttext(out.declaredweight, kind == import_kind::tek_csv, out.convertedweight);
            // The lines are already in memory, so erasing the file now takes nothing from the
            // insert that follows.
            insertfile_reportanderase(weighttext, path, true);
            break;
        }
        case insertfile_kind::asa: {
            const std::string suffix = trimvalue(ucase(inputbox(
                std::string("Some Talvern users have rebar size/grades  in their Materials File with names such as "
                            "4A706 or 11-615") +
                    insertfile_crlf + insertfile_crlf +
                    "For each newly created Talvern barline, a suffix can be added automatically" + insertfile_crlf +
                    insertfile_crlf + "If you need a size/grade suffix, such as A706 or -615," + insertfile_crlf +
                    "then enter it below (leave empty for no suffix)",
                "File Conversion Grade Suffix", "")));
            // The report form is recognised from the content, but its reader is used only in
            // detailing mode; otherwise the file goes to the plain ASA reader.
            const import_kind kind = (asareportformdetect(bytes) && app.detailingmode) ? import_kind::asa_report
                                                                                              : import_kind::asa_file;
            if (!import_reader_for(kind)) {
                // Called for its message alone, since the missing reader is already known. The ASA
                // closing must still run before returning.
                insertfile_haskindreader(kind);
                closing();
                return;
            }
            {
                insertfile_busy busy;
                (*import_reader_for(kind))(bytes, path, out, currelline);
            }
            if (!out.error.empty()) break;
            out.lines.resize(static_cast<std::size_t>(lastusedbarline(out.lines)) + 1);
            sayproblems();
            if (!isblank(suffix))
                for (std::size_t i = 1; i < out.lines.size(); ++i) {
                    barline& b = out.lines[i];
                    if (isblank(b.szgr.view())) continue;
                    const std::string joined = trimvalue(b.szgr.view()) + suffix;
                    // A joined size and grade may have at most 6 characters. "11" with "-615"
                    // gives "11-615" and is stored; "11" with "-A706" would be 7, so that line
                    // keeps "11".
                    if (joined.size() < 7) b.szgr = joined;
                }
            weighttext = insertfile_weighttext(out.declaredweight, true, out.convertedweight);
            insertfile_reportanderase(weighttext, path, false);
            insertfile_releasenote(path);
            break;
        }
        case insertfile_kind::csf:
            out = readcsfbytes(bytes);
            // Noted before the limits check can remove lines, which separates a file that held
            // none from one whose lines were all refused.
            csfempty = out.error.empty() && out.count() < 1;
            break;
        case insertfile_kind::txt:
            if (cfg.sitecode101) {
                // The site reader runs with the setting switched off. Putting back a plain true is
                // correct because this branch is entered only when it was set.
                cfg.sitecode101 = false;
                out = readtxtsitebytes(bytes);
                cfg.sitecode101 = true;
            } else {
                out = readtxtstandardbytes(bytes);
            }
            break;
        case insertfile_kind::earlier:
        // The shp label only completes the switch, as that kind was handled before it. The
        // detailing choice made earlier picks the reader, and the REQ/THUS answer matters to the
        // detailing one alone.
        case insertfile_kind::shp: {
            const oldfile_read r = detailfile ? readolddetailbytes(bytes, reqthus) : readoldbarlistbytes(bytes);
            out = r.out;
            if (r.partbytes > 0)
                msgbox("File " + path + " ends in a part record of" + signednumber(static_cast<double>(r.partbytes)) +
                           " bytes, which was left out.",
                       vbExclamation, "Insert File");
            break;
        }
        }
        // One exit for the errors of every kind in the switch; nothing has been inserted at this
        // point.
        if (!out.error.empty()) {
            playerrorsound();
            msgbox(out.error + insertfile_crlf + "No lines were inserted.", vbExclamation, "Insert File");
            closing();
            return;
        }
    }

    // The CSF, TXT and earlier kinds report their problems here; for the others this call does
    // nothing.
    sayproblems();
    if (csfempty) {
        playerrorsound();
        msgbox(name + " - File Seems to be Empty", vbCritical, "Empty CSF File");
        closing();
        return;
    }
    if (out.cut)
        msgbox("File " + path + " holds more than" + signednumber(static_cast<double>(import_buffer_lines)) +
                   " lines: only the first" + signednumber(static_cast<double>(import_buffer_lines)) + " are inserted.",
               vbExclamation, "Insert File");
    if (out.count() < 1) {
        // When problems were shown, that message already ended with "No lines were inserted.", so
        // a second one is held back.
        if (!problemssaid || importproblemstext(out).empty()) {
            playerrorsound();
            msgbox("File " + path + " holds no bar line: no lines were inserted.", vbExclamation, "Insert File");
        }
        closing();
        return;
    }
    // The buffer must be filled first, because insertarraylines is given just the line number.
    // After the move, out.lines must not be read again.
    screen.insertbuffer = std::move(out.lines);
    screen.insertarraylines(line);
    if (automatic) return;
    returntoline(screen, line);
    closing();
}

} // namespace tlv
