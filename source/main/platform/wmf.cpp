// The metafile player: one pass over the records checks them (no painter) and finds the
// frame; the same pass with a painter draws them.
#include "platform/wmf.h"

#include "platform/ansi.h"
#include "platform/printdoc.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>
#include <vector>

namespace tlv {

namespace {

constexpr std::uint32_t placeable_key = 0x9AC6CDD7u;
constexpr std::size_t placeable_size = 22;
constexpr std::size_t header_size = 18;
// Bounds the stack that a picture of nothing but save records could grow; the save after the 256th
// is refused, which ends the run there.
constexpr std::size_t max_saved_states = 256;

// Record functions.
enum : std::uint16_t {
    meta_eof = 0x0000,
    meta_savedc = 0x001E,
    meta_setbkmode = 0x0102,
    meta_setmapmode = 0x0103,
    meta_setpolyfillmode = 0x0106,
    meta_restoredc = 0x0127,
    meta_selectobject = 0x012D,
    meta_settextalign = 0x012E,
    meta_deleteobject = 0x01F0,
    meta_settextcolor = 0x0209,
    meta_setwindoworg = 0x020B,
    meta_setwindowext = 0x020C,
    meta_lineto = 0x0213,
    meta_moveto = 0x0214,
    meta_createpenindirect = 0x02FA,
    meta_createfontindirect = 0x02FB,
    meta_createbrushindirect = 0x02FC,
    meta_polygon = 0x0324,
    meta_polyline = 0x0325,
    meta_ellipse = 0x0418,
    meta_rectangle = 0x041B,
    meta_textout = 0x0521,
    meta_polypolygon = 0x0538,
    meta_arc = 0x0817,
    meta_exttextout = 0x0A32,
    // Records that take an object slot though this player does not draw with them.
    meta_createpalette = 0x00F7,
    meta_createpatternbrush = 0x01F9,
    meta_dibcreatepatternbrush = 0x0142,
    meta_createregion = 0x06FF,
};

// The one mapping mode that changes the arithmetic here; the other accepted modes stretch the
// window over the target on each axis by itself.
enum map_mode : std::uint16_t { mm_isotropic = 7 };

// Low byte first: the bytes 34 12 (hex) give 0x1234. The cast to unsigned char keeps a byte of
// 0x80 or more from being sign-extended into the high half. No bounds check: the caller has made
// sure that at + 1 lies inside.
std::uint16_t u16at(std::string_view b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8));
}
std::int16_t s16at(std::string_view b, std::size_t at) { return static_cast<std::int16_t>(u16at(b, at)); }
std::uint32_t u32at(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(u16at(b, at)) | (static_cast<std::uint32_t>(u16at(b, at + 2)) << 16);
}

// Red, green, blue in that order; the fourth byte of the stored value is not read.
QColor colourref(std::string_view b, std::size_t at) {
    return QColor(static_cast<unsigned char>(b[at]), static_cast<unsigned char>(b[at + 1]),
                  static_cast<unsigned char>(b[at + 2]));
}

struct pen_obj {
    std::uint16_t style = 0; // PS_SOLID
    double width = 0;        // logical units; 0 the thinnest line
    QColor colour = Qt::black;
};
struct brush_obj {
    std::uint16_t style = 0; // BS_SOLID
    QColor colour = Qt::white;
    std::uint16_t hatch = 0;
};
struct font_obj {
    int height = 0;
    int escapement = 0; // tenths of a degree
    int weight = 400;
    bool italic = false, underline = false, strikeout = false;
    std::string face;
};
// One slot of the object table. `kind` says which of p, b and f counts, the others keep their
// defaults; a slot that is free can be handed out again.
struct gdi_obj {
    enum kind_t { free, pen, brush, font, other } kind = free;
    pen_obj p;
    brush_obj b;
    font_obj f;
};

