// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The recovery file of one running window: while the plan has changes not saved, it is written a
// few seconds after the last change into the user's data folder, and removed when the plan is
// saved or the window ends normally. Each window has a file of its own (named by the process, the
// time and the window's number) with a lock beside it that a running window holds, so that only the
// file of a window that ended without removing it is ever offered at a later start.

#include <QDateTime>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "scenario/recovery_file.h"

namespace miretan {

class RecoveryKeeper final : public QObject {
    Q_OBJECT

public:
    static constexpr int kDelayMs = 3000;

    // `current`: the window's plan and file name as they are now.
    explicit RecoveryKeeper(std::function<Recovery()> current, QObject* parent = nullptr);
    ~RecoveryKeeper() override;  // a normal end: the file is removed

    // A change was made or undone; `unsaved` says whether the plan now differs from its file.
    void Changed(bool unsaved);
    void WriteNow();  // a restored plan is kept at once
    void Remove();

    QString FilePath() const { return path_; }
    static QString Folder();  // UserDataFolder()/recovery

    // A recovery file left by a window that is not running, held (locked) until released.
    struct Orphan {
        QString path;
        std::unique_ptr<QLockFile> lock;
        void Release();   // leaves the file where it is
        void Discard();   // removes the file
        void SetAside();  // an unreadable file is renamed so that it is not offered again
    };
    // The folder's orphans, the most recent first; the files of running windows are left out.
    static std::vector<Orphan> FindOrphans();

private:
    void Write();

    std::function<Recovery()> current_;
    QString path_;
    std::unique_ptr<QLockFile> lock_;
    QTimer timer_;
    QDateTime changed_;
};

}  // namespace miretan
