// The real launcher: detached processes and the desktop's document opener.
#include "platform/launch.h"

#include "platform/ansi.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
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
        const QString file = native_qstring(document);
        if (!desktop_has_program_for(file)) return false;
        return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
    }

private:
    // The desktop's opener starts without a word even when no program takes the kind of file,
    // and then shows nothing: ask the desktop's list of default programs first. Without that
    // list (no xdg-mime) the opener's own answer stands.
    static bool desktop_has_program_for(const QString& file) {
        const QString query = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
        if (query.isEmpty()) return true;
        const QString kind = QMimeDatabase().mimeTypeForFile(file).name();
        QProcess p;
        p.start(query, {QStringLiteral("query"), QStringLiteral("default"), kind});
        if (!p.waitForFinished(3000)) {
            p.kill();
            p.waitForFinished(1000);
            return true;
        }
        return p.exitCode() == 0 && !p.readAllStandardOutput().trimmed().isEmpty();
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
