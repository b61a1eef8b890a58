// The real sound player: wave files through aplay, the beep through Qt.
#include "platform/sound.h"

#include <QApplication>
#include <QProcess>
#include <QStandardPaths>

namespace tlv {

namespace {

QString native_qstring(const std::filesystem::path& p) {
    const std::u8string u8 = p.u8string();
    return QString::fromUtf8(reinterpret_cast<const char*>(u8.data()), static_cast<qsizetype>(u8.size()));
}

class real_player : public sound_player {
public:
    void play_wave(const std::filesystem::path& file) override {
        if (!QCoreApplication::instance()) return;
        const QString aplay = QStandardPaths::findExecutable(QStringLiteral("aplay"));
        if (aplay.isEmpty()) return;
        // An absolute path cannot be taken for an option of aplay.
        std::error_code ec;
        const std::filesystem::path absolute = std::filesystem::absolute(file, ec);
        if (ec) return;
        QProcess::startDetached(aplay, {QStringLiteral("-q"), native_qstring(absolute)});
    }
    void beep() override {
        if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::beep();
    }
};

sound_player* installed = nullptr;

} // namespace

sound_player& sounds() {
    static real_player real;
    return installed ? *installed : real;
}

void install_sound_player(sound_player* p) { installed = p; }

} // namespace tlv
