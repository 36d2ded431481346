// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why a file could not be read or written, worded once for every writer and reader: the export,
// plan files, the report and the chart images. A cause is a clause without the file's name
// («папка не существует»), kept as words; the caller puts it into its own sentence.

#include <cstddef>
#include <stdexcept>
#include <string>

#include "platform/files.h"
#include "platform/words.h"

namespace miretan::platform {

class FileCause : public WordedError {
public:
    using WordedError::WordedError;
};

// A file larger than the limit its reader or writer sets, found before the bytes are read whole
// or written at all.
class FileTooLarge : public FileCause {
public:
    using FileCause::FileCause;
};

// The cause for an errno value. No system text: it would be English in a Russian sentence.
Words CauseOfErrno(int error);

// The cause for a failed file operation (Windows' codes come with their nearest errno value).
Words CauseOfFailure(const FileFailure& failure);

// Throws FileCause with the failure's cause, when there is one.
void ThrowIfFailed(const FileResult& result);

// «1 МиБ», «64 КиБ», «100 байт»: a size limit as a message names it.
Words SizeText(std::size_t bytes);

}  // namespace miretan::platform
