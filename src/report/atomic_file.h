#pragma once
// Files the report writes (the chart's image, the PDF) are written like the workbook: to a
// temporary file in the target's folder, synced, read back and checked, and only then renamed
// over the target. A failure keeps an existing file and leaves no temporary file behind.

#include <QByteArray>
#include <QString>
#include <functional>

namespace miretan {

// What is wrong with the bytes read back from the disk, or "" when they are complete.
using ContentCheck = std::function<QString(const QByteArray& written)>;

// Writes `bytes` to `path` (a symbolic link is followed; an existing file's permissions are
// kept). Returns "" or the cause, worded for the user, without the file name.
QString WriteFileAtomically(const QString& path, const QByteArray& bytes,
                            const ContentCheck& check);

// «Файл "path" не сохранён: cause», the wording of a workbook that could not be saved.
QString NotSavedMessage(const QString& path, const QString& cause);

}  // namespace miretan
