// The print document: what every printout, tag and picture sheet draws on. Pages are display
// lists in twips (1440 to the inch) from the top-left corner of the paper; the document holds
// the current font, pen, brush and position, the paper and the printer, and renders its pages
// with QPainter to the preview window, a printer or a PDF file. Texts are 1252 bytes.
//
// Texts are measured and drawn by one font engine at 1440 dots per inch without hinting, so
// a width read here is the width drawn on screen, printer and PDF alike. A text is stored by
// its top-left corner; the renderer adds the ascent. `dump()` gives one stable line per item
// for tests.
//
// Setters answer false when the document refuses the value (an unknown font or printer, a
// paper size the printer lacks, drawing outside a started document); the value then stays
// what it was and `status()` reads 1 until the next accepted setting.
#pragma once

#include "platform/picture.h"

#include <QImage>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QPainter;

namespace tlv {

// Paper size codes.
enum paper_code : std::int16_t {
    paper_letter = 1,  // 8.5 x 11 in
    paper_11x17 = 3,   // 11 x 17 in
    paper_legal = 5,   // 8.5 x 14 in
    paper_user = 256,  // paperwidth x paperheight
};

// Colours are the platform's 24-bit numbers: red + 256 * green + 65536 * blue.
using printcolour = std::int32_t;

// The Qt family a font name prints in, "" when the name is refused: courier and Courier New
// -> Liberation Mono, Arial -> Liberation Sans, Times New Roman and roman-8 -> Liberation
// Serif (any case); another installed family as such; anything else is refused.
std::string print_font_family(std::string_view name);

// Horizontal and vertical placement of a text in a text box.
enum class box_align : std::int8_t { left, centre, right };
enum class box_valign : std::int8_t { top, middle, bottom };

enum class item_kind : std::uint8_t { text, textbox, line, rectangle, roundrect, circle, picture, metafile, bars };

struct print_item {
    item_kind kind = item_kind::text;
    // text: x1, y1 its top-left. textbox, rectangle, roundrect, picture, metafile: x1, y1 the top-left
    // corner, x2, y2 the bottom-right. line: from x1, y1 to x2, y2. circle: x1, y1 the centre,
    // x2 the radius. bars (a bar-code symbol): x1, y1 - x2, y2 the box its module grid fills;
    // text the grid, rows of "0" and "1" of one length joined by "\n", "1" dark in `colour`.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string text;          // text, textbox
    std::string fontname;      // as set (courier, Arial ...)
    double fontsize = 0;       // points
    bool bold = false, italic = false, underline = false, strikethrough = false;
    std::int16_t angle = 0;    // tenths of a degree, counter-clockwise
    printcolour colour = 0;    // text colour
    double penwidth = 0;       // twips; 0 is the thinnest line the device draws
    printcolour pencolour = 0;
    bool filled = false;       // shapes and text boxes: filled with the brush colour
    printcolour brushcolour = 0;
    box_align align = box_align::left;
    box_valign valign = box_valign::top;
    QImage image;              // picture
    std::shared_ptr<const wmf_picture> metafile; // metafile: played into the box when drawn
};

struct print_page {
    double width = 12240;  // twips, as printed (landscape swapped)
    double height = 15840;
    std::int16_t orientation = 0; // 0 portrait, 1 landscape
    std::int16_t papersize = paper_letter;
    std::int16_t paperbin = 0;
    std::vector<print_item> items;
};

// The pages of a document that a printer or a PDF file took (or, in the tag run's
// document-saving mode, that went whole into the file another workstation prints), 1-based.
// A printout that marks or counts what it printed reads this, never the mere end of the
// document.
class pagestaken {
public:
    void add(int first, int last);
    bool page(int p) const { return p >= 1 && static_cast<std::size_t>(p) < taken_.size() && taken_[static_cast<std::size_t>(p)]; }
    int count() const;
    bool none() const { return count() == 0; }
    // A print of the document's pages failed (the printer, its queue or the PDF file did not
    // take them): what did not print was not the operator's choice.
    void notefailed() { failed_ = true; }
    bool failed() const { return failed_; }

private:
    std::vector<bool> taken_; // [p] for page p
    bool failed_ = false;
};

// What a saved document holds in place of a picture it could not store.
inline constexpr std::string_view picture_left_out_note = "Picture left out: it could not be stored";

class printdoc {
public:
    printdoc();

