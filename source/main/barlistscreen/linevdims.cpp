// The vertical dimensions grid's entries and its hand-back to the line processor.
#include "barlistscreen/linebranches.h"

#include "barlist/dimentry.h"
#include "barlist/lineeditrules.h"
#include "barlistscreen/barlstcells.h"
#include "barlistscreen/frmbarlst.h"
#include "barlistscreen/linedims.h"
#include "barlistscreen/zgriddims.h"
#include "common/bendpicturefiles.h"
#include "common/bendtypegroups.h"
#include "common/lengthtext.h"
#include "common/prompts.h"
#include "core/settings.h"
#include "core/state.h"
#include "common/files.h"
#include "common/text.h"
#include "platform/picture.h"
#include "platform/wmf.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>

namespace tlv {

std::string verticaldimsentry(frmBarlst& f, std::int32_t line, int d, int row, const std::string& text,
                              bool& holdchanged) {
    holdchanged = false;
    if (line < 1 || line > f.linecount() || d < 1 || d > 12) return text;
    if (f.varyentrymode && text.find(',') != std::string::npos) {
        f.varydimtexts[static_cast<std::size_t>(d)] = text;
        return text;
    }
    barline& b = f.barlines[static_cast<std::size_t>(line)];
    // A length the cell cannot show whole is refused (said): the dimension stays as it was.
    if (!typedcellfits(24 + d, text, app.imperialmode)) return lengthtotextother(b.dim[d], f.reversedlengthmode);
    const std::int16_t holds = b.holddims;
    std::string entry = text;
    setorclearholddimension(entry, b, d);
    holdchanged = b.holddims != holds;
    const dimentry_outcome out = vertgriddimentry(b, d, row, entry);
    if (out.errorsound) playerrorsound();
    return out.celltext;
}

void verticaldimsdone(frmBarlst& f, std::int32_t line, const barline& before) {
    if (line < 1 || line > f.linecount()) return;
    if (!(f.barlines[static_cast<std::size_t>(line)] == before) || f.varyentrymode) {
        f.barlinetogridrow(line);
        processwholeline(f, line);
    }
}

namespace linevdims_detail {

// Puts back, however the grid's use ends, the bar-list grid's LeaveCell flag and its focus.
class dimsgrid_scope {
public:
    explicit dimsgrid_scope(frmBarlst& f) : f_(&f), busy_(f.dimsgridbusy) { f.dimsgridbusy = true; }
    ~dimsgrid_scope() {
        if (!f_) return; // the form went while the grid was open
        zgriddims_overlay& o = zgriddimsof(*f_);
        if (o.grid().has_focus()) f_->zgrid().set_focus();
        o.putaway();
        f_->dimsgridbusy = busy_;
    }
    dimsgrid_scope(const dimsgrid_scope&) = delete;
    dimsgrid_scope& operator=(const dimsgrid_scope&) = delete;

private:
    QPointer<frmBarlst> f_;
    bool busy_;
};

// The line's bend picture under the bar-list grid while the dimensions grid is open, in the
// place of the prompt and job boxes, which are hidden meanwhile; all put back at the end.
class dimspicture_scope {
public:
    dimspicture_scope(frmBarlst& f, const std::string& bendtype) : f_(&f) {
        QLabel* pic = f.picture("imgBendpic");
        if (!pic) return;
        const bool wide = isbendtype3group(bendtype) || bendtype == "T99" || bendtype == "SP" || bendtype == "S4A";
        f.dimsbendtype = bendtype;
        f.widebendpicture = wide;
        int left = app.barlistingmode ? 4255 : 5407;
        if (cfg.sitecode101) left -= 2160;
        int width = 950 * 27 / 10;
        if (wide) left -= 1440, width += 1440;
        const int top = static_cast<int>(f.tallgridheight) + 7670;
        pic->setGeometry(twips_to_pixels(left), twips_to_pixels(top), twips_to_pixels(width), twips_to_pixels(950));
        pic->setPixmap(dimspicture_pixmap(bendtype, pic->contentsRect().size()));
        for (const char* name : {"txtJobRelInfo", "FieldPrompt"})
            if (QWidget* w = f.control(name)) w->setVisible(false);
        pic->setVisible(true);
        pic->raise();
    }
    ~dimspicture_scope() {
        if (!f_) return;
        if (QLabel* pic = f_->picture("imgBendpic")) {
            pic->setVisible(false);
            pic->clear();
        }
        for (const char* name : {"txtJobRelInfo", "FieldPrompt"})
            if (QWidget* w = f_->control(name)) w->setVisible(true);
    }
    dimspicture_scope(const dimspicture_scope&) = delete;
    dimspicture_scope& operator=(const dimspicture_scope&) = delete;

private:
    // The bend type's metafile stretched to the box; an empty pixmap when there is none.
    static QPixmap dimspicture_pixmap(const std::string& bendtype, QSize size) {
        const std::string path = bendpicturepath(bendtype, false) + bendtype + ".wmf";
        if (bendtype.empty() || size.isEmpty() || !fileexists(path)) return {};
        const picture p = loadpicture(path);
        if (p.empty()) return {};
        QImage canvas(size, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        const QRectF target(0, 0, size.width(), size.height());
        if (p.ismetafile()) p.metafile->play(painter, target);
        else painter.drawImage(target, p.image);
        painter.end();
        return QPixmap::fromImage(canvas);
    }
    QPointer<frmBarlst> f_;
};

} // namespace linevdims_detail

bool verticaldimsgrid(frmBarlst& f, std::int32_t line, int row) {
    if (!cfg.vertdims || line < 1 || line > f.linecount()) return false;
    const barline before = f.barlines[static_cast<std::size_t>(line)];
    zgriddims_overlay& grid = zgriddimsof(f);
    const QPointer<frmBarlst> alive(&f);
    {
        linevdims_detail::dimsgrid_scope scope(f);
        linevdims_detail::dimspicture_scope picture(f, ucase(trimvalue(before.typ)));
        f.dimsline = line;
        f.dimslinebefore = before;
        grid.varydimsdone = false;
        if (!grid.zgriddimsinputsgetmodify(line)) return false;
        grid.waitwhilefocused();
    }
    if (!alive || f.formclosing || f.unloadingscreen || line > f.linecount()) return true;
    if (grid.varydimsdone) {
        grid.varydimsdone = false;
        f.varygeneratepending = true;
    }
    verticaldimsdone(f, line, before);
    // Enter or Down on the last row goes on with the next line; Up on the first row stays on
    // the cell the grid was opened from.
    if (grid.ended == zgriddims_overlay::ending::down) f.zactivaterowcol(row + 1, f.Leftmostcolpermode());
    else if (grid.ended == zgriddims_overlay::ending::up) f.zactivaterowcol(row, f.zgrid().active_col());
    return true;
}

} // namespace tlv
