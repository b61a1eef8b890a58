// Copying the materials file to and from a removable drive, and the materials printout.
#include "setup/materialcopy.h"

#include "common/files.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/printstate.h"
#include "core/settings.h"
#include "platform/dialogs.h"
#include "printing/printtext.h"
#include "records/matline.h"
#include "setup/materialedit.h"
#include "store/fileformat.h"
#include "store/materialfile.h"
#include "store/fileaccess.h"
#include "store/sqltwin.h"
#include "store/textlines.h"
#include "store/wholefile.h"


namespace tlv {

namespace materialcopy {

constexpr std::string_view crlf = "\r\n";
// Button 2 is No, so pressing Enter on either "Are you SURE" box answers No and nothing is copied.
constexpr int yesno = vbYesNo + vbQuestion + vbDefaultButton2;
constexpr std::string_view retrytitle = "File Copy Error - Please check USB Flash Drive";

// Runs a step until it works or the user cancels the retry box; true when it worked.
bool withretry(const std::function<bool()>& step) {
    // The step runs at least once and again after each Retry, so it must be something that can be
    // repeated from the start.
    while (!step())
        if (msgbox("Error during file copy - maybe USB Flash Drive is full?", vbRetryCancel + vbCritical, retrytitle) !=
            vbRetry)
            return false;
    return true;
}

// The own file's previous content, kept beside it before it is replaced.
std::string backuppath() {
    const std::string own = materialfilepath();
    // The last three characters of the path are swapped for OLD, which relies on the own file
    // having a three-letter extension.
    return own.substr(0, own.size() - 3) + "OLD";
}

// Keeps the own file's content (as the store holds it) as MATERIAL.OLD (nothing to write when
// it holds it already).
bool keepold(const std::string& own) {
    const opened_file current = readdatafile(own);
    // A file that cannot be read and one that is missing both count as failure here, so callers
    // must test first whether an own file exists at all.
    if (!current.ok || current.missing) return false;
    const file_bytes kept = read_whole_file(backuppath());
    // Comparing first avoids rewriting a backup that already matches, for instance when the same
    // copy is tried twice.
    if (kept.status == read_status::ok && kept.bytes == current.bytes) return true;
    return static_cast<bool>(replace_file(backuppath(), current.bytes, write_gate::data_file));
}

// The SQL store gets the copied table too; the table is put in memory from the bytes.
store_result writestorefrom(std::string_view bytes) {
    // Slot 0 stays unused, hence one element more than the line count. Clearing the whole table
    // first leaves blank lines behind the last one when the file is shorter than 1500 lines.
    mattable.assign(static_cast<std::size_t>(materiallines) + 1, matline{});
    const std::size_t size = static_cast<std::size_t>(record_size<matline>);
    for (std::size_t i = 1; i <= static_cast<std::size_t>(materiallines) && i * size <= bytes.size(); ++i)
        decode_record(bytes.substr((i - 1) * size, size), mattable[i]);
    setmaterialcount();
    return sqltwin().EDBfputahmaterials();
}

} // namespace materialcopy

std::string askmaterialdriveletter(std::string_view title) {
    const std::string answer =
        ucase(trimvalue(inputbox("Enter the USB Flash Drive or device drive letter, example: F", title, "F")));
    return answer.empty() ? std::string() : answer.substr(0, 1);
}

std::string materialdrivefile(std::string_view letter) { return std::string(letter) + ":MATERIAL.TXT"; }

std::string materialimagefault(std::string_view bytes) {
    const std::size_t size = static_cast<std::size_t>(record_size<matline>);
    // The length is tested first because the loop below cuts whole records out of the bytes. With
    // 3010 bytes the remainder is 10, and the file is refused before a line is decoded.
    if (bytes.empty() || bytes.size() % size != 0)
        return "its length (" + std::to_string(bytes.size()) + " bytes) is not a whole number of 150-byte lines";
    if (static_cast<std::int64_t>(bytes.size()) > materialfileformat.largest())
        return "it holds more than the " + std::to_string(materiallines) + " lines of a Material File";
    bool inuse = false;
    for (std::size_t at = 0; at < bytes.size(); at += size) {
        const matline m = decode_record<matline>(bytes.substr(at, size));
        if (const std::string why = materiallinefault(m); !why.empty())
            return "line " + std::to_string(at / size + 1) + ": " + why;
        // A line counts as used by its short name alone; a file whose lines have only other fields
        // filled is refused.
        if (!isblank(m.mat6)) inuse = true;
    }
    if (!inuse) return "no line of it is in use";
    return {};
}

// Everything that can refuse the copy runs before the own file is touched: the drive checks, two
// confirmations, the check of the bytes read and the backup. Only then is the file replaced, the
// SQL store written, the table loaded again and the screen rebuilt.
bool copymaterialsfromdrive(const std::function<void()>& restart) {
    using materialcopy::crlf;
    const std::string letter = askmaterialdriveletter("Copy Materials File FROM Drive");
    const std::string other = materialdrivefile(letter);
    if (!fileexists(other)) {
        playerrorsound();
        msgbox("Material File Not Found On Drive " + letter + ":");
        return false;
    }
    // A length that cannot be determined counts as 0 and ends here too. 3000 bytes are 20 lines of
    // 150.
    if (file_length(other).value_or(0) < 3000) {
        msgbox("Material File Empty On Drive " + letter + ":");
        return false;
    }
    if (msgbox("Are you SURE", materialcopy::yesno, "Copy Material File FROM USB Flash Drive") != vbYes) return false;
    if (msgbox("Are you SURE you are SURE", materialcopy::yesno, "Copy Material File From USB Flash Drive") != vbYes)
        return false;
    msgbox("Insert USB Flash Drive FROM which Material File will be Copied");

    // The file is read only after the insert prompt, and the drive may have been changed since the
    // checks above. The bytes in memory are therefore what is examined, and those same bytes are
    // written later.
    const file_bytes in = read_file_head(other, materialfileformat.readlimit());
    std::string fault = in.status == read_status::ok ? materialimagefault(in.bytes) : "it could not be read (" + in.error + ")";
    const std::string own = materialfilepath();
    // With no own file there is nothing to keep. When there is one, a failed backup becomes a
    // fault and stops the replacement.
    if (fault.empty() && datafileexists(own) && !materialcopy::keepold(own))
        fault = "the copy of your own Material File (" + materialcopy::backuppath() + ") could not be made";
    if (fault.empty()) {
        // With the zip store on the archive is the materials file: the copy goes into it.
        bool seen = false;
        const store_result written = iszipstorefile(own, seen) ? putzipstorefile(own, in.bytes, write_gate::data_file)
                                                               : replace_file(own, in.bytes, write_gate::data_file);
        if (!written) fault = "it could not be written over your own Material File (" + written.error + ")";
    }
    // Faults of reading, of the backup and of writing all arrive here, so there is one message and
    // one way out for them.
    if (!fault.empty()) {
        playerrorsound();
        msgbox("The Material File on Drive " + letter + ": was not copied: " + fault + "." + std::string(crlf) +
                   std::string(crlf) + "Your Material File is as it was.",
               vbOKOnly + vbCritical);
        return false;
    }
    // The file has been replaced by now, so a failure of the SQL store does not undo the copy; it
    // is only added to the closing message and the result stays true.
    std::string sqlnote;
    if (EDBinuse()) {
        const store_result r = materialcopy::writestorefrom(in.bytes);
        if (!r) sqlnote = std::string(crlf) + std::string(crlf) + "The SQL store could not be written: " + r.error;
    }
    msgbox("Material File Copied FROM USB Flash Drive" + sqlnote);
    // The load comes after both writes and before restart, which rebuilds the screen from the
    // table.
    fgetahmaterials();
    if (restart) restart();
    return true;
}

bool copymaterialstodrive(const std::function<store_result()>& savefirst) {
    // The screen's changes are stored before the drive is asked for, so the copy includes them.
    // They stay stored even when the user answers No further down.
    if (savefirst && !materialcopy::withretry([&] { return static_cast<bool>(savefirst()); })) return false;
    const std::string letter = askmaterialdriveletter("Copy Materials File to Drive");
    if (msgbox("Are you SURE", materialcopy::yesno, "Copy Material File TO USB Flash Drive or Device") != vbYes)
        return false;
    msgbox("Insert USB Flash Drive or device TO which Material File will be Copied");
    const std::string other = materialdrivefile(letter);
    // The content as the store holds it (with the zip store on, the archive's).
    const opened_file own = readdatafile(materialfilepath());
    // A missing file is tested separately, so that an empty content is never written over the file
    // on the drive.
    if (!own.ok || own.missing) {
        playerrorsound();
        // The reason in brackets is left out when the read gave no error text.
        msgbox("Your Material File " + materialfilepath() + " could not be read" +
                   (own.error.empty() ? std::string() : " (" + own.error + ")") + ". Nothing was copied.",
               vbOKOnly + vbCritical, "Copy Material File TO USB Flash Drive or Device");
        return false;
    }
    // The content was read once above, so each retry writes the same bytes.
    if (!materialcopy::withretry([&] { return static_cast<bool>(replace_file(other, own.bytes, write_gate::always)); }))
        return false;
    msgbox("Material File Has Been Copied TO USB Flash Drive/Device", vbOKOnly,
           "File Successfully Saved To USB Flash Drive/Device");
    return true;
}

bool printmaterials() {
    const store_result written =
        writetextlines(cfg.temptxtpath, materialsprintout(), write_gate::always, file_retry::retry);
    if (!written) {
        playerrorsound();
        msgbox("The materials printout could not be written (" + written.error + ").", vbOKOnly + vbCritical,
               "Printout Materials File");
        return false;
    }
    // The flag is shared and may still be set from an earlier printout; without the reset, this
    // one could be reported as cancelled.
    printcancelled = false;
    printtextreport(false, cfg.parmline35, 6, cfg.temptxtpath, "Printout Materials File", 9999);
    return !printcancelled;
}

} // namespace tlv