    // --- Document ------------------------------------------------------------------------
    // Begins a new, empty document of one page; the position goes to the margins.
    void startdoc();
    // Ends the current page and begins the next (false outside a document).
    bool newpage();
    // Ends the document. With preview off its pages go to the current printer: false when the
    // printer did not take them, which the user is told here (the reason, the file not written),
    // so the caller counts nothing of the document as printed. True otherwise; with preview on
    // nothing is printed yet: taken() says later what the preview window printed.
    bool enddoc();
    // Ends the document without printing or showing it (a document nothing was drawn on).
    void discarddoc();
    // The pages of this document a printer or a PDF file took so far (printdoc_range, enddoc).
    const pagestaken& taken() const { return taken_; }
    // Pages handed on whole in another way (saved for the workstation that prints them).
    void note_taken(int first, int last) { taken_.add(first, last); }

    bool docstarted() const { return started_; }
    bool preview() const { return preview_; }
    void set_preview(bool on) { preview_ = on; }
    int pagecount() const { return static_cast<int>(pages_.size()); }
    // The page of the single-page view, 1 to pagecount (0 while there is none).
    int previewpage() const { return previewpage_; }
    bool set_previewpage(int page);
    const std::vector<print_page>& pages() const { return pages_; }
    // A number that changes whenever the pages change otherwise than by an item added to the
    // last page (a page begun, the pages cleared or loaded), and that no other document has: a
    // reader of the last page's items can tell that the first of them are those it read before.
    std::uint64_t pagesversion() const { return pagesversion_.number; }
    // The document's title: the printout's name and its job or release ("Bar List 5170-7"),
    // written as the PDF's Title and given to a printer as the job's name. It lives with the
    // document object (startdoc keeps it); a document printed at enddoc forgets it there.
    const std::string& title() const { return title_; }
    void set_title(std::string_view t) { title_ = std::string(t); }

    // Prints pages first..last (1-based, brought into the document) on the current printer
    // in `copies` copies; false when refused (no pages, no right to print, printer failure).
    // After a printer failure printfailure() holds the printer's own words for the user
    // (a PDF file not written and why), "" when it gave none.
    const std::string& printfailure() const { return failure_; }
    bool printdoc_range(int first, int last);
    // Writes pages first..last into a file that loaddoc reads; loaddoc replaces the pages by
    // those of the file and refuses (false, pages unchanged) a file it did not write whole. A
    // picture that cannot be written as PNG is left out: a text box of picture_left_out_note
    // stands in its box.
    bool savedoc(const std::filesystem::path& file, int first, int last);
    bool loaddoc(const std::filesystem::path& file);
    // The saved form in memory (for the file functions and the fuzz target).
    std::string saved_bytes(int first, int last) const;
    bool load_bytes(std::string_view bytes);

    // --- Printer and paper ---------------------------------------------------------------
    const std::string& device() const { return device_; }
    // Chooses a printer of the printer list (any case); false leaves the printer as it was.
    bool set_device(std::string_view name);
    int ndevices() const;
    std::string devices(int index) const; // "" outside 0..ndevices-1
    int nports() const;
    std::string ports(int index) const;
    const std::string& port() const { return port_; }
    void set_port(std::string_view p) { port_ = p; }
    std::int16_t orientation() const { return orientation_; }
    bool set_orientation(std::int16_t o);
    std::int16_t copies() const { return copies_; }
    bool set_copies(std::int16_t n); // 1 to 999
    bool collate() const { return collate_; }
    void set_collate(bool on) { collate_ = on; }
    std::int16_t papersize() const { return papersize_; }
    // Letter, 11x17, Legal or user-defined; a size the current printer lacks is refused.
    bool set_papersize(std::int16_t code);
    bool papersizesupported(std::int16_t code) const;
    double paperwidth() const { return paperwidth_; }
    double paperheight() const { return paperheight_; }
    bool set_paperwidth(double twips);
    bool set_paperheight(double twips);
    std::int16_t paperbin() const { return paperbin_; }
    void set_paperbin(std::int16_t bin);
    double marginleft() const { return margins_[0]; }
    double margintop() const { return margins_[1]; }
    double marginright() const { return margins_[2]; }
    double marginbottom() const { return margins_[3]; }
    void set_marginleft(double t) { margins_[0] = t; }
    void set_margintop(double t) { margins_[1] = t; }
    void set_marginright(double t) { margins_[2] = t; }
    void set_marginbottom(double t) { margins_[3] = t; }
    // The origin the drawing steps place from, twips right and down of the paper's top-left
    // corner (0, 0 unless set): every item drawn is stored moved by it, the position and the
    // margins stay in the drawing's own terms. A printout laid out from a printable area sets
    // it where it starts and puts it back where it ends; a new document keeps it.
    double originx() const { return origin_[0]; }
    double originy() const { return origin_[1]; }
    void set_origin(double x, double y) {
        origin_[0] = x;
        origin_[1] = y;
    }
    // The size of the page being drawn (twips, as printed).
    double pagewidth() const;
    double pageheight() const;
    // 1 after a refused setting or drawing step, 0 after an accepted one.
    int status() const { return status_; }

