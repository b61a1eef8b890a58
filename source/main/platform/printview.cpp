// The print document's view on the screen.
#include "platform/printview.h"

#include "platform/keys.h"
#include "platform/printdoc.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace tlv {

namespace {
// The same margin enters the fit, the scroll ranges and the drawing positions, which must agree
// for a page to scroll fully into view.
constexpr int gap = 12; // pixels around and between pages
constexpr double zoom_step = 1.5;
constexpr double zoom_most = 8.0;
} // namespace

print_view::print_view(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // The viewport fills itself with this grey before each paint, so paintEvent draws just the
    // pages. Setting both roles makes the colour hold whichever one the viewport fills with.
    viewport()->setAutoFillBackground(true);
    QPalette pal = viewport()->palette();
    pal.setColor(QPalette::Window, QColor(128, 128, 128));
    pal.setColor(QPalette::Base, QColor(128, 128, 128));
    viewport()->setPalette(pal);
}

// The document is not owned and must outlive its use here; nullptr leaves an empty grey view. The
// cached images are dropped, so a document whose pages changed needs a refresh to show them.
void print_view::set_document(const printdoc* doc) {
    doc_ = doc;
    refresh();
}

void print_view::set_viewmode(int m) {
    mode_ = m == all_pages ? all_pages : single_page;
    refresh();
}

// From 1 the steps are 1.5, 2.25, 3.38, 5.06, 7.59 and then the cap of 8. Going out from 8 gives
// 5.33, so the way back meets other values.
void print_view::zoom_in() {
    zoom_ = std::min(zoom_ * zoom_step, zoom_most);
    refresh();
}

// At 1 the whole page fits the view, and it gets no smaller than that.
void print_view::zoom_out() {
    zoom_ = std::max(zoom_ / zoom_step, 1.0);
    refresh();
}

void print_view::refresh() {
    cache_.clear();
    cache_scale_ = 0;
    update_scrollbars();
    viewport()->update();
}

// The smaller ratio wins so that the whole page fits: a 200 by 400 page in a 624 by 824 view
// allows 3 across and 2 down, giving 2. The floor keeps the scale positive when the view is
// smaller than its margins.
double print_view::fit_scale(double pagew, double pageh) const {
    const QSize v = viewport()->size();
    const double sx = (v.width() - 2.0 * gap) / pagew;
    const double sy = (v.height() - 2.0 * gap) / pageh;
    return std::max(0.001, std::min(sx, sy));
}

