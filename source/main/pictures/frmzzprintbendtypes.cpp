// The bend types window: sheets, picker and bitmap copies.
#include "pictures/frmzzprintbendtypes.h"

#include "barlist/bendtypefamilies.h"
#include "bending/bendtypecodes.h"
#include "common/bendpicturefiles.h"
#include "common/datapaths.h"
#include "common/dates.h"
#include "common/files.h"
#include "common/number.h"
#include "common/printprims.h"
#include "common/printsettings.h"
#include "common/prompts.h"
#include "common/text.h"
#include "common/wait.h"
#include "core/printstate.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/ansi.h"
#include "platform/busypointer.h"
#include "platform/dialogs.h"
#include "platform/printdoc.h"
#include "platform/wmf.h"
#include "printing/frmprinterdialogbox.h"
#include "printing/fvsp.h"
#include "printing/printoutname.h"
#include "records/jobline.h"
#include "store/parmslines.h"
#include "store/wholefile.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace tlv {

// Shows the bend type pictures in a window, prints them as sheets and writes bitmap copies of
// them. Pictures are drawn on a canvas of one pixel per twip, which the screen box, the dotted
// printing and the bitmaps all read. With printbendtypesmode set, the caller fills the globals
// here first, and the window adds its sheets to the current print document and closes itself.
// Otherwise the user chooses from the list, and printing starts and ends a document of its own.
// The lists of types passed around leave element 0 unused.
bool printbendtypesmode = false;
// The types of a requested sheet, from element 1 on. They are printed in the order given; sorting
// is done for the window's own list alone.
std::vector<std::string> bendtypelist;
std::string bendsheettitle;
// The two options choose the release heading and a denser landscape grid, 6 across for the first
// and 5 for the second. The first wins when both are set.
bool bendsheetopt1 = false;
bool bendsheetopt2 = false;
std::int16_t bendsheetcopies = 0;
// The type last chosen in the list, in capitals and without its extension. It outlives the window,
// which is how pickbendtypepicture gets its answer.
std::string bendpicfile;

namespace {

// Puts the globals above back to their starting values; a new one needs its line here, or it would
// carry over a state reset.
const bool frmzzprintbendtypes_reset_registered = register_state_reset([] {
    printbendtypesmode = false;
    bendtypelist.clear();
    bendsheettitle.clear();
    bendsheetopt1 = bendsheetopt2 = false;
    bendsheetcopies = 0;
    bendpicfile.clear();
});

// These are also the canvas size in pixels, so a canvas position can be used as a distance in
// twips without conversion.
constexpr int boxwidth = 3615, boxheight = 1815;     // the picture box, twips
// 2.4 by 1.2 inches, inside a grid step of 2.6 by 2.0 inches, which leaves room for the type label
// above the picture.
constexpr double cellwidth = 3456, cellheight = 1728; // a picture on a sheet, twips

// The code finds the controls by these names, so a renamed entry must be renamed in the lookups as
// well. The numbers are left, top, width and height in twips.
const std::array<control_spec, 8> controls = {{
    {"Label1", control_kind::label, "Enter a Prefix below if you do not want to print ALL bend types", 120, 120, 3000,
     420},
    {"txtSubset", control_kind::text_box, "ALL", 120, 600, 1500, 300},
    {"File1", control_kind::list_box, "", 120, 1000, 1700, 2600},
    {"Label3", control_kind::label, "<< Click to Choose", 1920, 1600, 1300, 480},
    {"Picture1", control_kind::picture_box, "", 3240, 120, boxwidth, boxheight},
    {"Label2", control_kind::label, "Type: ", 3240, 2040, boxwidth, 360},
    {"cmdPrintbendtypes", control_kind::command_button, "Print Bend Types", 3240, 2700, 1900, 420},
    {"cmdExit", control_kind::command_button, "Exit", 5400, 2700, 1400, 420},
}};

// Gives the form in which types are compared and sorted: "t3a.wmf " becomes "T3A".
std::string withoutwmf(std::string_view entry) {
    std::string k = ucase(trimvalue(entry));
    return replaceall(k, ".WMF", "");
}

// Right-aligns a number so that comparing text orders it by value: "  5" comes before " 12". Of a
// longer text the last three characters remain.
std::string right3(std::string_view t) {
    std::string s = "   " + std::string(t);
    return s.substr(s.size() - 3);
}

// The number a text starts with, written without blanks.
std::string valtext(std::string_view t) { return numtext(val(t)); }

// Keeps a blank where a minus sign would stand, so the callers join it to a word without adding
// one: "Print" and 12 give "Print 12".
std::string leadingblank(double n) { return (n >= 0 ? " " : "") + numtext(n); }

bool isdigitchar(char c) { return c >= '0' && c <= '9'; }


} // namespace

