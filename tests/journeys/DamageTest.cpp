/*
 * Damages, removes or locks the files in the app's data folder, or kills the app while it works,
 * and checks that it starts again with a playable game. The Damage fixture plays some errands
 * once, quits and keeps a copy of every file; its tests put that copy back with some files
 * changed, relaunch, and look at the reports, the wallet and the bytes left on disk. The Kills
 * test needs no copy: it runs the driver as a child process and compares each new start with the
 * last answer read. Files are replaced only while the app is not running.
 */
#include "journeys/Player.h"
#include "support/Mutator.h"
#include "support/Soak.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <thread>

namespace {

namespace fs = std::filesystem;
using Files = std::map<fs::path, std::string>;

// Binary mode keeps the bytes exact, which the comparisons below rely on. A file that cannot be
// opened gives an empty string.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

Files ReadAll(const fs::path& folder) {
    Files files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path()] = Read(entry.path());
    return files;
}

// The folder is emptied first, so a file that is not in the map is gone afterwards, such as a log
// or a copy left by an earlier round.
void Replace(const fs::path& folder, const Files& files) {
    fs::remove_all(folder);
    for (const auto& [file, bytes] : files) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
}

/// From wherever the app is: buys a pack, changes the deck and deals a match.
const std::vector<std::string> kErrands{"go home",
                                        "tap HomePage/shop",
                                        "run 1",
                                        "tap Shop/buy/coins_pack_small",
                                        "run 0.5",
                                        "tap PurchaseSheet/buy",
                                        "run 0.5",
                                        "go home",
                                        "choose deck notturne",
                                        "go match",
                                        "run 5"};

class Damage : public testing::Test {
protected:
    Damage() {
        for (const std::string& command : kErrands)
            player.Do(command);
        // The id and the balance are noted after a new start, so they are what the files give back
        // and not what the app still had in memory.
        player.Relaunch();
        player.Do("go home");
        id = player.Id();
        balance = player.Balance();
        // The app must have quit before its files are copied, or the copy could catch them half
        // written.
        player.Quit();
        sound = ReadAll(player.Folder());
    }

    /// Empty, cut short, junk, and the right form with the wrong contents.
    std::vector<std::string> DamagedForms(const std::string& bytes) {
        // One byte longer than the original, so that even an empty file gets some junk.
        std::string junk(bytes.size() + 1, 0);
        for (char& byte : junk)
            byte = static_cast<char>(mutator.Below(256));
        // JSON stays JSON through five rounds of changes. Other files keep their length and lose a
        // stretch from the first quarter on: of 1000 bytes, the 500 from offset 250 are
        // overwritten.
        std::string spoiled = bytes;
        if (Player::Json::accept(bytes))
            for (int round = 0; round < 5; ++round)
                spoiled = mutator.SpoilJson(spoiled);
        else
            spoiled.replace(bytes.size() / 4, junk.size() / 2, junk, 0, junk.size() / 2);
        // The order matters, since tests tell the forms apart by index: 0 is the empty one and
        // kWrongContents the last.
        return {"", bytes.substr(0, bytes.size() / 2), junk, spoiled};
    }

    void StartWith(Files changed) {
        player.Quit();
        // Inserting skips the paths that are already there, so the changed files win and the sound
        // ones fill in the rest.
        changed.insert(sound.begin(), sound.end());
        Replace(player.Folder(), changed);
        player.Relaunch();
    }

    // Playable means that the wallet agrees with the ledger and that a match can be started and a
    // turn played. The id and the balance are compared only where the damage leaves the player's
    // identity intact.
    void ExpectPlayableWith(const Files& changed, bool asTheSamePlayer = true) {
        StartWith(changed);
        player.Do("go home");
        EXPECT_EQ(player.Balance(), player.Ledger());
        if (asTheSamePlayer) {
            EXPECT_EQ(player.Id(), id);
            EXPECT_EQ(player.Balance(), balance);
        }
        player.Do("go match");
        player.Await("a turn", [this] { return player.PlayTurn(); });
    }

    /// The database and its log as a kill leaves them, just after the player bought a pack: its changes lie in the log.
    Files KilledAfterAPurchase() {
        player.Quit();
        Replace(player.Folder(), sound);
        player.Relaunch();
        for (const char* command : {"go home", "tap HomePage/shop", "run 1", "tap Shop/buy/coins_pack_small", "run 0.5",
                                    "tap PurchaseSheet/buy", "run 0.5", "go home"})
            player.Do(command);
        bought = player.Balance();
        // A kill gives the app no chance to fold the log into the database, as an orderly end
        // could.
        player.Kill();
        player.Quit();
        Files killed;
        for (const fs::path& file : {database, log, fs::path(database.string() + "-mark")})
            killed[file] = Read(file);
        // With an empty log the tests that damage it would prove nothing.
        EXPECT_FALSE(killed.at(log).empty());
        return killed;
    }

    void AwaitTheReport(const std::string& text) {
        player.Await("the report", [&] {
            // The consent notice may come up before the report, and is agreed to whenever it is
            // there.
            if (player.CanTap("ConsentNotice/agree"))
                player.Do("tap ConsentNotice/agree");
            return player.Shows(text);
        });
    }