// Pages count from 1, and a document must be set. The cache holds images of one scale at a time,
// so the returned reference must be used before a refresh or a call with another scale empties it.
const QImage& print_view::page_image(int page, double scale) {
    if (std::fabs(scale - cache_scale_) > 1e-9) {
        cache_.clear();
        cache_scale_ = scale;
    }
    auto it = cache_.find(page);
    if (it != cache_.end()) return it->second;
    const print_page& p = doc_->pages()[static_cast<size_t>(page - 1)];
    // At least one pixel each way, because a painter cannot draw on an empty image.
    QImage img(std::max(1, static_cast<int>(p.width * scale)), std::max(1, static_cast<int>(p.height * scale)),
               QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter painter(&img);
    painter.scale(scale, scale);
    render_page(painter, p);
    painter.end();
    return cache_.emplace(page, std::move(img)).first->second;
}

void print_view::update_scrollbars() {
    if (!doc_ || doc_->pagecount() == 0 || mode_ == all_pages) {
        horizontalScrollBar()->setRange(0, 0);
        verticalScrollBar()->setRange(0, 0);
        return;
    }
    // The return above guarantees at least one page, without which the clamp's bounds would be
    // crossed.
    const int n = std::clamp(doc_->previewpage(), 1, doc_->pagecount());
    const print_page& p = doc_->pages()[static_cast<size_t>(n - 1)];
    // Must be the same scale as in paintEvent, or the ranges would not match the drawn page.
    const double scale = fit_scale(p.width, p.height) * zoom_;
    const QSize v = viewport()->size();
    const int w = static_cast<int>(p.width * scale) + 2 * gap;
    const int h = static_cast<int>(p.height * scale) + 2 * gap;
    // A page drawn 900 pixels wide needs 924 with its margins; in a view of 624 that leaves 300 to
    // scroll.
    horizontalScrollBar()->setRange(0, std::max(0, w - v.width()));
    verticalScrollBar()->setRange(0, std::max(0, h - v.height()));
    horizontalScrollBar()->setPageStep(v.width());
    verticalScrollBar()->setPageStep(v.height());
}

void print_view::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    if (!doc_ || doc_->pagecount() == 0) return;
    const QSize v = viewport()->size();
    if (mode_ == single_page) {
        const int n = std::clamp(doc_->previewpage(), 1, doc_->pagecount());
        const print_page& p = doc_->pages()[static_cast<size_t>(n - 1)];
        const double scale = fit_scale(p.width, p.height) * zoom_;
        const QImage& img = page_image(n, scale);
        // A small page is centred, a large one starts at the margin and moves with the scrollbar:
        // 900 pixels in a view of 624, scrolled by 300, start at -288 and end at 612, leaving the
        // 12 pixel margin.
        int x = std::max(gap, (v.width() - img.width()) / 2) - horizontalScrollBar()->value();
        int y = std::max(gap, (v.height() - img.height()) / 2) - verticalScrollBar()->value();
        painter.drawImage(x, y, img);
        painter.setPen(Qt::black);
        // The frame lies one pixel outside the image, so it covers nothing of the page.
        painter.drawRect(x - 1, y - 1, img.width() + 1, img.height() + 1);
        return;
    }
    // All pages: the grid of columns that gives the pages the largest scale.
    const int count = doc_->pagecount();
    // Cells take the largest width and the largest height found, so pages of mixed sizes and
    // orientations share one grid.
    double pw = 0, ph = 0;
    for (const print_page& p : doc_->pages()) {
        pw = std::max(pw, p.width);
        ph = std::max(ph, p.height);
    }
    int bestcols = 1;
    double best = 0;
    for (int cols = 1; cols <= count; ++cols) {
        // Rounded up: 5 pages in 2 columns need 3 rows.
        const int rows = (count + cols - 1) / cols;
        const double s = std::min((v.width() - gap * (cols + 1.0)) / (cols * pw), (v.height() - gap * (rows + 1.0)) / (rows * ph));
        // On a tie the smaller number of columns stays. If no grid gives a positive scale, it
        // remains one column at the floor below.
        if (s > best) best = s, bestcols = cols;
    }
    const double scale = std::max(best, 0.001);
    for (int i = 0; i < count; ++i) {
        const int col = i % bestcols, row = i / bestcols;
        // One scale for the whole grid lets the cache keep each page's image between paints; zoom_
        // plays no part in this mode.
        const QImage& img = page_image(i + 1, scale);
        const int x = gap + col * (static_cast<int>(pw * scale) + gap);
        const int y = gap + row * (static_cast<int>(ph * scale) + gap);
        painter.drawImage(x, y, img);
        painter.setPen(Qt::black);
        painter.drawRect(x - 1, y - 1, img.width() + 1, img.height() + 1);
    }
}

// The fit depends on the viewport's size, so images and scroll ranges are worked out anew.
void print_view::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    refresh();
}

// Repaints everything instead of shifting pixels, since paintEvent reads the scrollbar values
// itself.
void print_view::scrollContentsBy(int, int) { viewport()->update(); }

// The handler sees the key first, and returning true ends it there. Otherwise, or when the key has
// no code, the scroll area gets it for its usual scrolling.
void print_view::keyPressEvent(QKeyEvent* e) {
    const int vk = vk_from_qt(e->key(), e->modifiers());
    if (on_keydown && vk && on_keydown(vk, shift_state(e->modifiers()))) return;
    QAbstractScrollArea::keyPressEvent(e);
}

void print_view::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) zoom_in();
    if (e->button() == Qt::RightButton) zoom_out();
}

} // namespace tlv
