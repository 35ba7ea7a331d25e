/*
 * Starts a sibling program with fork and exec and talks to it over two pipes. Every way of ending
 * it goes through Finish, which reaps it once and remembers its exit code; after that `id_` is 0
 * and `input_` is null.
 */
#include "support/ChildProcess.h"

#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments, Errors errors) {
    std::string path = std::filesystem::read_symlink("/proc/self/exe").replace_filename(program).string();
    // Copied because execv wants writable strings, and prepared before the fork so that the child
    // has little left to do.
    std::vector<std::string> words = arguments;
    std::vector<char*> argv{path.data()};
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    int toChild[2];
    int fromChild[2];
    // Writing to a child that has ended then fails with an error instead of killing the test.
    std::signal(SIGPIPE, SIG_IGN);
    // Close-on-exec keeps these ends out of other children, which could otherwise hold a pipe open
    // and delay its end of file. The copies made by dup2 do not have the flag.
    if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0 || (id_ = fork()) < 0)
        throw std::runtime_error("Cannot start " + program);
    if (id_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        if (errors == Errors::MergeWithOutput)
            dup2(fromChild[1], STDERR_FILENO);
        execv(argv[0], argv.data());
        // Skips the exit handlers and buffers inherited from the test.
        _exit(127);
    }
    // Unless the parent closes its copy of the child's output end, ReadLine never sees the end.
    close(toChild[0]);
    close(fromChild[1]);
    input_ = fdopen(toChild[1], "w");
    output_ = fdopen(fromChild[0], "r");
}

ChildProcess::~ChildProcess() {
    Kill();
    std::fclose(output_);
}

void ChildProcess::WriteLine(const std::string& line) {
    if (!input_)
        return;
    std::fprintf(input_, "%s\n", line.c_str());
    std::fflush(input_);
}

std::optional<std::string> ChildProcess::ReadLine() {
    std::string line;
    for (int character = std::fgetc(output_); character != '\n'; character = std::fgetc(output_)) {
        // An unfinished last line is dropped.
        if (character == EOF)
            return std::nullopt;
        line += static_cast<char>(character);
    }
    return line;
}

int ChildProcess::Finish() {
    // Closed before the wait, since a child that reads to the end of its input would otherwise
    // never finish.
    if (input_)
        std::fclose(std::exchange(input_, nullptr));
    if (int status = 0; id_ > 0 && waitpid(std::exchange(id_, 0), &status, 0) > 0)
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return exitCode_;
}

void ChildProcess::Kill() {
    if (id_ > 0)
        kill(id_, SIGKILL);
    Finish();
}

int ChildProcess::Terminate() {
    if (id_ > 0)
        kill(id_, SIGTERM);
    return Finish();
}
