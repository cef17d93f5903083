#pragma once
#include <QString>

#include <functional>

namespace scenario {

// The runner's standard output, one line per event. The scenario's temporary
// folder is written back as $TMP so that transcripts do not depend on it.
class Transcript {
public:
    void setTemporaryFolder(const QString& path) { tmp_ = path; }
    // Sends the lines to a function instead of standard output (the fuzz
    // harness reads what happens without printing it).
    void divert(std::function<void(const QString&)> to) { divert_ = std::move(to); }
    void line(const QString& text);
    // Prints "error: " and the reason, and ends the runner with status 2.
    [[noreturn]] void error(const QString& reason);

    // A quoted string: \ as \\, " as \", CR as \r, LF as \n.
    static QString quote(const QString& text);

private:
    QString tmp_;
    std::function<void(const QString&)> divert_;
};

}  // namespace scenario
