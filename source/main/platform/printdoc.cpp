// The print document: state, display lists, the font engine, the saved form, the renderer.
#include "platform/printdoc.h"

#include "platform/ansi.h"
#include "platform/dialogs.h"
#include "platform/pdfnotice.h"
#include "platform/printers.h"
#include "platform/wmf.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <QSaveFile>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>
#include <vector>

namespace tlv {

namespace {

// Only A to Z change. Bytes of accented 1252 letters stay as they are, so names that differ in the
// case of such a letter do not match.
std::string lower_ascii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return out;
}

// Takes blanks and NUL bytes off both ends, so a name padded to a fixed length is still found; a
// text of nothing else gives "".
std::string trim_blanks(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\0')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\0')) --e;
    return std::string(s.substr(b, e - b));
}

// --- Fonts ---------------------------------------------------------------------------------

const std::map<std::string, std::string>& mapped_families() {
    // The keys must be lower case: print_font_family lowers the name before it looks here, so a
    // key with a capital would never be found.
    static const std::map<std::string, std::string> m = {
        {"courier", "Liberation Mono"},        {"courier new", "Liberation Mono"},
        {"arial", "Liberation Sans"},          {"times new roman", "Liberation Serif"},
        {"roman-8", "Liberation Serif"},
    };
    return m;
}

// The installed families by lower-cased name (read once; the font database needs a
// QGuiApplication, without one only the mapped names are known).
const std::map<std::string, std::string>& installed_families() {
    static std::map<std::string, std::string> m;
    static bool read = false;
    // The flag is set only once there is an application. A call made before that returns an empty
    // list but does not fix it; a later call still reads the families.
    if (!read && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        read = true;
        for (const QString& f : QFontDatabase::families()) m.emplace(lower_ascii(f.toStdString()), f.toStdString());
    }
    return m;
}

// Key of the raw font cache: the resolved family, the style and the size. Sizes are compared
// exactly, so 10 and 10.01 points are two fonts.
struct font_key {
    std::string family;
    bool bold, italic;
    double pixels;
    bool operator<(const font_key& o) const {
        return std::tie(family, bold, italic, pixels) < std::tie(o.family, o.bold, o.italic, o.pixels);
    }
};

// The raw font of a family and style at a size: points x 20 pixels, that is 1440 dpi, so one
// pixel of the font engine is one twip. No hinting: the outlines and advances are the design's.
// A printed text as the print fonts show it: the 1252 characters, and code 25, the check mark
// of the job tracking columns, as the font's radical sign.
QString printdoc_glyphs(std::string_view bytes) {
    QString s = ansi_to_qstring(bytes);
    // One character replaces one character, so the text keeps its length and measureink can still
    // use an offset into the bytes as an index into the glyphs.
    s.replace(QChar(0x19), QChar(0x221A));
    return s;
}

const QRawFont& raw_font(const std::string& family, bool bold, bool italic, double points) {
    static std::map<font_key, QRawFont> cache;
    // At 20 pixels a point, 12 points are 240 pixels. The widths, ascents and boxes taken from
    // this font can therefore be used as twips without a conversion.
    const font_key key{family, bold, italic, points * 20.0};
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    QFont f(QString::fromStdString(family));
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::NoFontMerging);
    // The 12 points only serve to get a font at all; setPixelSize below gives the size asked for.
    f.setPointSizeF(12);
    QRawFont raw = QRawFont::fromFont(f);
    if (raw.isValid()) raw.setPixelSize(key.pixels);
    // A std::map keeps its entries in place when others are added, so callers may hold the
    // returned reference across further calls. A font that could not be made is kept too, which is
    // why callers test isValid.
    return cache.emplace(key, raw).first->second;
}

// Turns an unknown or empty name into Liberation Sans, so drawing and measuring fall back to the
// same family and agree with each other.
std::string family_or_default(std::string_view name) {
    std::string f = print_font_family(name);
    return f.empty() ? "Liberation Sans" : f;
}

// The glyphs of one line of text with the place of each, in twips. Both vectors have one entry per
// glyph; width is where a following text would start.
struct laid_text {
    QVector<quint32> glyphs;
    QVector<QPointF> positions; // from the text's start on the baseline
    double width = 0;
};

// Adds up the design advances without kerning: advances of 100, 120 and 80 give positions 0, 100
// and 220 and a width of 300. Blanks count like other characters, at the end too. An invalid font
// or an empty text gives no glyphs and width 0.
laid_text lay_out(const QRawFont& raw, const QString& s) {
    laid_text out;
    if (!raw.isValid() || s.isEmpty()) return out;
    out.glyphs = raw.glyphIndexesForString(s);
    const QVector<QPointF> adv = raw.advancesForGlyphIndexes(out.glyphs, QRawFont::UseDesignMetrics);
    out.positions.reserve(adv.size());
    double x = 0;
    for (const QPointF& a : adv) {
        out.positions.push_back(QPointF(x, 0));
        x += a.x();
    }
    out.width = x;
    return out;
}

// --- Numbers in the dump -------------------------------------------------------------------

std::string num(double v) {
    // Values within 1e-9 of a whole number are written as that number, so rounding noise from sums
    // of coordinates does not change the dump.
    if (std::fabs(v - std::round(v)) < 1e-9) return std::to_string(static_cast<long long>(std::llround(v)));
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    // The cut to four decimals can leave a negative zero: -0.00001 prints as "-0.0000", is
    // stripped to "-0" and comes out as "0". In the same way 12.5 goes from "12.5000" to "12.5".
    return s == "-0" ? "0" : s;
}

std::string hexcolour(printcolour c) {
    char buf[16];
    // The lowest byte of a printcolour is red and the third is blue, so 255 is written #FF0000 and
    // 16711680 is written #0000FF.
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    return buf;
}

// Keeps each text on one line of the dump: quotes and backslashes get a backslash, codes below 32
// become \x and two hex digits, so a line feed shows as \x0A. Bytes from 128 up go out unchanged,
// in 1252.
std::string quote_text(std::string_view t) {
    std::string out = "\"";
    for (unsigned char ch : t) {
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += static_cast<char>(ch);
        } else if (ch < 32) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", ch);
            out += buf;
        } else {
            out += static_cast<char>(ch);
        }
    }
    return out + "\"";
}

const char* papername(std::int16_t code) {
    switch (code) {
    case paper_letter: return "letter";
    case paper_11x17: return "11x17";
    case paper_legal: return "legal";
    case paper_user: return "user";
    default: return "other";
    }
}

// The paper's size in twips as printed (landscape turned).
QSizeF paper_twips(std::int16_t code, double userwidth, double userheight, std::int16_t orientation) {
    // Letter is the starting size, so a code not named here also gets 12240 x 15840 twips, 8.5 by
    // 11 inches at 1440 a inch. Landscape swaps the sides at the end, whatever the paper.
    double w = 12240, h = 15840;
    if (code == paper_11x17) w = 15840, h = 24480;
    if (code == paper_legal) h = 20160;
    if (code == paper_user) w = userwidth, h = userheight;
    return orientation == 1 ? QSizeF(h, w) : QSizeF(w, h);
}

