// The estimate pricing screen.
#include "barlistscreen/frmpricing.h"

#include "barlistscreen/barlstlinks.h"
#include "barlistscreen/barlstmenus.h"
#include "barlistscreen/frmbarlst.h"
#include "barlistscreen/frmpricparm.h"
#include "common/datapaths.h"
#include "common/dates.h"
#include "common/formshow.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/settings.h"
#include "platform/dialogs.h"
#include "records/jobline.h"
#include "store/barlistfile.h"
#include "store/pricingfiles.h"
#include "store/dispatch.h"
#include "store/textlines.h"
#include "pricing/pricingreport.h"
#include "printing/printtext.h"

#include <QCloseEvent>
#include <QPushButton>

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace tlv {

namespace frmpricing_detail {

// The grid placed in the constructor spans 60 to 12460 twips, so a button column at 12600 clears
// it and ends at 15200, inside the 15360 width. Widening the grid or the buttons means moving the
// others too.
constexpr int pricing_formwidth = 15360, pricing_formheight = 9600;
constexpr int pricing_buttonleft = 12600, pricing_buttonwidth = 2600, pricing_buttonheight = 600;

// The first string of each entry is the key that the constructor passes to on_click, so a renamed
// button must be renamed there as well. Tops step by 720: the 600 height plus a gap of 120.
const std::array<control_spec, 8> pricingcontrols = {{
    {"cmdViewpricingreport", control_kind::command_button, "View Pricing Report", pricing_buttonleft, 120,
     pricing_buttonwidth, pricing_buttonheight},
    {"cmdPrintpricingreporttotalsonly", control_kind::command_button, "Print Pricing Report (Totals )",
     pricing_buttonleft, 840, pricing_buttonwidth, pricing_buttonheight},
    {"cmdPrintreportbystructure", control_kind::command_button, "Print Report by Structure", pricing_buttonleft,
     1560, pricing_buttonwidth, pricing_buttonheight},
    {"cmdInitializepricing", control_kind::command_button, "Initialize Pricing", pricing_buttonleft, 2280,
     pricing_buttonwidth, pricing_buttonheight},
    {"cmdPricparm", control_kind::command_button, "Pricing Parameters", pricing_buttonleft, 3000,
     pricing_buttonwidth, pricing_buttonheight},
    {"cmdMaterialsfile", control_kind::command_button, "Materials File", pricing_buttonleft, 3720,
     pricing_buttonwidth, pricing_buttonheight},
    {"cmdBendunitpricereport", control_kind::command_button, "Bend Unit Price Report", pricing_buttonleft, 4440,
     pricing_buttonwidth, pricing_buttonheight},
    {"cmdBendunitpricefile", control_kind::command_button, "Bend Unit Price File", pricing_buttonleft, 5160,
     pricing_buttonwidth, pricing_buttonheight},
}};

// The 24-hour time of the workstation from its 12-hour text.
void pricingclock(int& hour, int& minute) {
    // The hour is read from the first two characters and the minute from the fourth and fifth, so
    // the text must carry a two-digit hour. Text too short for a minute gives minute 0, and text
    // without "PM" counts as morning.
    const std::string t = system_time_ampm();
    hour = std::atoi(t.substr(0, 2).c_str());
    minute = t.size() >= 5 ? std::atoi(t.substr(3, 2).c_str()) : 0;
    const bool pm = t.find("PM") != std::string::npos;
    // Twelve is the special hour: 01:30 PM becomes 13:30 and 12:05 AM becomes 0:05, while 12:05 PM
    // stays 12:05.
    if (pm && hour < 12) hour += 12;
    if (!pm && hour == 12) hour = 0;
}

} // namespace frmpricing_detail

// Builds the screen, loads the list and its saved pricing into s_, then calculates once before the
// form is shown. The order matters: the labels need the switches, and zformat() skips a slot whose
// label is blank, so setupgrid() must run before the first calculation.
frmPricing::frmPricing(std::string_view jobrelinfo, QWidget* parent)
    : form("frmPricing", "PRICING for " + std::string(jobrelinfo), frmpricing_detail::pricing_formwidth,
           frmpricing_detail::pricing_formheight, frmpricing_detail::pricingcontrols, parent) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    grid_ = new spreadgrid(this, 25, 4);
    grid_->setGeometry(twips_to_pixels(60), twips_to_pixels(60), twips_to_pixels(12400), twips_to_pixels(9400));
    grid_->set_listener(this);
    place_frame_at(QPoint(available_area().left(), available_area().top()));

    form::on_click("cmdInitializepricing", [this] { cmdInitializepricing_Click(); });
    form::on_click("cmdViewpricingreport", [this] { report(0); });
    form::on_click("cmdPrintpricingreporttotalsonly", [this] { report(1); });
    form::on_click("cmdPrintreportbystructure", [this] { report(2); });
    // The parameters may have changed in that screen, so they are read again and the amounts
    // reworked. The grid is then set up afresh because some captions are built from the pricing
    // mode and the switches.
    form::on_click("cmdPricparm", [this] {
        show_frmPricparm();
        fillinpp(s_);
        allrecalc();
        setupgrid();
        grid_->set_focus();
    });
    form::on_click("cmdBendunitpricereport", [this] { bendunitreport(); });
    form::on_click("cmdBendunitpricefile", [this] {
        show_frmGetbups();
        grid_->set_focus();
    });
    form::on_click("cmdMaterialsfile", [this] {
        barlstlinks().materialseditor();
        grid_->set_focus();
    });

    s_.switches = pricing_switches::current();
    setupgrid();
    fillinpp(s_);
    pricingfilepath_ = pricingfilepathfor(barlistfilepath(trimvalue(currelline.Releasenumber)));
    fgetahbarlst(trimvalue(currelline.Releasenumber), s_.lines);
    if (s_.lines.empty()) s_.lines.resize(1);
    std::vector<std::string> values;
    if (const store_result read = fgetbarlstpri(pricingfilepath_, values); !read) {
        // This flag makes unload() return without writing, so defaults shown after a failed read
        // cannot replace the file's contents.
        unreadable_ = true;
        msgbox("The pricing file " + pricingfilepath_ + " could not be read: " + read.error +
                   "\r\n\r\nThe pricing is shown from the defaults and is not saved over the file.",
               vbOKOnly | vbExclamation, "Pricing Not Read");
    } else {
        // Taken only after a good read; unload() hands it to checkbeforesave() before the file is
        // written again.
        heldpri_.take(pricingfilepath_);
    }
    // Value n of the file belongs to slot n, and value 0 is passed over. A shorter file fills just
    // the slots it has: 30 values fill slots 1 to 29.
    for (int n = 1; n <= 50 && static_cast<std::size_t>(n) < values.size(); ++n)
        s_.settext(n, values[static_cast<std::size_t>(n)]);
    totalschartsandvarsforpricing(s_, 1, static_cast<std::int32_t>(s_.lines.size()) - 1, true);
    // False keeps the Y/N answers just loaded from the file; only blank ones become N.
    setinitialvalues(false);
    allrecalc();
    settimeonly();
    if (s_.notcomputed > 0)
        msgbox(std::to_string(s_.notcomputed) + " function-code lines not computed", vbOKOnly | vbInformation,
               "Pricing");
    // Set last, because unload() saves nothing until the slots hold a fully loaded pricing.
    loaded_ = true;
}

