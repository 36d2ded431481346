// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the files the report writes (the chart's image, the PDF) say that they were not saved, in
// the wording of a workbook that could not be saved. They are written by the program's one file
// writer (platform/atomic_file.h).

#include <QString>
#include <exception>

namespace miretan {

// «Файл "path" не сохранён: cause».
QString NotSavedMessage(const QString& path, const QString& cause);

// The same for what writing the file threw: the writer's cause (or a check's) in the interface's
// language, or memory that ran out («не хватает памяти»).
QString NotSavedMessage(const QString& path, const std::exception& failure);

}  // namespace miretan
