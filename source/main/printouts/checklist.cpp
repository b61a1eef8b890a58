// The check list text report.
#include "printouts/checklist.h"

#include "barlist/dimtexts.h"
#include "barlist/fcnlines.h"
#include "barlist/linecategories.h"
#include "common/coating.h"
#include "common/barsize.h"
#include "common/datapaths.h"
#include "common/dates.h"
#include "common/lengthforms.h"
#include "common/lengthtext.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/files.h"
#include "common/prompts.h"
#include "common/sizetable.h"
#include "common/text.h"
#include "core/printstate.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "platform/printdoc.h"
#include "printing/fvsp.h"
#include "printing/printtext.h"
#include "printouts/printoutstate.h"
#include "printouts/printouttests.h"
#include "printouts/scrapallowance.h"
#include "records/jobline.h"
#include "records/matline.h"
#include "store/barlistfile.h"
#include "store/wholefile.h"
#include "weights/linetests.h"
#include "weights/summarylines.h"
#include "weights/totalsengine.h"

#include <QSysInfo>

#include <algorithm>
#include <cctype>
#include <QTime>

namespace tlv {

namespace checklist_detail {

// Sequential text output: items joined as written, tabs pad with blanks and go on to the
// next line when the line is already past the column.
class reportwriter {
  public:
    void write(std::string_view t) { line_ += t; }
    // Columns count from 1, so tab(46) leaves a line of 45 characters alone, while one of 46 is
    // ended and a fresh line of 45 blanks takes its place. A column of 1 or less means the line
    // start.
    void tab(int column) {
        const std::size_t at = static_cast<std::size_t>(column > 1 ? column - 1 : 0);
        if (line_.size() > at) endline();
        line_.resize(std::max(line_.size(), at), ' ');
    }
    void endline() {
        out_ += line_;
        out_ += "\r\n";
        line_.clear();
    }
    // The text so far and the line not yet ended.
    std::string finish() { return out_ + line_; }

  private:
    std::string out_;
    std::string line_;
};

void overwrite(std::string& line, std::size_t column, std::string_view text) {
    const std::size_t at = column - 1;
    if (at >= line.size()) return;
    line.replace(at, std::min(text.size(), line.size() - at), text.substr(0, line.size() - at));
}

// Cuts as well as pads, so a long value cannot push the columns after it.
std::string fixedwidth(std::string text, std::size_t n) {
    text.resize(n, ' ');
    return text;
}

// A field as stored, its unused NUL characters written as blanks.
std::string asstored(std::string text, std::size_t n) {
    std::replace(text.begin(), text.end(), '\0', ' ');
    return fixedwidth(std::move(text), n);
}

std::string headingdate() {
    const std::string now = system_date_text() + " " + QTime::currentTime().toString("hh:mm").toStdString();
    std::string text = longdatetime(now);
    // "dddd, mmm d yyyy hh:mm AP": the time is the last nine characters.
    if (cfg.parmline529 && text.size() > 9) text.resize(text.size() - 9);
    return text;
}

// True when exactly one of the two flags is set: printweightunits[0] turns the list's own mode
// round.
bool feetinchprinting() { return app.imperialmode != printweightunits[0]; }

// Builds one report in w_, with counted_ as the fill of the current page. It holds references to
// the lines and the name, so both must outlive it, and run() is meant for a single call because
// the text and the count are not cleared.
class checklistwriter {
  public:
    checklistwriter(const std::vector<barline>& lines, const std::string& listname, bool appending)
        : lines_(lines), name_(listname), appending_(appending) {}

