// The POSIX side of small text files.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>

#include "platform/file_descriptor.h"
#include "scenario/text_file.h"

namespace miretan::files {
namespace {

// Reads small files whole and replaces them through a temporary file, turning failed POSIX calls
// into FileCause with a Russian clause. A write resolves links first, fills and checks a Pending
// file in the real target's folder, and renames it as the last step. Until then the target is not
// touched, and an exception on the way destroys Pending, which removes the temporary file.
std::string CauseOfErrno(int error) {
    switch (error) {
        case ENOENT:
            return "файл или папка не существует";
        case ENOTDIR:
            return "часть пути — файл, а не папка";
        case EACCES:
        case EPERM:
            return "нет прав доступа";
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
            return std::string("ошибка ввода-вывода: ") + std::strerror(error);
    }
}

// The default argument is evaluated at the call, so ThrowErrno() must directly follow the failed
// call; anything run between them may change errno.
[[noreturn]] void ThrowErrno(int error = errno) { throw FileCause(CauseOfErrno(error)); }

using platform::Fd;

// Reads up to `limit` bytes; returns fewer only at the end of the file.
std::string ReadUpTo(int fd, std::size_t limit) {
    std::string bytes;
    char buffer[65536];
    while (bytes.size() < limit) {
        const std::size_t want = std::min(sizeof buffer, limit - bytes.size());
        const ssize_t got = ::read(fd, buffer, want);
        // A signal interrupted the call before it moved any data, so it is simply repeated.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) ThrowErrno();
        if (got == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return bytes;
}

void WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // write may take fewer bytes than offered; the loop drops what was taken and offers the
        // rest.
        const ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) ThrowErrno();
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
}

// The file a path names once its symbolic links are followed.
std::string Resolved(const std::string& path) {
    std::filesystem::path target(path);
    std::error_code notALink;
    // The hop limit ends the walk on links that point at each other.
    for (int hops = 0; hops < 40 && std::filesystem::is_symlink(target, notALink); ++hops) {
        const auto link = std::filesystem::read_symlink(target, notALink);
        if (notALink) break;
        // A relative link counts from the folder that holds it: /a/b/plan pointing to ../c/plan
        // becomes /a/b/../c/plan.
        target = link.is_absolute() ? link : target.parent_path() / link;
    }
    return target.string();
}

std::string RandomSuffix() {
    static constexpr char Alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    // sizeof counts the closing zero, 37 in all, so the last index is 35, the digit 9.
    std::uniform_int_distribution<int> pick(0, sizeof(Alphabet) - 2);
    std::string suffix(10, ' ');
    for (char& c : suffix) c = Alphabet[pick(device)];
    return suffix;
}

// The temporary file beside the target; removed unless renamed.
class Pending {
public:
    Pending(const std::string& folder, std::optional<mode_t> keepMode) {
        for (int attempt = 0; attempt < 100; ++attempt) {
            path_ = folder + "/.miretan-" + RandomSuffix() + ".tmp";
            // O_EXCL fails on a name that exists, so no other file is opened or overwritten; only
            // that failure earns another name. Reading is allowed too, because the bytes are read
            // back through this descriptor.
            fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ >= 0) break;
            if (errno != EEXIST) ThrowErrno();
        }
        if (fd_ < 0) throw FileCause("не удалось подобрать имя временного файла");
        if (keepMode && ::fchmod(fd_, *keepMode) != 0) {
            // The destructor does not run when a constructor throws, so the file is removed by
            // hand. The error is saved first because close and unlink may change errno.
            const int error = errno;
            Remove();
            ThrowErrno(error);
        }
    }
    ~Pending() { Remove(); }
    Pending(const Pending&) = delete;
    Pending& operator=(const Pending&) = delete;

    int Fd() const { return fd_; }
    const std::string& Path() const { return path_; }

    void Close() {
        const int result = ::close(fd_);
        // Cleared before the throw, so that Remove does not close the same number a second time.
        fd_ = -1;
        if (result != 0) ThrowErrno();
    }
    void RenameOver(const std::string& target) {
        if (::rename(path_.c_str(), target.c_str()) != 0) ThrowErrno();
        // An empty path tells Remove that nothing is left to delete; after a failed rename the
        // path stays and the file is removed.
        path_.clear();
    }

private:
    void Remove() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
        if (!path_.empty()) ::unlink(path_.c_str());
        path_.clear();
    }

    std::string path_;
    int fd_ = -1;
};

}  // namespace

std::string ReadSmallFile(const std::string& path, std::size_t limit) {
    // Without O_NONBLOCK, opening a named pipe that has no writer would wait here, before the
    // check for a regular file could refuse it.
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.Get() < 0) ThrowErrno();
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) ThrowErrno();
    if (S_ISDIR(info.st_mode)) ThrowErrno(EISDIR);
    if (!S_ISREG(info.st_mode)) throw FileCause("это не обычный файл");
    if (static_cast<unsigned long long>(info.st_size) > limit)
        throw FileTooLarge("файл больше допустимого размера");
    // The file may grow between fstat and read: one byte over the limit is enough to tell.
    std::string bytes = ReadUpTo(fd.Get(), limit + 1);
    if (bytes.size() > limit) throw FileTooLarge("файл больше допустимого размера");
    return bytes;
}

void WriteFileAtomically(const std::string& path, std::string_view bytes,
                         const std::function<void(std::string_view readBack)>& check) {
    if (path.empty()) throw FileCause("имя файла не задано");
    const std::string target = Resolved(path);
    const std::filesystem::path targetPath(target);
    const std::string folder =
        targetPath.has_parent_path() ? targetPath.parent_path().string() : ".";

    std::optional<mode_t> keepMode;
    struct stat info {};
    if (::stat(target.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) ThrowErrno(EISDIR);
        if (!S_ISREG(info.st_mode)) throw FileCause("на месте файла находится не обычный файл");
        // A rename needs rights to the folder, not to the file, so without this check a
        // write-protected file would be replaced.
        if (::access(target.c_str(), W_OK) != 0) throw FileCause("файл защищён от записи");
        // Keeps the permission, set-ID and sticky bits and drops the file type. A new file has no
        // mode to keep and gets 0666 less the umask.
        keepMode = info.st_mode & 07777;
    } else if (errno != ENOENT) {
        ThrowErrno();
    }

    Pending pending(folder, keepMode);
    WriteAll(pending.Fd(), bytes);
    if (::fsync(pending.Fd()) != 0) ThrowErrno();
    // Writing left the offset at the end; reading from there would return nothing.
    if (::lseek(pending.Fd(), 0, SEEK_SET) != 0) ThrowErrno();
    // The extra byte shows a file longer than what was written, which a read of the exact size
    // would miss.
    const std::string readBack = ReadUpTo(pending.Fd(), bytes.size() + 1);
    pending.Close();
    if (readBack != bytes) throw FileCause("записанный файл при проверке отличается");
    check(readBack);
    // The folder is not synced: the file's bytes are on the disk before the rename, so after a
    // crash the folder holds either the old file or the whole new one.
    pending.RenameOver(target);
}

}  // namespace miretan::files