void frmPricing::showEvent(QShowEvent* e) {
    form::showEvent(e);
    grid_->set_focus();
}

// Lays out the grid and rebuilds the captions without touching the amounts in s_. It runs again
// after the parameters screen, so it must stay repeatable; it also moves the active cell back to
// the first input.
void frmPricing::setupgrid() {
    spreadgrid& g = *grid_;
    g.set_redraw(false);
    g.set_maxcols(4);
    g.set_maxrows(25);
    g.set_grid_font("courier", 12, false);
    g.set_col_hidden(0, true);
    const struct {
        int col;
        const char* heading;
        double width;
        cell_align align;
        bool locked;
        int maxlen;
    } cols[] = {{1, "Pricing Inputs", 26, cell_align::right, true, 0},
                {3, "Pricing Calculations", 26, cell_align::right, true, 0},
                {2, "Inputs", 13, cell_align::left, false, 12},
                {4, "Calculations", 13, cell_align::left, true, 12}};
    for (const auto& c : cols) {
        g.set_text(0, c.col, c.heading);
        g.set_col_width(c.col, c.width);
        g.set_col_align(c.col, c.align);
        g.set_locked(grid_block::column(c.col), c.locked);
        g.set_max_length(c.col, c.maxlen);
    }
    // Rows 1-5 and 23-25 of the inputs hold no input.
    g.set_locked(grid_block{1, 2, 5, 2}, true);
    g.set_locked(grid_block{23, 2, 25, 2}, true);
    // A slot left blank here is one that is not shown as an amount: zformat() passes over it and
    // its caption gets no colon.
    for (auto& l : pvlabels_) l = std::string(20, ' ');
    // Captions are padded or cut to exactly 20 characters, which keeps them aligned in the
    // fixed-width font.
    const auto label = [this](int n, std::string_view text) {
        std::string t(text);
        t.resize(20, ' ');
        pvlabels_[static_cast<std::size_t>(n)] = t;
    };
    label(1, " PRIC PAR  " + std::to_string(pricingmode));
    label(2, s_.switches.includesmillstock ? " REBAR incl Mill/Stk" : " REBAR excl Mill/Stk");
    const std::pair<int, const char*> labels[] = {
        {4, "        PRICING DATE"}, {5, "        PRICING TIME"}, {6, "TYPE T TO SEE TOTALS"},
        {7, " SPECIAL PRICING Y/N"}, {8, "   CURRENT MILL BASE"}, {9, "          MARKUP CWT"},
        {10, " FREIGHT TO OUR YARD"}, {11, " LIST PROVIDED (Y/N)"}, {12, "LOCAL DELIVERY (Y/N)"},
        {13, "HOW MANY TRUCK LOADS"}, {14, "   DELIVERY PER MILE"}, {15, "     MILES (ONE-WAY)"},
        {17, "         GRADE EXTRA"}, {18, "         EPOXY EXTRA"}, {19, "  BEND EXTRA (Y/N/U)"},
        {20, "     MISCELLANEOUS $"}, {21, "            TAX RATE"}, {22, "               QUOTE"},
        {24, "  ($/CWT) BASE PRICE"}, {25, " FREIGHT TO OUR YARD"}, {26, "          SIZE EXTRA"},
        {27, "         GRADE EXTRA"}, {28, "         EPOXY EXTRA"}, {29, "       BENDING EXTRA"},
        {30, "   DETAILING PER CWT"}, {31, "          MARKUP CWT"}, {32, " SUM TOTAL $ PER CWT"},
        {33, "  MULTIPLY TIMES CWT"}, {35, "          SUBTOTAL $"}, {37, " MILL CUT OR STOCK $"},
        {38, " MINIMUM DET. FEE  $"}, {40, "         WIRE MESH $"}, {41, "       ACCESSORIES $"},
        {42, "             LABOR $"}, {43, "     MISCELLANEOUS $"}, {44, "     PRE-TAX TOTAL $"},
        {45, "               TAX $"}, {46, "             QUOTE $"}};
    for (const auto& [n, text] : labels) label(n, text);
    label(39, s_.switches.untaxeddelivery ? "(Untaxed) DELIVERY $" : "          DELIVERY $");
    // Slots 1 to 22 fill rows 1 to 22 of the left pair of columns, and slots 23 to 47 fill rows 1
    // to 25 of the right pair. Slot 39, for example, lands on row 17 of column 3.
    // allpvtogridrange() uses the same split, so the two must change together.
    for (int n = 1; n <= 47; ++n) {
        const std::string& l = pvlabels_[static_cast<std::size_t>(n)];
        // Both endings are two characters wide, so captions with and without a colon line up.
        const std::string shown = l + (n >= 6 && !isblank(l) ? ": " : "  ");
        if (n <= 22) g.set_text(n, 1, shown);
        else g.set_text(n - 22, 3, shown);
    }
    g.set_redraw(true);
    g.setactivecell(6, 2);
}

