// The ASA file creation's conversation and the writing of the file.
#include "convert/asacreate.h"

#include "barlist/linecategories.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/prompts.h"
#include "common/text.h"
#include "convert/asarecords.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "records/jobline.h"
#include "store/barlistfile.h"
#include "store/releasefile.h"
#include "store/storeresult.h"
#include "store/textlines.h"
#include "store/wholefile.h"
#include "weights/linetests.h"

#include <vector>

namespace tlv::asa {

namespace asacreate_detail {

constexpr const char* crlf = "\r\n";
constexpr int most_rounds = 100; // a box asked again after a refused answer gives up then

// A whole number with the sign place of a number's text: " 2", "-2".
std::string signednumber(long n) { return (n < 0 ? "" : " ") + std::to_string(n); }

// A final point and S in either case counts: "1234.TX.S" ends so, "1234.TXS" does not. The size
// test comes first because the two characters are read by position.
bool endswithS(const std::string& name) {
    return name.size() >= 2 && name[name.size() - 2] == '.' && (name.back() == 'S' || name.back() == 's');
}

// Asks one box at a time until a blank answer or the twentieth record. `lastdefault` hands back
// the text offered in the last box shown, so a caller that gets no comments can offer it again
// elsewhere.
std::vector<std::string> askcomments(std::string& lastdefault) {
    std::vector<std::string> comments;
    const std::string mtr = trimvalue(curjobline.mtrrequired);
    // D gives "DOMESTIC, MTR'S REQUIRED", Y only "MTR'S REQUIRED"; with another value the first
    // box opens empty.
    std::string first = mtr == "D" ? "DOMESTIC" : "";
    if (mtr == "Y" || mtr == "D") first += (first.empty() ? "" : ", ") + std::string("MTR'S REQUIRED");
    for (int k = 1; k <= 20; ++k) {
        const std::string def = k == 1 ? first : "";
        lastdefault = def;
        const std::string prompt = std::string("You can enter from 1 to 20 Comment/Address Records") + crlf + crlf +
                                   "Enter records below, leave empty when done" + crlf + crlf +
                                   "Enter Comment/Address Record #" + signednumber(k) + " below:" + crlf;
        const std::string answer = inputbox(prompt, "File Creation", def);
        // A blank ends the questions, so no blank record can stand between two comments. Other
        // answers are kept as typed, untrimmed.
        if (isblank(answer)) break;
        comments.push_back(answer);
    }
    return comments;
}

// The F-field value that selects lines, "" for all; false when the box gave up.
bool askffield(std::string& value) {
    const std::string prompt = std::string("You can create an ASA Barlist for All lines or") + crlf + crlf +
                               ffieldcaption("just for those lines matching an F field value.") + crlf + crlf + crlf +
                               "If you want to include only particular lines, then" + crlf + crlf +
                               ffieldcaption("(enter the F field value below:") + crlf + crlf;
    for (int round = 0; round < most_rounds; ++round) {
        value = ucase(trimvalue(inputbox(prompt, "ASA File Creation", "")));
        // At most 2 characters are taken, and none at all means all lines. After a longer answer
        // the box comes up empty again.
        if (value.size() < 3) return true;
        playerrorsound();
    }
    // Giving up must differ from an empty `value`, which would select all lines; the caller ends
    // the creation on false.
    return false;
}

// Puts the file's name, without its folder, in the first blank note of the current release. It
// ends silently when the release list cannot be read, the release is not in it or its ten notes
// are filled.
void storereleasenote(const std::string& path) {
    if (isblank(curjobline.Jobnumber) || isblank(currelline.Releasenumber)) return;
    const std::string name = filenamepart(path);
    if (msgbox(name + ": Store this name in the next available Release screen Note field?", vbYesNo,
               "File Creation") != vbYes)
        return;
    const std::string job = trimvalue(curjobline.Jobnumber);
    std::vector<relline> releases;
    if (!fgetahrellst(job, releases)) return;
    for (std::size_t i = 1; i < releases.size(); ++i) {
        // A reference, not a copy: the note set through it must reach `releases`, which is written
        // back as a whole.
        relline& rel = releases[i];
        if (!sametext(rel.Releasenumber, currelline.Releasenumber)) continue;
        for (int n = 1; n <= 10; ++n) {
            if (!isblank(rel.notes[n])) continue;
            std::string answer = name;
            for (int round = 0; round < most_rounds; ++round) {
                // A refused answer becomes the next box's default, so it can be shortened instead
                // of retyped. 18 characters are answered with " 3 Too many characters".
                answer = ucase(trimvalue(inputbox("You can add to the note below which will be saved in Release note #" +
                                                      signednumber(n) + crlf + crlf,
                                                  "Store Control Code in Note Field", answer)));
                if (answer.size() <= 15) break;
                msgbox(signednumber(static_cast<long>(answer.size()) - 15) +
                           " Too many characters, 15 characters maximum - please try again",
                       vbOKOnly, answer);
            }
            // The rounds can run out with the text still too long; then no note is stored.
            if (answer.size() > 15) return;
            rel.notes[n] = answer;
            // Keeps the release in memory in step with the list about to be written.
            currelline = rel;
            if (!fputahrellst(job, releases))
                msgbox("The release note could not be stored: the release file of " + job + " was not written.",
                       vbOKOnly | vbExclamation, "File Creation");
            return;
        }
        return;
    }
}

} // namespace asacreate_detail

asa_target asafilepath(std::string_view filename) {
    asa_target t;
    // The name as given: the check trims it once (a name trimmed here first would be trimmed twice).
    const std::string name = checked_file_name(filename);
    // The path stays empty on this way out, and that is what asafilecreate tests.
    if (name.empty()) {
        t.error = "Invalid Name: " + trimvalue(filename);
        return t;
    }
    std::string folder = trimvalue(cfg.asaexportfolder);
    if (folder.empty()) folder = "c:\\asafiles";
    // One trailing backslash is dropped because the joins below add their own; a folder of a
    // single character is left as it is.
    if (folder.size() > 1 && folder.back() == '\\') folder.pop_back();
    makefolder(folder);
    // "1234.TX" goes to the sub-folder TX if there is one, otherwise to the ASA folder itself. A
    // name without a point serves whole as the location. The sub-folder is looked for, not
    // created.
    const std::size_t point = name.find('.');
    const std::string location = trimvalue(point == std::string::npos ? name : name.substr(point + 1));
    // The sub-folder is a direct child of the ASA folder: a plain name, never a path.
    if (!location.empty() && is_safe_file_name(location) && folderexists(folder + "\\" + location))
        folder += "\\" + location;
    t.path = folder + "\\" + name;
    return t;
}

store_result asafilecreate(std::string_view listname, std::string_view filename, std::string_view jobnumber,
                           std::string_view releasenumber, std::string_view controlcode) {
    using namespace asacreate_detail;
    // The user stopped it: nothing went wrong that needs saying.
    const store_result stopped = store_result::failure("");
    export_request q;
    // The name as given is checked as the name check does; the trims below are the file's own.
    if (isblank(filename) || !is_safe_file_name(filename))
        return store_result::failure("Invalid Name: " + trimvalue(filename));
    std::string name = trimvalue(filename);
    if (countoccurrences(name, ".") >= 2) name = trimvalue(name);
    // The suffix is only a switch and must go before the path is made: "1234.TX.S" is written as
    // "1234.TX", with location TX and not "TX.S".
    if (endswithS(name)) {
        q.suffixs = true;
        name.resize(name.size() - 2);
    }
    const asa_target target = asafilepath(name);
    if (target.path.empty()) return store_result::failure(target.error);

    std::string lastdefault;
    q.comments = askcomments(lastdefault);
    // If the first comment box was emptied, its default is offered here instead. "DOMESTIC, MTR'S
    // REQUIRED" has 24 characters and would be cut to "DOMESTIC, MTR'S".
    q.reference = leftchars(inputbox(std::string("You can enter 1-15 characters for 3B Reference Record") + crlf +
                                         crlf + "Enter 1-15 characters below:" + crlf,
                                     "File Creation", q.comments.empty() ? lastdefault : ""),
                            15);

    // Element 0 is a filler; bar lines count from 1, here and in `q.lines`.
    std::vector<barline> lines(1);
    // Reading the list also sets curjobline and currelline, so it must come before they are copied
    // into the request and used for the release note.
    if (const store_result read = fgetahbarlstwithheader(listname, lines); !read)
        return store_result::failure("The bar list " + std::string(listname) + " could not be read: " + read.error);
    bool anyf = false;
    // The F question is put only when at least one line has an F field.
    for (std::size_t i = 1; i < lines.size(); ++i) anyf = anyf || !ffieldisblank(lines[i]);
    q.lines.assign(1, barline{});
    std::string f;
    if (anyf && !askffield(f)) return stopped;
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (f.empty() || sametext(ffieldtext(lines[i]), f)) q.lines.push_back(lines[i]);

    if (!q.suffixs) {
        bool t3a = false;
        // Looks at the selected lines only, so a T3A line left out by the F value raises no
        // question.
        for (std::size_t i = 1; i < q.lines.size(); ++i) t3a = t3a || sametext(q.lines[i].typ, "T3A");
        if (t3a)
            q.translatet3a = msgbox("Do you want to translate the Talvern type T3A to the ASA type T3",
                                    vbYesNo | vbDefaultButton2,
                                    "Translate the Talvern type T3A to ASA type T3") == vbYes;
    }
    long accessories = 0;
    for (std::size_t i = 1; i < q.lines.size(); ++i)
        if (isaccessoryline(q.lines[i])) ++accessories;
    if (accessories >= 1 &&
        msgbox("Warning: There are" + signednumber(accessories) + " Accessories Line(s). They will not be converted." +
                   crlf + crlf + "Continue file creation?",
               vbYesNo, "File Creation") != vbYes)
        return stopped;

    // Copied only now, when the list's own header is in place.
    q.job = curjobline;
    q.release = currelline;
    q.jobnumber = std::string(jobnumber);
    q.releasenumber = std::string(releasenumber);
    q.controlcode = std::string(controlcode);
    q.imperial = app.imperialmode;
    q.softmetric = app.softmetricsizes;
    q.weightfactor = app.imperialmode ? 1 : 0.4536;
    // All records are built before the disk is touched: a refused line leaves an existing file of
    // that name as it was.
    const export_result records = asafilerecords(q);
    if (records.refused) return store_result::failure(records.refusal);

    if (fileexists(target.path) &&
        msgbox(target.path + ": File already exists." + crlf + crlf + "Replace existing file?", vbYesNo + vbDefaultButton2,
               "File Creation") != vbYes)
        return stopped;
    // A failed write returns here, so the note is offered and the done sound played only for a
    // file that was written.
    if (const store_result written = replace_file(target.path, jointextlines(records.records), write_gate::always);
        !written)
        return store_result::failure("The ASA file " + target.path + " could not be written: " + written.error);
    if (!records.quarternote.empty()) msgbox(records.quarternote, vbOKOnly | vbInformation, "File Creation");
    storereleasenote(target.path);
    playdonesound();
    return {};
}

} // namespace tlv::asa
