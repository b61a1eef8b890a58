// The earlier product's bar-list and detailing file readers.
#include "blockops/oldfiles.h"

#include "barlist/linecategories.h"
#include "barlist/linevalues.h"
#include "common/altsize.h"
#include "common/text.h"
#include "records/oldrecords.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tlv {

namespace {

// The size-grade text of the earlier product's size number and size code, trimmed.
std::string oldfiles_sizegrade(int number, int code) {
    // altsizeinfo fills three texts; just the size text is kept, and the other two exist to
    // satisfy the call.
    std::string sizetext, printed, grade;
    altsizeinfo(number, code, sizetext, printed, grade);
    return trimvalue(sizetext);
}

// The count of whole records the insert takes, and whether the file held more.
std::size_t oldfiles_recordcount(std::string_view bytes, std::size_t size, oldfile_read& r) {
    // Integer division drops a partial record at the end: 200 bytes of 64-byte records give n = 3
    // and partbytes = 8. The remainder is taken before the cap, so whole records beyond the cap
    // show in `cut` and never in partbytes.
    std::size_t n = bytes.size() / size;
    r.partbytes = bytes.size() % size;
    if (n > import_buffer_lines) {
        n = import_buffer_lines;
        r.out.cut = true;
    }
    return n;
}

} // namespace

oldfile_read readoldbarlistbytes(std::string_view bytes) {
    oldfile_read r;
    const std::size_t n = oldfiles_recordcount(bytes, oldbarlist_record_bytes, r);
    // Lines count from 1: slot 0 stays a default line, and an empty file returns just that slot.
    r.out.lines.assign(n + 1, barline{});
    for (std::size_t i = 1; i <= n; ++i) {
        // Record i starts at (i - 1) * 64, so record 3 is read from byte 128.
        const auto rec = decode_record<olddetline>(bytes.substr((i - 1) * oldbarlist_record_bytes, oldbarlist_record_bytes));
        barline& b = r.out.lines[i];
        b.qty = rec.oldnums[1];
        b.szgr = oldfiles_sizegrade(rec.oldnums[2], rec.oldnums[7]);
        // The test is given the line itself, so quantity and size-grade are filled in before it.
        if (!ismeshline(b)) {
            b.taglen = rec.oldnums[3];
            b.cutlen = isblank(rec.oldtyp.view()) ? 0 : 2 * static_cast<std::int32_t>(rec.oldnums[4]);
        }
        b.k9 = rec.oldnums[9];
        b.mark = rec.oldmark.view();
        b.typ = rec.oldtyp.view();
        for (int d = 1; d <= 12; ++d) b.dim[d] = rec.olddims[d];
        b.markexists = rec.oldcode1.view(); // offset 53: the mark flag
        b.varygroup = rec.oldnums3[3];      // offset 59
        b.rccode = rec.oldtext1.view();     // offset 61
        b.rcshoplen = rec.oldnum;           // offset 62
    }
    return r;
}

// Works in two passes: all records are decoded first, because the multiplier search is handed the
// whole work array and an index into it.
oldfile_read readolddetailbytes(std::string_view bytes, bool reqthus) {
    oldfile_read r;
    const std::size_t n = oldfiles_recordcount(bytes, olddetail_record_bytes, r);
    std::vector<oldbarline> work(n + 1);
    for (std::size_t i = 1; i <= n; ++i)
        work[i] = decode_record<oldbarline>(bytes.substr((i - 1) * olddetail_record_bytes, olddetail_record_bytes));
    r.out.lines.assign(n + 1, barline{});
    for (std::size_t i = 1; i <= n; ++i) {
        oldbarline& rec = work[i];
        // Upper-cased in the work record too, so the multiplier search of later records sees it so.
        rec.oldlinecode = ucase(rec.oldlinecode.view());
        barline& b = r.out.lines[i];
        const std::string note = rec.oldnote.str();
        // The code was upper-cased above, so a lower-case "c" matches too. The `continue` leaves
        // the other fields at their defaults.
        if (rec.oldlinecode[0] == 'C') {
            b.code = "C";
            b.commentexpanded = note;
            continue;
        }
        if (rec.oldlinecode[0] == 'N') {
            // Starting at 0, substr accepts a note shorter than 30 characters, even an empty one,
            // and takes what is there.
            b.comment = note.substr(0, 30);
            continue;
        }
        if (reqthus) {
            const std::int16_t m = reqmultiplierfromcomments(static_cast<std::int16_t>(i), work);
            // A required count of 0 is counted as 1 by the divide command's check, so 1 becomes 0
            // while 3 stays 3.
            b.req = m == 1 ? 0 : m;
        }
        b.qty = rec.oldnums9[1];
        b.szgr = oldfiles_sizegrade(rec.oldnums9[2], rec.oldnums9[7]);
        if (!ismeshline(b)) {
            b.taglen = rec.oldnums9[3];
            // The type is not consulted here: a stored half of 150 gives 300 even when the type is
            // blank.
            b.cutlen = 2 * static_cast<std::int32_t>(rec.oldnums9[4]);
        }
        b.k9 = rec.oldnums9[9];
        b.mark = rec.oldmark.view();
        b.typ = rec.oldtext3.view();
        for (int d = 1; d <= 12; ++d) b.dim[d] = rec.oldnums12[d];
        b.markexists = rec.oldtext1a.view();
        b.comment = note.substr(0, 30);
    }
    return r;
}

} // namespace tlv