QColor qcolour(printcolour c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// --- The saved form ------------------------------------------------------------------------

constexpr char magic[8] = {'T', 'L', 'V', 'P', 'D', 'O', 'C', '\x1a'};
// load_bytes takes this number and no other. A change to the fields, their order or their sizes in
// write_one_item or saved_bytes needs a new number, or old files would be read as something they
// are not.
constexpr std::uint32_t format_version = 1;
// The limits below are applied while loading, before memory is taken for the pages, items or texts
// they count, so a damaged count cannot ask for gigabytes. max_items holds for the whole document
// as well as for one page.
constexpr std::uint32_t max_pages = 10000;
constexpr std::uint32_t max_items = 200000;
constexpr std::uint32_t max_text = 1 << 20;
constexpr std::uint32_t max_image = 64u << 20;
constexpr double max_coordinate = 1e7; // twips, about 7000 inches

// Appends values one after another with no padding, names or type marks. What a byte means follows
// from its place alone, so reader must take the fields in the same order and widths.
class writer {
public:
    void u8(std::uint8_t v) { out_.push_back(static_cast<char>(v)); }
    void u16(std::uint16_t v) { raw(&v, 2); }
    void u32(std::uint32_t v) { raw(&v, 4); }
    void u64(std::uint64_t v) { raw(&v, 8); }
    void f64(double v) { raw(&v, 8); }
    // A text goes out as its length in four bytes and then its bytes: three characters take seven
    // bytes. No terminator is written, so NUL and line breaks inside the text survive.
    void bytes(std::string_view s) {
        u32(static_cast<std::uint32_t>(s.size()));
        out_.append(s);
    }
    std::string& out() { return out_; }

private:
    // Little-endian on every host this builds for.
    void raw(const void* p, size_t n) { out_.append(static_cast<const char*>(p), n); }
    std::string out_;
};

// Reads back what writer wrote. Each call returns false when too little is left or the value is
// out of its range; callers then give up the whole document, since the position no longer means
// anything.
class reader {
public:
    explicit reader(std::string_view in) : in_(in) {}
    bool u8(std::uint8_t& v) { return raw(&v, 1); }
    bool i16(std::int16_t& v) { return raw(&v, 2); }
    bool u32(std::uint32_t& v) { return raw(&v, 4); }
    bool i32(std::int32_t& v) { return raw(&v, 4); }
    bool u64(std::uint64_t& v) { return raw(&v, 8); }
    // NaN and infinities are refused besides values outside the range, so the drawing code gets
    // only finite coordinates from a file.
    bool f64(double& v, double lo, double hi) { return raw(&v, 8) && std::isfinite(v) && v >= lo && v <= hi; }
    bool bytes(std::string& s, std::uint32_t limit) {
        std::uint32_t n = 0;
        // The length is compared with what is left instead of being added to the position. pos_
        // never passes the end, so the subtraction cannot wrap round.
        if (!u32(n) || n > limit || n > in_.size() - pos_) return false;
        s.assign(in_.substr(pos_, n));
        pos_ += n;
        return true;
    }
    // load_bytes asks this at the end: bytes left over after the last item mean the file does not
    // match its own counts.
    bool done() const { return pos_ == in_.size(); }
    size_t left() const { return in_.size() - pos_; }

private:
    bool raw(void* p, size_t n) {
        if (n > in_.size() - pos_) return false;
        std::memcpy(p, in_.data() + pos_, n);
        pos_ += n;
        return true;
    }
    std::string_view in_;
    size_t pos_ = 0;
};

std::string sha256(std::string_view body) {
    const QByteArray h = QCryptographicHash::hash(QByteArrayView(body.data(), static_cast<qsizetype>(body.size())),
                                                  QCryptographicHash::Sha256);
    return std::string(h.constData(), static_cast<size_t>(h.size()));
}

// The row length of a bar-code module grid; 0 when it is empty, not rectangular or holds
// anything but "0", "1" and the row breaks.
std::size_t grid_width(std::string_view grid) {
    std::size_t width = 0, row = 0;
    // The loop runs one step past the last character so that the end of the text closes the last
    // row like a line break. "101\n010" gives 3; "10\n1" gives 0 for its uneven rows, and a line
    // break at the very end gives 0 because an empty row follows it.
    for (std::size_t i = 0; i <= grid.size(); ++i) {
        if (i == grid.size() || grid[i] == '\n') {
            if (row == 0 || (width && row != width)) return 0;
            width = row;
            row = 0;
        } else if (grid[i] == '0' || grid[i] == '1') {
            ++row;
        } else {
            return 0;
        }
    }
    return width;
}

// The picture as PNG bytes; "" when it cannot be written so (a PNG holds at most a million
// rows, a picture another format gave may hold more).
std::string png_bytes(const QImage& image) {
    if (image.isNull()) return {};
    QByteArray a;
    QBuffer buf(&a);
    buf.open(QIODevice::WriteOnly);
    if (!image.save(&buf, "PNG")) return {};
    return std::string(a.constData(), static_cast<size_t>(a.size()));
}

void write_one_item(writer& w, const print_item& it, const std::string& png);

// A picture that cannot be stored is left out: a text box in its place says so, and the rest
// of the document loads as ever.
void write_item(writer& w, const print_item& it) {
    if (it.kind != item_kind::picture) {
        write_one_item(w, it, it.kind == item_kind::metafile && it.metafile ? it.metafile->bytes() : std::string());
        return;
    }
    const std::string png = png_bytes(it.image);
    if (!png.empty()) {
        write_one_item(w, it, png);
        return;
    }
    // The copy keeps the picture's corners, so the note appears where the picture would have been.
    print_item note = it;
    note.kind = item_kind::textbox;
    note.text = picture_left_out_note;
    if (note.fontname.empty()) note.fontname = "Arial";
    // Written as a negation so that NaN is replaced as well as 0. read_item refuses a text box
    // without a positive size, and one such item would make the whole file unreadable.
    if (!(note.fontsize > 0)) note.fontsize = 8;
    note.image = QImage();
    write_one_item(w, note, {});
}

// The one place that fixes the byte layout of an item; read_item must mirror it field by field.
// Every kind writes all fields, used or not, so the layout does not depend on the kind. The last
// argument holds the picture's PNG or the metafile's bytes and is empty for the other kinds.
void write_one_item(writer& w, const print_item& it, const std::string& png) {
    w.u8(static_cast<std::uint8_t>(it.kind));
    w.f64(it.x1);
    w.f64(it.y1);
    w.f64(it.x2);
    w.f64(it.y2);
    w.bytes(it.text);
    w.bytes(it.fontname);
    w.f64(it.fontsize);
    // One bit for each style: a bold, underlined and filled item gives 1 + 4 + 16 = 21. All five
    // together give 31, the largest value read_item accepts.
    w.u8(static_cast<std::uint8_t>((it.bold ? 1 : 0) | (it.italic ? 2 : 0) | (it.underline ? 4 : 0) |
                                   (it.strikethrough ? 8 : 0) | (it.filled ? 16 : 0)));
    // A negative angle keeps its two bytes: -900 is stored as 64636, and i16 in the reader turns
    // it back into -900.
    w.u16(static_cast<std::uint16_t>(it.angle));
    w.u32(static_cast<std::uint32_t>(it.colour));
    w.f64(it.penwidth);
    w.u32(static_cast<std::uint32_t>(it.pencolour));
    w.u32(static_cast<std::uint32_t>(it.brushcolour));
    w.u8(static_cast<std::uint8_t>(it.align));
    w.u8(static_cast<std::uint8_t>(it.valign));
    w.bytes(png);
}

// Colours are three bytes, so a negative value or one above 0xFFFFFF marks a damaged item. The
// target is set only when the value is good.
bool read_colour(reader& r, printcolour& c) {
    std::int32_t v = 0;
    if (!r.i32(v) || v < 0 || v > 0xFFFFFF) return false;
    c = v;
    return true;
}

// Rebuilds one item and checks each field before it is used, since the enum casts and the drawing
// code rely on the ranges. On false the item may be half filled; load_bytes drops it with the
// rest.
bool read_item(reader& r, print_item& it) {
    std::uint8_t kind = 0, flags = 0, align = 0, valign = 0;
    // Bars is the highest kind accepted. A kind added after it needs this bound moved, or
    // documents that hold it will not load.
    if (!r.u8(kind) || kind > static_cast<std::uint8_t>(item_kind::bars)) return false;
    it.kind = static_cast<item_kind>(kind);
    if (!r.f64(it.x1, -max_coordinate, max_coordinate) || !r.f64(it.y1, -max_coordinate, max_coordinate) ||
        !r.f64(it.x2, -max_coordinate, max_coordinate) || !r.f64(it.y2, -max_coordinate, max_coordinate))
        return false;
    if (!r.bytes(it.text, max_text) || !r.bytes(it.fontname, 256)) return false;
    if (!r.f64(it.fontsize, 0, 1638) || !r.u8(flags) || flags > 31) return false;
    it.bold = flags & 1;
    it.italic = flags & 2;
    it.underline = flags & 4;
    it.strikethrough = flags & 8;
    it.filled = flags & 16;
    if (!r.i16(it.angle) || !read_colour(r, it.colour) || !r.f64(it.penwidth, 0, max_coordinate) ||
        !read_colour(r, it.pencolour) || !read_colour(r, it.brushcolour))
        return false;
    if (!r.u8(align) || align > 2 || !r.u8(valign) || valign > 2) return false;
    it.align = static_cast<box_align>(align);
    it.valign = static_cast<box_valign>(valign);
    std::string png;
    if (!r.bytes(png, max_image)) return false;
    // The kind decides what the trailing bytes must be: a PNG that decodes, a metafile the player
    // accepts, or nothing at all for the remaining kinds.
    if (it.kind == item_kind::picture) {
        if (png.empty()) return false;
        it.image = QImage::fromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()), "PNG");
        if (it.image.isNull()) return false;
    } else if (it.kind == item_kind::metafile) {
        auto m = std::make_shared<const wmf_picture>(png);
        if (!m->valid()) return false;
        it.metafile = std::move(m);
    } else if (!png.empty()) {
        return false;
    }
    // Size 0 passes the range check above because kinds that show no text may carry it; for the
    // two text kinds it would leave nothing to lay out.
    if ((it.kind == item_kind::text || it.kind == item_kind::textbox) && it.fontsize <= 0) return false;
    // The same test as in drawbars, so a grid from a file meets the same rule as one drawn by the
    // program.
    if (it.kind == item_kind::bars && grid_width(it.text) == 0) return false;
    return true;
}