    /// The last of the forms, which may well name another device.
    static constexpr std::size_t kWrongContents = 3;

    Mutator mutator{soak::Seed()};
    Player player;
    // Members are initialised in the order of their declaration, so the paths must stay below the
    // player whose folder they use.
    const fs::path database = player.Folder() / "server.db";
    const fs::path log = player.Folder() / "server.db-wal";
    Player::Wallet bought;
    /// The device's id is here and in the preferences; only with both gone is the player a new one.
    const fs::path secrets = player.Folder() / "secrets.json";
    std::string id;
    Player::Wallet balance;
    Files sound;
};

TEST_F(Damage, NoOtherFileKeepsThePlayerFromTheirGame) {
    // Keyed by the form's index: each entry damages all the files it holds in the same way at
    // once.
    std::map<std::size_t, Files> allAtOnce;
    for (const auto& entry : sound) {
        const fs::path& file = entry.first;
        const std::vector<std::string> forms = DamagedForms(entry.second);
        // The database is skipped here, as damage to it is reported to the player and has tests of
        // its own.
        for (std::size_t form = 0; form < forms.size() && file != database; ++form) {
            SCOPED_TRACE(file.string() + ", form " + std::to_string(form));
            // The secrets are left sound in the joint rounds, since the preferences are damaged
            // there and the id would otherwise be lost with both.
            if (file != secrets)
                allAtOnce[form][file] = forms[form];
            // A short run tries only the emptied secrets alone, where the id must come from the
            // preferences. An exhaustive run tries each file in each form.
            if (soak::IsExhaustive() || (file == secrets && form == 0))
                ExpectPlayableWith({{file, forms[form]}}, form != kWrongContents);
        }
    }
    for (const auto& entry : allAtOnce) {
        SCOPED_TRACE("every file, form " + std::to_string(entry.first));
        ExpectPlayableWith(entry.second, entry.first != kWrongContents);
    }
    std::printf("%zu files\n", sound.size());
}

TEST_F(Damage, ADamagedDatabaseIsReportedAndLeftInPlaceWithTheLogBesideIt) {
    const Files killed = KilledAfterAPurchase();
    // The first round damages the database of an orderly quit, the second the one that a kill left
    // along with its log.
    for (const bool withLog : {false, true}) {
        for (const std::string& damaged : DamagedForms((withLog ? killed : sound).at(database))) {
            SCOPED_TRACE(std::to_string(damaged.size()) + (withLog ? " with its log" : ""));
            Files changed = withLog ? killed : Files{};
            changed[database] = damaged;
            StartWith(changed);
            AwaitTheReport("server.db");
            player.Do("go home");
            EXPECT_FALSE(player.Shows("Mystery table")) << "the free table looks locked";
            player.Do("go match");
            player.Quit();
            // Comparing inside EXPECT_TRUE keeps the raw bytes of a whole database out of the
            // failure message.
            EXPECT_TRUE(Read(database) == damaged);
            EXPECT_EQ(fs::exists(log), withLog);
            EXPECT_TRUE(!withLog || Read(log) == killed.at(log));
        }
    }
    ExpectPlayableWith({});
}

TEST_F(Damage, ALogThatLacksChangesIsKeptAndThePlayerIsToldWhatTheyMayHaveLost) {
    const Files killed = KilledAfterAPurchase();
    // Five cases: the log removed, then its four damaged forms.
    std::vector<std::optional<std::string>> forms = {std::nullopt};
    for (const std::string& form : DamagedForms(killed.at(log)))
        forms.emplace_back(form);
    for (const auto& form : forms) {
        SCOPED_TRACE(form ? std::to_string(form->size()) : "removed");
        Files changed = killed;
        if (form)
            changed[log] = *form;
        else
            changed.erase(log);
        StartWith(changed);
        AwaitTheReport("could not be read back");
        // A log that is there but empty still counts as a file to keep; only the removed one
        // leaves nothing to copy.
        EXPECT_EQ(player.Shows("We have kept the file"), form.has_value());
        std::vector<fs::path> copies;
        for (const auto& entry : fs::directory_iterator(player.Folder()))
            if (entry.path().filename().string().starts_with("server.db-wal.dropped-"))
                copies.push_back(entry.path());
        // This must stop the test on failure, as the next line takes the first copy without
        // looking whether there is one.
        ASSERT_EQ(copies.size(), form ? 1U : 0U);
        EXPECT_TRUE(!form || Read(copies.front()) == *form);
        player.Do("go home");
        EXPECT_EQ(player.Balance(), player.Ledger());
        player.Do("go match");
        player.Quit();
    }
    ExpectPlayableWith({});
}