std::string bendsheetsortkey(std::string_view entry) {
    const std::string k = withoutwmf(entry);
    if (k.empty()) return "H" + right3(k) + "   ";
    // The number behind the family letter; a single character has none and counts as 0.
    const std::string n = k.size() > 1 ? valtext(std::string_view(k).substr(1)) : "0";
    const char last = k.back();
    auto lettered = [&](char family, const std::string& num) {
        return std::string(1, family) + right3(num) + (isdigitchar(last) ? std::string("   ") : "  " + std::string(1, last));
    };
    if (k[0] == 'S' && isstypeor37abc(k)) return lettered('B', n);
    if (k[0] == 'T' && istorbtype(k)) return lettered('C', n);
    if (k[0] == 'B' && istorbtype(k)) {
        // B types with a plain number are keyed 10 higher, so B5 is "F 15   ". This key places B5A
        // directly behind it and before B6, "F 16   "; B2A follows B2 in the same way.
        if (k == "B5A") return "F 151";
        if (k == "B2A") return "F 121";
        if (isdigitchar(last)) return "F" + right3(numtext(val(n) + 10)) + "   ";
        return lettered('F', n);
    }
    // Tested after the S, T and B families, so a code starting with one of those letters arrives
    // here only when its family test has refused it.
    if (isletterbendcode(k)) return "I" + right3(k) + "   ";
    if (isdigitchar(k[0])) {
        if (std::all_of(k.begin(), k.end(), isdigitchar)) return "A" + right3(k) + "   ";
        // Takes the digits out to leave the suffix: "12A" gives "A 12A  ", between "12" and "13".
        const std::string rest = replaceall(k, digitsonly(k), "") + "   ";
        return "A" + right3(valtext(k)) + rest.substr(0, 3);
    }
    return "H" + right3(k) + "   ";
}

frmZZprintbendtypes::frmZZprintbendtypes() : form("frmZZprintbendtypes", "Bendtypes", 6975, 3765, controls) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QFont bold = label("Label2")->font();
    bold.setPointSize(12);
    bold.setBold(true);
    label("Label2")->setFont(bold);
    // Held at twip size rather than screen size, because printing and the bitmaps sample it more
    // finely than the screen shows it.
    canvas_ = QImage(boxwidth, boxheight, QImage::Format_RGB32);
    canvas_.fill(Qt::white);
    on_click("cmdPrintbendtypes", [this] { cmdPrintbendtypes_Click(); });
    on_click("cmdExit", [this] { cmdExit_Click(); });
    on_click("File1", [this] { File1_Click(); });
    on_dblclick("File1", [this] { File1_Click(); });
    // The arrow keys choose as a click does.
    connect(list("File1"), &QListWidget::currentRowChanged, this, [this](int row) {
        // Row -1 means that no row is current, so there is nothing to show.
        if (row >= 0 && !command_running()) File1_Click();
    });
    on_change("txtSubset", [this] { txtSubset_Change(); });
    set_cancel_button("cmdExit");
    Form_Load();
}

// The name is joined on directly, so miscfolder must end in a backslash, while datadrive below
// must not.
std::string frmZZprintbendtypes::picturefolder() { return cfg.miscfolder + "bendswmf\\"; }

std::string frmZZprintbendtypes::listpicturefolder() { return cfg.datadrive + "\\TALVERN\\DATA\\BENDING\\LISTWMF\\"; }

// Element 0 is the first row here, unlike the other lists; cmdPrintbendtypes_Click puts an empty
// element in front before printing.
std::vector<std::string> frmZZprintbendtypes::file1names() const {
    std::vector<std::string> out;
    const QListWidget* l = list("File1");
    for (int i = 0; i < l->count(); ++i) out.push_back(qstring_to_ansi(l->item(i)->text()));
    return out;
}

