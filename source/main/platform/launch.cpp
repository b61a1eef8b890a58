// The real launcher: detached processes and the desktop's document opener.
#include "platform/launch.h"

#include "platform/ansi.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QProcess>
#include <QUrl>

namespace tlv {

namespace {

QString native_qstring(const std::filesystem::path& p) {
    const std::u8string u8 = p.u8string();
    return QString::fromUtf8(reinterpret_cast<const char*>(u8.data()), static_cast<qsizetype>(u8.size()));
}

class real_launcher : public launcher {
public:
    bool start(const std::filesystem::path& program, const std::vector<std::string>& args) override {
        QStringList list;
        for (const auto& a : args) list << ansi_to_qstring(a);
        return QProcess::startDetached(native_qstring(program), list);
    }
    bool open_document(const std::filesystem::path& document) override {
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
        return QDesktopServices::openUrl(QUrl::fromLocalFile(native_qstring(document)));
    }
};

launcher* installed = nullptr;

} // namespace

launcher& launch() {
    static real_launcher real;
    return installed ? *installed : real;
}

void install_launcher(launcher* l) { installed = l; }

} // namespace tlv