// All that a save record keeps and a restore record brings back. Pen, brush and font are copies,
// not slot numbers, so deleting or reusing a slot leaves what is selected, or saved, as it was.
struct dc_state {
    pen_obj pen;
    brush_obj brush;
    font_obj font;
    double orgx = 0, orgy = 0, extx = 1, exty = 1;
    std::uint16_t mapmode = 1;
    QColor textcolour = Qt::black;
    std::uint16_t textalign = 0;
    std::uint16_t fillmode = 1; // ALTERNATE
    double cpx = 0, cpy = 0;
};

// The parameters of one record (16-bit words after the size and function).
class params {
public:
    // `at` is the byte offset of the first parameter, `words` the count after the three header
    // words; it is 0 for a record of size 3.
    params(std::string_view b, std::size_t at, std::size_t words) : b_(b), at_(at), words_(words) {}
    std::size_t words() const { return words_; }
    bool has(std::size_t n) const { return n <= words_; }
    // Does not look at words_ itself: each record asks has() for the highest word it needs before
    // it reads, otherwise the read would run into the next record or past the picture.
    std::int16_t s(std::size_t i) const { return s16at(b_, at_ + 2 * i); }
    std::uint16_t u(std::size_t i) const { return u16at(b_, at_ + 2 * i); }
    std::string_view bytes(std::size_t word, std::size_t n) const { return b_.substr(at_ + 2 * word, n); }
    QColor colour(std::size_t word) const { return colourref(b_, at_ + 2 * word); }

private:
    std::string_view b_;
    std::size_t at_;
    std::size_t words_;
};

} // namespace

// Carries the drawing state through one pass over the records. With a null painter it validates
// them and collects the window and the bounds; with one it draws. What makes record() refuse a
// record does not depend on the painter, so both passes stop at the same place. It keeps a
// reference to the picture, which must outlive it.
class wmf_run {
public:
    wmf_run(const wmf_picture& pic, QPainter* painter, const QRectF& target)
        : pic_(pic), p_(painter), target_(target) {
        // The frame serves as the window until the picture sets its own. A zero extent is replaced
        // by 1 because scalex and scaley divide by it.
        const QRectF f = pic.frame_;
        st_.orgx = f.x();
        st_.orgy = f.y();
        st_.extx = f.width() != 0 ? f.width() : 1;
        st_.exty = f.height() != 0 ? f.height() : 1;
    }

    // Runs every record; returns the number drawn and sets `error`.
    int run(std::string& error) {
        const std::string_view b = pic_.bytes_;
        std::size_t pos = pic_.first_record_;
        int n = 0;
        // Reaching the end of the bytes without an end record is not an error. `n` counts the
        // accepted records, the ones skipped as unknown included; the end record is not counted.
        while (pos < b.size()) {
            const int index = n + 1;
            if (b.size() - pos < 6) {
                error = "record " + std::to_string(index) + " is cut short";
                break;
            }
            const std::uint32_t words = u32at(b, pos);
            const std::uint16_t function = u16at(b, pos + 4);
            // The size counts 16-bit words with the header's three included. A smaller one would
            // make words - 3 wrap around below, and a size of 0 would never move `pos` on.
            if (words < 3) {
                error = "record " + std::to_string(index) + " has a size below its own header";
                break;
            }
            // A header that gives 0 as its largest record sets no limit.
            if (pic_.max_record_ != 0 && words > pic_.max_record_) {
                error = "record " + std::to_string(index) + " is larger than the header's largest record";
                break;
            }
            // Compares in words, so the size read from the picture is not multiplied before it is
            // known to fit. With 20 bytes left a record may have at most 10 words.
            if (words > (b.size() - pos) / 2) {
                error = "record " + std::to_string(index) + " runs past the end of the picture";
                break;
            }
            if (function == meta_eof) break;
            if (!record(function, params(b, pos + 6, words - 3))) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "%04X", function);
                error = "record " + std::to_string(index) + " (function " + hex + ") is not valid";
                break;
            }
            ++n;
            pos += static_cast<std::size_t>(words) * 2;
        }
        return n;
    }

    // What the checking pass found about the frame.
    bool window_captured = false;
    QRectF captured_window;
    bool have_bounds = false;
    double minx = 0, miny = 0, maxx = 0, maxy = 0;