// --- Rendering -----------------------------------------------------------------------------

void draw_run(QPainter& p, const QRawFont& raw, const laid_text& lt, QPointF baseline, const print_item& it) {
    if (!lt.glyphs.isEmpty()) {
        QGlyphRun run;
        run.setRawFont(raw);
        run.setGlyphIndexes(lt.glyphs);
        run.setPositions(lt.positions);
        p.drawGlyphRun(baseline, run);
    }
    if ((it.underline || it.strikethrough) && lt.width > 0) {
        // At least one twip thick, so the line keeps some height in very small sizes.
        const double thick = std::max(1.0, raw.lineThickness());
        if (it.underline) {
            const double y = baseline.y() + raw.underlinePosition() + thick / 2;
            p.fillRect(QRectF(baseline.x(), y - thick / 2, lt.width, thick), qcolour(it.colour));
        }
        if (it.strikethrough) {
            // The strike is centred half the x-height above the baseline: with an x-height of 100
            // and the baseline at 500 its middle is at 450.
            const double y = baseline.y() - raw.xHeight() / 2;
            p.fillRect(QRectF(baseline.x(), y - thick / 2, lt.width, thick), qcolour(it.colour));
        }
    }
}

QPen item_pen(const print_item& it) {
    QPen pen(qcolour(it.pencolour));
    pen.setWidthF(it.penwidth);
    // Width 0 means the thinnest line the device can draw. A cosmetic pen stays one pixel wide
    // whatever the painter's scale; without it the width would follow the page's scale.
    if (it.penwidth <= 0) pen.setCosmetic(true);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// The dot of the device a painter draws on, in page twips: a printer's or a picture's pixel,
// a PDF's 1/600 inch (the finest a printer or a raster of it is likely to use); 0 when the
// page is turned or skewed on the device.
double device_dot(const QPainter& p) {
    const QTransform t = p.deviceTransform();
    if (t.m12() != 0 || t.m21() != 0 || t.m11() <= 0 || t.m22() <= 0) return 0;
    if (dynamic_cast<const QPdfWriter*>(p.device())) return 1440.0 / 600;
    // m11 is the number of device pixels in a twip. On a 300 dpi page that is 300 / 1440, so a dot
    // is 4.8 twips; the fixed value for PDF above is 2.4.
    return 1 / t.m11();
}

// Each run of dark modules as one filled rectangle, the runs taken across the bars: along the
// grid's rows, or down its columns for a grid of cells wider than tall (a turned PDF417
// symbol, each row of its grid a module high). So a bar of several modules is one rectangle,
// never several side by side: a renderer that sets each rectangle on its pixels by itself (a
// PDF rendered at a resolution the module is no whole number of pixels of, such as a label
// printer's 203 dpi) would leave a pixel of white or black between them, and the symbol would
// not read. The corner and the module sides are whole dots of the device, so every module
// prints the same number of dots: one falling between a printer's dots prints a dot narrower
// or wider and the symbol may not read.
void render_bars(QPainter& p, const print_item& it) {
    const std::size_t width = grid_width(it.text);
    if (width == 0) return;
    // Rows are the line breaks plus one. grid_width has already refused an empty last row, so the
    // sum holds.
    const auto rows = static_cast<std::size_t>(std::count(it.text.begin(), it.text.end(), '\n') + 1);
    QRectF box = QRectF(QPointF(it.x1, it.y1), QPointF(it.x2, it.y2)).normalized();
    double mw = box.width() / static_cast<double>(width), mh = box.height() / static_cast<double>(rows);
    if (const double dot = device_dot(p); dot > 0) {
        // Rounds a module to whole dots, never below one. At 203 dots an inch a dot is about 7.09
        // twips, so a module of 20 twips (2.82 dots) becomes 3 dots, 21.3 twips. The symbol may
        // end up a little larger or smaller than its box.
        const auto whole = [dot](double v) { return std::max(1.0, std::round(v / dot)) * dot; };
        mw = whole(mw);
        mh = whole(mh);
        box.moveTopLeft(QPointF(std::round(box.left() / dot) * dot, std::round(box.top() / dot) * dot));
    }
    // The rows' starts in the text (each row `width` cells and a line end).
    std::vector<std::size_t> starts;
    starts.reserve(rows);
    for (std::size_t at = 0, r = 0; r < rows && at <= it.text.size(); ++r) {
        starts.push_back(at);
        // After the last row find gives npos; the min turns that into the text's length and the +
        // 1 puts it past the end, which stops the loop.
        at = std::min(it.text.find('\n', at), it.text.size()) + 1;
    }
    auto dark = [&](std::size_t r, std::size_t c) {
        const std::size_t at = starts[r] + c;
        return at < it.text.size() && it.text[at] == '1';
    };
    // Cells taller than wide are a PDF417 symbol upright, its bars across the rows; wider than
    // tall, a turned one, its bars down the columns.
    const bool down = mh < mw;
    // From here on a line is what the runs are taken along and a cell is a step within it, so one
    // loop serves both directions. Square modules count as upright and run along the rows.
    const std::size_t lines = down ? width : starts.size(), cells = down ? starts.size() : width;
    p.save();
    // Smoothing would turn the edges of the bars grey. render_page switches it on for the page,
    // and the save and restore around this part bring it back for the next item.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(qcolour(it.colour)));
    for (std::size_t l = 0; l < lines; ++l)
        for (std::size_t c = 0; c < cells;) {
            if (!(down ? dark(c, l) : dark(l, c))) {
                ++c;
                continue;
            }
            // Finds the end of the run that starts at c; e is the first cell after it. In the row
            // "0110" c is 1 and e becomes 3, so one rectangle two modules wide is drawn and the
            // search goes on at 3.
            std::size_t e = c;
            while (e < cells && (down ? dark(e, l) : dark(l, e))) ++e;
            const auto from = static_cast<double>(c), to = static_cast<double>(e), at = static_cast<double>(l);
            if (down) p.drawRect(QRectF(box.left() + at * mw, box.top() + from * mh, mw, (to - from) * mh));
            else p.drawRect(QRectF(box.left() + from * mw, box.top() + at * mh, (to - from) * mw, mh));
            c = e;
        }
    p.restore();
}

void render_text(QPainter& p, const print_item& it) {
    const QRawFont& raw = raw_font(family_or_default(it.fontname), it.bold, it.italic, it.fontsize);
    if (!raw.isValid()) return;
    const laid_text lt = lay_out(raw, printdoc_glyphs(it.text));
    p.save();
    // The item's corner becomes the origin before the turn, so the text turns about its own corner
    // and not about the page's.
    p.translate(it.x1, it.y1);
    // Angles are tenths of a degree counter-clockwise, while QPainter turns clockwise for positive
    // values, hence the minus: 900 becomes rotate(-90) and the text reads upwards.
    if (it.angle % 3600 != 0) p.rotate(-it.angle / 10.0);
    p.setPen(qcolour(it.colour));
    // The corner is the top of the line, so the baseline lies one ascent below it.
    draw_run(p, raw, lt, QPointF(0, raw.ascent()), it);
    p.restore();
}

// The lines of a text box: broken at blanks where a line would be wider than the box.
std::vector<QString> box_lines(const QRawFont& raw, const QString& s, double width) {
    std::vector<QString> lines;
    for (const QString& para : s.split(QLatin1Char('\n'))) {
        QString line;
        for (const QString& word : para.split(QLatin1Char(' '))) {
            const QString tryline = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            // A line is closed only when it already holds something. A single word wider than the
            // box therefore stays whole on its own line and is cut by the box's clip, and the loop
            // never adds an empty line on its account.
            if (!line.isEmpty() && lay_out(raw, tryline).width > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = tryline;
            }
        }
        // Closes each paragraph, an empty one too, so a blank line in the text keeps its height
        // and the result has at least one line.
        lines.push_back(line);
    }
    return lines;
}

void render_textbox(QPainter& p, const print_item& it) {
    const QRectF box = QRectF(QPointF(it.x1, it.y1), QPointF(it.x2, it.y2)).normalized();
    // Filled before the font is looked at, so the background appears even when no font can be had.
    if (it.filled) p.fillRect(box, qcolour(it.brushcolour));
    const QRawFont& raw = raw_font(family_or_default(it.fontname), it.bold, it.italic, it.fontsize);
    if (!raw.isValid()) return;
    QString s = ansi_to_qstring(it.text);
    // With the carriage returns gone, CR LF counts as one line break and leaves no stray glyph at
    // the line's end.
    s.remove(QLatin1Char('\r'));
    const std::vector<QString> lines = box_lines(raw, s, box.width());
    const double lineheight = raw.ascent() + raw.descent();
    const double total = lineheight * static_cast<double>(lines.size());
    double y = box.top();
    // The text may be taller than the box, and then the offset is negative: three lines of 240 in
    // a box 480 high start 120 above it, and the clip cuts the same amount at the top and the
    // bottom.
    if (it.valign == box_valign::middle) y += (box.height() - total) / 2;
    if (it.valign == box_valign::bottom) y += box.height() - total;
    p.save();
    p.setClipRect(box);
    p.setPen(qcolour(it.colour));
    for (const QString& line : lines) {
        const laid_text lt = lay_out(raw, line);
        double x = box.left();
        if (it.align == box_align::centre) x += (box.width() - lt.width) / 2;
        if (it.align == box_align::right) x += box.width() - lt.width;
        draw_run(p, raw, lt, QPointF(x, y + raw.ascent()), it);
        y += lineheight;
    }
    p.restore();
}

// --- The document in use and the gate ------------------------------------------------------

std::unique_ptr<printdoc>& current_doc() {
    static std::unique_ptr<printdoc> doc;
    return doc;
}

// Empty until install_print_gate sets it; print_allowed reads an empty gate as permission.
std::function<bool()>& gate() {
    static std::function<bool()> g;
    return g;
}

} // namespace

