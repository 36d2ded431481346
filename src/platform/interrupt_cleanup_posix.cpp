// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/interrupt_cleanup.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstring>
#include <mutex>

namespace miretan::platform {
namespace {

// A slot is free (0), being filled (1) or armed (2); the handler reads armed slots only.
struct RemovalSlot {
    // The other fields belong to whoever moved this from 0 to 1; storing 2 hands them to the
    // handler.
    std::atomic<int> state{0};
    int parentFd = -1;
    RemovalFunction remove = nullptr;
    // Room for 255 bytes and the terminating zero.
    char name[256] = {};
};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler reads the slots");

std::array<RemovalSlot, 16> slots;

constexpr std::array<int, 3> CleanedSignals = {SIGINT, SIGTERM, SIGHUP};

struct SavedActions {
    // Marks the signals whose action was really changed; Restore touches no others.
    std::array<bool, CleanedSignals.size()> replaced{};
    std::array<struct sigaction, CleanedSignals.size()> previous{};
    bool fileSizeReplaced = false;
    struct sigaction fileSizePrevious {};
};

// Guards the count and the saved actions. The handler uses neither, since it must not take a lock.
std::mutex guardMutex;
int guards = 0;
SavedActions saved;

// Runs as a signal handler, so it and the armed removal functions may use async-signal-safe calls
// only. A slot still being filled is skipped.
extern "C" void RemoveArmedAndDie(int signal) {
    for (RemovalSlot& slot : slots)
        if (slot.state.load() == 2) slot.remove(slot.parentFd, slot.name);
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(signal, &fallback, nullptr);
    // Blocked until the handler returns; then the default action ends the program.
    ::raise(signal);
}

// With SA_SIGINFO set the handler is in sa_sigaction, so sa_handler is compared only without it.
bool IsDefault(const struct sigaction& action) {
    return (action.sa_flags & SA_SIGINFO) == 0 && action.sa_handler == SIG_DFL;
}

void Install() {
    for (size_t i = 0; i < CleanedSignals.size(); ++i) {
        // A signal already ignored, as SIGHUP is under nohup, or handled elsewhere keeps its
        // action.
        if (::sigaction(CleanedSignals[i], nullptr, &saved.previous[i]) != 0 ||
            !IsDefault(saved.previous[i]))
            continue;
        struct sigaction cleanup {};
        cleanup.sa_handler = RemoveArmedAndDie;
        sigemptyset(&cleanup.sa_mask);
        // Blocks all three while the handler runs, so a second Ctrl+C or a SIGTERM cannot
        // interrupt the removals in this thread.
        for (int other : CleanedSignals) sigaddset(&cleanup.sa_mask, other);
        saved.replaced[i] = ::sigaction(CleanedSignals[i], &cleanup, nullptr) == 0;
    }
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    saved.fileSizeReplaced = ::sigaction(SIGXFSZ, nullptr, &saved.fileSizePrevious) == 0 &&
                             IsDefault(saved.fileSizePrevious) &&
                             ::sigaction(SIGXFSZ, &ignore, nullptr) == 0;
}

void Restore() {
    for (size_t i = 0; i < CleanedSignals.size(); ++i)
        if (saved.replaced[i]) ::sigaction(CleanedSignals[i], &saved.previous[i], nullptr);
    if (saved.fileSizeReplaced) ::sigaction(SIGXFSZ, &saved.fileSizePrevious, nullptr);
    // Clears the flags, so the next Install starts with nothing marked as replaced.
    saved = SavedActions{};
}

}  // namespace

InterruptCleanup::InterruptCleanup() {
    const std::lock_guard lock(guardMutex);
    // Only the first of several overlapping guards installs; the last to end restores.
    if (guards++ == 0) Install();
}

InterruptCleanup::~InterruptCleanup() {
    const std::lock_guard lock(guardMutex);
    if (--guards == 0) Restore();
}

InterruptsDeferred::InterruptsDeferred() {
    sigset_t held;
    sigemptyset(&held);
    for (int signal : CleanedSignals) sigaddset(&held, signal);
    ::pthread_sigmask(SIG_BLOCK, &held, &previous_);
}

// Puts back the whole earlier mask instead of unblocking the three, so an inner deferral ending
// leaves an outer one in force.
InterruptsDeferred::~InterruptsDeferred() { ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

int ArmRemoval(int parentFd, const std::string& name, RemovalFunction remove) {
    // A name of 256 bytes is refused, because its terminating zero would not fit.
    if (name.size() >= sizeof slots[0].name) return -1;
    for (size_t i = 0; i < slots.size(); ++i) {
        int expected = 0;
        // The exchange claims a free slot for one thread only; `expected` is reset each round
        // because a failed exchange overwrites it.
        if (!slots[i].state.compare_exchange_strong(expected, 1)) continue;
        slots[i].parentFd = parentFd;
        slots[i].remove = remove;
        std::memcpy(slots[i].name, name.c_str(), name.size() + 1);
        // Must come last: once the handler sees 2, it reads the fields written above.
        slots[i].state.store(2);
        return static_cast<int>(i);
    }
    return -1;
}

void DisarmRemoval(int slot) {
    if (slot >= 0) slots[static_cast<size_t>(slot)].state.store(0);
}

// The flag 0 removes a file, not a folder; the result is ignored, as a handler has nobody to tell.
void UnlinkEntry(int parentFd, const char* name) { ::unlinkat(parentFd, name, 0); }

}  // namespace miretan::platform
