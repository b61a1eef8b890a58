// The view of a print document on the screen: one page at a time (zoomed to fit the window,
// closer by a double left click, back out by a double right click, scrolled when larger than
// the window) or all pages at once. Key presses are handed to the owner as virtual keys.
#pragma once

#include <QAbstractScrollArea>
#include <QImage>

#include <functional>
#include <map>

namespace tlv {

class printdoc;

class print_view : public QAbstractScrollArea {
    Q_OBJECT

public:
    enum mode { all_pages = 1, single_page = 3 };

    explicit print_view(QWidget* parent = nullptr);

    // The document shown (not owned); its previewpage is the page of the single-page view.
    void set_document(const printdoc* doc);
    const printdoc* document() const { return doc_; }
    int viewmode() const { return mode_; }
    void set_viewmode(int m);
    // The zoom of the single-page view: 1 fits the page into the window.
    double zoom() const { return zoom_; }
    void zoom_in();
    void zoom_out();
    // The document changed (pages or the page shown): draw again.
    void refresh();

    // Key presses, as virtual-key number and shift state (platform/keys.h); a key the handler
    // answers false for scrolls the view as usual.
    std::function<bool(int keycode, int shift)> on_keydown;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // The page's picture at the scale (pixels per twip), cached while the scale stays.
    const QImage& page_image(int page, double scale);
    double fit_scale(double pagew, double pageh) const;
    void update_scrollbars();

    const printdoc* doc_ = nullptr;
    int mode_ = single_page;
    double zoom_ = 1.0;
    std::map<int, QImage> cache_;
    double cache_scale_ = 0;
};

} // namespace tlv
