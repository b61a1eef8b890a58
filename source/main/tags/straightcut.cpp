/*
 * Collects cutting records in six lists, one for each material, while bar lines are added, and
 * keeps two running weights beside them. Writing splits the lists into file texts, asks for a
 * first file name, finds a name for each file and shows a report. All of this state lives in
 * file-level variables, so it must be cleared between runs; writing clears it at the end, but not
 * when the name prompt is left empty.
 */
#include "tags/straightcut.h"

#include "common/lengthconv.h"
#include "common/altsize.h"
#include "common/barsize.h"
#include "common/dates.h"
#include "common/files.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "records/jobline.h"
#include "store/wholefile.h"
#include "weights/lineweight.h"

#include <array>
#include <cmath>
#include <set>

namespace tlv {

double lightloadlistweight = 0;

namespace {

// Element 0 stays empty, because addkrbsctrecord turns material 0 away; this lets the material
// number index the array directly.
std::array<std::vector<krbsctrecord>, 7> records; // materials 1 to 6
double weight = 0;

const bool straightcut_reset_registered = register_state_reset([] { clearkrbsctrecords(); });

const std::string title = "KRB Straight-Cut Interface";
const std::string crlf = "\r\n";

// The last n characters of the text, padded on the left with `fill` to n.
std::string rightaligned(std::string text, std::size_t n, char fill) {
    // A text longer than n loses its front: "123456" at width 5 becomes "23456".
    if (text.size() >= n) return text.substr(text.size() - n);
    return std::string(n - text.size(), fill) + text;
}

bool sixdigits(std::string_view answer) {
    if (answer.size() != 6) return false;
    for (const char c : answer)
        if (c < '0' || c > '9') return false;
    return true;
}

// Adding 100 before the second remainder keeps negatives in range: 7 gives "07", 100 gives "00"
// and -1 gives "99".
std::string twodigits(int n) { return rightaligned(std::to_string(((n % 100) + 100) % 100), 2, '0'); }

} // namespace

// Alternate sizes have their own number lookup and skip the conversion; other sizes are turned
// into imperial bar numbers when the job does not use imperial sizes.
std::int16_t krbbarsizenumber(const barline& line) {
    const std::string size = line.szgr.str();
    if (altsizeonline(line)) return altsizenumber(size);
    std::int16_t n = sizenumberfromtext(size);
    if (!app.imperialsizes) n = imperialbarnumber(n, curjobline.szish.str());
    return n;
}

// Only numbers 3 to 5 have a material. Number 4 gives 2 ("#4") as a plain size and 5 (1/2" smooth)
// as an alternate size; 0 means the line gets no record.
int krbmaterialindex(const barline& line) {
    if (!rebarsizeonline(line)) return 0;
    const std::int16_t n = krbbarsizenumber(line);
    if (n < 3 || n > 5) return 0;
    return altsizeonline(line) ? n + 1 : n - 2;
}

std::string krbmaterialtext(int index) {
    static const std::array<const char*, 7> texts = {"",           "#3", "#4", "#5", "3/8\" Smooth", "1/2\" Smooth",
                                                     "5/8\" Smooth"};
    return index >= 1 && index <= 6 ? texts[static_cast<std::size_t>(index)] : "";
}

void addlightloadlistweight(const barline& line, double rowweight) {
    const std::int16_t n = krbbarsizenumber(line);
    // In metric mode the row weight is converted to pounds, as the report shows LB: 100 is added
    // as 220.46.
    if (n >= 3 && n <= 5) lightloadlistweight += app.metricmode ? rowweight * 2.2046 : rowweight;
}

void clearkrbsctrecords() {
    for (auto& r : records) r.clear();
    weight = 0;
    lightloadlistweight = 0;
}

bool krbsctcollected() {
    for (const auto& r : records)
        if (!r.empty()) return true;
    return false;
}

// Hands out the live list, which later adding and clearing change; a material outside 1 to 6 gives
// a shared empty list.
const std::vector<krbsctrecord>& krbsctrecords(int material) {
    static const std::vector<krbsctrecord> none;
    return material >= 1 && material <= 6 ? records[static_cast<std::size_t>(material)] : none;
}

double krbsctweight() { return weight; }

void addkrbsctrecord(const barline& line, const tagfieldarray& fields, std::string_view tagnumber) {
    const int material = krbmaterialindex(line);
    if (material == 0) return;
    auto& list = records[static_cast<std::size_t>(material)];
    // Record numbers run 1 to 999 within each file of the material.
    const std::size_t number = list.size() % krbsctfilerecords + 1;
    // The cut length goes first, and 0 means there is none, so the tag length stands in.
    std::int64_t length = line.cutlen != 0 ? line.cutlen : line.taglen;
    // Rounded down, so the millimetres written never exceed the bar's own length.
    if (app.imperialmode) length = exactmmofquarters(length, unitround::down);
    // The same cleaned quantity text serves both the record and the weight below.
    const std::string quantity = numtext(val(tagfield(fields, 2)));
    krbsctrecord r;
    // Fixed widths: record 7 with 1524 mm and quantity 20 gives "007, 1524,  20".
    r.line1 = rightaligned(std::to_string(number), 3, '0') + "," + rightaligned(std::to_string(length), 5, ' ') +
              "," + rightaligned(quantity, 4, ' ');
    r.line2 = "t, Tag " + rightaligned(std::string(tagnumber), 5, '0');
    list.push_back(std::move(r));

    // The weight is taken from a bare line holding only quantity, size and length, so nothing else
    // on the bar line reaches it. In imperial mode the millimetres go back to the nearest quarter,
    // which undoes the rounding down above.
    barline scratch{};
    scratch.qty = to_int32(truncate_toward_zero(val(quantity)));
    scratch.szgr = line.szgr.str();
    scratch.taglen = app.imperialmode ? exactquartersofmm(length, unitround::nearest) : static_cast<std::int32_t>(length);
    weight += lineweight(scratch);
}

// A material without records makes no file. Files come out in material order, and the slices use
// the same record count as the numbering in addkrbsctrecord, so each file starts again at 001.
std::vector<krbsctfile> krbsctfiletexts() {
    std::vector<krbsctfile> files;
    for (int m = 1; m <= 6; ++m) {
        const auto& list = records[static_cast<std::size_t>(m)];
        for (std::size_t first = 0; first < list.size(); first += krbsctfilerecords) {
            const std::size_t count = std::min(krbsctfilerecords, list.size() - first);
            // Twelve records of material 2 give the header "SC1,000,012, #4".
            std::string bytes = "SC1,000," + rightaligned(std::to_string(count), 3, '0') + ", " + krbmaterialtext(m) + crlf;
            for (std::size_t k = first; k < first + count; ++k) bytes += list[k].line1 + crlf + list[k].line2 + crlf;
            bytes += "END" + crlf;
            files.push_back({m, std::move(bytes)});
        }
    }
    return files;
}

// Proposes month, day and a two-digit count: on March 9 the names run from 030901 to 030999, and
// the first one without an .SCT file is returned. With all of them present, the last is returned
// and `alltaken` is set.
std::string krbsctdefaultname(std::string_view folder, bool& alltaken) {
    const std::string date = system_date_text(); // MM/DD/YYYY
    const std::string mmdd = date.substr(0, 2) + date.substr(3, 2);
    alltaken = false;
    for (int nn = 1; nn <= 99; ++nn) {
        const std::string name = mmdd + twodigits(nn);
        // Folder and name are joined directly, so the folder text must end with its own separator.
        if (!fileexists(std::string(folder) + name + ".SCT")) return name;
    }
    alltaken = true;
    return mmdd + "99";
}

void writekrbsctfiles() {
    const std::string folder = cfg.parmline303;
    makefolder(folder);
    const std::vector<krbsctfile> files = krbsctfiletexts();

    bool alltaken = false;
    const std::string name = krbsctdefaultname(folder, alltaken);
    if (alltaken)
        msgbox("Warning: must reuse KRB Straight-Cut file name: " + name, vbOKOnly | vbExclamation,
               "99 File Names already taken");
    const std::string prompt =
        "Enter exactly 6 digits for the first of " + std::to_string(files.size()) + crlf + crlf + "download file name(s)";
    std::string answer;
    // Only an empty answer or six digits ends the loop; other input sounds an error and asks
    // again.
    for (;;) {
        answer = trimvalue(inputbox(prompt, title, name));
        if (answer.empty() || sixdigits(answer)) break;
        playerrorsound();
    }
    if (answer.empty()) {
        msgbox("No KRB Straight-Cut files will be created", vbOKOnly, title);
        // Leaving here skips the clearing, so records and weights stay for another try.
        return;
    }

    const std::string stem = answer.substr(0, 4);
    // One less than typed, because the loop counts up before each use: "030905" gives stem "0309"
    // and 4, and the first candidate ends in 05.
    int sequence = std::stoi(answer.substr(4, 2)) - 1;
    std::set<std::string> written;
    std::string report;
    bool first = true;
    for (const krbsctfile& file : files) {
        // The typed name is used as it is, after a question when its file exists; every
        // further file takes the next name whose file does not exist yet.
        std::string path;
        // One hundred tries cover each two-digit ending once, wrapping after 99: from 98 the order
        // is 98, 99, 00, 01.
        for (int tries = 0; tries < 100 && path.empty(); ++tries) {
            ++sequence;
            const std::string candidate = folder + stem + twodigits(sequence) + ".SCT";
            // After a wrap the search can come back to names of this same run; they are passed
            // over before the disk is asked.
            if (written.count(candidate) != 0) continue;
            if (!fileexists(candidate)) {
                path = candidate;
            } else if (first) {
                if (msgbox("The file " + candidate + " already exists." + crlf + crlf + "Overwrite it?",
                           vbYesNo | vbExclamation | vbDefaultButton2, title) == vbYes)
                    path = candidate;
            }
            // Cleared after one candidate, so the overwrite question is put for the typed name
            // alone; answering No moves on to the next free name.
            first = false;
        }
        first = false;
        if (path.empty()) {
            playerrorsound();
            msgbox("No free KRB Straight-Cut file name is left for Material: " + krbmaterialtext(file.material),
                   vbOKOnly | vbExclamation, title);
            continue;
        }
        if (const store_result r = replace_file(path, file.bytes, write_gate::always); !r) {
            playerrorsound();
            msgbox("The file " + path + " could not be written: " + r.error, vbOKOnly | vbCritical, title);
            // A failed file is left out of the report, and the remaining files are still tried
            // under later numbers.
            continue;
        }
        written.insert(path);
        report += "File: " + path + " holds download data for Material: " + krbmaterialtext(file.material) + crlf + crlf;
    }

    playdonesound();
    // Weights are cut down to whole figures for display: 1234.9 shows as 1234.
    std::string result = "KRB Straight-Cut Interface Download Weight = " + wholefiguretext(std::floor(weight)) + " LB";
    if (lightloadlistweight > 0)
        result += crlf + crlf + "Loadlist Weight for sizes 3 thru 5 = " +
                  wholefiguretext(std::floor(lightloadlistweight)) + " LB";
    result += crlf + crlf + crlf + report;
    msgbox(result, vbOKOnly, "KRB Straight-Cut Interface Download Files");
    // Comes after the result text is built, since it zeroes both weights, and keeps the next run
    // from adding to these records.
    clearkrbsctrecords();
}

} // namespace tlv