    // --- Font and colours ----------------------------------------------------------------
    const std::string& fontname() const { return font_.name; }
    bool set_fontname(std::string_view name);
    double fontsize() const { return font_.size; }
    bool set_fontsize(double points); // above 0 and at most 1638
    bool fontbold() const { return font_.bold; }
    void set_fontbold(bool on) { font_.bold = on; status_ = 0; }
    bool fontitalic() const { return font_.italic; }
    void set_fontitalic(bool on) { font_.italic = on; status_ = 0; }
    bool fontunderline() const { return font_.underline; }
    void set_fontunderline(bool on) { font_.underline = on; status_ = 0; }
    bool fontstrikethrough() const { return font_.strikethrough; }
    void set_fontstrikethrough(bool on) { font_.strikethrough = on; status_ = 0; }
    // The weight of the font (400 normal, 700 bold); 600 and more is bold.
    std::int16_t fontweight() const { return font_.bold ? 700 : 400; }
    void set_fontweight(std::int16_t w) { set_fontbold(w >= 600); }
    std::int16_t fontcharset() const { return charset_; }
    void set_fontcharset(std::int16_t c) { charset_ = c; }
    printcolour textcolor() const { return textcolor_; }
    void set_textcolor(printcolour c) { textcolor_ = c & 0xFFFFFF; }
    std::int16_t textangle() const { return angle_; }
    void set_textangle(std::int16_t tenths) { angle_ = tenths; }
    // 2 colour; other values are kept and print in colour too.
    std::int16_t colormode() const { return colormode_; }
    void set_colormode(std::int16_t m) { colormode_ = m; }
    double penwidth() const { return penwidth_; }
    void set_penwidth(double twips) { penwidth_ = twips < 0 ? 0 : twips; }
    printcolour pencolor() const { return pencolor_; }
    void set_pencolor(printcolour c) { pencolor_ = c & 0xFFFFFF; }
    // 0 solid (shapes filled with the brush colour), 1 transparent.
    std::int16_t brushstyle() const { return brushstyle_; }
    void set_brushstyle(std::int16_t s) { brushstyle_ = s; }
    printcolour brushcolor() const { return brushcolor_; }
    void set_brushcolor(printcolour c) { brushcolor_ = c & 0xFFFFFF; }

    // --- Drawing (twips) -----------------------------------------------------------------
    double currentx() const { return x_; }
    double currenty() const { return y_; }
    void set_currentx(double t) { x_ = t; }
    void set_currenty(double t) { y_ = t; }
    // Prints the text at the current position in the current font and colour and moves the
    // position to its end; CR LF (or LF) starts the next line at the left margin.
    bool text(std::string_view t);
    // The width of the text in the current font (twips, to the nearest), and the height of
    // one line of it.
    double textwidth(std::string_view t) const;
    double textheight() const;
    // The height of the font above its baseline: a line of capitals and digits ends there.
    double textascent() const;
    // The box the letters of the text cover in the current font (twips, unturned, from the
    // text's top-left as `text` places it): from its first to its last letter across, from
    // the highest to the lowest ink down. None for a text of blanks.
    struct inkbox {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    };
    std::optional<inkbox> textink(std::string_view t) const;
    // The text inside the box (twips), placed as aligned, filled with the brush colour when
    // `fill`; a text wider than the box breaks at blanks.
    bool textbox(std::string_view t, double left, double top, double width, double height,
                 box_align align, box_valign valign, bool fill);
    bool drawline(double x1, double y1, double x2, double y2);
    bool drawrectangle(double x1, double y1, double x2, double y2);
    // The colour-box shape: a box with rounded corners.
    bool drawroundrectangle(double x1, double y1, double x2, double y2);
    bool drawcircle(double x, double y, double radius);
    // The picture scaled into the box; an empty picture draws nothing and is refused.
    bool drawpicture(const QImage& picture, double x, double y, double width, double height);
    // A loaded picture (loadpicture): an image as above, a metafile as its records, played
    // into the box whenever the page is drawn. An empty picture is refused.
    bool drawpicture(const picture& pic, double x, double y, double width, double height);