    std::string run() {
        w_.endline();
        heading();
        // Element 0 of the lines is not a list line. The test keeps an empty vector from wrapping
        // the unsigned size to a huge count.
        const std::size_t n = lines_.size() > 0 ? lines_.size() - 1 : 0;
        for (std::size_t i = 1; i <= n; ++i) {
            // Checked before an entry, so a heading cannot split the rows of one bar. An entry
            // that starts at count 44 may therefore carry the page past 45.
            if (counted_ >= 45) {
                heading();
                counted_ = 0;
            }
            ++counted_;
            entry(static_cast<int>(i), lines_[i]);
            // The blank line counts too: an entry with no extra dimension rows then takes 2, so a
            // page holds 23 of them (22 make 44, still under 45).
            if (app.custswitch05) {
                w_.endline();
                ++counted_;
            }
        }
        // The summary follows the last entry on the same page; it starts no heading of its own.
        summary();
        return w_.finish();
    }

  private:
    const std::vector<barline>& lines_;
    const std::string& name_;
    bool appending_;
    reportwriter w_;
    int counted_ = 0;

    void heading() {
        // The very first page of a new file gets no form feed, which would print an empty sheet.
        // printflags[0] is shared state and is only raised here, so its value on entry decides
        // where the page numbers go on.
        if (printflags[0] != 0 || appending_) {
            w_.write("\f");
            w_.endline();
        }
        ++printflags[0];
        const std::string date = headingdate();
        w_.write(" Page" + std::to_string(printflags[0]));
        w_.write("  Checklist Printout ");
        w_.write("Release " + filenamenodat(name_));
        // Sets the date flush with column 80: a date of 20 characters starts at column 61.
        w_.tab(81 - static_cast<int>(date.size()));
        w_.write(date);
        w_.endline();
        w_.write(fixedwidth("       Job Name: " + trimvalue(curjobline.Jobname.str()), 80));
        w_.endline();
        std::string material = fixedwidth("       Material: " + coatingname(trimvalue(currelline.Matcode.str())) +
                                              "   Grade: " + asstored(currelline.grade.str(), 4),
                                          80);
        // These two values are laid over fixed columns, so a long coating name is covered from
        // column 36 on instead of moving them.
        overwrite(material, 36, trimvalue(currelline.Materialusage.str()));
        overwrite(material, 68, "Detailer: " + asstored(currelline.inputby.str(), 3));
        w_.write(material);
        w_.endline();
        w_.endline();
        w_.write("LIN  QTY SZ/GR   LENGTH CUTLEN    MARK   TYP ----------- DIMENSIONS ------------");
        w_.endline();
        w_.write(std::string(80, '*'));
        w_.endline();
        w_.endline();
    }

    // Prints one list line in one of four forms: deleted, accessory, bar with lengths and
    // dimensions, or just number, quantity and size when no test fits.
    void entry(int i, const barline& original) {
        barline line = original;
        w_.write(numbertowidth(i, 3));
        std::string size = trimvalue(line.szgr.str());
        if (!size.empty()) {
            std::string code, name, grade;
            sizenamegrade(line.szgr.str(), currelline.grade.str(), code, name, grade);
            // The grade comes from the size text and the release's grade together, so it is split
            // out before it can be compared.
            if (trimvalue(grade) == "100") size += " FX";
        }
        // A blank size marks a deleted line. Its number has already been written, so the lines
        // after it keep their positions.
        if (isblank(size)) {
            w_.write("  ** RECORD DELETED **");
            w_.endline();
            return;
        }
        w_.write(numbertowidth(line.qty, 5));
        w_.write(" " + size);
        if (isaccline(line)) {
            w_.write(" " + accessorylinetext(line, !printweightunits[1], true, false));
            w_.endline();
            w_.endline();
            return;
        }
        if (rebarsizeonline(line)) {
            const std::string tag = lengthtotext(line.taglen), cut = lengthtotext(line.cutlen);
            // Both lengths are set flush right: the tag length ends in column 24 and the cut
            // length in column 31. A tag of 5 characters starts at column 20.
            w_.tab(25 - static_cast<int>(tag.size()));
            w_.write(tag);
            w_.tab(32 - static_cast<int>(cut.size()));
            w_.write(cut);
            w_.write(" " + trimvalue(line.mark.str()));
            w_.tab(42);
            w_.write(trimvalue(line.typ.str()) + labcodeinparens(line));
            dimensions(line);
        }
        w_.endline();
    }