void frmZZprintbendtypes::Form_Load() {
    place_frame_at(available_area().topLeft());
    raise();
    sheetstarted_ = false;
    resetfile1(false);
}

// A window can be shown more than once, as createbmpfilesfromwmfbendtypes does, but the activation
// belongs to the first time only.
void frmZZprintbendtypes::showEvent(QShowEvent* e) {
    form::showEvent(e);
    if (!activated_) {
        activated_ = true;
        Form_Activate();
    }
}

// Starts a requested sheet without waiting for a click. It sets activated_ itself because
// show_frmZZprintbendtypes calls it before the window is shown, and the later show event must not
// run it again.
void frmZZprintbendtypes::Form_Activate() {
    activated_ = true;
    if (!printbendtypesmode || sheetstarted_) return;
    for (const char* l : {"Label1", "Label2", "Label3"}) label(l)->hide();
    // Set before the list is refilled, since resetfile1 then uses a pattern that leaves the list
    // empty; it also stops a second start.
    sheetstarted_ = true;
    resetfile1(false);
    cmdPrintbendtypes_Click();
}

// The flag tells show_frmZZprintbendtypes that the window is finished, even if it was closed
// before it was ever shown.
void frmZZprintbendtypes::unload() {
    unloaded_ = true;
    close();
}

void frmZZprintbendtypes::cmdExit_Click() { unload(); }

// Refills the list from the folder and pattern that the prefix gives. "T3" lists T3, T3A and T30
// alike. A blank prefix matches every picture as "ALL" does, but without the question about the
// folder.
void frmZZprintbendtypes::resetfile1(bool tfprinting) {
    folder_ = picturefolder();
    const std::string subset = ucase(trimvalue(qstring_to_ansi(textbox("txtSubset")->text())));
    if (subset != "ALL") {
        pattern_ = subset + "*.WMF";
    } else {
        pattern_ = "*.WMF";
        if (tfprinting) {
            const std::string prompt =
                "Answer YES if you want to include all Bend types, which means\r\n\r\nall bend types with a (wmf) picture in " +
                picturefolder() + "\r\n\r\n(Includes Kurvata bend types)\r\n\r\n\r\nAnswer NO if you want to include only those Bend types which\r\n\r\nhave a (wmf) picture in " +
                listpicturefolder() + "\r\n\r\n(Excludes Kurvata bend types)\r\n\r\n";
            // No is the default button and chooses the smaller list folder; any answer but Yes
            // does the same.
            if (msgbox(prompt, vbYesNo + vbQuestion + vbDefaultButton2, "Print All bend Types") != vbYes)
                folder_ = listpicturefolder();
        }
    }
    if (sheetstarted_) pattern_ = "NONE.WMF";
    std::vector<std::string> names;
    listfiles(folder_ + pattern_, names);
    QListWidget* l = list("File1");
    // Keeps changes of the current row during the refill from reaching File1_Click.
    const QSignalBlocker quiet(l);
    l->clear();
    // listfiles leaves element 0 unused.
    for (std::size_t i = 1; i < names.size(); ++i)
        if (!names[i].empty()) l->addItem(ansi_to_qstring(names[i]));
}

void frmZZprintbendtypes::txtSubset_Change() {
    QLineEdit* box = textbox("txtSubset");
    const std::string text = qstring_to_ansi(box->text());
    if (!isblank(text)) {
        const std::string valid = fixfilename(text);
        if (!sametext(text, valid)) {
            // Without the block, setText would call this handler again from inside itself.
            const QSignalBlocker quiet(box);
            box->setText(ansi_to_qstring(valid));
            box->setCursorPosition(static_cast<int>(valid.size()));
            playerrorsound();
            // Comes after the corrected text is in the box, because resetfile1 reads the prefix
            // from there.
            resetfile1(false);
            return;
        }
    }
    resetfile1(false);
}