    // A bar-code symbol: the module grid (rows of "0" and "1" of one length, joined by "\n";
    // "1" a dark module) stretched over the box, drawn in the text colour without outlines.
    // A grid that is empty or not rectangular is refused.
    bool drawbars(std::string grid, double x1, double y1, double x2, double y2);

    // One line per page and item, stable across runs.
    std::string dump() const;

private:
    bool add(print_item item);
    bool shape(item_kind kind, double x1, double y1, double x2, double y2);
    void begin_page();
    void refresh_page_geometry();
    print_item styled(item_kind k) const;

    struct font_state {
        std::string name = "Arial";
        double size = 10;
        bool bold = false, italic = false, underline = false, strikethrough = false;
    };

    std::vector<print_page> pages_;
    // pagesversion: a new number for each document made or copied, and at each change of its
    // pages but an item added.
    struct version {
        static std::uint64_t next();
        std::uint64_t number = next();
        version() = default;
        version(const version&) : number(next()) {}
        version& operator=(const version&) {
            number = next();
            return *this;
        }
        void renew() { number = next(); }
    };
    version pagesversion_;
    pagestaken taken_;
    bool started_ = false;
    bool endtold_ = true; // the document's end was told to the listeners (on_document_end)
    void tellend();
    friend void release_VSPrinter();
    bool preview_ = false;
    int previewpage_ = 0;
    std::string device_;
    std::string title_;
    std::string failure_;
    bool printerfailed_ = false;
    std::string port_;
    std::int16_t orientation_ = 0;
    std::int16_t copies_ = 1;
    bool collate_ = true;
    std::int16_t papersize_ = paper_letter;
    // textink of a text without trailing blanks whose first letter is at `first`.
    inkbox measureink(std::string_view t, std::size_t first) const;
    double paperwidth_ = 12240, paperheight_ = 15840;
    std::int16_t paperbin_ = 0;
    double margins_[4] = {0, 0, 0, 0};
    double origin_[2] = {0, 0};
    int status_ = 0;
    font_state font_;
    std::int16_t charset_ = 0;
    printcolour textcolor_ = 0;
    std::int16_t angle_ = 0;
    std::int16_t colormode_ = 1;
    double penwidth_ = 15;
    printcolour pencolor_ = 0;
    std::int16_t brushstyle_ = 0;
    printcolour brushcolor_ = 0xFFFFFF;
    double x_ = 0, y_ = 0;
};

// The width of a text in a font (twips, unrounded), by the document's font engine.
double print_text_width(std::string_view text, std::string_view fontname, double points, bool bold,
                        bool italic);

// The box an item covers on its page (twips, x1 <= x2 and y1 <= y2): a text's width and line
// height in its own font without the blanks at either end, turned by its angle about its
// top-left corner; a line's the box of its ends; a circle's the square round it; any other
// item's its corners. None for a text of blanks.
struct print_box {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
std::optional<print_box> print_item_box(const print_item& item);

// Draws one page in twips on a painter whose coordinates are twips from the paper's top-left
// corner (the caller scales to the device). The background is left as it is.
void render_page(QPainter& painter, const print_page& page);

// The document every printout draws on: made fresh on first use after a release.
printdoc& VSPrinter();
// Drops the current document (the preview window's closing); the next VSPrinter() is new.
void release_VSPrinter();
// True while a document object exists (the preview window is loaded).
bool VSPrinter_loaded();

// Called once for every document that was started, when its print life ends: printed at its
// end (preview off), its preview closed (release_VSPrinter), discarded, or a new one started
// over it; with the pages a printer or a PDF file took (none, when nothing printed). A
// printout that takes numbers for its pages gives back those of pages that did not print.
void on_document_end(std::function<void(const pagestaken& taken)> listener);

// The right to print: asked whenever a document is about to reach a printer or a file. When it
// answers false the step is refused and the user told. Unset, printing is allowed.
void install_print_gate(std::function<bool()> allowed);
// Asks the gate (and tells the user when refused).
bool print_allowed();

} // namespace tlv
