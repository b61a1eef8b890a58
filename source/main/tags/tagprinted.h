// What of a tag run's tags printed. Each tag drawn on one of the run's documents is noted with
// the page it stands on and the line it is of; when the document ends, the pages a printer or
// a PDF file took (Print Page(s) of the preview, or the whole document printed at its end)
// settle its tags. A line counts as printed only when every tag it got did; the run's count of
// tags printed leaves out those that did not. The bar lists whose lines were marked while the
// document of their tags was still open wait here for its end.
#pragma once

#include "platform/printdoc.h"
#include "records/barline.h"
#include "records/jobline.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace tlv {

// A bar-list file to be written back once its tags printed, with the header it was read under
// and the lines the pass marked tagged, each with the F field it had before.
struct tagfilewriteback {
    std::string path;
    std::vector<barline> lines;
    jobline job;
    relline rel;
    std::int32_t file = 0; // the file's row in the run
    std::vector<std::pair<std::int16_t, std::string>> marks;
};

class tagprintledger {
public:
    // A new document of the run starts.
    void startdocument();
    // The tag just drawn on the current document stands on `page` (0: it was drawn nowhere, as
    // a style without a layout) and is of line `line` of file `file`, in the shop's own
    // sub-pass when `talvern`; it counts toward the tag count of `countkind` (1 to 4, 0 none)
    // once it printed.
    void drawn(int page, std::int32_t file, std::int16_t line, bool talvern, std::int16_t countkind = 0);
    // Tags were drawn on the current document.
    bool hastags() const { return !open_.empty(); }
    // The current document ended with these pages taken: each of its tags printed or not;
    // `failed` when a print of it failed (its tags did not print by the operator's choice).
    void settle(const pagestaken& taken, bool failed = false);
    // The file's sub-pass starts again from its first line (a re-print for alignment): its tags
    // are drawn anew, and the run's count of tags printed starts again from 0.
    void restart(std::int32_t file, bool talvern);
    // Every tag of the line printed (a line with no tag on a document, as one printed on a
    // label printer, counts as printed).
    bool lineprinted(std::int32_t file, std::int16_t line) const;
    // Tags drawn that did not print: all of them, and those of the shop's own sub-passes.
    std::int32_t lost() const { return lost_; }
    std::int32_t losttalvern() const { return losttalvern_; }
    // Of those, the tags lost to a print that failed.
    std::int32_t lostfailed() const { return lostfailed_; }
    // The tags of each count kind (1 to 4) that printed since the last call.
    std::array<std::int32_t, 5> takeprintedcounts();

    // A file whose tags are on the document still open: written back when it has ended.
    void wait(tagfilewriteback file) { waiting_.push_back(std::move(file)); }
    std::vector<tagfilewriteback> takewaiting();
    // The file's lines as they are to be written: a marked line whose tags did not all print
    // gets its F field back. False when no mark is left standing, so there is nothing to write.
    bool keepmarks(tagfilewriteback& file) const;

private:
    struct drawntag {
        int page;
        std::int32_t file;
        std::int16_t line;
        bool talvern;
        std::int16_t countkind;
    };
    struct linetags {
        int open = 0; // on the document still open
        int lost = 0; // on a document that ended without them printing
    };
    using linekey = std::tuple<std::int32_t, std::int16_t, bool>;

    std::vector<drawntag> open_; // the tags of the current document
    std::map<linekey, linetags> lines_;
    std::int32_t lost_ = 0;
    std::int32_t losttalvern_ = 0;
    std::int32_t lostfailed_ = 0;
    std::array<std::int32_t, 5> printedcounts_{};
    std::vector<tagfilewriteback> waiting_;
};

} // namespace tlv