void frmZZprintbendtypes::File1_Click() {
    QListWidgetItem* item = list("File1")->currentItem();
    if (!item) return;
    const std::string name = qstring_to_ansi(item->text());
    // Always from the window's own folder, whichever folder the list shows; a picture that
    // does not load leaves the box empty.
    if (!loadpicture1(picturefolder() + name)) {
        canvas_.fill(Qt::white);
        picturewidth_ = pictureheight_ = 0;
    }
    showpicture1();
    // Set even when the picture did not load, so such a type can still be picked.
    bendpicfile = trimvalue(replaceall(ucase(filenamepart(name)), ".WMF", ""));
    label("Label2")->setText(ansi_to_qstring("Type " + bendpicfile));
}

// Draws the picture from the canvas's top left corner at its own size in twips. One larger than
// the box is cut off at the edge, not scaled down. On failure the canvas is white and the picture
// size 0, so point() then answers -1 everywhere.
bool frmZZprintbendtypes::loadpicture1(std::string_view path) {
    canvas_.fill(Qt::white);
    picturewidth_ = pictureheight_ = 0;
    pic1_ = loadpicture(path);
    if (pic1_.empty()) return false;
    double w = 0, h = 0;
    if (pic1_.ismetafile()) {
        const std::string& b = pic1_.metafilebytes();
        const QRectF f = pic1_.metafile->frame();
        double inch = 0;
        // A placeable metafile keeps its units per inch in bytes 14 and 15, low byte first. A
        // frame 2400 units wide at 1000 per inch becomes 3456 twips. Without that figure the
        // picture is stretched to fill the box.
        if (pic1_.metafile->placeable() && b.size() >= 16)
            inch = static_cast<unsigned char>(b[14]) | (static_cast<unsigned char>(b[15]) << 8);
        if (inch > 0) w = f.width() / inch * 1440, h = f.height() / inch * 1440;
        else w = boxwidth, h = boxheight;
    } else {
        w = pixels_to_twips(pic1_.image.width());
        h = pixels_to_twips(pic1_.image.height());
    }
    // The drawn part only, so that point() can tell white inside the picture from the empty canvas
    // beside it.
    picturewidth_ = static_cast<int>(std::lround(std::min<double>(w, boxwidth)));
    pictureheight_ = static_cast<int>(std::lround(std::min<double>(h, boxheight)));
    QPainter p(&canvas_);
    // Smoothed edges would bring in mixed colours, which the sampling would take for drawn points.
    p.setRenderHint(QPainter::Antialiasing, false);
    const QRectF target(0, 0, w, h);
    if (pic1_.ismetafile()) pic1_.metafile->play(p, target);
    else p.drawImage(target, pic1_.image);
    return true;
}

