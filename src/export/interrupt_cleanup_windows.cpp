// Signals on Windows: a console's Ctrl+C ends the program without running a cleanup here, and
// the stage it leaves is no longer locked, so the next export removes it (stale_stages).

#include "export/interrupt_cleanup.h"

namespace miretan::exporting {

InterruptCleanup::InterruptCleanup() = default;
InterruptCleanup::~InterruptCleanup() = default;
InterruptsDeferred::InterruptsDeferred() : previous_() {}
InterruptsDeferred::~InterruptsDeferred() = default;

int ArmStageRemoval(int, const std::string&) { return -1; }
void DisarmStageRemoval(int) {}

}  // namespace miretan::exporting