// Brings one slot to its display form. Text slots are only trimmed, numeric slots are rewritten
// through their pattern, and a slot out of range, without a caption or without a pattern is left
// as it is.
void frmPricing::zformat(int n) {
    if (n < 1 || n > 50 || isblank(pvlabels_[static_cast<std::size_t>(n)])) return;
    if (pricingtextindex(n)) {
        s_.settext(n, trimvalue(s_.pv[static_cast<std::size_t>(n)]));
        return;
    }
    if (pricingpattern(n).empty()) return;
    const double x = s_.value(n);
    const std::string t = pricingdisplaytext(n, x);
    s_.setnumber(n, x, t);
    std::string& stored = s_.pv[static_cast<std::size_t>(n)];
    // The stored text is exactly ten characters: a longer one is cut, and one of four characters
    // gains six spaces. This comes after setnumber(), so it has the last word on the slot's text.
    stored = t.substr(0, std::min<std::size_t>(t.size(), 10));
    stored.resize(10, ' ');
}

// The tonnage and today's date are replaced on every call, so a loaded pricing takes the current
// date. The three Y/N answers are forced to N only when clearall is true.
void frmPricing::setinitialvalues(bool clearall) {
    s_.setnumber(pvix::tonsshown, s_.rebartons, Fstr(s_.rebartons));
    zformat(pvix::tonsshown);
    std::string d = system_date_text(); // MM/DD/YYYY
    for (char& c : d)
        if (c == '/') c = '-';
    s_.settext(pvix::pricingdate, d);
    zformat(pvix::pricingdate);
    for (int n : {pvix::specialpricing, pvix::listprovided, pvix::localdelivery})
        if (clearall || isblank(s_.pv[static_cast<std::size_t>(n)])) s_.settext(n, "N");
}

