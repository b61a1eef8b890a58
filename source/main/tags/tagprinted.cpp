// What of a tag run's tags printed.
#include "tags/tagprinted.h"

#include "barlist/barlinestatus.h"

#include <algorithm>

namespace tlv {

void tagprintledger::startdocument() {
    // A document is settled before the next starts; tags still open went nowhere.
    if (!open_.empty()) settle(pagestaken{});
}

// The tag list and the line's open count grow together, because settling takes one off the count
// for each listed tag.
void tagprintledger::drawn(int page, std::int32_t file, std::int16_t line, bool talvern, std::int16_t countkind) {
    open_.push_back({page, file, line, talvern, countkind});
    ++lines_[{file, line, talvern}].open;
}

// Moves each open tag to printed or lost. A line with tags on pages 1 and 2, of which only page 1
// was taken, ends with open 0 and lost 1, so it does not count as printed.
void tagprintledger::settle(const pagestaken& taken, bool failed) {
    for (const drawntag& t : open_) {
        linetags& l = lines_[{t.file, t.line, t.talvern}];
        --l.open;
        if (taken.page(t.page)) {
            if (t.countkind >= 1 && t.countkind <= 4) ++printedcounts_[static_cast<std::size_t>(t.countkind)];
            continue;
        }
        ++l.lost;
        ++lost_;
        if (failed) ++lostfailed_;
        if (t.talvern) ++losttalvern_;
    }
    open_.clear();
}

// Reading empties the counts, so a tag is never handed out twice.
std::array<std::int32_t, 5> tagprintledger::takeprintedcounts() {
    const std::array<std::int32_t, 5> counts = printedcounts_;
    printedcounts_ = {};
    return counts;
}

void tagprintledger::restart(std::int32_t file, bool talvern) {
    // Both records of the sub-pass go together: a tag left in the list would later drive a fresh
    // line entry's open count below zero. The file's other sub-pass keeps its entries.
    std::erase_if(open_, [&](const drawntag& t) { return t.file == file && t.talvern == talvern; });
    std::erase_if(lines_, [&](const auto& entry) {
        return std::get<0>(entry.first) == file && std::get<2>(entry.first) == talvern;
    });
    lost_ = 0;
    lostfailed_ = 0;
}

bool tagprintledger::lineprinted(std::int32_t file, std::int16_t line) const {
    // A line may have tags in both sub-passes, and one open or lost tag in either is enough to
    // fail it.
    for (const bool talvern : {false, true}) {
        const auto it = lines_.find({file, line, talvern});
        if (it != lines_.end() && (it->second.open > 0 || it->second.lost > 0)) return false;
    }
    return true;
}

std::vector<tagfilewriteback> tagprintledger::takewaiting() {
    std::vector<tagfilewriteback> files = std::move(waiting_);
    // A moved-from vector has no guaranteed content, so it is cleared explicitly.
    waiting_.clear();
    return files;
}

bool tagprintledger::keepmarks(tagfilewriteback& f) const {
    bool standing = false;
    // The loop runs through all marks even after one stands, since a later line may still need its
    // F field back.
    for (const auto& [line, before] : f.marks) {
        // Index 0 is no bar line, as lines count from 1.
        if (line < 1 || static_cast<std::size_t>(line) >= f.lines.size()) continue;
        barline& l = f.lines[static_cast<std::size_t>(line)];
        if (!lineprinted(f.file, line))
            l.fab = before;
        else if (istcode(l.fab.view()))
            standing = true;
    }
    return standing;
}

} // namespace tlv