TEST_F(Damage, ASoundDatabaseIsNeverCalledDamagedAndADamagedRecordIsNamedForWhatItIs) {
    const struct {
        const char* change;
        const char* report;
        const char* notReported;
    } cases[] = {
        {"UPDATE players SET profile = '{\"frame\": 7}'", "Part of the file with your progress is damaged",
         "The connection has dropped"},
        {"PRAGMA user_version = 99", "saved by a newer version of the game", "Damaged"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.change);
        player.Quit();
        Replace(player.Folder(), sound);
        // The connection is a temporary that closes at the end of this statement, so the change is
        // in the file before it is read and the app starts.
        SQLite::Database(database.string(), SQLite::OPEN_READWRITE).exec(each.change);
        const std::string changed = Read(database);
        player.Relaunch();
        player.Await("the report", [&] {
            if (player.CanTap("ConsentNotice/agree"))
                player.Do("tap ConsentNotice/agree");
            return player.Shows("server.db");
        });
        EXPECT_TRUE(player.Shows(each.report));
        EXPECT_FALSE(player.Shows(each.notReported));
        player.Do("go home");
        player.Do("go match");
        player.Quit();
        // Even after a match the file holds the same bytes: the app does not write to a database
        // that it could not accept.
        EXPECT_TRUE(Read(database) == changed);
    }
    ExpectPlayableWith({});
}

TEST_F(Damage, ADatabaseThatAnotherProgramHoldsIsNamedSoAndLeftAsItWas) {
    player.Quit();
    Replace(player.Folder(), sound);
    const std::string before = Read(database);
    {
        // As a database browser holds it while it writes.
        SQLite::Database other(database.string(), SQLite::OPEN_READWRITE);
        // IMMEDIATE takes the write lock at once, without waiting for a first write. Nothing is
        // changed under it, so the file can be compared with its earlier bytes once the block has
        // closed the connection.
        other.exec("BEGIN IMMEDIATE");
        player.Relaunch();
        player.Await("the report", [&] {
            if (player.CanTap("ConsentNotice/agree"))
                player.Do("tap ConsentNotice/agree");
            return player.Shows("server.db");
        });
        EXPECT_TRUE(player.Shows("Another program"));
        EXPECT_FALSE(player.Shows("The connection has dropped"));
        EXPECT_FALSE(player.Shows("damaged"));
        player.Do("go home");
        player.Do("go match");
        player.Quit();
    }
    EXPECT_TRUE(Read(database) == before);
    ExpectPlayableWith({});
}

/// Runs the errands and kills the app in the middle of one. Gives the last answer that had left it.
std::optional<Player::Json> KillDuringErrands(const fs::path& folder, std::mt19937& random) {
    ChildProcess app("fenwaldo-driver", {"--data", folder.string()});
    // All commands are sent ahead, so the app is busy with the next one while this side reads
    // answers or sleeps.
    for (const std::string& command : kErrands)
        app.WriteLine(command);
    std::optional<Player::Json> last;
    const auto readAnswer = [&] {
        const auto line = app.ReadLine();
        if (line) {
            last = Player::Json::parse(*line);
            EXPECT_TRUE(last->at("ok") && last->at("errors").empty()) << *line;
        }
        return line.has_value();
    };

    // The start writes most, and takes about as long as all the rest.
    const bool atStart = random() % 2 == 0;
    // Either no answer is awaited, or from 1 to 11 of them, as there are eleven errands.
    for (std::size_t answers = atStart ? 0 : 1 + random() % kErrands.size(); answers > 0; --answers)
        EXPECT_TRUE(readAnswer()) << "the app ended by itself";
    std::this_thread::sleep_for(std::chrono::microseconds(random() % (atStart ? 1'500'000 : 30'000)));
    app.Kill();
    // Answers that had left the app before the kill are still in the pipe. They count as shown to
    // the player, so they are read to the end.
    while (readAnswer()) {
    }
    return last;
}

TEST(Kills, TheAppAlwaysStartsAgainWithAllThatItHadShown) {
    constexpr int kKillsForEachPlayer = 4;
    std::mt19937 random(soak::Seed());
    // Each player takes four kills, and the setting is rounded up to whole players: 10 gives three
    // players and twelve kills.
    for (int left = soak::Setting("FENWALDO_KILLS", kKillsForEachPlayer); left > 0; left -= kKillsForEachPlayer) {
        Player player;
        // The folder goes too, so the first kill can strike the very first start. Later ones
        // strike starts from whatever the kill before left.
        player.Quit();
        fs::remove_all(player.Folder());
        Player::Json shown = {{"coins", 0}};
        const auto expectNothingMissing = [&shown](const Player::Json& now) {
            EXPECT_GE(now.at("coins"), shown.at("coins"));
            // Before the first answer there is no id to compare with, so the new one is compared
            // with itself; from then on it must never change.
            EXPECT_EQ(now.at("id"), shown.value("id", now.at("id")));
            shown = now;
        };
        for (int kill = 0; kill < kKillsForEachPlayer; ++kill)
            if (const auto last = KillDuringErrands(player.Folder(), random))
                expectNothingMissing(last->at("player"));

        player.Relaunch();
        expectNothingMissing(player.Do("go home").at("player"));
        EXPECT_EQ(player.Balance(), player.Ledger());
    }
}

} // namespace
