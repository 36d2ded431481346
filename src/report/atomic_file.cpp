#include "report/atomic_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace miretan {
namespace {

// The common failures get their own words before anything is written.
QString CheckDestination(const QFileInfo& target) {
    const QFileInfo folder(target.absolutePath());
    if (!folder.exists()) return QCoreApplication::translate("FileErrors", "папка не существует");
    if (!folder.isDir())
        return QCoreApplication::translate("FileErrors", "часть пути к папке — файл, а не папка");
    if (!folder.isWritable())
        return QCoreApplication::translate("FileErrors", "нет прав на запись в папку");
    if (target.exists()) {
        if (target.isDir())
            return QCoreApplication::translate("FileErrors", "на месте файла находится папка");
        if (!target.isFile())
            return QCoreApplication::translate("FileErrors",
                                               "на месте файла находится не обычный файл");
        if (!target.isWritable())
            return QCoreApplication::translate("FileErrors", "файл защищён от записи");
    }
    return {};
}

// An existing file's permission bits, or those the umask gives a new file.
mode_t ModeFor(const QFileInfo& target) {
    struct stat info {};
    if (::stat(QFile::encodeName(target.absoluteFilePath()).constData(), &info) == 0)
        return info.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

QString WriteCause(const QFileDevice& file) {
    return QCoreApplication::translate("FileErrors", "ошибка записи: ") + file.errorString();
}

}  // namespace

QString WriteFileAtomically(const QString& path, const QByteArray& bytes,
                            const ContentCheck& check) {
    if (path.isEmpty()) return QCoreApplication::translate("FileErrors", "имя файла не задано");
    QFileInfo target(path);
    // Followed by hand, so that a link to a file not yet there is followed too.
    for (int hops = 0; hops < 40 && target.isSymLink(); ++hops)
        target = QFileInfo(target.symLinkTarget());
    QString cause = CheckDestination(target);
    if (!cause.isEmpty()) return cause;

    QTemporaryFile pending(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                           QStringLiteral(".XXXXXX"));
    if (!pending.open()) return WriteCause(pending);
    if (::fchmod(pending.handle(), ModeFor(target)) != 0) return WriteCause(pending);
    if (pending.write(bytes) != bytes.size() || !pending.flush()) return WriteCause(pending);
    if (::fsync(pending.handle()) != 0)
        return QCoreApplication::translate("FileErrors",
                                           "ошибка записи: не удалось сбросить файл на диск");
    if (!pending.seek(0)) return WriteCause(pending);
    const QByteArray written = pending.readAll();
    if (written != bytes)
        return QCoreApplication::translate(
            "FileErrors", "записанный файл неполон, возможно, на диске не хватило места");
    QString problem = check ? check(written) : QString();
    if (!problem.isEmpty()) return problem;

    std::error_code error;
    std::filesystem::rename(QFile::encodeName(pending.fileName()).toStdString(),
                            QFile::encodeName(target.absoluteFilePath()).toStdString(), error);
    if (error)
        return QCoreApplication::translate("FileErrors", "ошибка записи: ") +
               QString::fromStdString(error.message());
    pending.setAutoRemove(false);  // it is the target now
    return {};
}

QString NotSavedMessage(const QString& path, const QString& cause) {
    return QCoreApplication::translate("FileErrors", "Файл \"%1\" не сохранён: %2")
        .arg(path, cause);
}

}  // namespace miretan
