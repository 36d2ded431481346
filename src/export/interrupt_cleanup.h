#pragma once
// What an export does about signals, POSIX. While an InterruptCleanup lives, SIGINT, SIGTERM and
// SIGHUP (where they have their default action) first remove the armed stage folders and then
// end the program as the signal would have (it dies of that signal, the shell's status 128 + n);
// SIGXFSZ (where it has its default action) is ignored, so a write beyond a file-size limit
// fails with EFBIG and becomes the export's own error. Everything is restored when the last
// InterruptCleanup ends. SIGKILL cannot be caught: its stage is left for stale_stages.h.

#include <signal.h>

#include <string>

#include "platform/signal_set.h"

namespace miretan::exporting {

class InterruptCleanup {
public:
    InterruptCleanup();
    ~InterruptCleanup();
    InterruptCleanup(const InterruptCleanup&) = delete;
    InterruptCleanup& operator=(const InterruptCleanup&) = delete;
};

// Holds SIGINT, SIGTERM and SIGHUP back in this thread while it lives, so that a folder can be
// created and armed as one step: a signal that arrives meanwhile is delivered afterwards.
class InterruptsDeferred {
public:
    InterruptsDeferred();
    ~InterruptsDeferred();
    InterruptsDeferred(const InterruptsDeferred&) = delete;
    InterruptsDeferred& operator=(const InterruptsDeferred&) = delete;

private:
    platform::SignalSet previous_;
};

// Makes the handler remove the folder `name` in the open folder `parentFd` (which must stay
// open until disarmed). Returns the slot to disarm, or -1 when all slots are taken.
int ArmStageRemoval(int parentFd, const std::string& name);
// Does nothing for -1.
void DisarmStageRemoval(int slot);

}  // namespace miretan::exporting