// Calculation comes first, then formatting, then the copy to the grid, so the cells show the
// finished text. The date and time slots lie below 7 and are formatted by the methods that set
// them. The copy stops at slot 47, though 50 is passed.
void frmPricing::allrecalc() {
    allpvcalculate(s_);
    for (int n = 7; n <= 46; ++n) zformat(n);
    allpvtogridrange(1, 50);
    shownotes();
}

void frmPricing::shownotes() {
    if (!s_.toolarge.empty())
        msgbox("Amount too large for the pricing file", vbOKOnly | vbExclamation, "Pricing");
}

// Refreshes slot 5 and its one cell without a recalculation. Callers run it after allrecalc() so
// that the time shown is that of the latest pricing.
void frmPricing::settimeonly() {
    int hour = 0, minute = 0;
    frmpricing_detail::pricingclock(hour, minute);
    s_.settext(pvix::pricingtime, pricingtimetext(hour, minute));
    zformat(pvix::pricingtime);
    allpvtogridrange(5, 5);
}

void frmPricing::allpvtogridrange(int ixstart, int ixend) {
    const int row = grid_->active_row(), col = grid_->active_col();
    for (int n = ixstart; n <= ixend && n <= 47; ++n) {
        const std::string text = rtrimnul(s_.pv[static_cast<std::size_t>(n)]);
        if (n <= 22) grid_->set_text(n, 2, text);
        else grid_->set_text(n - 22, 4, text);
    }
    // Only a cell that moved is put back: a code move would drop the user's own move that
    // follows the edit.
    if (grid_->active_row() != row || grid_->active_col() != col) grid_->setactivecell(row, col);
}

