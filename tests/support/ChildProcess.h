#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

/// One of our programs, running with pipes to its standard input and output. It is killed if it is still running when
/// this goes, or when the test's own process dies.
class ChildProcess {
public:
    enum class Errors { Inherit, MergeWithOutput };

    /// `program` is a name in the folder of the running program.
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                 Errors errors = Errors::Inherit);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    void WriteLine(const std::string& line);
    /// Empty at the end of the output.
    std::optional<std::string> ReadLine();

    /// Closes its input and waits. The exit code, or 128 plus the signal that ended it.
    int Finish();
    /// SIGKILL.
    void Kill();
    /// SIGTERM, and waits for it to end.
    int Terminate();
    int Id() const { return id_; }

private:
    int id_ = 0;
    int exitCode_ = 0;
    std::FILE* input_ = nullptr;
    std::FILE* output_ = nullptr;
};
