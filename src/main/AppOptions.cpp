/*
 * Builds a command-line parser from a table of options and turns its outcome into filled options
 * or an exit code. Each row pairs a name with a reader, which says whether the value was
 * acceptable; the app's own readers also store it in the caller's options. Extra rows from the
 * caller take the same path. Values that depend on others, such as the title, are worked out only
 * after parsing has succeeded.
 */
#include "main/AppOptions.h"

#include "foundation/CurrentBundleVersion.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace {

constexpr int kBadUsage = 2;

// The callback keeps a copy of the row, because the app's own rows sit in a temporary list that is
// gone before parsing starts.
void AddOption(CLI::App& parser, const ExtraOption& option) {
    const auto read = [option](const std::string& value) {
        if (!option.read(value))
            throw CLI::ValidationError(fmt::format("{} cannot be \"{}\"", option.name, value));
    };
    parser.add_option_function<std::string>(option.name, read, option.help);
}

// The readers write through `options`, so it must outlive the parser that they are given to.
std::vector<ExtraOption> OwnOptions(AppOptions& options) {
    const auto readEdition = [&](const std::string& name) {
        const auto edition = Edition::FromName(name);
        // An unknown name leaves the edition as it was and fails the option.
        options.edition = edition.value_or(options.edition);
        return edition.has_value();
    };
    const auto readData = [&](const std::string& folder) {
        // Made absolute at once, so a later change of working directory cannot move the data. An
        // empty value is refused, as an empty folder later means that the default is to be used.
        options.runtime.dataFolder = folder.empty() ? "" : std::filesystem::absolute(folder);
        return !folder.empty();
    };
    const auto readServer = [&](const std::string& url) {
        options.serverUrl = url;
        return url.starts_with("http://") || url.starts_with("https://");
    };
    const auto readAddress = [&](const std::string& address) {
        options.runtime.launchAddress = address;
        return true;
    };
    return {{"--edition", "The game: briscola (the default) or scopa", readEdition},
            {"--data", "The folder for this player's data", readData},
            {"--server", "Play through a fenwaldo-server, such as http://127.0.0.1:8450", readServer},
            {"--open", "Start as if opened by this address", readAddress}};
}

} // namespace

std::optional<int> ReadCommandLine(int count, char** arguments, AppOptions& options,
                                   const std::vector<ExtraOption>& extras) {
    CLI::App parser("Fenwaldo: Briscola and Scopa, against the computer or online");
    for (const auto& list : {OwnOptions(options), extras})
        for (const ExtraOption& option : list)
            AddOption(parser, option);
    parser.add_flag("--developer", options.runtime.developer, "Print the log and allow the developer panel");
    parser.set_version_flag("--version", fmt::format("Fenwaldo {}", CurrentBundleVersion::version));

    try {
        parser.parse(count, arguments);
    } catch (const CLI::Success& request) {
        // The help and the version arrive as `Success`, which is itself a `ParseError` and so has
        // to be caught first.
        return parser.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "fenwaldo: {}; see --help\n", error.what());
        return kBadUsage;
    }

    auto& runtime = options.runtime;
    runtime.title = "Fenwaldo " + options.edition.Title();
    runtime.verbose = runtime.developer;
    runtime.watchNetwork = !options.serverUrl.empty();
    // The default depends on the edition, which is known only now, whatever the order of the
    // options was.
    if (runtime.dataFolder.empty())
        runtime.dataFolder = engine::Runtime::DefaultDataFolder("fenwaldo/" + options.edition.Name());
    return std::nullopt;
}
