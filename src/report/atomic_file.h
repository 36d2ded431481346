// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The files the report writes (the chart's image, the PDF) go through the program's one atomic
// writer (platform/atomic_file.h); this is its face for Qt's strings and byte arrays.

#include <QByteArray>
#include <QString>
#include <functional>

namespace miretan {

// What is wrong with the bytes read back from the disk, or "" when they are complete.
using ContentCheck = std::function<QString(const QByteArray& written)>;

// Writes `bytes` to `path` (UTF-8 on every system). Returns "" or the cause, worded for the
// user, without the file name.
QString WriteFileAtomically(const QString& path, const QByteArray& bytes,
                            const ContentCheck& check);

// «Файл "path" не сохранён: cause», the wording of a workbook that could not be saved.
QString NotSavedMessage(const QString& path, const QString& cause);

}  // namespace miretan
