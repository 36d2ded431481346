// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a writer of files does about signals, POSIX. While an InterruptCleanup lives, SIGINT,
// SIGTERM and SIGHUP (where they have their default action) first remove the armed temporary
// files and then end the program as the signal would have (it dies of that signal, the shell's
// status 128 + n);
// SIGXFSZ (where it has its default action) is ignored, so a write beyond a file-size limit
// fails with EFBIG and becomes the writer's own error. Everything is restored when the last
// InterruptCleanup ends. SIGKILL cannot be caught: what it leaves, the next writer into that
// folder removes (stale_temporaries.h). On Windows all of it does nothing.

#include <signal.h>

#include <string>

#include "platform/signal_set.h"

namespace miretan::platform {

class InterruptCleanup {
public:
    InterruptCleanup();
    ~InterruptCleanup();
    InterruptCleanup(const InterruptCleanup&) = delete;
    InterruptCleanup& operator=(const InterruptCleanup&) = delete;
};

// Holds SIGINT, SIGTERM and SIGHUP back in this thread while it lives, so that a file can be
// created and armed as one step, or a library's own scratch files made and unlinked before a
// signal ends the program: a signal that arrives meanwhile is delivered afterwards.
class InterruptsDeferred {
public:
    InterruptsDeferred();
    ~InterruptsDeferred();
    InterruptsDeferred(const InterruptsDeferred&) = delete;
    InterruptsDeferred& operator=(const InterruptsDeferred&) = delete;

private:
    SignalSet previous_;
};

// Removes the entry `name` of the open folder `parentFd`; async-signal-safe.
using RemovalFunction = void (*)(int parentFd, const char* name);

// Makes the handler call `remove` on `name` in the open folder `parentFd` (which must stay open
// until disarmed). Returns the slot to disarm, or -1 when all slots are taken or the name is
// longer than a file name can be.
int ArmRemoval(int parentFd, const std::string& name, RemovalFunction remove);
// Does nothing for -1.
void DisarmRemoval(int slot);

// A RemovalFunction for a file.
void UnlinkEntry(int parentFd, const char* name);

}  // namespace miretan::platform