    // Prints the non-zero dimensions of a bent line, four to a row from column 46. piece counts
    // those printed, not their index, so zero dimensions leave no gaps.
    void dimensions(const barline& line) {
        if (!isbentline(line)) return;
        // The letters follow the order of dim[1] to dim[12], which is not alphabetical: dim[8] is
        // J, dim[9] is O and dim[10] is H. Changing the string would put wrong letters on the
        // values.
        static constexpr std::string_view letters = "ABCDEFGJOHKR";
        int piece = 0;
        for (int k = 1; k <= 12; ++k) {
            const std::int32_t value = line.dim[k];
            if (value == 0) continue;
            std::string text = bartypenotetext(lengthtotext(value), line.dim, static_cast<std::int16_t>(k), line.typ.str());
            appendfbcrmark(text, static_cast<std::int16_t>(k), line.holddims, true);
            if (cfg.parmline143 && feetinchprinting()) text = quartertofraction(text);
            ++piece;
            // The fifth and ninth pieces open a new row, which uses up page space and is counted
            // here. Without the switch, tab(46) itself ends the line, since four pieces of 9
            // characters have passed that column; with it, two line ends leave a blank row
            // between.
            if (piece == 5 || piece == 9) {
                ++counted_;
                if (app.custswitch05) {
                    w_.endline();
                    w_.endline();
                    ++counted_;
                }
            }
            if (piece == 1 || piece == 5 || piece == 9) w_.tab(46);
            // A marked text needs 8 characters, so it gives up the colon and the closing blank.
            // Both forms are 9 wide and the columns stay aligned.
            const bool marked = text.find("FB") != std::string::npos || text.find("CR") != std::string::npos;
            const char letter = letters[static_cast<std::size_t>(k - 1)];
            if (marked)
                w_.write(std::string(1, letter) + fixedwidth(text, 8));
            else
                w_.write(std::string(1, letter) + ":" + fixedwidth(text, 6) + " ");
        }
    }

