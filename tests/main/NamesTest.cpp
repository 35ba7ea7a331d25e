// The names by which the code reaches the views and their items: each must lead somewhere. The sources are read as
// text, so that a route or an item that no test happens to open is checked too.

#include "main/FlowGraph.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

const fs::path kSources = FENWALDO_SOURCES;

std::string Read(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

/// Under src/, in a fixed order.
std::vector<fs::path> SourcesEndingIn(const std::vector<std::string>& extensions) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(kSources))
        if (entry.is_regular_file() && std::ranges::count(extensions, entry.path().extension().string()) > 0)
            files.push_back(entry.path());
    std::ranges::sort(files);
    return files;
}

std::string Where(const fs::path& file) {
    return fs::relative(file, kSources).string();
}

/// Every match of the first group of `pattern`.
std::vector<std::string> AllOf(const std::string& text, const std::regex& pattern) {
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1]);
    return found;
}

/// The named constants of the sources, such as `kMatchNode = "GameSingle"`.
std::map<std::string, std::string> TextConstants() {
    static const std::regex constant(R"re(\b(k[A-Z]\w*)\s*=\s*"([^"]*)")re");
    std::map<std::string, std::string> constants;
    for (const fs::path& file : SourcesEndingIn({".h", ".cpp"})) {
        const std::string text = Read(file);
        for (auto it = std::sregex_iterator(text.begin(), text.end(), constant); it != std::sregex_iterator(); ++it)
            constants.emplace((*it)[1], (*it)[2]);
    }
    return constants;
}

struct SpelledRoute {
    std::string route; ///< "category/name"
    std::string where;
};

/// The routes that the sources spell out: the buttons of the QML, the signals that C++ sends, and route values. A
/// signal whose route cannot be read from its call goes into `unread`.
std::vector<SpelledRoute> SpelledRoutes(std::vector<std::string>& unread) {
    // Up to the end of its line, its statement or its item: a route may stand alone on its line.
    static const std::regex qmlRoute(R"re(\broute:[ \t]*("[^"]*"[^\n;}]*?)[ \t]*(?:\n|;|\}|$))re");
    static const std::regex literal(R"re("([^"]*)")re");
    static const std::regex send(R"re(Flow::Send\(([^;]*)\);)re");
    static const std::regex routeValue(R"re(Route\s*\w*\s*\{\s*"([^"]*)"\s*,\s*"([^"]*)"\s*\})re");
    static const std::regex signal(R"re(^\s*("[^"]*"|k\w+)\s*,\s*(.*)$)re");
    const std::map<std::string, std::string> constants = TextConstants();
    std::vector<SpelledRoute> routes;

    for (const fs::path& file : SourcesEndingIn({".qml"}))
        for (const std::string& value : AllOf(Read(file), qmlRoute)) {
            const std::vector<std::string> pieces = AllOf(value, literal);
            if (pieces.size() != 1 || value != "\"" + pieces[0] + "\"")
                unread.push_back(Where(file) + ": route: " + value);
            else if (!pieces[0].empty())
                routes.push_back({pieces[0], Where(file)});
        }

    for (const fs::path& file : SourcesEndingIn({".h", ".cpp"})) {
        const std::string text = Read(file);
        for (auto it = std::sregex_iterator(text.begin(), text.end(), routeValue); it != std::sregex_iterator(); ++it)
            routes.push_back({std::string((*it)[1]) + "/" + std::string((*it)[2]), Where(file)});
        for (const std::string& arguments : AllOf(text, send)) {
            std::smatch parts;
            if (!std::regex_match(arguments, parts, signal)) {
                // A route value, which the pattern above reads where it is made.
                if (!std::regex_search(arguments, routeValue))
                    unread.push_back(Where(file) + ": Flow::Send(" + arguments + ")");
                continue;
            }
            std::string category = parts[1];
            category = category.starts_with('"') ? category.substr(1, category.size() - 2) : constants.at(category);
            const std::vector<std::string> names = AllOf(parts[2], literal);
            if (names.empty())
                unread.push_back(Where(file) + ": Flow::Send(" + arguments + ")");
            for (const std::string& name : names)
                routes.push_back({category + "/" + name, Where(file)});
        }
    }
    return routes;
}

TEST(Names, EveryRouteThatTheSourcesSpellLeadsSomewhere) {
    const FlowGraph graph = AppFlow();
    std::set<std::string> followed{"Navigation/Back"};
    for (const engine::FlowEdge& edge : graph.edges)
        followed.insert(edge.on.category + "/" + edge.on.name);

    std::vector<std::string> unread;
    const std::vector<SpelledRoute> routes = SpelledRoutes(unread);
    std::vector<std::string> nowhere;
    for (const SpelledRoute& each : routes)
        if (!followed.contains(each.route))
            nowhere.push_back(each.where + ": " + each.route);

    EXPECT_THAT(nowhere, testing::IsEmpty());
    // A route that is put together at run time escapes this test; the flow reports it only once it is sent.
    EXPECT_THAT(unread, testing::UnorderedElementsAre(testing::StartsWith("engine/qt/Host.cpp"),
                                                      testing::StartsWith("rewards/result/ResultChain.cpp")));
    EXPECT_GT(routes.size(), 60U) << "the patterns no longer find the routes";
}

TEST(Names, EveryNodeOfTheFlowHasAViewAndEveryNodeThatTheCodeAsksForIsOne) {
    const FlowGraph graph = AppFlow();
    std::set<std::string> nodes;
    for (const engine::FlowNode& node : graph.nodes)
        nodes.insert(node.name);
    for (const engine::FlowEdge& edge : graph.edges) {
        EXPECT_TRUE(nodes.contains(edge.to)) << edge.on.category << "/" << edge.on.name << " leads to " << edge.to;
        EXPECT_TRUE(edge.from.empty() || nodes.contains(edge.from)) << edge.from;
    }

    // A view renamed in one place only would leave such a question forever false. A screen's own `kName` is the one
    // that main/Views.cpp gives it; every other name is checked here.
    static const std::regex asked(R"re(\bIsAt\(("[^"]*"|k\w+)\))re");
    static const std::regex read(R"re(\bActiveNode\(\))re");
    const std::map<std::string, std::string> constants = TextConstants();
    std::vector<std::string> unknown;
    std::vector<std::string> readers;
    std::size_t checked = 0;
    for (const fs::path& file : SourcesEndingIn({".h", ".cpp"})) {
        const std::string text = Read(file);
        for (const std::string& name : AllOf(text, asked)) {
            if (name == "kName")
                continue;
            ++checked;
            const std::string node = name.starts_with('"') ? name.substr(1, name.size() - 2) : constants.at(name);
            if (!nodes.contains(node))
                unknown.push_back(Where(file) + ": " + node);
        }
        if (!Where(file).starts_with("engine/") && std::regex_search(text, read))
            readers.push_back(Where(file));
    }
    EXPECT_THAT(unknown, testing::IsEmpty());
    EXPECT_GT(checked, 5U) << "the pattern no longer finds the questions";
    // These only pass the name on, or compare it with one read earlier: a node is asked for with `Flow::IsAt`, so
    // that this test reads the name and the flow checks it whenever it is asked.
    EXPECT_THAT(readers,
                testing::UnorderedElementsAre("app/links/AutopromoAnalytics.cpp", "app/startup/GenericInit.cpp",
                                              "rewards/result/ResultChain.cpp"));
}

/// The QML files by their types, and the names that their items may have.
class QmlFiles {
public:
    QmlFiles() {
        for (const fs::path& file : SourcesEndingIn({".qml"}))
            byType_[file.stem().string()].push_back(file);
    }

    /// "RowPoints" for RowPoints.qml, wherever it lies.
    std::vector<fs::path> OfType(const std::string& type) const {
        const auto found = byType_.find(type);
        return found == byType_.end() ? std::vector<fs::path>() : found->second;
    }

    /// The names that the items of these files and of the QML of the types that they use may have: each text between
    /// quotes where an `objectName` or an alias of one is set, and one made as `side + "Label"` may end in any of
    /// them. A file whose names come from elsewhere, such as a model, may name its items with any text between quotes
    /// of the set.
    std::set<std::string> NamesIn(const std::vector<fs::path>& qmlFiles) const {
        static const std::regex quoted(R"re("([^"\n]*)")re");
        static const std::regex composed(R"re(objectName:[^"\n]*\+\s*"(\w+)")re");
        static const std::regex plainName(R"re(^\s*("[^"]*"|[\w.]+\s*\?\s*"[^"]*"\s*:\s*"[^"]*")\s*(//.*)?$)re");
        static const std::regex alias(R"re(\bproperty\s+alias\s+(\w+)\s*:\s*[\w.]*\bobjectName\b)re");
        std::set<std::string> texts;
        std::set<std::string> names;
        std::set<std::string> endings;
        bool namedFromElsewhere = false;
        const std::set<fs::path> seen = Closure(qmlFiles);
        std::vector<std::string> setNames{"objectName"};
        for (const fs::path& file : seen)
            for (const std::string& each : AllOf(Read(file), alias))
                setNames.push_back(each);
        std::string setting;
        for (const std::string& each : setNames)
            setting += (setting.empty() ? "" : "|") + each;
        // Where an item's property is set, up to the end of its value: not in a comment.
        const std::regex naming(R"re((?:^|[\n{;])[ \t]*(?:)re" + setting + R"re():([^;}\n]*))re");
        for (const fs::path& file : seen) {
            const std::string text = Read(file);
            for (const std::string& each : AllOf(text, quoted))
                texts.insert(each);
            for (const std::string& value : AllOf(text, naming)) {
                for (const std::string& each : AllOf(value, quoted))
                    names.insert(each);
                if (!std::regex_search(value, composed) && !std::regex_match(value, plainName))
                    namedFromElsewhere = true;
            }
            for (const std::string& each : AllOf(text, composed))
                endings.insert(each);
        }
        if (namedFromElsewhere)
            names.insert(texts.begin(), texts.end());
        for (const std::string& start : texts)
            for (const std::string& ending : endings)
                names.insert(start + ending);
        return names;
    }

    /// The properties, functions and signals that the items of these files and of the types that they use may have:
    /// those that they declare, those that they set, those of every item, and those of the kit's roots of a popup and
    /// a view, which a class reaches through the popups and views that it shows.
    std::set<std::string> MembersIn(std::vector<fs::path> qmlFiles) const {
        for (const char* root : {"engine/Kit/PopupFrame.qml", "engine/Kit/Page.qml"})
            qmlFiles.push_back(kSources / root);
        static const std::regex declared(
            R"re(\b(?:property\s+(?:<[^>]*>|[\w.]+(?:<[^>]*>)?)|property\s+alias|signal|function)\s+(\w+))re");
        static const std::regex set(R"re((?:^|[\n{;])[ \t]*(\w+)\s*:)re");
        std::set<std::string> members{"x",       "y",     "z",        "width",      "height", "visible", "enabled",
                                      "opacity", "scale", "rotation", "objectName", "clip",   "focus",   "state"};
        for (const fs::path& file : Closure(qmlFiles)) {
            const std::string text = Read(file);
            for (const std::regex* pattern : {&declared, &set})
                for (const std::string& each : AllOf(text, *pattern))
                    members.insert(each);
        }
        std::set<std::string> changes;
        for (const std::string& each : members)
            changes.insert(each + "Changed");
        members.insert(changes.begin(), changes.end());
        return members;
    }

private:
    /// These files and the QML of every type that they use, at any depth.
    std::set<fs::path> Closure(const std::vector<fs::path>& qmlFiles) const {
        static const std::regex type(R"re(\b([A-Z]\w*)\s*\{)re");
        std::set<fs::path> seen;
        std::vector<fs::path> waiting = qmlFiles;
        while (!waiting.empty()) {
            const fs::path file = waiting.back();
            waiting.pop_back();
            if (!seen.insert(file).second)
                continue;
            for (const std::string& used : AllOf(Read(file), type))
                for (const fs::path& found : OfType(used))
                    waiting.push_back(found);
        }
        return seen;
    }

    std::map<std::string, std::vector<fs::path>> byType_;
};

/// The QML of each class of the sources: a class names its QML as a path, or in a comment when its owner hands it the
/// items. The files of one class share the folder and the start of their names: WinLoseScreen.h,
/// WinLoseScreenLayout.cpp.
class ClassQml {
public:
    explicit ClassQml(const QmlFiles& qml) {
        static const std::regex qmlFile(R"re(([\w/]+)\.qml\b)re");
        for (const fs::path& file : SourcesEndingIn({".h", ".cpp"}))
            for (const std::string& named : AllOf(Read(file), qmlFile)) {
                const bool isPath = named.find('/') != std::string::npos;
                const std::vector<fs::path> found =
                    isPath ? std::vector<fs::path>{kSources / (named + ".qml")} : qml.OfType(named);
                if (isPath && !fs::exists(found.front()))
                    missing.push_back(Where(file) + ": " + named + ".qml");
                auto& files = qmlOf_[file.parent_path() / file.stem()];
                files.insert(files.end(), found.begin(), found.end());
            }
    }

    /// Not the engine, whose look-ups take their names from callers, nor legacy code, which is not shown.
    static bool IsChecked(const fs::path& file) {
        return !Where(file).starts_with("engine/") && Where(file).find("legacy/") == std::string::npos;
    }

    /// Empty for a class that is handed its items and names no QML.
    std::vector<fs::path> Of(const fs::path& file) const {
        std::vector<fs::path> found;
        std::size_t longest = 0;
        for (const auto& [stem, qml] : qmlOf_)
            if (stem.parent_path() == file.parent_path() &&
                file.stem().string().starts_with(stem.filename().string()) &&
                stem.filename().string().size() >= longest) {
                if (stem.filename().string().size() > longest)
                    found.clear();
                longest = stem.filename().string().size();
                found.insert(found.end(), qml.begin(), qml.end());
            }
        return found;
    }

    /// The QML paths that name no file.
    std::vector<std::string> missing;

private:
    std::map<fs::path, std::vector<fs::path>> qmlOf_;
};

TEST(Names, EveryItemThatCppLooksUpIsInItsQml) {
    // Only the class's own look-ups: another object's are checked where that object's class is. A class that names no
    // QML looks up names that some QML file must have.
    static const std::regex lookup(R"re((?:^|[^.>\w])(?:Find|FindOptional|OnClick)(?:<[\w:]+>)?\("([^"]+)")re");
    static const std::regex madeWithName(R"re(\{"objectName",\s*"([^"]+)"\})re");
    const QmlFiles qml;
    const ClassQml classes(qml);
    const std::set<std::string> anywhere = qml.NamesIn(SourcesEndingIn({".qml"}));
    std::vector<std::string> missing = classes.missing;
    const std::vector<fs::path> sources = SourcesEndingIn({".h", ".cpp"});

    std::size_t checked = 0;
    for (const fs::path& file : sources) {
        const std::string text = Read(file);
        const std::vector<std::string> names = AllOf(text, lookup);
        if (names.empty() || !ClassQml::IsChecked(file))
            continue;
        const std::vector<fs::path> files = classes.Of(file);
        std::set<std::string> known = files.empty() ? anywhere : qml.NamesIn(files);
        for (const std::string& made : AllOf(text, madeWithName))
            known.insert(made);
        for (const std::string& name : names) {
            ++checked;
            if (!known.contains(name))
                missing.push_back(Where(file) + ": " + name);
        }
    }
    EXPECT_THAT(missing, testing::IsEmpty());
    EXPECT_GT(checked, 300U) << "the patterns no longer find the look-ups";
}

TEST(Names, EveryPropertyFunctionAndSignalThatCppNamesIsInItsQml) {
    // On any item of the class: the test cannot tell which, so a name is checked against all of its QML. A class that
    // is handed its items names no QML, and its names are checked against every QML file; a file that works on no
    // item calls these on other things, such as replies.
    static const std::regex member(R"re((?:\.|->)(?:Set|Get|Call|On|Off)\("(\w+)")re");
    static const std::regex onItems(R"re(\bItem\b|\bRoot\(\)|\bFind\()re");
    const QmlFiles qml;
    const ClassQml classes(qml);
    const std::set<std::string> anywhere = qml.MembersIn(SourcesEndingIn({".qml"}));
    std::vector<std::string> missing;
    std::size_t checked = 0;
    for (const fs::path& file : SourcesEndingIn({".h", ".cpp"})) {
        const std::string text = Read(file);
        const std::vector<std::string> names = AllOf(text, member);
        if (names.empty() || !ClassQml::IsChecked(file))
            continue;
        const std::vector<fs::path> files = classes.Of(file);
        if (files.empty() && !std::regex_search(text, onItems))
            continue;
        const std::set<std::string> known = files.empty() ? anywhere : qml.MembersIn(files);
        for (const std::string& name : names) {
            ++checked;
            if (!known.contains(name))
                missing.push_back(Where(file) + ": " + name);
        }
    }
    EXPECT_THAT(missing, testing::IsEmpty());
    EXPECT_GT(checked, 200U) << "the pattern no longer finds the names";
}

} // namespace