// Takes an edit through upper-casing, the special cases, storage in s_ and a full recalculation.
// Only column 2 holds inputs, so a change elsewhere is not stored.
void frmPricing::on_change(spreadgrid& g, int col, int row) {
    std::string text = ucase(trimvalue(g.text(row, col)));
    g.set_text(row, col, text);
    // This cell acts as a command: T asks for the totals chart, and whatever was typed is wiped so
    // that T can be typed again.
    if (row == pvix::showtotalscell) {
        if (text == "T" && barlstlinks().totalschartreport(s_.lines, false)) frmMiscmenu::showchart();
        text.clear();
        g.set_text(row, col, "");
    }
    // A Y or N typed after the existing letter is taken as the new answer: "NY" becomes Y, with a
    // sound. Any other second character leaves the text as typed.
    if (col == 2 && row == pvix::specialpricing && text.size() > 1) {
        playerrorsound();
        const std::string second = text.substr(1, 1);
        if (sametext(second, "Y") || sametext(second, "N")) text = second;
    }
    if (col != 2) return;
    s_.settext(row, text);
    zformat(row);
    // The time slot is blank while allrecalc() runs and is filled again by settimeonly()
    // afterwards.
    if (row == pvix::specialpricing) s_.settext(pvix::pricingtime, "");
    allrecalc();
    settimeonly();
    // Without special pricing the calculation clears mill base, markup and freight: the user
    // is told why the value went, not left to wonder.
    const bool specialinput = row == pvix::millbase || row == pvix::markup || row == pvix::freight;
    // Tested after the recalculation: something was typed, yet the slot is now blank. Clearing the
    // cell on purpose leaves text blank and brings no message.
    if (specialinput && !isblank(text) && isblank(s_.pv[static_cast<std::size_t>(row)])) {
        const std::string crlf = "\r\n";
        msgbox(trimvalue(pvlabels_[static_cast<std::size_t>(row)]) +
                   " is used only with SPECIAL PRICING Y/N set to Y, so the value typed was cleared." + crlf +
                   crlf + "Type Y in SPECIAL PRICING Y/N first, then enter the value again.",
               vbOKOnly | vbInformation, "Pricing");
        grid_->set_focus();
    }
}

// Keeps the active cell in column 2. The grid's own move is cancelled and replaced by
// setactivecell(). Going right from an input steps down a row, so row 8 leads to row 9 and row 22
// wraps to row 6; other moves keep the row asked for.
void frmPricing::on_leave_cell(spreadgrid&, int col, int row, int newcol, int newrow, bool& cancel) {
    if (newrow < 1 || newcol < 1) return;
    int target = newrow;
    if (col == 2 && newcol > 2) target = row >= 22 ? 6 : row + 1;
    cancel = true;
    grid_->setactivecell(target, 2);
}

// Resets the pricing in memory only. The file keeps its old values until unload() saves on
// closing.
void frmPricing::initializepricing() {
    s_.clearall();
    setinitialvalues(true);
    allrecalc();
    settimeonly();
    grid_->setactivecell(6, 2);
}

void frmPricing::cmdInitializepricing_Click() {
    // The second button, No, is the default, so a stray Enter does not erase the pricing.
    if (msgbox("Are you SURE", vbYesNo | vbDefaultButton2 | vbQuestion, "Erase Current Pricing") == vbYes)
        initializepricing();
    grid_->set_focus();
}