    void summary() {
        totals_chart chart;
        // In the printed unit, each line a whole weight, so that the rows add up to the totals.
        chart_options options = currentchartoptions(false);
        options.kilograms = printweightskg();
        totalschartfromlines(lines_, chart, options);
        scrappersizeprint(chart);
        // printweightunits[1] reverses the unit of the list's mode: a metric list prints pounds
        // with it, an imperial one kilograms.
        const bool kilograms = (app.metricmode && !printweightunits[1]) || (app.imperialmode && printweightunits[1]);
        w_.endline();
        w_.write(std::string(23, ' ') + (kilograms ? "METRIC WEIGHT SUMMARY (KG)" : "IMPERIAL WEIGHT SUMMARY (LBS)"));
        w_.endline();
        w_.endline();
        const std::pair<int, const char*> groups[4] = {{18, "  TOTAL"}, {32, "  STRAIGHT"}, {46, " LIGHT BENT"}, {60, " HEAVY BENT"}};
        for (const auto& g : groups) {
            w_.tab(g.first);
            w_.write(g.second);
        }
        w_.endline();
        w_.write("SIZE");
        for (int g = 0; g < 4; ++g) {
            w_.tab(16 + 14 * g);
            w_.write("   Qty");
            w_.tab(23 + 14 * g);
            w_.write("Weight");
        }
        w_.endline();
        w_.write(std::string(80, '*'));
        w_.endline();
        w_.endline();
        // The smaller count keeps m inside both the material table and the chart.
        const int materials = std::min(matcount, chart.materials());
        for (int m = 1; m <= materials; ++m) {
            // Category 5 holds the total and measure 1 the pieces, so a material without pieces
            // gets no row.
            if (!(chart(m, 5, 1, 1, 1) > 0)) continue;
            w_.endline();
            std::string label = "TOTALS";
            // The last material index is the totals row. It has no size to look up, so the table
            // is not read for it.
            if (m == matcount) {
                w_.endline();
            } else {
                const matline& mat = mattable[static_cast<std::size_t>(m)];
                std::string size, name, grade;
                sizenamegrade(mat.mat6.str(), currelline.grade.str(), size, name, grade);
                label = (mat.category.str() == "R" && ucase(name).find('G') != std::string::npos)
                            ? sizelabelbysetting(size) + " Gr " + grade
                            : name;
            }
            w_.write(label);
            // The chart's category for each printed group: total, straight, light bent, heavy
            // bent, in the order of the headings above.
            static constexpr int categories[4] = {5, 1, 3, 2};
            for (int g = 0; g < 4; ++g) {
                const double pieces = round_half_even(chart(m, categories[g], 1, 1, 1));
                const double weight = round_half_even(chart(m, categories[g], 2, 1, 1));
                // A zero stays blank. The tabs are absolute, so the next figure still lands in its
                // own column: quantities fill 15 to 21, weights 22 to 28, and the next group
                // starts 14 further on.
                if (pieces > 0) {
                    w_.tab(15 + 14 * g);
                    w_.write(numbertowidth(pieces, 7));
                }
                if (weight > 0) {
                    w_.tab(22 + 14 * g);
                    w_.write(numbertowidth(weight, 7));
                }
            }
        }
    }
};

// The name becomes part of a file name, so only letters, digits, hyphen and underscore are kept,
// at most 40 and in capitals: "shop-pc.2" gives "SHOP-PC2". A name with nothing left becomes
// LOCAL.
std::string workstationname() {
    std::string name;
    for (char c : QSysInfo::machineHostName().toStdString())
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') name += c;
    return name.empty() ? std::string("LOCAL") : ucase(name.substr(0, 40));
}

} // namespace checklist_detail

// The folder is joined as it stands, so it must end in its own separator.
std::string checklistpath() { return cfg.miscfolder + "BLREP-" + checklist_detail::workstationname() + ".TXT"; }

std::string checklisttext(const std::vector<barline>& lines, const std::string& listname, bool appending) {
    return checklist_detail::checklistwriter(lines, listname, appending).run();
}

void checklistprintout(const std::vector<barline>& lines, bool newfile, const std::string& listname) {
    const std::string path = checklistpath();
    std::string bytes;
    // Appending reads the old report and writes it back with the new text behind it in one
    // replacement of the file.
    if (!newfile) {
        const file_bytes old = read_whole_file(path);
        if (old.status == read_status::ok) bytes = old.bytes;
    }
    bytes += checklisttext(lines, listname, !newfile);
    const store_result written = replace_file(path, bytes, write_gate::always);
    if (!written) {
        // Cleared on failure too, so the mark of a batch's last list does not stay set for a later
        // printout.
        printbatchlast = false;
        playerrorsound();
        msgbox("The check list could not be written to " + path + ": " + written.error, vbOKOnly | vbCritical,
               "Check List Printout");
        return;
    }
    // Within a batch the earlier calls just gather text; the last one prints the whole file.
    if (!printbatch || printbatchlast) {
        const bool bendtypes = choiceset(15);
        printtextreportfile(app.custswitch05, false, 12, newfile, path, "Printing For Checklist", 9999, false, bendtypes,
                            false);
        if (bendtypes) {
            // A cancelled report also drops the bend type sheet. The flag is used up here so that
            // it does not cancel the next printout.
            if (printcancelled) {
                printcancelled = false;
            } else {
                const std::string usage = getbarlstmatusage(barlistfilepath(listname));
                // The last index is one less than the size because element 0 is unused.
                queuebendtypesheet(true, lines, 1, static_cast<std::int32_t>(lines.size()) - 1,
                                   "Bend Types in Release " + listname + "  " + usage, 1, false, false);
                // The document is ended only if the sheet really started one.
                if (VSPrinter().docstarted()) {
                    VSPrinter().enddoc();
                    if (cfg.parmline168) showFVSP();
                }
            }
        }
    }
    printbatchlast = false;
}

} // namespace tlv
