// The layouts of the fixed-record data files and their check.
#include "store/fileformat.h"

#include "core/state.h"
#include "common/number.h"
#include "common/text.h"

#include <algorithm>
#include <map>

namespace tlv {

namespace {

// The files whose last read failed or was not whole, by upper-cased path, with the reason.
struct failedread {
    std::string why;
    // Decides what lifts the entry: notereadsucceeded leaves a partial one in place, while
    // notereadwhole removes either sort.
    bool partial = false;
};
std::map<std::string, failedread, std::less<>> failedreads;
// The constant exists only so that the registration runs during static initialisation; it stands
// after the map, which is therefore constructed first.
const bool failedreads_reset_registered = register_state_reset([] { failedreads.clear(); });

// Noting and asking must both go through this key, so that spellings differing only in case or
// outer blanks share one entry.
std::string readkey(std::string_view path) {
    return ucase(trimvalue(path));
}

std::string counted(std::int64_t n) {
    return formatnumber(static_cast<double>(n), "#,##0");
}

} // namespace

std::int64_t wholerecords(const record_format& format, std::int64_t length) {
    // Besides guarding the division, this answers 0 for a file that is all header or shorter than
    // it.
    if (format.record <= 0 || length <= format.header) return 0;
    // Division drops a cut-off last record: a bar list of 4200 bytes has 1200 after its header,
    // which gives 2 records of 500.
    const std::int64_t n = (length - format.header) / format.record;
    return format.most > 0 ? std::min(n, format.most) : n;
}

std::string sizeproblem(std::string_view path, std::int64_t length, std::int64_t largest, std::string_view what) {
    if (length <= largest) return {};
    return std::string(path) + " is " + counted(length) + " bytes long, more than the " + counted(largest) +
           " bytes " + std::string(what) + " can be: nothing of it was read";
}

file_bytes read_file_within(std::string_view path, std::int64_t largest, std::string_view what) {
    file_bytes in = read_file_head(path, static_cast<std::size_t>(largest) + 1);
    if (in.status == read_status::ok && in.length > largest) {
        // A file of exactly the largest length passes. For a longer one the bytes are dropped too,
        // so that no caller takes the head for the whole file.
        in.status = read_status::failed;
        in.bytes.clear();
        in.error = sizeproblem(path, in.length, largest, what);
    }
    return in;
}

void notereadwhole(std::string_view path) {
    if (failedreads.empty()) return;
    if (auto it = failedreads.find(readkey(path)); it != failedreads.end()) failedreads.erase(it);
}

void notereadfailed(std::string_view path, std::string_view why, bool partial) {
    // A newer failure replaces the reason and the partial mark of an older one.
    failedreads[readkey(path)] = failedread{std::string(why), partial};
}

void notereadsucceeded(std::string_view path) {
    if (failedreads.empty()) return;
    // Getting all the bytes says nothing about their record layout, so a partial entry stays.
    if (auto it = failedreads.find(readkey(path)); it != failedreads.end() && !it->second.partial)
        failedreads.erase(it);
}

std::string readrefusal(std::string_view path) {
    if (failedreads.empty()) return {};
    const auto it = failedreads.find(readkey(path));
    if (it == failedreads.end()) return {};
    return std::string(trimvalue(path)) + " is not written: its last read was not whole (" + it->second.why +
           "), so a write could lose what it holds";
}

namespace {

std::string problemof(const record_format& format, std::string_view path, std::int64_t length, bool forreading);

} // namespace

std::string formatproblem(const record_format& format, std::string_view path, std::int64_t length,
                          bool forreading) {
    std::string problem = problemof(format, path, length, forreading);
    // Only a reader's check touches the read state; a writer's check must not lift a refusal that
    // an earlier read left.
    if (forreading) {
        if (problem.empty()) notereadwhole(path);
        else notereadfailed(path, problem, true);
    }
    return problem;
}

namespace {

std::string problemof(const record_format& format, std::string_view path, std::int64_t length, bool forreading) {
    if (length <= 0 || format.record <= 0) return {};
    const std::string file(path);
    const std::string records(format.records);
    const std::string notsaved = ": it is not saved over, so that nothing of it is lost";
    // Tested first, because the subtraction below would go negative for such a file.
    if (length < format.header)
        return file + " ends inside its " + counted(format.header) + "-byte header (it is " + counted(length) +
               " bytes long)" + (forreading ? ": none of its " + records + " could be read" : notsaved);
    const std::int64_t whole = (length - format.header) / format.record;
    // Comes before the remainder test, so a file with both faults is reported for its count. A
    // materials file of 225,150 bytes holds 1501 records and stops here.
    if (format.most > 0 && whole > format.most)
        return file + " holds " + counted(whole) + " " + records + ", more than the " + counted(format.most) +
               " a " + std::string(format.kind) + " can hold" +
               (forreading ? ": only the first " + counted(format.most) + " were read" : notsaved);
    // A release file of 1500 bytes has 2 whole records of 693 and a rest of 114.
    const std::int64_t rest = (length - format.header) % format.record;
    if (rest != 0)
        return file + " ends inside a record: its last " + counted(rest) + " bytes are not a whole " +
               counted(format.record) + "-byte record" +
               (forreading ? ", and only the " + counted(whole) + " whole " + records + " before them were read"
                           : notsaved);
    return {};
}

} // namespace

} // namespace tlv