std::string print_font_family(std::string_view name) {
    const std::string key = lower_ascii(trim_blanks(name));
    if (key.empty()) return "";
    const auto& mapped = mapped_families();
    // The mapped names win over the installed ones, so "Arial" gives Liberation Sans even on a
    // machine that has Arial, and widths do not depend on that. "" tells the caller the name is
    // unknown.
    if (auto it = mapped.find(key); it != mapped.end()) return it->second;
    const auto& installed = installed_families();
    if (auto it = installed.find(key); it != installed.end()) return it->second;
    return "";
}

// The width in twips, unrounded, blanks included. It uses the same font lookup and layout as
// render_text, so what is measured here is what gets drawn.
double print_text_width(std::string_view text, std::string_view fontname, double points, bool bold, bool italic) {
    if (text.empty() || points <= 0) return 0;
    const QRawFont& raw = raw_font(family_or_default(fontname), bold, italic, points);
    return lay_out(raw, printdoc_glyphs(text)).width;
}

// The area an item covers, in twips. A circle keeps its radius in x2: centre 500,500 with radius
// 100 gives 400,400 to 600,600. Other kinds just have their corners put in order, the pen's width
// not added. A text of blanks alone has no box.
std::optional<print_box> print_item_box(const print_item& it) {
    if (it.kind == item_kind::circle) return print_box{it.x1 - it.x2, it.y1 - it.x2, it.x1 + it.x2, it.y1 + it.x2};
    if (it.kind != item_kind::text)
        return print_box{std::min(it.x1, it.x2), std::min(it.y1, it.y2), std::max(it.x1, it.x2), std::max(it.y1, it.y2)};
    const std::size_t first = it.text.find_first_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    const std::size_t last = it.text.find_last_not_of(' ');
    auto width = [&](std::string_view t) { return print_text_width(t, it.fontname, it.fontsize, it.bold, it.italic); };
    // Measures the text up to its first and its last character that is no blank, so the box leaves
    // out blanks at both ends while the leading ones still push it to the right.
    const double from = width(std::string_view(it.text).substr(0, first));
    const double to = width(std::string_view(it.text).substr(0, last + 1));
    const QRawFont& raw = raw_font(family_or_default(it.fontname), it.bold, it.italic, it.fontsize);
    const double h = raw.isValid() ? raw.ascent() + raw.descent() : it.fontsize * 20;
    // Turned counter-clockwise on the page (y down) about the item's corner.
    const double a = it.angle / 10.0 * 3.14159265358979323846 / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    // Starts inside out, so the first corner sets all four sides. With angle 900, a text 600 wide
    // and 240 high at 1000,5000 covers 1000 to 1240 across and 4400 to 5000 down.
    print_box b{1e18, 1e18, -1e18, -1e18};
    for (const double x : {from, to})
        for (const double y : {0.0, h}) {
            const double px = it.x1 + x * c + y * s, py = it.y1 - x * s + y * c;
            b = {std::min(b.x1, px), std::min(b.y1, py), std::max(b.x2, px), std::max(b.y2, py)};
        }
    return b;
}

