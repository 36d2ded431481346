// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows side of the atomic writer: UTF-8 paths through the wide calls, the flush on a
// handle that may write, the replacing move of files.h. A console's Ctrl+C runs no clean-up
// here, so the temporary file is held open without sharing its deletion while it is written,
// and the next writer removes what is left once it is old enough not to be another's
// (stale_temporaries_windows.cpp).

#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "platform/pending_write.h"
#include "platform/temporary_name.h"
#include "platform/wide_text.h"
#include "platform/windows_failure.h"
#include "platform/windows_handle.h"

namespace miretan::platform {
namespace {

[[noreturn]] void ThrowLast() { throw EFileCause(CauseOfFailure(LastWindowsFailure())); }

std::string ReadUpTo(HANDLE file, std::size_t limit) {
    std::string bytes;
    std::vector<char> buffer(std::min<std::size_t>(limit, 65536) + 1);
    while (bytes.size() < limit) {
        const DWORD want = static_cast<DWORD>(std::min(buffer.size(), limit - bytes.size()));
        DWORD got = 0;
        if (!ReadFile(file, buffer.data(), want, &got, nullptr)) ThrowLast();
        if (got == 0) break;
        bytes.append(buffer.data(), got);
    }
    return bytes;
}

}  // namespace

struct PendingWrite::State {
    HANDLE file = INVALID_HANDLE_VALUE;
    std::wstring path;
    std::wstring target;
    bool committed = false;
};

PendingWrite::PendingWrite(const WriteDestination& destination) : state_(new State) {
    State& s = *state_;
    s.target = WideFromUtf8(destination.target);
    constexpr int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const std::wstring path =
            WideFromUtf8(destination.folder + "/" + TemporaryNameFor(destination.name));
        HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ,
                                  nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            s.file = file;
            s.path = path;
            return;
        }
        const EFileFailure failure = LastWindowsFailure();
        if (failure.error != EEXIST) throw EFileCause(CauseOfFailure(failure));
    }
    throw EFileCause(MIRETAN_PHRASE("FileCauses", "не удалось подобрать имя временного файла"));
}

PendingWrite::~PendingWrite() {
    State& s = *state_;
    if (s.file != INVALID_HANDLE_VALUE) CloseHandle(s.file);
    if (!s.committed) DeleteFileW(s.path.c_str());
}

void PendingWrite::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD want = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1U << 30));
        DWORD put = 0;
        if (!WriteFile(state_->file, bytes.data(), want, &put, nullptr)) ThrowLast();
        bytes.remove_prefix(put);
    }
}

std::string PendingWrite::PathForWriter() {
    State& s = *state_;
    if (s.file != INVALID_HANDLE_VALUE) {
        const bool closed = CloseHandle(s.file) != 0;
        s.file = INVALID_HANDLE_VALUE;
        if (!closed) ThrowLast();
    }
    return Utf8FromWide(s.path);
}

std::string PendingWrite::SyncAndRead(std::size_t limit) {
    State& s = *state_;
    if (s.file == INVALID_HANDLE_VALUE) {
        // Still without shared deletion, so no other writer removes it before the rename.
        s.file = CreateFileW(s.path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (s.file == INVALID_HANDLE_VALUE) ThrowLast();
    }
    HANDLE file = s.file;
    if (!FlushFileBuffers(file)) ThrowLast();
    LARGE_INTEGER start{};
    if (!SetFilePointerEx(file, start, nullptr, FILE_BEGIN)) ThrowLast();
    return ReadUpTo(file, limit);
}

void PendingWrite::Commit() {
    State& s = *state_;
    const bool closed = s.file == INVALID_HANDLE_VALUE || CloseHandle(s.file) != 0;
    s.file = INVALID_HANDLE_VALUE;
    if (!closed) ThrowLast();
    ThrowIfFailed(MoveOverFile(Utf8FromWide(s.path), Utf8FromWide(s.target)));
    s.committed = true;
}

std::string ReadSmallFile(const std::string& path, std::size_t limit) {
    PathStatus status;
    ThrowIfFailed(QueryPath(path, status));
    if (status.kind == PathKind::Missing) throw EFileCause(CauseOfErrno(ENOENT));
    if (status.kind == PathKind::Directory) throw EFileCause(CauseOfErrno(EISDIR));
    if (status.kind != PathKind::Regular)
        throw EFileCause(MIRETAN_PHRASE("FileCauses", "это не обычный файл"));
    const Handle file(CreateFileW(WideFromUtf8(path).c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) ThrowLast();
    // A device name (NUL, CON, COM1, also with an extension) has the attributes of a file.
    if (GetFileType(file.Get()) != FILE_TYPE_DISK)
        throw EFileCause(MIRETAN_PHRASE("FileCauses", "это не обычный файл"));
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.Get(), &size)) ThrowLast();
    const Words tooLarge =
        Words::Of(MIRETAN_PHRASE("FileCauses", "файл больше %1"), SizeText(limit));
    if (static_cast<unsigned long long>(size.QuadPart) > limit) throw EFileTooLarge(tooLarge);
    // The file may grow between the size and the read: one byte over the limit tells.
    std::string bytes = ReadUpTo(file.Get(), limit < kNoSizeLimit ? limit + 1 : limit);
    if (bytes.size() > limit) throw EFileTooLarge(tooLarge);
    return bytes;
}

}  // namespace miretan::platform
