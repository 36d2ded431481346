// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_causes.h"

#include <cerrno>

#include "platform/errno_codes.h"

namespace miretan::platform {

std::string CauseOfErrno(int error) {
    switch (error) {
        case ENOENT:
            return "файл или папка не существует";
        case ENOTDIR:
            return "часть пути к папке — файл, а не папка";
        case EACCES:
        case EPERM:
            return "нет прав доступа";
        case EROFS:
            return "папка доступна только для чтения";
        case ENOSPC:
        case kErrnoQuotaExceeded:
            return "на диске не хватает места";
        case EFBIG:
            return "файл слишком велик";
        case ENAMETOOLONG:
            return "слишком длинное имя файла";
        case EISDIR:
            return "на месте файла находится папка";
        case ELOOP:
            return "символические ссылки пути образуют петлю";
        case EIO:
            return "ошибка ввода-вывода на диске";
        case ENOMEM:
            return "не хватает памяти";
        case EMFILE:
        case ENFILE:
            return "открыто слишком много файлов";
        case EBUSY:
        case ETXTBSY:
            return "файл занят";
        case EXDEV:
            return "файл и его папка на разных дисках";
        case EINVAL:
            return "система не принимает это имя файла";
        default:
            return "ошибка ввода-вывода (код " + std::to_string(error) + ")";
    }
}

std::string CauseOfFailure(const EFileFailure& failure) {
    // On Windows: most often the file is open in a spreadsheet.
    if (failure.heldOpen) return "файл открыт в другой программе, например в табличном редакторе";
    if (failure.error == 0) return "ошибка ввода-вывода (" + failure.detail + ")";
    return CauseOfErrno(failure.error);
}

void ThrowIfFailed(const FileResult& result) {
    if (result) throw EFileCause(CauseOfFailure(*result));
}

std::string SizeText(std::size_t bytes) {
    constexpr std::size_t kKibi = 1024;
    if (bytes >= kKibi * kKibi && bytes % (kKibi * kKibi) == 0)
        return std::to_string(bytes / (kKibi * kKibi)) + " МиБ";
    if (bytes >= kKibi && bytes % kKibi == 0) return std::to_string(bytes / kKibi) + " КиБ";
    return std::to_string(bytes) + " байт";
}

}  // namespace miretan::platform