// --- printdoc ------------------------------------------------------------------------------

printdoc::printdoc() {
    // Falls back to the first printer in the list when there is no default; with no printers at
    // all the name stays empty.
    device_ = printers().default_printer();
    if (device_.empty()) {
        const auto list = printers().printers();
        if (!list.empty()) device_ = list.front();
    }
}

std::uint64_t printdoc::version::next() {
    // One counter serves all documents, so two documents do not get the same number; the first one
    // given out is 1.
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

void printdoc::begin_page() {
    print_page p;
    pages_.push_back(std::move(p));
    pagesversion_.renew();
    // Called after the page is added because it works on the last page, and it needs started_ to
    // be set. The writing position then goes back to the top left margin.
    refresh_page_geometry();
    x_ = margins_[0];
    y_ = margins_[1];
}

void printdoc::refresh_page_geometry() {
    // A page takes new paper settings only while nothing is drawn on it. After the first item a
    // changed size or orientation waits for the next page, so items already placed keep the page
    // they were placed for.
    if (pages_.empty() || !started_ || !pages_.back().items.empty()) return;
    print_page& p = pages_.back();
    const QSizeF size = paper_twips(papersize_, paperwidth_, paperheight_, orientation_);
    p.width = size.width();
    p.height = size.height();
    p.orientation = orientation_;
    p.papersize = papersize_;
    p.paperbin = paperbin_;
}

double printdoc::pagewidth() const {
    // While a document is being made the answer is the current page's width, which can differ from
    // the settings once the page holds items. Otherwise it comes from the settings for the next
    // document.
    if (started_ && !pages_.empty()) return pages_.back().width;
    const QSizeF s = paper_twips(papersize_, paperwidth_, paperheight_, orientation_);
    return s.width();
}

double printdoc::pageheight() const {
    if (started_ && !pages_.empty()) return pages_.back().height;
    const QSizeF s = paper_twips(papersize_, paperwidth_, paperheight_, orientation_);
    return s.height();
}

void pagestaken::add(int first, int last) {
    if (first < 1 || last < first) return;
    // Page numbers are used as indexes and start at 1, so entry 0 stays false. Adding pages 2 to 4
    // makes five entries with three set; printing the same pages again changes nothing in the
    // count.
    if (taken_.size() <= static_cast<std::size_t>(last)) taken_.resize(static_cast<std::size_t>(last) + 1, false);
    for (int p = first; p <= last; ++p) taken_[static_cast<std::size_t>(p)] = true;
}

int pagestaken::count() const { return static_cast<int>(std::count(taken_.begin(), taken_.end(), true)); }

namespace printdoc_end {

// Listeners are called in the order they were added and stay for the life of the program, so
// whatever they capture must live that long too.
std::vector<std::function<void(const pagestaken&)>>& listeners() {
    static std::vector<std::function<void(const pagestaken&)>> all;
    return all;
}

} // namespace printdoc_end

void on_document_end(std::function<void(const pagestaken& taken)> listener) {
    printdoc_end::listeners().push_back(std::move(listener));
}

void printdoc::tellend() {
    if (endtold_) return;
    // Set before the listeners run, so a listener that itself ends or discards the document does
    // not start a second round.
    endtold_ = true;
    for (const auto& l : printdoc_end::listeners()) l(taken_);
}

void printdoc::startdoc() {
    // A document left without its end told (a preview never shown) ends here.
    tellend();
    endtold_ = false;
    pages_.clear();
    pagesversion_.renew();
    taken_ = {};
    // Must come before begin_page, which gives a page its size only in a started document. taken_
    // is cleared further up, but after tellend, whose listeners still need the old pages.
    started_ = true;
    previewpage_ = 1;
    begin_page();
    status_ = 0;
}

bool printdoc::newpage() {
    if (!started_) {
        status_ = 1;
        return false;
    }
    begin_page();
    status_ = 0;
    return true;
}

// Closes the document and, unless it goes to the preview, prints all of it. With a preview it
// returns at once: the pages stay for viewing, nothing is printed and the end is not told yet.
// Calling it again on a closed document does nothing and returns true.
bool printdoc::enddoc() {
    if (!started_) return true;
    started_ = false;
    if (preview_) return true;
    if (pages_.empty()) {
        tellend();
        return true;
    }
    // A refusal of the print gate has told the user already; a printer that failed is said here.
    const bool printed = printdoc_range(1, pagecount());
    tellpdffiles();
    if (!printed && printerfailed_)
        msgbox(failure_.empty() ? "The printout could not be printed on " +
                                      (device_.empty() ? std::string("the printer") : device_) +
                                      ".\r\n\r\nNothing of it is counted as printed."
                                : failure_,
               vbCritical, device_ == talvern_pdf_printer ? std::string(talvern_pdf_printer) : "Printing");
    title_.clear(); // the next printout on this document names itself again
    tellend();
    return printed;
}

void printdoc::discarddoc() {
    started_ = false;
    // Told while taken_ still holds the pages printed so far; the pages themselves are dropped
    // only afterwards.
    tellend();
    pages_.clear();
    pagesversion_.renew();
    previewpage_ = 0;
    title_.clear();
}

bool printdoc::set_previewpage(int page) {
    if (page < 1 || page > pagecount()) {
        status_ = 1;
        return false;
    }
    previewpage_ = page;
    status_ = 0;
    return true;
}

// Prints a range of pages and records the outcome for enddoc and the listeners. The range is cut
// to the document, so 0 to 99 of three pages prints 1 to 3.
bool printdoc::printdoc_range(int first, int last) {
    first = std::max(first, 1);
    last = std::min(last, pagecount());
    printerfailed_ = false;
    failure_.clear();
    // The empty range is tested first, so the user is not told about missing rights when there is
    // nothing to print. printerfailed_ stays false on this path, which keeps enddoc from adding a
    // second message.
    if (first > last || !print_allowed()) {
        status_ = 1;
        return false;
    }
    print_job job;
    job.doc = this;
    for (int i = first; i <= last; ++i) job.pages.push_back(i);
    job.copies = copies_;
    job.collate = collate_;
    job.colormode = colormode_;
    failure_.clear();
    const bool ok = printers().print(device_, job);
    printerfailed_ = !ok;
    if (!ok) taken_.notefailed();
    if (!ok) failure_ = printers().failure();
    // Pages count as taken only when the whole job succeeded; a failed job adds none of them.
    if (ok) taken_.add(first, last);
    status_ = ok ? 0 : 1;
    return ok;
}

// Builds the saved form of a range: the body first, since the head needs its length and its hash.
// The head is 52 bytes: 8 of mark, 4 of version, 8 of length and 32 of SHA-256. A range outside
// the document gives a valid file with no pages.
std::string printdoc::saved_bytes(int first, int last) const {
    first = std::max(first, 1);
    last = std::min(last, pagecount());
    writer body;
    const std::uint32_t n = first <= last ? static_cast<std::uint32_t>(last - first + 1) : 0;
    body.u32(n);
    for (int i = first; i <= last; ++i) {
        const print_page& p = pages_[static_cast<size_t>(i - 1)];
        body.f64(p.width);
        body.f64(p.height);
        body.u16(static_cast<std::uint16_t>(p.orientation));
        body.u16(static_cast<std::uint16_t>(p.papersize));
        body.u16(static_cast<std::uint16_t>(p.paperbin));
        body.u32(static_cast<std::uint32_t>(p.items.size()));
        for (const print_item& it : p.items) write_item(body, it);
    }
    writer head;
    head.out().append(magic, sizeof magic);
    head.u32(format_version);
    head.u64(body.out().size());
    head.out().append(sha256(body.out()));
    return head.out() + body.out();
}

// Checks the head, the length and the hash before it reads a single page, then builds the pages
// aside. They replace the document's own only after the last byte is accounted for, so a refused
// file leaves the open document as it was.
bool printdoc::load_bytes(std::string_view bytes) {
    if (bytes.size() < sizeof magic + 4 + 8 + 32 || std::memcmp(bytes.data(), magic, sizeof magic) != 0) return false;
    reader head(bytes.substr(sizeof magic));
    std::uint32_t version = 0;
    std::uint64_t length = 0;
    if (!head.u32(version) || version != format_version || !head.u64(length)) return false;
    const size_t bodystart = sizeof magic + 4 + 8 + 32;
    if (length != bytes.size() - bodystart) return false;
    const std::string_view body = bytes.substr(bodystart);
    // The hash sits behind the mark, the version and the length, at byte 8 + 12 = 20. It covers
    // the body alone; the head's fields are checked one by one.
    if (sha256(body) != std::string(bytes.substr(sizeof magic + 12, 32))) return false;

    reader r(body);
    std::uint32_t n = 0;
    if (!r.u32(n) || n > max_pages) return false;
    std::vector<print_page> pages;
    std::uint32_t total = 0;
    for (std::uint32_t i = 0; i < n; ++i) {
        print_page p;
        std::uint32_t count = 0;
        if (!r.f64(p.width, 1, max_coordinate) || !r.f64(p.height, 1, max_coordinate) || !r.i16(p.orientation) ||
            (p.orientation != 0 && p.orientation != 1) || !r.i16(p.papersize) || !r.i16(p.paperbin) || !r.u32(count))
            return false;
        // Each item takes at least 80 bytes: a count beyond what is left is a damaged file.
        total += count;
        // The count is tested by itself as well as in the sum, so a huge count that made the sum
        // wrap round would still be refused. This comes before resize, which takes the memory.
        if (count > max_items || total > max_items || count > r.left() / 80) return false;
        p.items.resize(count);
        for (print_item& it : p.items)
            if (!read_item(r, it)) return false;
        pages.push_back(std::move(p));
    }
    if (!r.done()) return false;
    pages_ = std::move(pages);
    pagesversion_.renew();
    taken_ = {};
    // A loaded document is closed: it can be viewed and printed, but add refuses new items until
    // startdoc begins another.
    started_ = false;
    previewpage_ = pages_.empty() ? 0 : 1;
    return true;
}

bool printdoc::savedoc(const std::filesystem::path& file, int first, int last) {
    // Saving asks the same gate as printing, and a refusal has already been shown to the user by
    // print_allowed.
    if (!print_allowed()) {
        status_ = 1;
        return false;
    }
    const std::string bytes = saved_bytes(first, last);
    // QSaveFile writes beside the target and puts the new file in place only at commit. When
    // opening or writing fails commit is not reached, and a file already there keeps its content.
    QSaveFile f(QString::fromStdString(file.string()));
    const bool ok = f.open(QIODevice::WriteOnly) &&
                    f.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size()) &&
                    f.commit();
    status_ = ok ? 0 : 1;
    return ok;
}