private:
    // --- Coordinates ---------------------------------------------------------------------
    double scalex() const {
        double sx = target_.width() / st_.extx;
        if (st_.mapmode == mm_isotropic) {
            const double sy = target_.height() / st_.exty;
            sx = std::copysign(std::min(std::fabs(sx), std::fabs(sy)), sx);
        }
        return sx;
    }
    double scaley() const {
        double sy = target_.height() / st_.exty;
        if (st_.mapmode == mm_isotropic) {
            const double sx = target_.width() / st_.extx;
            sy = std::copysign(std::min(std::fabs(sx), std::fabs(sy)), sy);
        }
        return sy;
    }
    // The window's origin falls on the target's top left corner. With origin y 500, extent y -500
    // and a target 100 high, y 500 lands at the top and y 0 at (0 - 500) * -0.2 = 100, the bottom.
    QPointF map(double x, double y) const {
        return {target_.left() + (x - st_.orgx) * scalex(), target_.top() + (y - st_.orgy) * scaley()};
    }
    // Gathers the frame in the pass without a painter. The window is taken at the first point
    // noted after an extent was set, not at the extent record itself, so that an origin set in
    // between still counts.
    void note_point(double x, double y) {
        if (p_) return;
        if (!window_captured && st_window_set_) {
            window_captured = true;
            captured_window = QRectF(st_.orgx, st_.orgy, st_.extx, st_.exty);
        }
        if (!have_bounds) {
            minx = maxx = x;
            miny = maxy = y;
            have_bounds = true;
        }
        minx = std::min(minx, x);
        maxx = std::max(maxx, x);
        miny = std::min(miny, y);
        maxy = std::max(maxy, y);
    }

    // --- Pens, brushes, fonts ------------------------------------------------------------
    QPen qpen() const {
        if (st_.pen.style == 5) return QPen(Qt::NoPen); // PS_NULL
        QPen pen(st_.pen.colour);
        pen.setWidthF(st_.pen.width * std::fabs(scalex()));
        static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                              Qt::DashDotDotLine};
        // Style 5 has returned above, so the table covers 0 to 4 and the remaining values are
        // drawn as solid lines.
        pen.setStyle(st_.pen.style < 5 ? styles[st_.pen.style] : Qt::SolidLine);
        // Width 0 means the thinnest line; cosmetic keeps it so whatever transform the painter
        // carries.
        if (st_.pen.width == 0) pen.setCosmetic(true);
        return pen;
    }
    // Solid and hatched brushes fill; other styles leave the inside empty. A hatch number outside
    // the table fills solid.
    QBrush qbrush() const {
        switch (st_.brush.style) {
        case 0: return QBrush(st_.brush.colour);
        case 2: {
            static const Qt::BrushStyle hatches[] = {Qt::HorPattern,   Qt::VerPattern,   Qt::BDiagPattern,
                                                     Qt::FDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
            return QBrush(st_.brush.colour, st_.brush.hatch < 6 ? hatches[st_.brush.hatch] : Qt::SolidPattern);
        }
        default: return QBrush(Qt::NoBrush);
        }
    }
    Qt::FillRule fillrule() const { return st_.fillmode == 2 ? Qt::WindingFill : Qt::OddEvenFill; }

    // Records name objects by slot number, so a new object must take the lowest free slot: after
    // creating 0, 1 and 2 and deleting 1, the next one becomes 1. The table grows up to the count
    // in the header; beyond that there is no slot and the creating record is refused.
    std::optional<std::size_t> new_slot() {
        for (std::size_t i = 0; i < objects_.size(); ++i)
            if (objects_[i].kind == gdi_obj::free) return i;
        if (objects_.size() < pic_.objects_) {
            objects_.emplace_back();
            return objects_.size() - 1;
        }
        return std::nullopt;
    }
    bool create(const gdi_obj& o) {
        const auto slot = new_slot();
        if (!slot) return false;
        objects_[*slot] = o;
        return true;
    }

    // --- Records -------------------------------------------------------------------------
    bool record(std::uint16_t function, const params& a) {
        switch (function) {
        case meta_setwindoworg:
            if (!a.has(2)) return false;
            st_.orgy = a.s(0);
            st_.orgx = a.s(1);
            return true;
        case meta_setwindowext:
            // A zero extent would make the scale a division by zero. Negative extents are kept and
            // flip the axis.
            if (!a.has(2) || a.s(0) == 0 || a.s(1) == 0) return false;
            st_.exty = a.s(0);
            st_.extx = a.s(1);
            st_window_set_ = true;
            return true;
        case meta_setmapmode:
            if (!a.has(1) || a.u(0) < 1 || a.u(0) > 8) return false;
            st_.mapmode = a.u(0);
            return true;
        case meta_settextcolor:
            if (!a.has(2)) return false;
            st_.textcolour = a.colour(0);
            return true;
        case meta_settextalign:
            if (!a.has(1)) return false;
            st_.textalign = a.u(0);
            return true;
        case meta_setpolyfillmode:
            if (!a.has(1)) return false;
            st_.fillmode = a.u(0);
            return true;
        case meta_savedc:
            if (saved_.size() >= max_saved_states) return false;
            saved_.push_back(st_);
            return true;
        case meta_restoredc: {
            if (!a.has(1)) return false;
            const int n = a.s(0);
            const int size = static_cast<int>(saved_.size());
            // With three states saved, -1 gives 2, the newest, and 2 gives 1, the second one
            // saved. The resize after it drops the restored state and those saved later, so the
            // same state can't be restored twice.
            const int keep = n < 0 ? size + n : n - 1; // the state restored is saved_[keep]
            if (n == 0 || keep < 0 || keep >= size) return false;
            st_ = saved_[static_cast<std::size_t>(keep)];
            saved_.resize(static_cast<std::size_t>(keep));
            return true;
        }
        case meta_createpenindirect: {
            if (!a.has(5)) return false;
            gdi_obj o;
            o.kind = gdi_obj::pen;
            o.p.style = a.u(0) & 0x0F;
            // The width is the first word of a pair; the second, word 2, is not used, and the
            // colour starts at word 3. Widening to int first lets abs take -32768.
            o.p.width = std::abs(static_cast<int>(a.s(1)));
            o.p.colour = a.colour(3);
            return create(o);
        }
        case meta_createbrushindirect: {
            if (!a.has(4)) return false;
            gdi_obj o;
            o.kind = gdi_obj::brush;
            o.b.style = a.u(0);
            o.b.colour = a.colour(1);
            o.b.hatch = a.u(3);
            return create(o);
        }
        case meta_createfontindirect: {
            // Nine words come before the face name. The check also keeps a.words() - 9 below from
            // wrapping around.
            if (!a.has(9)) return false;
            gdi_obj o;
            o.kind = gdi_obj::font;
            o.f.height = a.s(0);
            o.f.escapement = a.s(2);
            o.f.weight = a.s(4);
            const std::string_view flags = a.bytes(5, 3);
            o.f.italic = flags[0] != 0;
            o.f.underline = flags[1] != 0;
            o.f.strikeout = flags[2] != 0;
            // At most 32 bytes, or what the record has left; the name ends at its first null byte
            // or, without one, at the end of these bytes. A record of just nine words gives an
            // empty name, which draw_text takes as Arial.
            const std::string_view face = a.bytes(9, std::min<std::size_t>(32, (a.words() - 9) * 2));
            o.f.face = std::string(face.substr(0, std::min(face.find('\0'), face.size())));
            return create(o);
        }
        case meta_createpalette:
        case meta_createpatternbrush:
        case meta_dibcreatepatternbrush:
        case meta_createregion: {
            // Nothing is kept of the object but its slot: without it the objects created later
            // would get lower numbers than the picture uses for them.
            gdi_obj o;
            o.kind = gdi_obj::other;
            return create(o);
        }
        case meta_selectobject: {
            if (!a.has(1) || a.u(0) >= objects_.size()) return false;
            const gdi_obj& o = objects_[a.u(0)];
            switch (o.kind) {
            case gdi_obj::free: return false;
            case gdi_obj::pen: st_.pen = o.p; break;
            case gdi_obj::brush: st_.brush = o.b; break;
            case gdi_obj::font: st_.font = o.f; break;
            case gdi_obj::other: st_.brush = brush_obj{1, Qt::white, 0}; break; // drawn hollow
            }
            return true;
        }
        case meta_deleteobject:
            if (!a.has(1) || a.u(0) >= objects_.size() || objects_[a.u(0)].kind == gdi_obj::free) return false;
            // Frees the slot but leaves the table's length alone, so the numbers of the other
            // objects stay valid.
            objects_[a.u(0)] = gdi_obj{};
            return true;
        case meta_moveto:
            if (!a.has(2)) return false;
            st_.cpy = a.s(0);
            st_.cpx = a.s(1);
            return true;
        case meta_lineto: {
            if (!a.has(2)) return false;
            const double y = a.s(0), x = a.s(1);
            note_point(st_.cpx, st_.cpy);
            note_point(x, y);
            if (p_) {
                p_->setPen(qpen());
                p_->drawLine(map(st_.cpx, st_.cpy), map(x, y));
            }
            // The position moves on in the pass without a painter too, so that the next line notes
            // its true starting point.
            st_.cpx = x;
            st_.cpy = y;
            return true;
        }
        case meta_polyline:
        case meta_polygon: {
            if (!a.has(1)) return false;
            const int count = a.s(0);
            // The sign is tested before the cast, which would turn a negative count into a huge
            // one. Three points need 1 + 6 = 7 words.
            if (count < 0 || !a.has(1 + 2 * static_cast<std::size_t>(count))) return false;
            QPolygonF poly;
            poly.reserve(count);
            for (int i = 0; i < count; ++i) {
                const double x = a.s(1 + 2 * i), y = a.s(2 + 2 * i);
                note_point(x, y);
                if (p_) poly << map(x, y);
            }
            if (p_) {
                p_->setPen(qpen());
                if (function == meta_polyline) {
                    p_->drawPolyline(poly);
                } else {
                    p_->setBrush(qbrush());
                    p_->drawPolygon(poly, fillrule());
                }
            }
            return true;
        }
        case meta_polypolygon: {
            if (!a.has(1)) return false;
            const std::size_t polys = a.u(0);
            if (!a.has(1 + polys)) return false;
            std::size_t points = 0;
            for (std::size_t i = 0; i < polys; ++i) points += a.u(1 + i);
            // The counts of all polygons come first, then all the points: for polygons of 3 and 4
            // points the points start at word 3 and the record needs 1 + 2 + 14 = 17 words.
            if (!a.has(1 + polys + 2 * points)) return false;
            // All the polygons go into one path, so that the fill rule works across them: under
            // the alternate rule a polygon inside another one leaves a hole. Drawn one by one they
            // would cover each other.
            QPainterPath path;
            path.setFillRule(fillrule());
            std::size_t at = 1 + polys;
            for (std::size_t i = 0; i < polys; ++i) {
                QPolygonF poly;
                // `at` runs on from one polygon to the next; it is not reset.
                for (std::size_t k = 0; k < a.u(1 + i); ++k, at += 2) {
                    note_point(a.s(at), a.s(at + 1));
                    if (p_) poly << map(a.s(at), a.s(at + 1));
                }
                if (p_ && !poly.isEmpty()) {
                    path.addPolygon(poly);
                    path.closeSubpath();
                }
            }
            if (p_) {
                p_->setPen(qpen());
                p_->setBrush(qbrush());
                p_->drawPath(path);
            }
            return true;
        }
        case meta_rectangle:
        case meta_ellipse: {
            if (!a.has(4)) return false;
            const double bottom = a.s(0), right = a.s(1), top = a.s(2), left = a.s(3);
            note_point(left, top);
            note_point(right, bottom);
            if (p_) {
                // Corners may be stored in either order and an axis may be mirrored, so the mapped
                // rectangle can have a negative size until it is normalized.
                const QRectF r = QRectF(map(left, top), map(right, bottom)).normalized();
                p_->setPen(qpen());
                p_->setBrush(qbrush());
                if (function == meta_rectangle) p_->drawRect(r);
                else p_->drawEllipse(r);
            }
            return true;
        }
        case meta_arc: {
            if (!a.has(8)) return false;
            const double ye = a.s(0), xe = a.s(1), ys = a.s(2), xs = a.s(3);
            const double bottom = a.s(4), right = a.s(5), top = a.s(6), left = a.s(7);
            // The bounds take the whole ellipse's box, not just the part the arc covers.
            note_point(left, top);
            note_point(right, bottom);
            if (p_) draw_arc(QRectF(map(left, top), map(right, bottom)).normalized(), map(xs, ys), map(xe, ye));
            return true;
        }
        case meta_textout: {
            if (!a.has(1)) return false;
            const int len = a.s(0);
            if (len < 0) return false;
            // The text is padded to whole words and the position follows it: 5 bytes take 3 words,
            // so y is at word 4, x at word 5, and 6 words are needed.
            const std::size_t strwords = (static_cast<std::size_t>(len) + 1) / 2;
            if (!a.has(1 + strwords + 2)) return false;
            const std::string_view text = a.bytes(1, static_cast<std::size_t>(len));
            const double y = a.s(1 + strwords), x = a.s(2 + strwords);
            note_point(x, y);
            draw_text(x, y, text);
            return true;
        }
        case meta_exttextout: {
            if (!a.has(4)) return false;
            const double y = a.s(0), x = a.s(1);
            const int len = a.s(2);
            const std::uint16_t options = a.u(3);
            if (len < 0) return false;
            std::size_t at = 4;
            // The rectangle's four words are passed over to reach the text, which then starts at
            // word 8 instead of 4. Words after the text are accepted and not read.
            if (options & 0x0006) at += 4; // ETO_OPAQUE, ETO_CLIPPED: a rectangle follows
            // The text; some writers leave out the padding byte of an odd text at the end.
            if (a.words() * 2 < at * 2 + static_cast<std::size_t>(len)) return false;
            note_point(x, y);
            draw_text(x, y, a.bytes(at, static_cast<std::size_t>(len)));
            return true;
        }
        default:
            return true; // another record: skipped by its size
        }
    }

    void draw_arc(const QRectF& box, QPointF start, QPointF end) {
        // A box without width or height has no radii to divide by below.
        if (box.width() <= 0 || box.height() <= 0) return;
        const QPointF c = box.center();
        const double rx = box.width() / 2, ry = box.height() / 2;
        // Angles on the ellipse (Qt's, counter-clockwise with y up) of the radials through
        // the start and end points.
        auto angle = [&](QPointF pt) {
            // Dividing by the radii turns the ellipse into a circle first, since Qt measures arc
            // angles that way. In a box 200 by 100 the corner at the lower right gives atan2(-1,
            // 1), which is -45 degrees.
            return std::atan2(-(pt.y() - c.y()) / ry, (pt.x() - c.x()) / rx) * 180 / std::numbers::pi;
        };
        const double a1 = angle(start), a2 = angle(end);
        // The raw difference may run the wrong way. From 90 to 0 degrees it is -90: unflipped axes
        // make it 270, one flipped axis leaves it. Equal angles give a full turn, 360 or -360.
        double sweep = a2 - a1;
        // The arc runs counter-clockwise in the picture's own space; a mapping that flips one
        // axis turns that around on the page.
        if (scalex() * scaley() > 0) {
            while (sweep <= 0) sweep += 360;
        } else {
            while (sweep >= 0) sweep -= 360;
        }
        QPainterPath path;
        path.arcMoveTo(box, a1);
        path.arcTo(box, a1, sweep);
        p_->setPen(qpen());
        p_->setBrush(Qt::NoBrush);
        p_->drawPath(path);
    }

    // Measures and lays out the text in a font of a fixed 100 pixels, then lets the painter scale
    // it to the picture's size. Offsets and widths here are therefore in that font's units until
    // multiplied by k.
    void draw_text(double x, double y, std::string_view bytes) {
        if (!p_ || bytes.empty()) return;
        const QString text = ansi_to_qstring(bytes);
        const bool update = st_.textalign & 1; // TA_UPDATECP
        // With the update flag the text starts at the current position and the record's own x and
        // y are ignored.
        QPointF at = update ? map(st_.cpx, st_.cpy) : map(x, y);

        std::string family = print_font_family(st_.font.face.empty() ? "Arial" : st_.font.face);
        if (family.empty()) family = print_font_family("Arial");
        QFont font(QString::fromStdString(family));
        constexpr int reference = 100;
        font.setPixelSize(reference);
        font.setBold(st_.font.weight >= 600);
        font.setItalic(st_.font.italic);
        font.setUnderline(st_.font.underline);
        font.setStrikeOut(st_.font.strikeout);
        const QFontMetricsF fm(font);
        // A height of 0 is taken as 12. The absolute scale keeps the text upright and readable
        // when an axis is mirrored.
        const double height = std::fabs(st_.font.height != 0 ? st_.font.height : 12) * std::fabs(scaley());
        // A negative height is the character height, a positive one the cell height.
        const double k = st_.font.height < 0 ? height / reference : height / (fm.ascent() + fm.descent());
        const double width = fm.horizontalAdvance(text);

        double dx = 0, dy = 0;
        // Centre has both bits of the mask set, right just one, so the masked value is compared
        // whole; testing single bits would take centred text for right-aligned. The vertical bits
        // below work the same way.
        switch (st_.textalign & 0x0006) {
        case 0x0002: dx = -width; break;     // TA_RIGHT
        case 0x0006: dx = -width / 2; break; // TA_CENTER
        default: break;
        }
        switch (st_.textalign & 0x0018) {
        case 0x0008: dy = -fm.descent(); break; // TA_BOTTOM
        case 0x0018: dy = 0; break;             // TA_BASELINE
        default: dy = fm.ascent(); break;       // TA_TOP
        }
        p_->save();
        // The order matters: moving first makes the text turn around its reference point, and
        // scaling last keeps dx and dy along the turned baseline. Qt turns clockwise for positive
        // angles, hence the minus: an escapement of 900 becomes -90 degrees.
        p_->translate(at);
        if (st_.font.escapement) p_->rotate(-st_.font.escapement / 10.0);
        p_->scale(k, k);
        p_->setFont(font);
        p_->setPen(st_.textcolour);
        p_->drawText(QPointF(dx, dy), text);
        // Takes the transform off again; map() already gives page coordinates, so the next record
        // would otherwise be moved twice.
        p_->restore();
        if (update) {
            // The current position moves on by the text's width (in the picture's units).
            const double sx = scalex();
            // width * k is the length on the page; dividing by the signed scale turns it into
            // picture units, so on a mirrored axis the position decreases and still moves right on
            // the page.
            if (sx != 0) st_.cpx += width * k / sx;
        }
    }

    const wmf_picture& pic_;
    QPainter* p_;
    QRectF target_;
    dc_state st_;
    // Kept outside dc_state on purpose of scope: a restore record does not clear it.
    bool st_window_set_ = false;
    std::vector<dc_state> saved_;
    // The index is the number records use for the object. Each run starts with an empty table and
    // fills it from the records again.
    std::vector<gdi_obj> objects_;
};

