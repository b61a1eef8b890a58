// The logo window of the start-up.
#include "setup/frmlogo.h"

#include "core/settings.h"
#include "common/wait.h"
#include "platform/drives.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

#include <array>
#include <memory>

namespace tlv {

namespace {

constexpr int picleft = 120, pictop = 120, picwidth = 12135, picheight = 9735;

const std::array<control_spec, 1> logocontrols = {{
    {"picLogo", control_kind::picture_box, "", picleft, pictop, picwidth, picheight},
}};

void loadpicture(QLabel* pic) {
    const native_path p = resolve_path(cfg.systemfolder + "tlvlogo.bmp");
    if (!p.ok || !pic) return;
    QPixmap picture;
    if (!picture.load(QString::fromStdString(p.path.string()))) return;
    pic->setAlignment(Qt::AlignLeft | Qt::AlignTop); // a picture box draws from its corner
    pic->setPixmap(picture);
}

} // namespace

FrmLogo::FrmLogo(QWidget* parent) : form("FrmLogo", "", 12510, 10020, logocontrols, parent) {
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
}

void showlogo() {
    auto logo = std::make_unique<FrmLogo>();
    const int width = twips_to_pixels(picwidth);
    const int height = twips_to_pixels(static_cast<int>(0.88 * picheight));
    logo->resize(width, height);
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect screen = s->geometry();
        logo->move(screen.x() + (screen.width() - width) / 2, screen.y() + (screen.height() - height) / 2);
    }
    logo->show();
    loadpicture(logo->picture("picLogo"));
    pauseseconds(1);
    logo->hide();
}

} // namespace tlv