bool printdoc::loaddoc(const std::filesystem::path& file) {
    QFile f(QString::fromStdString(file.string()));
    // The largest document the format allows is far below this; a bigger file is not ours.
    if (!f.open(QIODevice::ReadOnly) || f.size() > (qint64{1} << 31)) {
        status_ = 1;
        return false;
    }
    const QByteArray a = f.readAll();
    const bool ok = load_bytes(std::string_view(a.constData(), static_cast<size_t>(a.size())));
    status_ = ok ? 0 : 1;
    return ok;
}

// Finds the printer without regard to the case of A to Z and keeps the spelling of the list, so
// later comparisons with device_ see the printer's own name. An unknown name leaves the device
// unchanged and sets status_ to 1.
bool printdoc::set_device(std::string_view name) {
    const std::string want = lower_ascii(name);
    for (const std::string& p : printers().printers()) {
        if (lower_ascii(p) == want) {
            device_ = p;
            status_ = 0;
            return true;
        }
    }
    status_ = 1;
    return false;
}

int printdoc::ndevices() const { return static_cast<int>(printers().printers().size()); }

std::string printdoc::devices(int index) const {
    const auto list = printers().printers();
    // The index counts from 0; one outside the list gives "". The list is fetched anew at each
    // call, so an index is good only as long as the printers stay the same.
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : "";
}

int printdoc::nports() const { return static_cast<int>(printers().ports().size()); }

std::string printdoc::ports(int index) const {
    const auto list = printers().ports();
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : "";
}

bool printdoc::set_orientation(std::int16_t o) {
    if (o != 0 && o != 1) {
        status_ = 1;
        return false;
    }
    orientation_ = o;
    refresh_page_geometry();
    status_ = 0;
    return true;
}

bool printdoc::set_copies(std::int16_t n) {
    if (n < 1 || n > 999) {
        status_ = 1;
        return false;
    }
    copies_ = n;
    status_ = 0;
    return true;
}

bool printdoc::papersizesupported(std::int16_t code) const {
    // A user size is accepted on whatever device is set. Of the others only the three known papers
    // are put to the printer, and further codes are refused without asking it.
    if (code == paper_user) return true;
    if (code != paper_letter && code != paper_11x17 && code != paper_legal) return false;
    return printers().supports_paper(device_, code);
}

bool printdoc::set_papersize(std::int16_t code) {
    if (!papersizesupported(code)) {
        status_ = 1;
        return false;
    }
    papersize_ = code;
    refresh_page_geometry();
    status_ = 0;
    return true;
}

bool printdoc::set_paperwidth(double twips) {
    // Written as a negation so that NaN is refused too. The limits are a tenth of an inch and
    // about 694 inches, well inside what a saved page may have.
    if (!(twips >= 144 && twips <= 1e6)) {
        status_ = 1;
        return false;
    }
    paperwidth_ = twips;
    refresh_page_geometry();
    status_ = 0;
    return true;
}

bool printdoc::set_paperheight(double twips) {
    if (!(twips >= 144 && twips <= 1e6)) {
        status_ = 1;
        return false;
    }
    paperheight_ = twips;
    refresh_page_geometry();
    status_ = 0;
    return true;
}

void printdoc::set_paperbin(std::int16_t bin) {
    paperbin_ = bin;
    refresh_page_geometry();
    status_ = 0;
}

bool printdoc::set_fontname(std::string_view name) {
    if (print_font_family(name).empty()) {
        status_ = 1;
        return false;
    }
    // The name is kept as given, not as the family it maps to, so the dump and the saved file show
    // what was asked for. The mapping is done again at each measuring and drawing.
    font_.name = std::string(name);
    status_ = 0;
    return true;
}

bool printdoc::set_fontsize(double points) {
    // The upper limit is the one read_item applies, so a size accepted here can also be loaded
    // again.
    if (!(points > 0 && points <= 1638)) {
        status_ = 1;
        return false;
    }
    font_.size = points;
    status_ = 0;
    return true;
}

