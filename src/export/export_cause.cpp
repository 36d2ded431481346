/*
 * Turns a failed file operation into a short Russian phrase for an error message. CauseOfFailure
 * looks first at whether another program holds the file, then for a missing error number, and
 * leaves the rest to CauseOfErrno.
 */
#include "export/export_cause.h"

#include <cerrno>
#include <cstring>

#include "platform/errno_codes.h"

namespace miretan::exporting {

std::string CauseOfErrno(int error) {
    switch (error) {
        case ENOENT:
            return "папка не существует";
        case ENOTDIR:
            return "часть пути к папке — файл, а не папка";
        case EACCES:
        case EPERM:
            return "нет прав на запись в папку";
        case EROFS:
            return "папка доступна только для чтения";
        case ENOSPC:
        // Must stay a constant that differs from the other cases, or the switch will not compile.
        case platform::kErrnoQuotaExceeded:
            return "на диске не хватает места";
        case EFBIG:
            return "файл слишком велик";
        case ENAMETOOLONG:
            return "слишком длинное имя файла";
        case EISDIR:
            return "на месте файла находится папка";
        case EIO:
            return "ошибка ввода-вывода на диске";
        default:
            return std::string("ошибка записи: ") + std::strerror(error);
    }
}

std::string CauseOfFailure(const platform::FileFailure& failure) {
    // On Windows: most often the file is open in a spreadsheet.
    if (failure.heldOpen) return "файл открыт в другой программе, например в табличном редакторе";
    // Zero means there is no errno to translate; strerror would describe it as success.
    if (failure.error == 0) return "ошибка записи: " + failure.detail;
    return CauseOfErrno(failure.error);
}

}  // namespace miretan::exporting
