// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's part of the atomic writer (atomic_file.h): the temporary file itself. POSIX and
// Windows; what a writer that died left is removed by stale_temporaries.h.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/atomic_file.h"

namespace miretan::platform {

class PendingWrite {
public:
    // Creates the empty temporary file beside the target, armed for removal on SIGINT, SIGTERM
    // and SIGHUP (and, on POSIX, locked while it lives, so no other writer takes it for stale).
    explicit PendingWrite(const WriteDestination& destination);
    ~PendingWrite();  // removes the file unless committed
    PendingWrite(const PendingWrite&) = delete;
    PendingWrite& operator=(const PendingWrite&) = delete;

    void Write(std::string_view bytes);
    // The file's path, for a library that opens and writes it by name itself. Until SyncAndRead
    // the file stays locked on POSIX; on Windows, where such a library opens it without sharing,
    // it is closed meanwhile (a file this new is never taken for stale there).
    std::string PathForWriter();
    // Flushes the file to the disk and reads back at most `limit` bytes of what it holds.
    std::string SyncAndRead(std::size_t limit);
    // Renames the file over the target (atomic within one folder).
    void Commit();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace miretan::platform
