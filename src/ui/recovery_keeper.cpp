// SPDX-License-Identifier: GPL-3.0-or-later
#include "recovery_keeper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "core_path.h"
#include "user_folders.h"

namespace miretan {

namespace {

const QString kSuffix = QStringLiteral(".mpplan");

QString LockPathOf(const QString& path) { return path + QStringLiteral(".lock"); }

std::unique_ptr<QLockFile> Lock(const QString& path) {
    auto lock = std::make_unique<QLockFile>(LockPathOf(path));
    lock->setStaleLockTime(0);  // only a lock whose process is gone is stale, however old
    if (!lock->tryLock(0)) return nullptr;
    return lock;
}

}  // namespace

RecoveryKeeper::RecoveryKeeper(std::function<Recovery()> current, QObject* parent)
    : QObject(parent), current_(std::move(current)) {
    // The process, its start and the window's number in it: two windows never share a name.
    static int windows = 0;
    path_ = Folder() + QStringLiteral("/%1-%2-%3%4")
                           .arg(QCoreApplication::applicationPid())
                           .arg(QDateTime::currentMSecsSinceEpoch())
                           .arg(++windows)
                           .arg(kSuffix);
    timer_.setSingleShot(true);
    timer_.setInterval(kDelayMs);
    connect(&timer_, &QTimer::timeout, this, &RecoveryKeeper::Write);
}

RecoveryKeeper::~RecoveryKeeper() { Remove(); }

QString RecoveryKeeper::Folder() { return UserDataFolder() + QStringLiteral("/recovery"); }

void RecoveryKeeper::Changed(bool unsaved) {
    if (!unsaved) {
        Remove();
        return;
    }
    changed_ = QDateTime::currentDateTimeUtc();
    timer_.start();
}

void RecoveryKeeper::WriteNow() {
    if (!changed_.isValid()) changed_ = QDateTime::currentDateTimeUtc();
    Write();
}

void RecoveryKeeper::Write() {
    timer_.stop();
    // The lock is taken before the file exists, so no other window ever sees it unheld.
    if (!lock_) {
        if (!QDir().mkpath(Folder())) return;
        lock_ = Lock(path_);
        if (!lock_) {
            // Another window starting may be looking at this name this very moment: try again
            // soon rather than leave the changes unkept until the next edit.
            timer_.start();
            return;
        }
    }
    Recovery recovery = current_();
    recovery.changed = changed_.toString(Qt::ISODate).toStdString();
    try {
        SaveRecoveryFile(recovery, CorePath(path_));
    } catch (const std::exception& error) {
        // A full disk must not interrupt the user every few seconds; the next change tries again.
        qWarning("%s", error.what());
    }
}

void RecoveryKeeper::Remove() {
    timer_.stop();
    changed_ = {};
    if (!lock_) return;
    QFile::remove(path_);
    lock_.reset();  // removes the lock file
}

std::vector<RecoveryKeeper::Orphan> RecoveryKeeper::FindOrphans() {
    std::vector<Orphan> orphans;
    const QDir folder(Folder());
    for (const QFileInfo& file :
         folder.entryInfoList({QStringLiteral("*") + kSuffix}, QDir::Files, QDir::Time)) {
        std::unique_ptr<QLockFile> lock = Lock(file.filePath());
        // A window may have removed its file (and lock) between the listing and the lock.
        if (lock && QFileInfo::exists(file.filePath()))
            orphans.push_back({file.filePath(), std::move(lock)});
    }
    return orphans;
}

void RecoveryKeeper::Orphan::Release() { lock.reset(); }

void RecoveryKeeper::Orphan::Discard() {
    QFile::remove(path);
    Release();
}

void RecoveryKeeper::Orphan::SetAside() {
    const QString aside = path + QStringLiteral(".unreadable");
    QFile::remove(aside);
    if (!QFile::rename(path, aside)) QFile::remove(path);
    Release();
}

}  // namespace miretan
