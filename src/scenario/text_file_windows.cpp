// The Windows side of small text files: UTF-8 paths through the wide calls, the flush on a
// handle that may write, the replacing move.

#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <random>

#include "platform/files.h"
#include "platform/wide_text.h"
#include "platform/windows_failure.h"
#include "scenario/text_file.h"

namespace miretan::files {
namespace {

// Reads small files whole and replaces them through a temporary file, with failures of the
// platform helpers and of direct Windows calls both worded here as FileCause. A write goes through
// several separate openings of one temporary file: it is created under an unused name, reopened
// and filled, closed, then synced and read back by a helper, and at last moved over the target. A
// guard object deletes it if any step before the end of the move throws.
std::string CauseOf(const platform::FileFailure& failure) {
    if (failure.heldOpen) return "файл открыт в другой программе";
    switch (failure.error) {
        case ENOENT:
            return "файл или папка не существует";
        case ENOTDIR:
            return "часть пути — файл, а не папка";
        case EACCES:
            return "нет прав доступа";
        case EROFS:
            return "папка доступна только для чтения";
        case ENOSPC:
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
            return "ошибка ввода-вывода: " + failure.detail;
    }
}

// Must directly follow the failed call, since a later Windows call may replace the last error.
[[noreturn]] void ThrowLast() { throw FileCause(CauseOf(platform::LastWindowsFailure())); }

// Owns one handle and closes it once; copying is barred because two owners would close the same
// handle. The empty value is INVALID_HANDLE_VALUE, which CreateFileW returns on failure, and not
// null.
class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() {
        if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return handle_; }

private:
    HANDLE handle_;
};

std::string ReadUpTo(HANDLE file, std::size_t limit) {
    std::string bytes;
    char buffer[65536];
    while (bytes.size() < limit) {
        // The buffer's size bounds the result, so the cast to DWORD loses nothing however large
        // the limit is.
        const DWORD want = static_cast<DWORD>(std::min(sizeof buffer, limit - bytes.size()));
        DWORD got = 0;
        if (!ReadFile(file, buffer, want, &got, nullptr)) ThrowLast();
        // A successful read of zero bytes means the end of the file.
        if (got == 0) break;
        bytes.append(buffer, got);
    }
    return bytes;
}

std::string RandomSuffix() {
    static constexpr char Alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    // The array has 37 elements with its closing zero; the highest index picked is 35, so the zero
    // never gets into a name.
    std::uniform_int_distribution<int> pick(0, sizeof(Alphabet) - 2);
    std::string suffix(10, ' ');
    for (char& c : suffix) c = Alphabet[pick(device)];
    return suffix;
}

}  // namespace

std::string ReadSmallFile(const std::string& path, std::size_t limit) {
    platform::PathStatus status;
    if (const auto failure = platform::QueryPath(path, status)) throw FileCause(CauseOf(*failure));
    // A missing path comes back as a status and not as a failure, so a failure is built by hand to
    // get the same clause from CauseOf.
    if (status.kind == platform::PathKind::Missing) throw FileCause(CauseOf({ENOENT, false, {}}));
    if (status.kind == platform::PathKind::Directory) throw FileCause(CauseOf({EISDIR, false, {}}));
    if (status.kind != platform::PathKind::Regular) throw FileCause("это не обычный файл");
    // Sharing for writing lets the open succeed while another program holds the file open to
    // write. It also means the size can change after it is asked for.
    Handle file(CreateFileW(platform::WideFromUtf8(path).c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) ThrowLast();
    // A device name (NUL, CON, COM1, also with an extension) has the attributes of a file.
    if (GetFileType(file.Get()) != FILE_TYPE_DISK) throw FileCause("это не обычный файл");
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.Get(), &size)) ThrowLast();
    if (static_cast<unsigned long long>(size.QuadPart) > limit)
        throw FileTooLarge("файл больше допустимого размера");
    // The file may grow between the size and the read: one byte over the limit tells.
    std::string bytes = ReadUpTo(file.Get(), limit + 1);
    // With a limit of 100, a file that has grown to 150 since the size check yields 101 bytes here
    // and is refused.
    if (bytes.size() > limit) throw FileTooLarge("файл больше допустимого размера");
    return bytes;
}

// Windows has no permission bits to keep, and symbolic links need an administrator there.
void WriteFileAtomically(const std::string& path, std::string_view bytes,
                         const std::function<void(std::string_view readBack)>& check) {
    if (path.empty()) throw FileCause("имя файла не задано");
    platform::PathStatus existing;
    if (const auto failure = platform::QueryPath(path, existing))
        throw FileCause(CauseOf(*failure));
    if (existing.kind == platform::PathKind::Directory)
        throw FileCause(CauseOf({EISDIR, false, {}}));
    if (existing.kind == platform::PathKind::Other)
        throw FileCause("на месте файла находится не обычный файл");
    // Refused before a temporary file exists, so there is nothing to clean up yet.
    if (existing.kind == platform::PathKind::Regular && !existing.writable)
        throw FileCause("файл защищён от записи");

    // Either separator may come last: C:/a\b.txt gives C:/a. A bare name gives the current folder,
    // and /x gives an empty folder, which the slash added below turns back into the root.
    const size_t slash = path.find_last_of("/\\");
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
    std::string pending;
    // Only a name already taken leads to another try; any other failure ends the write at once.
    for (int attempt = 0; attempt < 100 && pending.empty(); ++attempt) {
        const std::string candidate = folder + "/.miretan-" + RandomSuffix() + ".tmp";
        const auto failure = platform::CreateExclusiveFile(candidate, std::nullopt);
        if (!failure)
            pending = candidate;
        else if (failure->error != EEXIST)
            throw FileCause(CauseOf(*failure));
    }
    if (pending.empty()) throw FileCause("не удалось подобрать имя временного файла");
    // Deletes the temporary file on every way out while path is set. It is declared before the
    // handle below, so the handle is closed by the time the deletion runs.
    struct Remove {
        std::string path;
        ~Remove() {
            if (!path.empty()) platform::RemoveFile(path);
        }
    } removal{pending};

    {
        // TRUNCATE_EXISTING opens the file just created and fails if it is gone, instead of making
        // a new one. Share mode 0 keeps others out during the write, so this block must close the
        // handle before SyncAndReadFile opens the file.
        Handle file(CreateFileW(platform::WideFromUtf8(pending).c_str(), GENERIC_WRITE, 0, nullptr,
                                TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file.Valid()) ThrowLast();
        std::string_view rest = bytes;
        while (!rest.empty()) {
            // WriteFile counts in a DWORD, so longer data goes in pieces of at most 2^30 bytes;
            // 2.5 times that much takes at least three calls.
            const DWORD want = static_cast<DWORD>(std::min<std::size_t>(rest.size(), 1u << 30));
            DWORD put = 0;
            if (!WriteFile(file.Get(), rest.data(), want, &put, nullptr)) ThrowLast();
            rest.remove_prefix(put);
        }
    }
    std::vector<unsigned char> readBack;
    if (const auto failure = platform::SyncAndReadFile(pending, readBack))
        throw FileCause(CauseOf(*failure));
    // A view into readBack, not a copy, so the vector must stay unchanged until check returns.
    const std::string_view back(reinterpret_cast<const char*>(readBack.data()), readBack.size());
    if (back != bytes) throw FileCause("записанный файл при проверке отличается");
    check(back);
    if (const auto failure = platform::MoveOverFile(pending, path))
        throw FileCause(CauseOf(*failure));
    // The temporary name no longer exists after the move, so the guard is told to do nothing.
    removal.path.clear();
}

}  // namespace miretan::files
