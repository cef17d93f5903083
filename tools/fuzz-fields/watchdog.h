#pragma once
// Guards every case of the harness from another thread: when the case runs
// longer than its wall-clock limit, or the main thread spends more CPU time
// on it than its CPU limit, the watchdog prints the fault and the commands
// that led to it (the case log) and ends the process at once with exit
// status 1. A hung window thus never hangs the harness.
#include <time.h>

#include <atomic>
#include <string>
#include <thread>

namespace fuzz {

// The commands since the program was last started, kept in a plain buffer
// that the watchdog and the crash handlers can print while the main thread
// is stuck or dying.
namespace caselog {
void reset();
// Appends one line; returns the log's length before it, for rewind().
std::size_t append(const char* utf8, std::size_t length);
void rewind(std::size_t length);
std::string text();
// Writes the log to the file descriptor (1 or 2), with a heading.
void print(int fd);
}  // namespace caselog

class Watchdog {
public:
    Watchdog();
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // Starts guarding: what (a short text for the fault line) may run for at
    // most wallMs of wall-clock time and cpuMs of the calling thread's CPU time.
    void arm(const char* what, double wallMs, double cpuMs);
    void disarm();

private:
    void watch();

    std::atomic<bool> stop_{false};
    std::atomic<long long> startWallNs_{0};  // 0: disarmed
    std::atomic<long long> startCpuNs_{0};
    std::atomic<long long> wallLimitNs_{0}, cpuLimitNs_{0};
    char what_[256] = {};  // written before startWallNs_, read after it
    clockid_t mainCpuClock_{};
    std::thread thread_;
};

}  // namespace fuzz
