// The company letterheads editor.
#include "setup/frmcompanypick.h"

#include "setup/editorclose.h"

#include "common/readonlynotice.h"
#include "common/files.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "platform/spreadgrid.h"
#include "printing/printtext.h"
#include "store/letterheads.h"
#include "store/sqltwin.h"
#include "store/textlines.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <array>

namespace tlv {

namespace companyeditor {

using k = control_kind;

const std::array<control_spec, 3> controls = {{
    {"lblWhichone", k::label,
     "To Activate a particular Company #, Click in the box to the right, then Enter # from 1-200 (then press ENTER)", 240,
     432, 9000, 300},
    {"txtWhichone", k::text_box, "", 9360, 432, 735, 300},
    {"cmdPrint", k::command_button, "Print HARDCOPY", 10400, 360, 1600, 420},
}};

// The order is that of fields 1 to 5 of comptable. The printed list relies on it too, taking field
// 1 as the name and field 4 as the phone number.
const std::array<const char*, 5> headers = {{"Company Name", "Street Address", "City, ST Zip", "Phone Number", "Fax Number"}};

constexpr std::string_view title = "Company ";

// The headings stand at offsets 0, 34 and 70, the same offsets at which companylistlines puts the
// name, the phone number and the bracketed number. Move them together.
std::vector<std::string> heading() {
    std::string columns(75, ' ');
    columns.replace(0, 12, "Company Name");
    columns.replace(34, 12, "Phone Number");
    columns.replace(70, 4, "Line");
    return {std::string(26, ' ') + "Talvern Company Name File", std::string(26, ' ') + "**************************", "",
            columns, ""};
}

// No grid event is handled. The edits are fetched from the grid when they are needed, by
// savegridtoarray and gridtexts.
class events : public spreadgrid_listener {};

} // namespace companyeditor

// Prints one line for each number in the range, blank companies included. The page break comes
// before the 51st company and not after the 50th, so a range of exactly 50 ends without an empty
// page. For 1 to 120 the pages hold 50, 50 and 20 companies, each under its own heading.
std::vector<std::string> companylistlines(int first, int last) {
    std::vector<std::string> lines = companyeditor::heading();
    int onpage = 0;
    for (int c = first; c <= last; ++c) {
        if (onpage == 50) {
            lines.push_back("\x0c");
            for (const std::string& h : companyeditor::heading()) lines.push_back(h);
            onpage = 0;
        }
        std::string line(75, ' ');
        const std::string name = leftchars(comptable(c, 1), 30);
        const std::string phone = leftchars(comptable(c, 4), 30);
        // Each replace puts in as many characters as it takes out, so the columns keep their
        // places. A name ends by offset 30, before the phone number at 34, and that ends by 64,
        // before the number at 70.
        line.replace(0, name.size(), name);
        line.replace(34, phone.size(), phone);
        lines.push_back(line.substr(0, 70) + "[" + std::to_string(c) + "]");
        ++onpage;
    }
    lines.push_back(std::string(75, '*'));
    return lines;
}

frmCompanypick::frmCompanypick()
    : form("frmCompanypick", "Talvern - Select Company Name", 12240, 8400, companyeditor::controls) {
    grid_ = new spreadgrid(this, 200, 5);
    grid_->setObjectName(QStringLiteral("vaSpread1"));
    events_ = std::make_shared<companyeditor::events>();
    grid_->set_listener(events_.get());
    on_click("cmdPrint", [this] { cmdPrint_Click(); });
    QLineEdit* box = textbox("txtWhichone");
    connect(box, &QLineEdit::returnPressed, this, [this] { txtWhichone_Enter(); });
    box->installEventFilter(this);
    QFont bold = label("lblWhichone")->font();
    bold.setBold(true);
    label("lblWhichone")->setFont(bold);
    box->setFont(bold);
    Form_Load();
}

frmCompanypick::~frmCompanypick() = default;

// The file on the data drive wins if it exists; otherwise the path in the misc folder is returned
// whether or not a file is there. The choice is made anew at each call.
std::string frmCompanypick::companyarraypath() {
    const std::string path = cfg.datadrive + "\\TALVERN\\DATA\\MISC\\companyx.TXT";
    return fileexists(path) ? path : cfg.miscfolder + "companyx.TXT";
}

void frmCompanypick::Form_Load() {
    viewonly = cfg.readonlymode || (EDBinuse() && !userrights.ALLOWSETUPPREF);
    if (viewonly) set_caption("Talvern - Select Company Name - VIEW ONLY");
    // comptable must be filled before setupgrid, which copies it into the cells.
    fgetcompanyfile();
    held_.take({companyarraypath()});
    setupgrid();
}

void frmCompanypick::setupgrid() {
    spreadgrid& g = *grid_;
    g.set_redraw(false);
    g.set_grid_font("courier", 9.75, false);
    g.set_maxcols(5);
    g.set_maxrows(200);
    for (int c = 1; c <= 5; ++c) {
        g.set_text(0, c, companyeditor::headers[static_cast<std::size_t>(c - 1)]);
        g.set_col_width(c, 27);
        g.set_col_align(c, cell_align::left);
        g.set_max_length(c, 25);
    }
    for (int r = 1; r <= 200; ++r)
        for (int c = 1; c <= 5; ++c) g.set_text(r, c, rtrimnul(comptable(r, c)));
    g.set_locked(grid_block::all(), viewonly);
    g.set_readonly_notice(viewonly ? viewonlynotice("change the setup files") : std::string());
    g.set_redraw(true);
    const QRect area = available_area();
    const int top = twips_to_pixels(1080);
    g.setGeometry(twips_to_pixels(240), top, std::min(g.full_width(), std::max(200, area.width() - twips_to_pixels(1440))),
                  std::max(200, area.height() - top - twips_to_pixels(1800)));
    g.setactivecell(1, 1);
    // The texts to compare with later are read back from the grid and not from comptable, so a
    // text that the grid shows differently from the table does not count as typed.
    stored_ = gridtexts();
}

// Lists the cells row by row, 5 to a company: the phone number of company 3 is at index 2 * 5 + 3
// = 13. A cell still being edited is committed first.
std::vector<std::string> frmCompanypick::gridtexts() const {
    grid_->commitpendingedit();
    std::vector<std::string> texts;
    texts.reserve(1000);
    for (int r = 1; r <= 200; ++r)
        for (int c = 1; c <= 5; ++c) texts.push_back(grid_->text(r, c));
    return texts;
}

void frmCompanypick::savegridtoarray() {
    grid_->commitpendingedit();
    for (int r = 1; r <= 200; ++r)
        for (int c = 1; c <= 5; ++c) comptable(r, c) = grid_->text(r, c);
}

// Writes comptable, not the grid, so savegridtoarray has to run before it. All 1000 lines are
// written, blank ones too, because a line's position tells which company and field it belongs to.
// closeEvent passes false and leaves the message to its own question.
store_result frmCompanypick::writecompanyarrayfile(bool sayfailure) {
    if (viewonly) return {};
    const std::string path = companyarraypath();
    std::vector<std::string> lines;
    for (int r = 1; r <= 200; ++r)
        for (int c = 1; c <= 5; ++c) lines.push_back(comptable(r, c));
    const store_result written = held_.save("the Company Names", [&] {
        return writetextlines(path, lines, write_gate::data_file, file_retry::retry);
    });
    // Only a successful write moves the comparison texts on. After a failure the edits still count
    // as changed, and the next focus or close tries again.
    if (written) stored_ = gridtexts();
    if (!written && sayfailure) {
        playerrorsound();
        msgbox("The Company Names could not be saved: " + written.error + "\r\nThe changes are still on the screen.",
               vbOKOnly + vbCritical, companyeditor::title);
    }
    return written;
}

void frmCompanypick::txtWhichone_GotFocus() {
    const int row = grid_->active_row();
    // Runs before the number is entered, so txtWhichone_Enter finds in comptable what was just
    // typed, even if writing the file fails.
    savegridtoarray();
    // What was not changed is on file already: nothing is written (nor said on a full drive).
    if (!viewonly && !unchanged() && writecompanyarrayfile()) fgetcompanyfile();
    grid_->setactivecell(row, 1);
}

void frmCompanypick::txtWhichone_Enter() {
    QLineEdit* box = textbox("txtWhichone");
    const std::string text = box->text().toStdString();
    // Read whole: "2.5" or "2x" is no company number.
    const double n = outsidecount(text).value_or(0);
    // Text that is no number has become 0 and is refused together with 0 and 201. An empty box is
    // left without a message.
    if (n < 1 || n > 200) {
        if (!isblank(text)) msgbox("Company File must be from 1 to 200", vbOKOnly, companyeditor::title);
        return;
    }
    // The number, now 1 to 200, is used as the index itself, with no 1 taken off: company 5 is
    // companies[5].
    const int company = static_cast<int>(n);
    if (isblank(comptable(company, 1))) {
        msgbox("Company File name is empty!", vbOKOnly, companyeditor::title);
        return;
    }
    if (viewonly) {
        msgbox("The Company Names are open for viewing only: no company can be activated.", vbOKOnly + vbExclamation,
               companyeditor::title);
        return;
    }
    // Said activated only once the letterhead is written.
    const store_result stored = fputcompfile(comptable.companies[static_cast<std::size_t>(company)]);
    if (!stored) {
        playerrorsound();
        msgbox("Company File # " + std::to_string(company) + " was not activated: the own company's letterhead could "
               "not be saved: " + stored.error, vbOKOnly + vbCritical, companyeditor::title);
    } else {
        msgbox("Company File # " + std::to_string(company) + " - " + comptable(company, 1) + " has just been activated.",
               vbOKOnly, companyeditor::title);
    }
    // The grid shows the company; the focus stays in the box with the number chosen, so the
    // next number typed replaces it there and never the company's name in the grid.
    grid_->setactivecell(company, 1);
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
}

void frmCompanypick::cmdPrint_Click() {
    // The list shows what is on the screen, including edits not yet written to the company file.
    savegridtoarray();
    // The highest number with a name is offered as the end of the range. With names at 1, 2 and 7
    // it is 7, and the empty companies between them are printed as well.
    int highest = 0;
    for (int c = 1; c <= 200; ++c)
        if (!isblank(comptable(c, 1))) highest = c;
    // A blank answer takes the first or the last line; one that is no number prints nothing.
    int first = 0, last = 0;
    if (!typedprintrange("1", " " + std::to_string(highest), 200, first, last)) return grid_->set_focus();
    // An end outside 1 to 200 falls back to the widest range: a first of 0 becomes 1, a last of 0
    // becomes 200.
    if (first < 1 || first > 200) first = 1;
    if (last < 1 || last > 200) last = 200;
    const store_result written =
        writetextlines(cfg.temptxtpath, companylistlines(first, last), write_gate::always, file_retry::retry);
    if (written)
        printtextreport(false, cfg.parmline35, 6, cfg.temptxtpath, "Printout Company Name File", 9999);
    else
        msgbox("The Company Name list could not be written: " + written.error, vbOKOnly + vbCritical, companyeditor::title);
    grid_->set_focus();
}

bool frmCompanypick::eventFilter(QObject* watched, QEvent* event) {
    // The box also regains the focus when a message box over the form closes, so the handler runs
    // repeatedly; its unchanged() test keeps these runs from writing. The event is then passed on,
    // so the box still handles its own focus.
    if (watched == textbox("txtWhichone") && event->type() == QEvent::FocusIn) txtWhichone_GotFocus();
    return form::eventFilter(watched, event);
}

void frmCompanypick::closeEvent(QCloseEvent* e) {
    if (!closed_) {
        savegridtoarray();
        // Nothing typed, nothing to save: no write, and no question on a full drive.
        const store_result saved = viewonly || unchanged() ? store_result{} : writecompanyarrayfile(false);
        if (!editorcloseafterfailedsave(saved, "The list of company names", "the Company Names screen",
                                        companyeditor::title)) {
            e->ignore();
            return;
        }
        // Set only when the window really closes. After an ignored close the next attempt collects
        // and saves the grid again.
        closed_ = true;
    }
    form::closeEvent(e);
}

void show_frmCompanypick() {
    frmCompanypick f;
    // Changing the parent hides a Qt widget, so this comes before showMaximized. With no active
    // window the form stays a window of its own.
    if (QWidget* over = QApplication::activeWindow())
        f.setParent(over, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Modal from its first showing: the modality of a window already shown takes no effect,
    // and a box closing over it would hand the keyboard to the modal window behind it.
    f.setWindowModality(Qt::ApplicationModal);
    f.showMaximized();
    f.grid().set_focus();
    show_modal(f);
}

} // namespace tlv