namespace {

bool metafile_header_at(std::string_view b, std::size_t at) {
    // Tested before the fields are read, as the readers do not check bounds themselves.
    if (b.size() < at + header_size) return false;
    const std::uint16_t type = u16at(b, at), words = u16at(b, at + 2), version = u16at(b, at + 4);
    return (type == 1 || type == 2) && words == 9 && (version == 0x0100 || version == 0x0300);
}

} // namespace

// A quick test of the first bytes: data that passes may still be refused by the constructor, for
// instance when the placeable header is cut short.
bool looks_like_wmf(std::string_view bytes) {
    if (bytes.size() >= 4 && u32at(bytes, 0) == placeable_key) return true;
    return metafile_header_at(bytes, 0);
}

wmf_picture::wmf_picture(std::string_view bytes) : bytes_(bytes) {
    const std::string_view b = bytes_;
    std::size_t at = 0;
    QRectF box;
    if (b.size() >= 4 && u32at(b, 0) == placeable_key) {
        if (b.size() < placeable_size) {
            error_ = "the placeable header is cut short";
            return;
        }
        const double left = s16at(b, 6), top = s16at(b, 8), right = s16at(b, 10), bottom = s16at(b, 12);
        if (right == left || bottom == top) {
            error_ = "the placeable header's box is empty";
            return;
        }
        // The sides are kept in the order given: left 100 and right 0 make a width of -100, which
        // becomes a negative extent and mirrors the picture.
        box = QRectF(left, top, right - left, bottom - top);
        placeable_ = true;
        at = placeable_size;
    }
    if (!metafile_header_at(b, at)) {
        error_ = "no metafile header";
        return;
    }
    objects_ = u16at(b, at + 10);
    max_record_ = u32at(b, at + 12);
    first_record_ = at + header_size;

    // Must be set before the pass below, because wmf_run takes its starting window from frame_.
    // Without a placeable box a unit square stands in until the pass has found something better.
    if (placeable_) frame_ = box;
    else frame_ = QRectF(0, 0, 1, 1);
    wmf_run check(*this, nullptr, QRectF(0, 0, 1, 1));
    records_ = check.run(error_);
    // A placeable box has precedence. Otherwise the captured window is used, then the bounds of
    // the points, at least 1 each way: a single text at (50, 20) gives a frame of 1 by 1 there.
    if (!placeable_) {
        if (check.window_captured) {
            frame_ = check.captured_window;
        } else if (check.have_bounds) {
            frame_ = QRectF(check.minx, check.miny, std::max(1.0, check.maxx - check.minx),
                            std::max(1.0, check.maxy - check.miny));
        }
    }
    // Also reached when a record was refused: error_ then says which one, records_ how many came
    // before it, and play draws those.
    valid_ = true;
}

void wmf_picture::play(QPainter& painter, const QRectF& target) const {
    // An empty target includes one of negative size, so a scale takes its sign from the extents
    // alone.
    if (!valid_ || target.isEmpty()) return;
    painter.save();
    // Narrows the caller's clip instead of replacing it; the restore at the end brings back that
    // clip along with the pen and brush.
    painter.setClipRect(target, Qt::IntersectClip);
    wmf_run run(*this, &painter, target);
    std::string ignored;
    // The constructor's pass met the same stop and recorded its message, so this one is dropped.
    run.run(ignored);
    painter.restore();
}

} // namespace tlv
