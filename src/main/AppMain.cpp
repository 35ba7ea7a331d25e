/*
 * Turns the command line into options and runs the app, or ends early with the parser's exit code;
 * a failed start is told on stderr and on screen.
 */
#include "main/App.h"

#include <cstdio>

int main(int count, char** arguments) {
    AppOptions options;
    if (const auto exitCode = ReadCommandLine(count, arguments, options))
        return *exitCode;

    try {
        App app(options);
        return app.Runtime().Run();
    } catch (const engine::StartError& error) {
        std::fprintf(stderr, "fenwaldo: %s\n", error.what());
        engine::ShowStartProblem(error.what());
        return EXIT_FAILURE;
    }
}