void frmZZprintbendtypes::showpicture1() {
    QLabel* box = picture("Picture1");
    box->setPixmap(QPixmap::fromImage(
        canvas_.scaled(box->contentsRect().size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

// Gives the colour with red in the lowest byte, so pure red is 255 and white 0xFFFFFF, or -1
// outside the picture.
std::int64_t frmZZprintbendtypes::point(int x, int y) const {
    if (x < 0 || y < 0 || x >= picturewidth_ || y >= pictureheight_) return -1;
    const QRgb c = canvas_.pixel(x, y);
    return qRed(c) + 256 * qGreen(c) + 65536 * static_cast<std::int64_t>(qBlue(c));
}

// Blackens the sampled pixels, every fifth one each way. The pixels between keep their colour
// until the bitmap is made, where whatever is not white turns black. The -1 test also keeps
// setPixel inside the canvas.
void frmZZprintbendtypes::setpicture1blackonwhite() {
    for (int x = 1; x <= boxwidth; x += 5)
        for (int y = 1; y <= boxheight; y += 5) {
            const std::int64_t c = point(x, y);
            if (c != -1 && c != 0xFFFFFF) canvas_.setPixel(x, y, qRgb(0, 0, 0));
        }
}

// Columns are a tenth of an inch and rows an eighth: column 34, row 55 lies at 4896, 9900 twips.
// An empty text leaves the print position where it was.
void frmZZprintbendtypes::zzlprint(std::string_view text, double marginleft, double vertical, bool) {
    if (text.empty()) return;
    printdoc& d = VSPrinter();
    d.set_currentx(marginleft * 144);
    d.set_currenty(vertical * 180);
    d.text(text);
}

// Prints one of three headings: the release heading for either sheet option, the title block for a
// landscape sheet, or a plain title at the top left if there is one. The notes must have seven
// elements, as the title block reads all of them. The text chosen for line2 goes back to the
// caller and is handed in again for the next page.
void frmZZprintbendtypes::pageheading(bool landscape, const std::vector<std::string>& notes, std::string& line2) {
    printdoc& d = VSPrinter();
    auto heading22 = [&](const std::string& t, double x, double y, printcolour colour) {
        d.set_fontname("Roman-8");
        d.set_fontsize(22);
        d.set_fontitalic(true);
        printcentredtext(t, x, y, 22, colour);
    };
    if (bendsheetopt1 || bendsheetopt2) {
        // Whole-number division: the centre is 82 for the first option and 67 for the second.
        const double x = (bendsheetopt1 ? 165 : 135) / 2;
        heading22("BEND TYPES IN RELEASE: " + trimvalue(currelline.Releasenumber.view()), x, 1.0, 0);
        heading22(trimvalue(curjobline.customer.view()) + ": " + curjobline.Jobname.str(), x, 3.5, 0);
        printcentredtext("Material Usage: " + trimvalue(currelline.Materialusage.view()), x, 6.2, 14, 0);
        setroman8font();
        return;
    }
    if (landscape) {
        const printcolour colour = palettecolour(cfg.printcolour);
        std::string line3;
        if (ucase(bendsheettitle).find("BEND TYPES IN RELEASE") != std::string::npos) {
            line2 = "PRODUCTION BARLIST BEND TYPES";
        } else {
            const std::string pref = trimvalue(parmslines.value(38));
            if (!pref.empty()) line2 = pref;
            else if (line2.empty()) line2 = "REBAR CUT SHEET & SHIPPING LIST";
            if (cfg.parmline154) line3 = trimvalue(currelline.Materialusage.view());
        }
        heading22(bendsheettitle, 52, 1.0, colour);
        heading22(line2, 52, 3.5, colour);
        printcentredtext(line3, 52, 6.2, 14, 0);
        setroman8font();

        std::string date = trimvalue(currelline.dateordered.view());
        // Without an order date the system date is used, with the years of the 1990s shortened:
        // "3/15/1998" becomes "3-15-98". Other years keep four digits.
        if (date.empty()) date = replaceall(replaceall(system_date_text(), "/", "-"), "-199", "-9");
        const auto& j = curjobline;
        const auto& r = currelline;
        // One line of the title block per row: a note, then two pairs of caption and value, set at
        // the five columns below. Empty cells print nothing. Rows are 1.2 units apart, 0.15 inch.
        const std::array<std::array<std::string, 5>, 7> rows = {{
            {notes[0], "CUSTOMER:", trimvalue(j.customer.view()), "SHIP:", ""},
            {notes[1], "JOB:", trimvalue(j.Jobname.view()), "", ""},
            {notes[2], "LOCATION:", trimvalue(j.location1.view()), "JOB NO:", ""},
            {notes[3], "", trimvalue(j.location2.view()),
             "DR: " + trimvalue(r.inputby.view()) + "   DATE: " + date, ""},
            {notes[4], "CITY:", trimvalue(j.Citystzip.view()), "REVISED:", trimvalue(r.revision.view())},
            {notes[5], "PO/JOB NO:", trimvalue(j.pojobno.view()), "REF. SH:", trimvalue(r.dwgno.view())},
            {notes[6], "TEL NO.", trimvalue(j.phoneno.view()) + " " + trimvalue(j.contact.view()), "", ""},
        }};
        static constexpr std::array<double, 5> columns = {0, 34, 46, 80, 93};
        for (std::size_t row = 0; row < rows.size(); ++row)
            for (std::size_t c = 0; c < columns.size(); ++c)
                zzlprint(rows[row][c], columns[c], 55 + 1.2 * static_cast<double>(row), false);
        printcentredtext(trimvalue(r.datetodeliver.view()), 95, 67.75, 18, 0);
        printcentredtext(trimvalue(r.Releasenumber.view()), 95, 70.75, 18, 0);
        return;
    }
    if (!isblank(bendsheettitle)) {
        d.set_currentx(0);
        d.set_currenty(0);
        setboldarialfont(14, 0);
        d.text(rtrimnul(bendsheettitle));
    }
}

// Prints one picture with its label 0.3 inch above it. A type without a picture is passed over on
// the window's own sheets, but on a requested sheet it gets a diagonal line and its label, so the
// reader sees that it was asked for. A picture that exists but does not load gets the line in both
// cases.
void frmZZprintbendtypes::placecell(std::string_view entry, double x, double y, bool whole, bool requested) {
    printdoc& d = VSPrinter();
    const std::string k = trimvalue(entry);
    std::string file;
    // An entry that is not a plain file name never becomes part of a path; it is treated as having
    // no picture.
    if (is_safe_file_name(entry)) file = bendpicturepath(k, true) + k + ".wmf";
    const bool exists = !file.empty() && fileexists(file);
    if (!exists && !requested) return;
    set_caption("Type " + k);
    auto printlabel = [&] {
        d.set_currentx(x + 1152);
        d.set_currenty(y - 432);
        setboldarialfont(14, 0);
        d.text(rtrimnul(caption()));
    };
    if (!exists || !loadpicture1(file)) {
        d.drawline(x, y, x + cellwidth, y + cellheight);
        printlabel();
        return;
    }
    printlabel();
    // Pictures from the list folder are drawn whole whatever the setting; the others are whole
    // only when the caller says so.
    if (ucase(file).find("LISTWMF\\") != std::string::npos || whole) {
        d.drawpicture(pic1_, x, y, cellwidth, cellheight);
        return;
    }
    // The step is in twips and at least 5, which already means 723 by 363 samples for a full box.
    // A step of 50 takes 73 by 37.
    const int step = std::max<int>(cfg.parmline151, 5);
    // The pixel near the corner sets the background, so a picture on a coloured ground does not
    // print as a solid block of dots.
    const std::int64_t background = point(1, 1);
    for (int a = 1; a <= boxwidth; a += step)
        for (int b = 1; b <= boxheight; b += step) {
            const std::int64_t c = point(a, b);
            if (c == -1 || c == background) continue;
            d.drawcircle(std::round(x + a), std::round(y + b), 5);
        }
}

// Serves both kinds of printing. For a requested sheet the document is already open: it gets a new
// page and is neither started nor ended here, and its orientation chooses the layout. For the
// window's own list the user is asked, the list is sorted in place, and the document is started
// and ended here.
void frmZZprintbendtypes::Printbendtypes(std::vector<std::string>& filelist) {
    printdoc& d = VSPrinter();
    const bool requested = printbendtypesmode;
    std::optional<busy_pointer> busy;
    bool landscape = false;
    if (requested) {
        busy.emplace();
        d.newpage();
        landscape = d.orientation() != 0;
    }

    std::vector<std::string> notes(7);
    if (requested && landscape && !bendsheetopt1 && !bendsheetopt2) {
        for (int i = 1; i <= 7; ++i) {
            const std::string answer = inputbox(bendsheettitle + "\r\n\r\nYou can enter up to 7 notes, Note #" +
                                                    leadingblank(i),
                                                "Notes for Bend Type Sheet", "");
            // The first blank answer ends the questions, and the remaining notes stay empty.
            if (isblank(answer)) break;
            notes[static_cast<std::size_t>(i - 1)] = answer;
        }
    }
    const bool whole = !requested || cfg.parmline151 >= 100;
    // The size is unsigned, so an empty list must be caught before 1 is taken off. A requested
    // sheet with no types still prints its heading.
    const int n = filelist.size() > 1 ? static_cast<int>(filelist.size()) - 1 : 0;

    if (!requested) {
        const std::string ask = "Print" + leadingblank(n) + " Bend Types";
        // Cancelling here leaves the window open for another choice, while cancelling the printer
        // dialog below closes it.
        if (msgbox(ask, vbOKCancel, ask) == vbCancel) return;
        printername = d.device();
        printaskorientation = false;
        // Cleared before the dialog, since a value left from an earlier print would read as a
        // cancel.
        printcancelled = false;
        printportrait = true;
        printaskcopies = true;
        printcopies = 1;
        printtitle = "Print Bend Types";
        nameprintout("Bend Types");
        printshowfont = true;
        printfont = cfg.printfontname + "  " + leadingblank(cfg.printfontsize) + " Point";
        showprinterdialog();
        if (printcancelled) {
            resetprintfont();
            unload();
            return;
        }
        setprintcopies(printcopies);
        d.set_orientation(0);
        setpaperbinfromsetup();
        d.set_marginleft(0);
        d.set_margintop(0);
        d.set_marginright(0);
        d.set_marginbottom(0);
        setpaperletter();
        d.set_preview(cfg.parmline168);
        d.startdoc();
    }

    // Lives outside the page loop so that the later pages repeat the wording of the first.
    std::string line2;
    resetprintfont();
    pageheading(landscape, notes, line2);

    if (!requested && n > 1) {
        std::vector<int> order(static_cast<std::size_t>(n));
        std::iota(order.begin(), order.end(), 1);
        std::vector<std::string> keys(filelist.size());
        // Each key is built once here rather than at every comparison. The order list holds
        // positions from 1, and entries with equal keys keep their order.
        for (int i = 1; i <= n; ++i) keys[static_cast<std::size_t>(i)] = bendsheetsortkey(filelist[static_cast<std::size_t>(i)]);
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return keys[static_cast<std::size_t>(a)] < keys[static_cast<std::size_t>(b)]; });
        std::vector<std::string> sorted(filelist.size());
        for (int i = 0; i < n; ++i) sorted[static_cast<std::size_t>(i + 1)] = filelist[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])];
        filelist = sorted;
    }

    // Upright sheets hold 3 across and 5 down: with steps of 2.6 and 2.0 inches that takes 7.8 by
    // 10.6 inches. A landscape sheet holds 6 by 4, 5 by 3 or 4 by 3, and starts lower to clear its
    // heading.
    int perrow = 3, perpage = 15;
    double firsttop = 0.6;
    bool offset = bendsheetopt1 || bendsheetopt2;
    if (landscape) {
        firsttop = 1.3;
        if (bendsheetopt1) perrow = 6, perpage = 24;
        else if (bendsheetopt2) perrow = 5, perpage = 15;
        else perrow = 4, perpage = 12, offset = false;
    }
    // An extra left margin in inches, applied only to the sheets of the two options.
    const double X = offset ? cfg.parmline249 : 0;
    int k = 0;
    for (int i = 1; i <= n; ++i) {
        const std::string entry = withoutwmf(filelist[static_cast<std::size_t>(i)]);
        // Counts blank entries and those without a picture too, so they leave a gap in the grid
        // and do not move the cells behind them.
        ++k;
        if (!entry.empty()) {
            const int r = (k - 1) / perrow + 1;
            const int c = k - (r - 1) * perrow;
            // On a plain landscape sheet the fifth cell is row 2, column 1: left 0.1 inch is 144
            // twips, top 1.3 + 2.0 inches is 4752.
            const double left = (X + 0.1 + (c - 1) * 2.6) * 1440;
            const double top = (firsttop + (r - 1) * 2.0) * 1440;
            placecell(entry, left, top, whole, requested);
        }
        if (k == perpage) {
            k = 0;
            // A list that exactly fills its last page must not add an empty one.
            if (i != n) {
                d.newpage();
                pageheading(landscape, notes, line2);
            }
        }
    }

    if (!requested) {
        d.enddoc();
        if (cfg.parmline168) showFVSP();
    }
    busy.reset();
    resetprintfont();
    unload();
}

