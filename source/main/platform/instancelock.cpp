// The lock file held by the running copy of the program.
#include "platform/instancelock.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

#include <memory>
#include <unistd.h>

namespace tlv {

namespace {

std::filesystem::path chosenpath;
std::unique_ptr<QLockFile> held;

QString qtpath(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

} // namespace

std::filesystem::path instance_lock_path() {
    if (!chosenpath.empty()) return chosenpath;
    // The session's runtime folder when the session has one, else the temporary folder.
    QString folder;
    if (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
        folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    return std::filesystem::path(folder.toStdString()) / ("talvern-" + std::to_string(getuid()) + ".lock");
}

void set_instance_lock_path(const std::filesystem::path& path) {
    releaseinstancelock();
    chosenpath = path;
}

bool previousinstancerunning() {
    if (held) return false;
    auto lock = std::make_unique<QLockFile>(qtpath(instance_lock_path()));
    // No age limit: a lock counts as left behind only when its process has gone.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) return lock->error() == QLockFile::LockFailedError;
    held = std::move(lock);
    return false;
}

void releaseinstancelock() {
    if (held) held->unlock();
    held.reset();
}

} // namespace tlv