// Copies the current font, colours, pen and brush into a new item. Later changes of the settings
// therefore leave items already drawn alone. A brush style of 0 means filled.
print_item printdoc::styled(item_kind k) const {
    print_item it;
    it.kind = k;
    it.fontname = font_.name;
    it.fontsize = font_.size;
    it.bold = font_.bold;
    it.italic = font_.italic;
    it.underline = font_.underline;
    it.strikethrough = font_.strikethrough;
    it.angle = angle_;
    it.colour = textcolor_;
    it.penwidth = penwidth_;
    it.pencolour = pencolor_;
    it.filled = brushstyle_ == 0;
    it.brushcolour = brushcolor_;
    return it;
}

// The one way onto the page for all drawing calls. It shifts the item by the origin, so callers
// work in unshifted coordinates: with the origin at 360,720 a point 100,100 is kept as 460,820.
bool printdoc::add(print_item item) {
    if (!started_ || pages_.empty()) {
        status_ = 1;
        return false;
    }
    item.x1 += origin_[0];
    item.y1 += origin_[1];
    // A text's far corner is not kept and a circle's x2 is its radius.
    if (item.kind != item_kind::text && item.kind != item_kind::circle) {
        item.x2 += origin_[0];
        item.y2 += origin_[1];
    }
    pages_.back().items.push_back(std::move(item));
    status_ = 0;
    return true;
}

double printdoc::textwidth(std::string_view t) const {
    return std::round(print_text_width(t, font_.name, font_.size, font_.bold, font_.italic));
}

std::optional<printdoc::inkbox> printdoc::textink(std::string_view t) const {
    const std::size_t first = t.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    const std::size_t last = t.find_last_not_of(' ');
    // Pictures measure the same few labels over and over: the boxes are kept.
    using key = std::tuple<std::string, double, bool, bool, std::string>;
    static std::map<key, inkbox> measured;
    static std::mutex guard;
    // Trailing blanks are cut from the key, so "ab" and "ab  " share one entry. Leading blanks
    // stay, because they move the box to the right.
    key k{font_.name, font_.size, font_.bold, font_.italic, std::string(t.substr(0, last + 1))};
    {
        std::lock_guard<std::mutex> lock(guard);
        if (const auto found = measured.find(k); found != measured.end()) return found->second;
    }
    // Measured without holding the lock. Two callers may measure the same text at once; emplace
    // then keeps the first entry, and both have the same box.
    const inkbox box = measureink(t.substr(0, last + 1), first);
    std::lock_guard<std::mutex> lock(guard);
    // The whole store is dropped when it has grown past 4096 entries, which bounds its memory; the
    // texts still in use are simply measured again.
    if (measured.size() > 4096) measured.clear();
    measured.emplace(std::move(k), box);
    return box;
}

// The box of the ink in a text, relative to its top left corner. It expects a text cut after its
// last character that is no blank, with first as the index of the first such character.
printdoc::inkbox printdoc::measureink(std::string_view t, std::size_t first) const {
    const std::size_t last = t.size() - 1;
    const QRawFont& raw = raw_font(family_or_default(font_.name), font_.bold, font_.italic, font_.size);
    if (!raw.isValid()) {
        // Without a font each character is taken as 12 twips wide per point. At 10 points, two
        // blanks followed by two letters give a box from 240 to 480 across and from 40 to 160
        // down.
        const double lead = static_cast<double>(first) * font_.size * 12, width = static_cast<double>(last + 1 - first) * font_.size * 12;
        return inkbox{lead, font_.size * 4, lead + width, font_.size * 16};
    }
    const laid_text lt = lay_out(raw, printdoc_glyphs(t));
    const auto from = static_cast<qsizetype>(first);
    if (from >= lt.positions.size()) return inkbox{};
    const double lead = lt.positions[from].x();
    double high = 1e18, low = -1e18;
    for (qsizetype i = from; i < lt.glyphs.size(); ++i) {
        const QRectF r = raw.boundingRect(lt.glyphs[i]);
        if (r.isEmpty()) continue;
        // Glyph boxes are measured from the baseline with y growing downwards, so parts above it
        // are negative. Adding the ascent below turns them into distances from the top of the
        // line: ascent 200 and top -150 give 50.
        high = std::min(high, r.top());
        low = std::max(low, r.bottom());
    }
    // Still inside out when no glyph had an outline; the height of a capital then stands in for
    // the ink.
    if (high > low) return inkbox{lead, raw.ascent() - raw.capHeight(), lt.width, raw.ascent()};
    return inkbox{lead, raw.ascent() + high, lt.width, raw.ascent() + low};
}

double printdoc::textheight() const {
    const QRawFont& raw = raw_font(family_or_default(font_.name), font_.bold, font_.italic, font_.size);
    // The same ascent plus descent that render_textbox uses for a line; without a font, 20 twips
    // for each point.
    return raw.isValid() ? raw.ascent() + raw.descent() : font_.size * 20;
}

double printdoc::textascent() const {
    const QRawFont& raw = raw_font(family_or_default(font_.name), font_.bold, font_.italic, font_.size);
    return raw.isValid() ? raw.ascent() : font_.size * 16;
}

// Writes at the current position and moves it on. For "ab\ncd" the first item stands at the
// position, the second at the left margin one line lower, and the position ends behind "cd", where
// the next call continues. A final line break adds no item but moves to the start of a new line.
bool printdoc::text(std::string_view t) {
    if (!started_) {
        status_ = 1;
        return false;
    }
    size_t start = 0;
    while (true) {
        size_t nl = t.find('\n', start);
        std::string_view piece = t.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        if (!piece.empty() && piece.back() == '\r') piece.remove_suffix(1);
        if (!piece.empty()) {
            print_item it = styled(item_kind::text);
            it.x1 = x_;
            it.y1 = y_;
            it.text = std::string(piece);
            add(std::move(it));
            // Moves on by the unrounded width, not by textwidth, so rounding does not pile up over
            // many short pieces on a line.
            x_ += print_text_width(piece, font_.name, font_.size, font_.bold, font_.italic);
        }
        if (nl == std::string_view::npos) break;
        x_ = margins_[0];
        y_ += textheight();
        start = nl + 1;
    }
    status_ = 0;
    return true;
}

bool printdoc::textbox(std::string_view t, double left, double top, double width, double height, box_align align,
                       box_valign valign, bool fill) {
    print_item it = styled(item_kind::textbox);
    it.x1 = left;
    it.y1 = top;
    it.x2 = left + width;
    it.y2 = top + height;
    it.text = std::string(t);
    it.align = align;
    it.valign = valign;
    // The caller's choice replaces the brush style that styled put in; the brush's colour still
    // comes from the settings.
    it.filled = fill;
    return add(std::move(it));
}

bool printdoc::shape(item_kind kind, double x1, double y1, double x2, double y2) {
    print_item it = styled(kind);
    it.x1 = x1;
    it.y1 = y1;
    it.x2 = x2;
    it.y2 = y2;
    // A line has no inside, so the brush setting must not show up in its item.
    if (kind == item_kind::line) it.filled = false;
    return add(std::move(it));
}

bool printdoc::drawline(double x1, double y1, double x2, double y2) { return shape(item_kind::line, x1, y1, x2, y2); }

bool printdoc::drawrectangle(double x1, double y1, double x2, double y2) {
    return shape(item_kind::rectangle, x1, y1, x2, y2);
}

bool printdoc::drawroundrectangle(double x1, double y1, double x2, double y2) {
    return shape(item_kind::roundrect, x1, y1, x2, y2);
}

