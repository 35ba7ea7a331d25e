/*
 * Runs the backend as a program of its own: it reads the options, raises the limit on open files,
 * builds the server and serves until that returns. Bad options end it with exit code 2 and other
 * exceptions with 1, in both cases after a line on stderr. The clock and the deals can be fixed
 * for tests, but the parser accepts those options only together with `--sandbox`.
 */
#include "server/net/HttpServer.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <sys/resource.h>

#include <ctime>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>

namespace {

constexpr int kBadOption = 2;

std::string ReadFile(const std::string& path) {
    std::ifstream file(path);
    std::ostringstream text;
    // Inserting no characters at all fails the stream, so an empty file is refused just like a
    // missing one.
    if (!(text << file.rdbuf()))
        throw std::runtime_error("Cannot read " + path);
    return text.str();
}

std::filesystem::path ShareFolder() {
    // Found from the program's real place, with symbolic links resolved: for
    // /opt/game/bin/fenwaldo-server it is /opt/game/share/fenwaldo. The working directory plays no
    // part.
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "share" / "fenwaldo";
}

/// Every player holds two connections, and the usual soft limit is 1024.
void AllowManyConnections() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        // A process may raise its soft limit up to the hard one without special rights. If that
        // fails, the server goes on with the limit it has.
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

/// How far noon of that day is from now; empty when the text is no date.
std::optional<std::chrono::seconds> TimeUntilNoon(const std::string& day) {
    std::tm noon{};
    noon.tm_hour = 12;
    // Fills in only the date, so the hour set above stays at 12, and `timegm` reads the whole as
    // UTC. At 15:00 UTC, the day after tomorrow gives 45 hours, or 162000 seconds; a past day
    // gives a negative shift.
    const char* rest = strptime(day.c_str(), "%Y-%m-%d", &noon);
    // The text has to end where the date does, so anything after the day makes it invalid.
    if (!rest || *rest != '\0')
        return std::nullopt;
    return std::chrono::seconds(timegm(&noon) - std::time(nullptr));
}

int Fail(int exitCode, const std::string& message) {
    fmt::print(stderr, "fenwaldo-server: {}\n", message);
    return exitCode;
}

} // namespace

int main(int argc, char** argv) try {
    std::string dataFolder;
    std::string listen = "127.0.0.1:8450";
    std::string configFile;
    std::string date;
    bool sandbox = false;
    std::optional<std::int32_t> dealSeed;

    CLI::App app("The backend of Fenwaldo, for playing online.", "fenwaldo-server");
    app.add_option("--data", dataFolder, "The folder of the database and the mail outbox")
        ->type_name("DIR")
        ->required();
    app.add_option("--listen", listen, "Where to listen; port 0 takes any free one")
        ->type_name("HOST:PORT")
        ->capture_default_str();
    app.add_option("--config", configFile, "Changes to the built-in configuration")->check(CLI::ExistingFile);
    CLI::Option* sandboxFlag = app.add_flag("--sandbox", sandbox, "Accept test sign-ins and test receipts");
    app.add_option("--date", date, "For tests: start the clock at noon of that day")
        ->type_name("YYYY-MM-DD")
        ->needs(sandboxFlag);
    app.add_option("--deal-seed", dealSeed, "For tests: deal the matches from this seed and the ones after it, in turn")
        ->type_name("N")
        ->check(CLI::PositiveNumber)
        ->needs(sandboxFlag);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& problem) {
        // A request for help also arrives as an exception, with exit code 0, and is left to the
        // parser to print.
        return problem.get_exit_code() == 0 ? app.exit(problem) : Fail(kBadOption, problem.what());
    }
    const std::optional<server::Endpoint> endpoint = server::Endpoint::Parse(listen);
    if (!endpoint)
        return Fail(kBadOption, "--listen takes HOST:PORT, not " + listen);
    // Without `--date` this is a shift of zero, not an empty value, so the check below fails only
    // for a text that is no date.
    const auto clockShift = date.empty() ? std::chrono::seconds(0) : TimeUntilNoon(date);
    if (!clockShift)
        return Fail(kBadOption, "--date takes YYYY-MM-DD, not " + date);

    AllowManyConnections();
    // The shift is fixed here, so the clock starts at about noon of the day asked for and then
    // runs on at its normal pace. A configuration file that cannot be read throws and ends the
    // program with code 1.
    server::HttpServer server({.dataFolder = dataFolder,
                               .shareFolder = ShareFolder(),
                               .configJson = configFile.empty() ? "" : ReadFile(configFile),
                               .sandbox = sandbox,
                               .clock = [shift = *clockShift] { return std::chrono::system_clock::now() + shift; },
                               .dealSeed = dealSeed ? std::function<std::int32_t()>([next = *dealSeed]() mutable {
                                   // A seed of 7 gives 7, 8, 9 and so on. The largest 32-bit value
                                   // is repeated, because counting past it would overflow.
                                   return next < std::numeric_limits<std::int32_t>::max() ? next++ : next;
                               })
                                                    : nullptr},
                              *endpoint);
    // Set up before the address is announced, so whoever waits for that line can already stop the
    // server with a signal.
    server.StopOnSignals();
    fmt::print("listening on {}\n", server.Url());
    // Output to a pipe is buffered, and without the flush a program that started this one could
    // wait for the line while `Run` is already serving.
    std::fflush(stdout);
    server.Run();
    return 0;
} catch (const std::exception& problem) {
    return Fail(1, problem.what());
}
