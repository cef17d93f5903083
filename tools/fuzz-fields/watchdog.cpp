/*
 * Keeps the case log in a fixed static buffer and guards each case from a watcher thread. The log
 * is plain memory, so print needs only write calls and can run while the main thread is stuck. arm
 * records the limits and both start times. The watcher checks them every 20 ms. disarm zeroes the
 * wall-clock start, which the watcher reads as "nothing to guard".
 */
#include "watchdog.h"

#include <pthread.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace fuzz {

namespace {

// Large enough for hundreds of cases with texts of thousands of characters;
// beyond it the log says it was cut.
constexpr std::size_t kLogSize = 16u << 20;
char logBuffer[kLogSize];
std::atomic<std::size_t> logLength{0};
std::atomic<bool> logCut{false};

long long nowNs(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

void writeAll(int fd, const char* text, std::size_t length)
{
    while (length > 0) {
        // Partial writes continue from where they stopped. An error or a zero-byte write ends the
        // loop instead of retrying forever.
        const ssize_t n = write(fd, text, length);
        if (n <= 0)
            return;
        text += n;
        length -= static_cast<std::size_t>(n);
    }
}

void writeText(int fd, const char* text) { writeAll(fd, text, std::strlen(text)); }

}  // namespace

namespace caselog {

void reset()
{
    logLength = 0;
    logCut = false;
}

std::size_t append(const char* utf8, std::size_t length)
{
    const std::size_t at = logLength;
    // The extra byte is the newline. A line that does not fit is dropped and logCut is set, but a
    // later, shorter line may still fit.
    if (at + length + 1 > kLogSize) {
        logCut = true;
        return at;
    }
    std::memcpy(logBuffer + at, utf8, length);
    logBuffer[at + length] = '\n';
    logLength = at + length + 1;
    return at;
}

void rewind(std::size_t length)
{
    // Only shortens the log; a length beyond the current one is ignored.
    if (length <= logLength)
        logLength = length;
}

std::string text()
{
    std::string t(logBuffer, logLength);
    if (logCut)
        t += "# (the log was full: later commands are missing)\n";
    return t;
}

void print(int fd)
{
    if (logLength == 0)
        return;
    writeText(fd, "The commands since the program was started, as a scenario (the last case is the one that failed):\n");
    writeAll(fd, logBuffer, logLength);
    if (logCut)
        writeText(fd, "# (the log was full: later commands are missing)\n");
}

}  // namespace caselog

Watchdog::Watchdog()
{
    // The clock belongs to the thread that constructs the Watchdog, so the CPU limit measures that
    // thread alone.
    pthread_getcpuclockid(pthread_self(), &mainCpuClock_);
    thread_ = std::thread([this] { watch(); });
}

Watchdog::~Watchdog()
{
    stop_ = true;
    thread_.join();
}

void Watchdog::arm(const char* what, double wallMs, double cpuMs)
{
    // Truncated to fit what_. It and the limits are set before startWallNs_, whose non-zero value
    // is what makes the watcher look.
    std::snprintf(what_, sizeof what_, "%s", what);
    wallLimitNs_ = static_cast<long long>(wallMs * 1e6);
    cpuLimitNs_ = static_cast<long long>(cpuMs * 1e6);
    startCpuNs_ = nowNs(mainCpuClock_);
    startWallNs_ = nowNs(CLOCK_MONOTONIC);
}

// Only the wall-clock start is cleared; the limits and the CPU start keep their old values until
// the next arm.
void Watchdog::disarm() { startWallNs_ = 0; }

void Watchdog::watch()
{
    while (!stop_) {
        timespec pause{0, 20 * 1000 * 1000};
        nanosleep(&pause, nullptr);
        const long long started = startWallNs_;
        if (started == 0)
            continue;
        const long long wall = nowNs(CLOCK_MONOTONIC) - started;
        const long long cpu = nowNs(mainCpuClock_) - startCpuNs_;
        const bool overWall = wall > wallLimitNs_, overCpu = cpu > cpuLimitNs_;
        // Reading startWallNs_ again catches a disarm or a new arm made during the measurement.
        // Without it, a case that ended in time could be reported against the limits of the next
        // case.
        if (startWallNs_ != started || (!overWall && !overCpu))
            continue;
        char line[512];
        std::snprintf(line, sizeof line,
                      "FAULT: %s did not end: stopped after %.0f ms of wall-clock time and %.0f ms of CPU time "
                      "(limits %.0f ms and %.0f ms)\n",
                      what_, static_cast<double>(wall) / 1e6, static_cast<double>(cpu) / 1e6,
                      static_cast<double>(wallLimitNs_) / 1e6, static_cast<double>(cpuLimitNs_) / 1e6);
        writeText(1, line);
        caselog::print(1);
        // _exit skips destructors and atexit handlers. The destructor's join, and anything waiting
        // on the stuck main thread, are therefore never reached.
        _exit(1);
    }
}

}  // namespace fuzz
