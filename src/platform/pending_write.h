// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's part of the atomic writer (atomic_file.h): the temporary file itself, and the
// removal of those whose writer died. POSIX and Windows.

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
    // Flushes the file to the disk and reads back at most `limit` bytes of what it holds.
    std::string SyncAndRead(std::size_t limit);
    // Renames the file over the target (atomic within one folder).
    void Commit();

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Removes the temporary files of ours in `folder` whose writer is gone. Never fails: what cannot
// be removed now is tried again at the next write.
void RemoveStaleTemporaries(const std::string& folder);

}  // namespace miretan::platform