// On a requested sheet the caller's list is printed as it stands. Otherwise the list is read again
// first, because the answer about the folder may change what it holds; an empty list prints
// nothing.
void frmZZprintbendtypes::cmdPrintbendtypes_Click() {
    if (printbendtypesmode) {
        Printbendtypes(bendtypelist);
        return;
    }
    resetfile1(true);
    std::vector<std::string> names = file1names();
    if (names.empty()) return;
    names.insert(names.begin(), std::string());
    Printbendtypes(names);
}

// Writes a black and white bitmap of each type named from element 1 on. A type is passed over when
// its name is not a plain file name, its picture is missing or does not load, or its bitmap exists
// and overwrite is false.
void frmZZprintbendtypes::createbmpfilesfromwmfbendtypes(const std::vector<std::string>& ztypes, bool overwrite,
                                                        bool unloadafter) {
    busy_pointer busy;
    show();
    for (std::size_t i = 1; i < ztypes.size(); ++i) {
        std::string name = ztypes[i];
        if (name.find('.') == std::string::npos) name += ".WMF";
        for (const char* c : {"cmdExit", "cmdPrintbendtypes"}) button(c)->hide();
        for (const char* l : {"Label1", "Label2", "Label3"}) label(l)->hide();
        const std::string source = picturefolder() + trimvalue(name);
        if (!is_safe_file_name(name) || !fileexists(source)) continue;
        const std::string folder = cfg.miscfolder + "bendsbmp\\";
        makefolder(folder);
        const std::string target = folder + replaceall(ucase(trimvalue(name)), ".WMF", ".BMP");
        if (fileexists(target) && !overwrite) continue;
        if (!loadpicture1(source)) continue;
        show();
        setpicture1blackonwhite();

        const std::string t = withoutwmf(name);
        QPainter p(&canvas_);
        // At 96 dots per inch a screen pixel is 15 twips, so the rule is about one pixel wide in
        // the finished bitmap.
        p.setPen(QPen(Qt::black, 15));
        QPointF at(0, 0);
        // For these types the label and its ruled corner go to the bottom left; for the others
        // they go to the top left.
        static constexpr std::array<std::string_view, 8> bottomleft = {"S7", "48", "AP", "UP", "7", "7A", "7B", "A"};
        if (std::find(bottomleft.begin(), bottomleft.end(), t) != bottomleft.end()) {
            p.drawLine(QPointF(0, 1550), QPointF(225, 1550));
            p.drawLine(QPointF(225, 1750), QPointF(225, 1550));
            at = QPointF(0, 0.87 * boxheight);
        } else {
            p.drawLine(QPointF(0, 200), QPointF(350, 200));
            p.drawLine(QPointF(350, 0), QPointF(350, 200));
        }
        QFont f("Arial");
        f.setPixelSize(160);
        p.setFont(f);
        // The label's white background covers any picture lines beneath it, which would make it
        // hard to read.
        p.setBackgroundMode(Qt::OpaqueMode);
        p.setBackground(Qt::white);
        p.drawText(QRectF(at, QSizeF(boxwidth, 200)), Qt::AlignLeft | Qt::AlignTop, ansi_to_qstring(t));
        // The painter must let go of the canvas before it is shown and scaled.
        p.end();
        showpicture1();
        pauseseconds(1);

        // The box at its size on the screen, every pixel the drawing touched black.
        QImage bitmap = canvas_.scaled(twips_to_pixels(boxwidth), twips_to_pixels(boxheight), Qt::IgnoreAspectRatio,
                                       Qt::SmoothTransformation);
        // Smooth scaling turns thin lines grey, so the test is for anything other than pure white.
        for (int y = 0; y < bitmap.height(); ++y)
            for (int x = 0; x < bitmap.width(); ++x)
                if (bitmap.pixel(x, y) != qRgb(255, 255, 255)) bitmap.setPixel(x, y, qRgb(0, 0, 0));
        // The bitmap is encoded in memory first, so the file is replaced in one call with complete
        // contents.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        bitmap.save(&buffer, "BMP");
        const store_result r = replace_file(target, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                                            write_gate::data_file);
        // A failed write is reported and the loop goes on with the next type.
        if (!r) msgbox("The bitmap " + target + " was not written: " + r.error, vbExclamation, "Bend Types");
    }
    if (unloadafter) unload();
}

void show_frmZZprintbendtypes() {
    frmZZprintbendtypes f;
    if (printbendtypesmode) {
        // A requested sheet is printed and the window closed without being shown, so there is
        // nothing left to show modally.
        f.Form_Activate();
        if (f.unloaded()) return;
    }
    show_modal(f);
}

std::string pickbendtypepicture() {
    // Cleared first, so an empty result means that the window was closed without a choice.
    bendpicfile.clear();
    show_frmZZprintbendtypes();
    return bendpicfile;
}

} // namespace tlv
