// The received-by block and the note lines.
#include "printouts/receivedby.h"

#include "common/lengthconv.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "records/jobline.h"
#include "store/wholefile.h"

#include <initializer_list>

namespace tlv {

namespace {

// Builds the text of the received-by block and of the note lines. receivedbyblock reads the firm's
// files and hands their bytes to receivedbytext, which puts the block together without touching
// the disk. For a note line, getnotecaption takes the caption or the field code from the settings,
// and notefieldvalue sends the code to the job or the release table. Those tables read the shared
// curjobline and currelline, so the right job and release must be current before the call.
const std::string crlf = "\r\n";

// The count stops at 32767 while the text goes on, so a longer file is still given whole. The
// count pointer may be null when the caller has no use for it.
std::string indentedlines(std::string_view bytes, std::int16_t* count) {
    std::string out;
    std::int16_t n = 0;
    for (const std::string& line : split_file_lines(bytes)) {
        out += std::string(10, ' ') + line + crlf;
        if (n < INT16_MAX) ++n;
    }
    if (count) *count = n;
    return out;
}

// The two columns are added before the conversion, so the result is one figure in tons and not two
// texts.
std::string jobtons(const jobline& j, int c1, int c2) {
    return weighttotons(j.jobtotals(20, c1) + j.jobtotals(20, c2));
}

// A number without a case gives "", so an unknown code prints as a blank field. The numbers are
// what the setup codes refer to, so renumbering a case changes what existing settings print.
std::string jobfield(int n) {
    const jobline& j = curjobline;
    switch (n) {
    case 1: return ucase(j.Jobnumber.str());
    case 2: return cfg.parmline72 ? j.customer.str() : j.Jobname.str();
    case 3: return cfg.parmline72 ? j.Jobname.str() : j.customer.str();
    case 4: return ucase(j.szish.str());
    case 5: return ucase(j.lenim.str());
    case 6: {
        // A local copy keeps the job record itself out of the call.
        std::int32_t tons = j.contracttons;
        return parsequantity(tons);
    }
    case 7: return jobtons(j, 1, 2);
    case 8: return jobtons(j, 3, 4);
    case 9: return j.startdate.str();
    case 10: return j.biddate.str();
    case 11: return j.location1.str();
    case 12: return j.location2.str();
    case 13: return j.Citystzip.str();
    case 14: return j.pojobno.str();
    case 15: return j.phoneno.str();
    case 16: return j.dot.str();
    case 17: return j.idno.str();
    case 18: return j.inspectedby.str();
    case 19: return j.contact.str();
    case 20: return cfg.hidelenmode ? j.fabrule.str() : std::string();
    case 31: return j.customerjobno.str();
    case 32: {
        std::int32_t loads = j.highestloadnumber;
        return parsequantity(loads);
    }
    case 33: return numtext(static_cast<double>(j.companyindex));
    case 34: return j.jobcolor.str();
    case 36: return j.mtrrequired.str();
    default:
        // Codes 21 to 30 are the notes 1 to 10: J21 gives enotes[1].
        if (n >= 21 && n <= 30) return j.enotes[n - 20].str();
        return {};
    }
}

// Takes the columns as a list because field 7 covers all four, while fields 8 and 9 cover the
// first two and the last two.
std::string reltons(const relline& r, std::initializer_list<int> columns) {
    std::int32_t pounds = 0;
    for (int c : columns) pounds += r.reltotals(20, c);
    return weighttotons(pounds);
}

std::string relfield(int n) {
    const relline& r = currelline;
    switch (n) {
    case 1: return ucase(r.Releasenumber.str());
    case 2: return r.Materialusage.str();
    case 3: return ucase(r.Matcode.str());
    case 4: return r.grade.str();
    case 5: return r.dateordered.str();
    case 6: return r.datetagged.str();
    case 7: return reltons(r, {1, 2, 3, 4});
    case 8: return reltons(r, {1, 2});
    case 9: return reltons(r, {3, 4});
    case 10: return r.dwgno.str();
    case 11: return r.revision.str();
    case 12: return r.orderno.str();
    case 13: return r.datetodeliver.str();
    case 14: return r.datetofab.str();
    case 15: return r.fablocation.str();
    case 16: return r.fabinfo.str();
    case 17: return r.inputby.str();
    case 28: return r.shipperno.str();
    case 29: return r.relcolor.str();
    case 31: return r.reldescriptor.str();
    case 32: return r.relbiditem.str();
    default:
        // Codes 18 to 27 are the notes 1 to 10: R18 gives notes[1] and R27 notes[10].
        if (n >= 18 && n <= 27) return r.notes[n - 17].str();
        return {};
    }
}

} // namespace

std::string receivedbytext(bool alsopresent, std::string_view alsobytes, bool recdbypresent,
                           std::string_view recdbybytes, std::int16_t& count) {
    count = 0;
    const std::string fill(app.custswitch13 ? 60 : 20, '_');
    // The date blank is cut from the same fill and stays at 10 characters whether the signature
    // line has 20 or 60.
    std::string text = "RECEIVED BY: " + fill + "   DATE: " + fill.substr(0, 10);
    // Done before the file's lines are joined on, so a "RECEIVED" in the firm's own text is kept.
    if (cfg.parmline509) text = replaceall(text, "RECEIVED", "APPROVED");
    if (alsopresent) return text + crlf + crlf + indentedlines(alsobytes, &count);
    // The count stays 0 for a replaced block; it tells of lines added below the standard one.
    if (recdbypresent) return indentedlines(recdbybytes, nullptr);
    return text;
}

std::string receivedbyblock(std::int16_t& count) {
    const file_bytes also = read_whole_file(cfg.miscfolder + "recdbyalso.txt");
    const bool alsopresent = also.status == read_status::ok;
    file_bytes recdby;
    // The replacing file matters just when the extending one could not be read, so it is not
    // opened otherwise.
    if (!alsopresent) recdby = read_whole_file(cfg.miscfolder + "recdby.txt");
    return receivedbytext(alsopresent, also.bytes, recdby.status == read_status::ok, recdby.bytes, count);
}

// " r18 " becomes "R18", the number 18 is read from behind the letter, and the value is the
// release's first note.
std::string notefieldvalue(std::string& code) {
    code = ucase(trimvalue(code));
    if (code.size() < 2) return {};
    const double n = val(std::string_view(code).substr(1));
    // A fraction is refused and not cut off: "J2.5" gives "", not field 2.
    if (n != static_cast<int>(n)) return {};
    std::string value;
    if (code[0] == 'J')
        value = jobfield(static_cast<int>(n));
    else if (code[0] == 'R')
        value = relfield(static_cast<int>(n));
    return trimvalue(rtrimnul(value));
}

void getnotecaption(int number, bool caption, std::string& text) {
    if (!cfg.notelineson || number < 1 || number > 9) return;
    if (caption) {
        text = cfg.notecaptions[static_cast<std::size_t>(number)];
        if (!isblank(text)) text += ":";
    } else {
        // A copy, because notefieldvalue rewrites the code it is given and the setting must stay
        // as entered.
        std::string code = cfg.notefieldcodes[static_cast<std::size_t>(number)];
        text = notefieldvalue(code);
    }
}

} // namespace tlv
