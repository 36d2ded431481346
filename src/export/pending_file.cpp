#include "export/pending_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>

#include "export/export_cause.h"

namespace miretan::exporting {
namespace {

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int Get() const { return fd_; }
    // close() reports write-back errors on some file systems, so it is checked once.
    int Close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

[[noreturn]] void ThrowErrno() { throw ExportCause(CauseOfErrno(errno)); }

std::string RandomSuffix() {
    static constexpr char Alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::uniform_int_distribution<int> pick(0, sizeof(Alphabet) - 2);
    std::string suffix(10, ' ');
    for (char& c : suffix) c = Alphabet[pick(device)];
    return suffix;
}

}  // namespace

PendingFile::PendingFile(const std::string& folder, const std::string& target,
                         std::optional<mode_t> keepMode)
    : folder_(folder), target_(target) {
    // Hidden and of fixed length, so a long target name cannot make it too long.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string path = folder_ + "/.miretan-" + RandomSuffix() + ".tmp";
        Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (fd.Get() < 0) {
            if (errno == EEXIST) continue;
            // The folder was there a moment ago: this is a folder such as /proc.
            if (errno == ENOENT) throw ExportCause("в этой папке нельзя создавать файлы");
            ThrowErrno();
        }
        path_ = std::move(path);
        if ((keepMode && ::fchmod(fd.Get(), *keepMode) != 0) || fd.Close() != 0) {
            const int error = errno;
            ::unlink(path_.c_str());
            throw ExportCause(CauseOfErrno(error));
        }
        return;
    }
    throw ExportCause("не удалось подобрать имя временного файла");
}

PendingFile::~PendingFile() {
    if (!committed_) ::unlink(path_.c_str());
}

std::vector<unsigned char> PendingFile::SyncAndRead() const {
    Fd fd(::open(path_.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0 || ::fsync(fd.Get()) != 0) ThrowErrno();
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) ThrowErrno();
    std::vector<unsigned char> bytes(static_cast<size_t>(info.st_size));
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(fd.Get(), bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) ThrowErrno();
        if (got == 0) break;
        done += static_cast<size_t>(got);
    }
    bytes.resize(done);
    return bytes;
}

void PendingFile::Commit() {
    if (::rename(path_.c_str(), target_.c_str()) != 0) ThrowErrno();
    // The folder is not synced: the workbook's own bytes are on disk before the rename, so
    // after a crash the folder holds either the old file or the whole new one.
    committed_ = true;
}

}  // namespace miretan::exporting