// Kind 0 opens the report in the viewer, 1 prints totals and 2 prints by structure. The report is
// built from s_, so it includes edits not yet saved.
void frmPricing::report(int kind) {
    std::string path, error;
    bool comments = false;
    // Passed as a callback, so the question appears only if writepricingreport() calls it.
    const auto ask = [] {
        return msgbox("Print Comments on the Pricing Report for All Structures", vbYesNo | vbQuestion,
                      "Pricing Report") == vbYes;
    };
    if (!writepricingreport(s_, ask, comments, path, error)) {
        msgbox(error, vbOKOnly | vbExclamation, "Pricing Report");
    } else if (kind == 0) {
        viewfile.viewfiletitle = trimvalue(curjobline.Jobnumber) + " Pricing Report";
        viewfile.viewfilepath = path;
        viewfile.viewfilecols = 0;
        viewfile.viewfilewide = 0;
        showviewfilebig();
    } else {
        // The last argument is 1 for totals without comments, 2 for totals with comments and 9999
        // for the report by structure.
        printtextreport(false, false, 0, path, "Printout Pricing Report", kind == 1 ? (comments ? 2 : 1) : 9999);
    }
    grid_->set_focus();
}

void frmPricing::bendunitreport() {
    const std::vector<std::string> lines = bendunitpricereportlines(s_);
    const store_result r = writetextlines(cfg.temptxtpath, lines, write_gate::always, file_retry::retry);
    if (!r.ok) {
        msgbox("The report file " + cfg.temptxtpath + " could not be written.", vbOKOnly | vbExclamation,
               "Bend Unit Price Report");
    } else {
        viewfile.viewfiletitle = "Bend Unit Price Report";
        viewfile.viewfilepath = cfg.temptxtpath;
        viewfile.viewfilecols = 0;
        viewfile.viewfilewide = 0;
        showviewfilebig();
        printtextreport(true, true, 4, cfg.temptxtpath,
                        "Bend Unit Price Report For Estimate: " + trimvalue(curjobline.Jobnumber), 9999);
    }
    grid_->set_focus();
}

// Returns true when the form may close, whether the pricing was saved, needed no save or was given
// up by the user. False keeps the form open.
bool frmPricing::unload() {
    if (!loaded_ || cfg.readonlymode || unreadable_) return true;
    // The whole array is written from slot 0, which keeps value n at position n for the
    // constructor's next load.
    std::vector<std::string> values(s_.pv.begin(), s_.pv.end());
    // If this check fails, the write is skipped and its error goes to the same question as a
    // failed write.
    store_result r = checkbeforesave(heldpri_, "the pricing of list " + trimvalue(currelline.Releasenumber));
    if (r) {
        // Must stay in scope until fputbarlstpri() has returned.
        const held_save ownsave;
        r = fputbarlstpri(pricingfilepath_, values);
    }
    if (r) {
        heldpri_.saved();
        return true;
    }
    if (leaveunsaved("The pricing file " + pricingfilepath_, r.error, "the Pricing screen", "Pricing Not Saved"))
        return true;
    grid_->set_focus();
    return false;
}

// closing_ is set before unload() because that may show message boxes, and a second close event
// meanwhile must not start another save. It stays true after success and is reset on refusal, so
// the next attempt to close tries the save again.
void frmPricing::closeEvent(QCloseEvent* e) {
    if (!closing_) {
        closing_ = true;
        if (!unload()) {
            closing_ = false;
            e->ignore();
            return;
        }
    }
    form::closeEvent(e);
}

// The title takes its job text from the first loaded bar list form; with none loaded that text is
// empty.
bool show_frmPricing() {
    std::string info;
    for (form* f : loaded_forms())
        if (auto* b = dynamic_cast<frmBarlst*>(f)) {
            info = b->Jobrelinfoline();
            break;
        }
    frmPricing f(info);
    show_modal(f);
    // Qt sends a close event even to a hidden widget, so unload() is reached here too if the modal
    // display ended without one.
    f.close(); // the save, unless closing saved already
    return true;
}

} // namespace tlv
