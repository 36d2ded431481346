#include "export/export_cause.h"

#include <cerrno>
#include <cstring>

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
        case EDQUOT:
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

}  // namespace miretan::exporting