bool printdoc::drawbars(std::string grid, double x1, double y1, double x2, double y2) {
    // Refused here because the renderer would silently draw nothing for such a grid, and a saved
    // document that held it could not be loaded.
    if (grid_width(grid) == 0) {
        status_ = 1;
        return false;
    }
    // Bars are drawn in the text colour taken over by styled, not in the brush's colour.
    print_item it = styled(item_kind::bars);
    it.x1 = x1;
    it.y1 = y1;
    it.x2 = x2;
    it.y2 = y2;
    it.text = std::move(grid);
    return add(std::move(it));
}

bool printdoc::drawcircle(double x, double y, double radius) {
    print_item it = styled(item_kind::circle);
    it.x1 = x;
    it.y1 = y;
    it.x2 = radius;
    return add(std::move(it));
}

bool printdoc::drawpicture(const QImage& picture, double x, double y, double width, double height) {
    if (picture.isNull()) {
        status_ = 1;
        return false;
    }
    print_item it = styled(item_kind::picture);
    it.x1 = x;
    it.y1 = y;
    it.x2 = x + width;
    it.y2 = y + height;
    it.image = picture;
    it.filled = false;
    return add(std::move(it));
}

bool printdoc::drawpicture(const picture& pic, double x, double y, double width, double height) {
    // An empty picture also goes this way, and its null image makes the other overload refuse it.
    if (!pic.ismetafile()) return drawpicture(pic.image, x, y, width, height);
    print_item it = styled(item_kind::metafile);
    it.x1 = x;
    it.y1 = y;
    it.x2 = x + width;
    it.y2 = y + height;
    it.metafile = pic.metafile;
    it.filled = false;
    return add(std::move(it));
}

// Lists the document as plain text, one line for each page and each item in drawing order. An
// item's line begins with its page number, and a letter page reads "page 1 12240x15840 portrait
// letter". Pictures show only their size in pixels and metafiles their record count.
std::string printdoc::dump() const {
    std::string out;
    int n = 0;
    for (const print_page& p : pages_) {
        ++n;
        const std::string pg = std::to_string(n);
        out += "page " + pg + " " + num(p.width) + "x" + num(p.height) + " " +
               (p.orientation == 1 ? "landscape " : "portrait ") + papername(p.papersize);
        if (p.paperbin) out += " bin " + std::to_string(p.paperbin);
        out += "\n";
        for (const print_item& it : p.items) {
            auto font = [&] {
                std::string f = quote_text(it.fontname) + " " + num(it.fontsize);
                if (it.bold) f += " bold";
                if (it.italic) f += " italic";
                if (it.underline) f += " underline";
                if (it.strikethrough) f += " strike";
                return f + " " + hexcolour(it.colour);
            };
            auto fill = [&] { return it.filled ? " fill " + hexcolour(it.brushcolour) : std::string(" nofill"); };
            auto pen = [&] { return " pen " + num(it.penwidth) + " " + hexcolour(it.pencolour); };
            auto corners = [&] { return num(it.x1) + "," + num(it.y1) + "-" + num(it.x2) + "," + num(it.y2); };
            out += pg + " ";
            switch (it.kind) {
            case item_kind::text:
                out += "text " + num(it.x1) + "," + num(it.y1) + " " + font();
                if (it.angle) out += " angle " + std::to_string(it.angle);
                out += " " + quote_text(it.text);
                break;
            case item_kind::textbox: {
                // Indexed by the enum's value, so the words must keep the order of box_align and,
                // in the next line, box_valign.
                static const char* h[] = {"left", "centre", "right"};
                static const char* v[] = {"top", "middle", "bottom"};
                out += "textbox " + corners() + " " + font() + fill() + " " + h[static_cast<int>(it.align)] + " " +
                       v[static_cast<int>(it.valign)] + " " + quote_text(it.text);
                break;
            }
            case item_kind::line: out += "line " + corners() + pen(); break;
            case item_kind::rectangle: out += "rect " + corners() + pen() + fill(); break;
            case item_kind::roundrect: out += "roundrect " + corners() + pen() + fill(); break;
            case item_kind::circle:
                out += "circle " + num(it.x1) + "," + num(it.y1) + " r " + num(it.x2) + pen() + fill();
                break;
            case item_kind::picture:
                out += "picture " + corners() + " " + std::to_string(it.image.width()) + "x" +
                       std::to_string(it.image.height());
                break;
            case item_kind::metafile:
                out += "metafile " + corners() + " " + std::to_string(it.metafile ? it.metafile->records() : 0) +
                       " records";
                break;
            case item_kind::bars:
                out += "bars " + corners() + " " + std::to_string(grid_width(it.text)) + "x" +
                       std::to_string(std::count(it.text.begin(), it.text.end(), '\n') + 1) + " " +
                       hexcolour(it.colour);
                break;
            }
            out += "\n";
        }
    }
    return out;
}

// --- Rendering -----------------------------------------------------------------------------

void render_page(QPainter& p, const print_page& page) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Items are drawn in the order they were added, so a later one covers an earlier one.
    // Coordinates are passed on as twips; the caller's painter must already be scaled for that.
    for (const print_item& it : page.items) {
        switch (it.kind) {
        case item_kind::text: render_text(p, it); break;
        case item_kind::textbox: render_textbox(p, it); break;
        case item_kind::line:
            p.setPen(item_pen(it));
            p.drawLine(QPointF(it.x1, it.y1), QPointF(it.x2, it.y2));
            break;
        case item_kind::rectangle:
        case item_kind::roundrect: {
            p.setPen(item_pen(it));
            p.setBrush(it.filled ? QBrush(qcolour(it.brushcolour)) : QBrush(Qt::NoBrush));
            const QRectF r = QRectF(QPointF(it.x1, it.y1), QPointF(it.x2, it.y2)).normalized();
            if (it.kind == item_kind::rectangle) {
                p.drawRect(r);
            } else {
                // The corner radius is a quarter of the shorter side: a box of 1600 by 800 gets
                // 200. Since the radius follows the box, it need not be stored.
                const double radius = std::min(r.width(), r.height()) / 4;
                p.drawRoundedRect(r, radius, radius);
            }
            break;
        }
        case item_kind::circle:
            p.setPen(item_pen(it));
            p.setBrush(it.filled ? QBrush(qcolour(it.brushcolour)) : QBrush(Qt::NoBrush));
            p.drawEllipse(QPointF(it.x1, it.y1), it.x2, it.x2);
            break;
        case item_kind::picture:
            p.drawImage(QRectF(QPointF(it.x1, it.y1), QPointF(it.x2, it.y2)).normalized(), it.image);
            break;
        case item_kind::metafile:
            if (it.metafile) it.metafile->play(p, QRectF(QPointF(it.x1, it.y1), QPointF(it.x2, it.y2)).normalized());
            break;
        case item_kind::bars: render_bars(p, it); break;
        }
    }
    p.restore();
}

// --- The document in use -------------------------------------------------------------------

printdoc& VSPrinter() {
    auto& d = current_doc();
    // Made at the first use and kept until release_VSPrinter; a reference held beyond that is no
    // longer valid, and the next call makes a new document with default settings.
    if (!d) d = std::make_unique<printdoc>();
    return *d;
}

void release_VSPrinter() {
    // The end is told while the document still exists, so a listener that asks for it gets this
    // one and not a fresh one.
    if (current_doc()) current_doc()->tellend();
    current_doc().reset();
}

bool VSPrinter_loaded() { return current_doc() != nullptr; }

void install_print_gate(std::function<bool()> allowed) { gate() = std::move(allowed); }

bool print_allowed() {
    // With no gate installed printing is allowed. The gate is asked anew at each call, and a
    // refusal shows its message here, so callers only need to stop.
    if (!gate() || gate()()) return true;
    msgbox("You do not have the right to print reports.", vbExclamation, "Talvern");
    return false;
}

} // namespace tlv
