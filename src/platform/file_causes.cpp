// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_causes.h"

#include <cerrno>

#include "platform/errno_codes.h"

namespace miretan::platform {

// Turns a failed file operation into a worded cause. CauseOfFailure looks at what the failure
// carries and passes a plain errno value on to CauseOfErrno; ThrowIfFailed wraps the outcome in a
// FileCause. SizeText is separate and words byte counts.
Words CauseOfErrno(int error) {
    switch (error) {
        case ENOENT:
            return MIRETAN_PHRASE("FileCauses", "файл или папка не существует");
        case ENOTDIR:
            return MIRETAN_PHRASE("FileCauses", "часть пути к папке — файл, а не папка");
        case EACCES:
        case EPERM:
            return MIRETAN_PHRASE("FileCauses", "нет прав доступа");
        case EROFS:
            return MIRETAN_PHRASE("FileCauses", "папка доступна только для чтения");
        case ENOSPC:
        // Where the system lacks EDQUOT this label is -1, which collides with no other case.
        case kErrnoQuotaExceeded:
            return MIRETAN_PHRASE("FileCauses", "на диске не хватает места");
        case EFBIG:
            return MIRETAN_PHRASE("FileCauses", "файл слишком велик");
        case ENAMETOOLONG:
            return MIRETAN_PHRASE("FileCauses", "слишком длинное имя файла");
        case EISDIR:
            return MIRETAN_PHRASE("FileCauses", "на месте файла находится папка");
        case ELOOP:
            return MIRETAN_PHRASE("FileCauses", "символические ссылки пути образуют петлю");
        case EIO:
            return MIRETAN_PHRASE("FileCauses", "ошибка ввода-вывода на диске");
        case ENOMEM:
            return MIRETAN_PHRASE("FileCauses", "не хватает памяти");
        case EMFILE:
        case ENFILE:
            return MIRETAN_PHRASE("FileCauses", "открыто слишком много файлов");
        case EBUSY:
        case ETXTBSY:
            return MIRETAN_PHRASE("FileCauses", "файл занят");
        case EXDEV:
            return MIRETAN_PHRASE("FileCauses", "файл и его папка на разных дисках");
        case EINVAL:
            return MIRETAN_PHRASE("FileCauses", "система не принимает это имя файла");
        default:
            // Codes without a wording of their own keep their number: EEXIST, which the Windows
            // mapping can produce, ends up here.
            return Words::Of(MIRETAN_PHRASE("FileCauses", "ошибка ввода-вывода (код %1)"), error);
    }
}

Words CauseOfFailure(const FileFailure& failure) {
    // On Windows: most often the file is open in a spreadsheet.
    if (failure.heldOpen)
        return MIRETAN_PHRASE("FileCauses",
                              "файл открыт в другой программе, например в табличном редакторе");
    // A held-open file also has error 0, so it must be handled before this test. Here the system's
    // code had no errno equivalent, and its digits in `detail` fill the %1.
    if (failure.error == 0)
        return Words::Of(MIRETAN_PHRASE("FileCauses", "ошибка ввода-вывода (код %1)"),
                         failure.detail);
    return CauseOfErrno(failure.error);
}

void ThrowIfFailed(const FileResult& result) {
    // An empty result means success and returns quietly.
    if (result) throw FileCause(CauseOfFailure(*result));
}

Words SizeText(std::size_t bytes) {
    constexpr std::size_t kKibi = 1024;
    // A larger unit is used only when it divides the size exactly, so no limit is rounded: 1048576
    // gives «1 МиБ», 1572864 gives «1536 КиБ», 1536 gives «1536 байт». Testing MiB first keeps
    // 1048576 from becoming «1024 КиБ»; zero falls through to bytes.
    if (bytes >= kKibi * kKibi && bytes % (kKibi * kKibi) == 0)
        return Words::Of(MIRETAN_PHRASE("FileCauses", "%1 МиБ"), bytes / (kKibi * kKibi));
    if (bytes >= kKibi && bytes % kKibi == 0)
        return Words::Of(MIRETAN_PHRASE("FileCauses", "%1 КиБ"), bytes / kKibi);
    return Words::Of(MIRETAN_PHRASE("FileCauses", "%1 байт"), bytes);
}

}  // namespace miretan::platform
