/*
 * Runs a real server through its public calls and checks what a device is told when calls are
 * repeated, malformed, sent without a live login or impossible to store, and when the database on
 * disk is damaged. The tests lean on shared fixture state: the running server, its data folder,
 * the clock and the lines it has logged. A Device outlives the server it talks to, so a test can
 * stop or restart the server midway and go on with the same player. Damage to files is laid while
 * the server is stopped, and the next start or call shows how it is met.
 */
#include "server/FullDisk.h"
#include "server/ServerTest.h"
#include "server/config/Config.h"
#include "server/store/Database.h"
#include "server/store/Schema.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>

#include <sys/resource.h>

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <set>
#include <sstream>

namespace {

using Calls = ServerTest;

// A file that cannot be opened reads as an empty string, just like an empty one, so callers that
// must tell the two apart ask std::filesystem::exists as well.
std::string Contents(const std::filesystem::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

TEST_F(Calls, ARepeatGetsTheStoredAnswerAndPaysNothingEvenAfterARestart) {
    Device anna(*this, "anna");
    anna.Event("REWARD_SELECTOR", {{"table", "free"}});
    Wait(kShortestMatch);
    const Json first = anna.Call("script/run", {{"name", "events/SCORE"}, {"body", Device::ScoreBody()}});
    EXPECT_EQ(anna.Repeat(), first);
    Restart();
    EXPECT_EQ(anna.Repeat(), first);
    EXPECT_EQ(anna.Wallet().coins, 5000 + 3200);

    // The scoring call is built again by hand under number 2 and sent after the wallet has been
    // read. It gets 409 instead of the stored answer, and the balance stays at 8200.
    const Json replayed = {{"service", "script"},
                           {"operation", "run"},
                           {"data", {{"name", "events/SCORE"}, {"body", Device::ScoreBody()}}},
                           {"number", 2}};
    EXPECT_EQ(Send(anna.token, replayed.dump())["status"], 409);
    EXPECT_EQ(anna.Wallet().coins, 5000 + 3200);
}

TEST_F(Calls, NoAnswerOrEventLeavesBeforeItsChangesAreDurable) {
    Device anna(*this, "anna");
    anna.Connect();
    anna.Call("chat/connect", {{"channelId", "fenwaldo:gl:multiplayer"}});
    bool answered = false;
    // Anna posts into the channel that she has joined herself, so one device is due both the
    // answer and the event. The server is called directly to leave a gap between the call and the
    // Flush, in which neither may have arrived.
    server->Call(anna.token, R"({"service":"chat","operation":"post",
        "data":{"channelId":"fenwaldo:gl:multiplayer","content":{"text":"Ciao"}}})",
                 [&](const std::string&) { answered = true; });
    EXPECT_FALSE(answered);
    EXPECT_TRUE(anna.inbox->events.empty());
    server->Flush();
    EXPECT_TRUE(answered);
    EXPECT_EQ(anna.inbox->events.size(), 1U);
}

TEST_F(Calls, WritesThatFailAreReportedOnceWithACountAndTheirRepeatIsCarriedOut) {
    Device anna(*this, "anna");
    anna.Event("REWARD_SELECTOR", {{"table", "free"}});
    Wait(kShortestMatch);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to one byte. The hard limit keeps its value, because a process
    // without privileges could not raise it again afterwards.
    const rlimit full{1, usual.rlim_max};
    // By default SIGXFSZ ends the process. With the signal ignored, a write beyond the limit fails
    // with an error that the server can answer.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    std::vector<int> statuses;
    for (int call = 0; call < 40; ++call) {
        // Twenty failures fall before the clock moves by 61 seconds and twenty after it. The first
        // failure is logged on its own and the later ones are gathered into one counted line, so
        // 40 failures make two lines.
        if (call == 20)
            now += 61s;
        statuses.push_back(
            anna.Call("script/run", {{"name", "events/SCORE"}, {"body", Device::ScoreBody()}})["status"]);
    }
    // Limit and signal belong to the whole process, so they are put back before the first ASSERT,
    // which would leave the function early when it fails.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(statuses, std::vector<int>(40, 500));
    ASSERT_EQ(logged.size(), 2U) << testing::PrintToString(logged);
    EXPECT_THAT(logged[0], testing::StartsWith("server: "));
    EXPECT_THAT(logged[1], testing::MatchesRegex("server: [0-9]+ more failures since, and still failing"));
    // The last call had failed, so its repeat is not met with the stored 500 but carried out. The
    // balance of 8200 shows that one score was paid and that the 40 failed calls left nothing
    // behind.
    EXPECT_EQ(anna.Repeat()["status"], 200);
    EXPECT_EQ(anna.Wallet().coins, 5000 + 3200);
    ASSERT_EQ(logged.size(), 3U) << testing::PrintToString(logged);
    EXPECT_THAT(logged[2],
                testing::MatchesRegex("server: [0-9]+ more failures since, and now the calls go through again"));
}

TEST_F(Calls, AFailureIsAnsweredAlsoWhenTheOperatorsLogIsOnTheFullDisk) {
    FullDisk disk;
    // The old server must go before the new one is built. Assigning alone would construct the
    // second while the first still holds the folder, and a folder in use is refused.
    server.reset();
    server = std::make_unique<server::Server>(server::Options{.dataFolder = folder.Path(), .sandbox = true});
    const int usualErrors = dup(STDERR_FILENO);
    // Every write to /dev/full fails for want of space, which puts standard error in the same
    // state as the data folder.
    const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    // Flushing before each switch of the descriptor sends buffered text to the target it was
    // written for: earlier text to the usual output, and text from the full phase to /dev/full.
    std::fflush(stderr);
    dup2(full, STDERR_FILENO);
    disk.Fill();
    std::vector<int> statuses;
    for (int call = 0; call < 20; ++call)
        statuses.push_back(LogIn("universal", "device " + std::to_string(call), "token", true).value("status", 0));
    disk.Empty();
    std::fflush(stderr);
    dup2(usualErrors, STDERR_FILENO);
    close(usualErrors);
    close(full);
    // How many logins still succeed is left open, but at least one has to fail. An answer without
    // a status counts as 0 and so breaks the check below.
    EXPECT_THAT(statuses, testing::Contains(500));
    EXPECT_THAT(statuses, testing::Each(testing::AnyOf(200, 500)));
}

TEST_F(Calls, AThrowThatCouldNotBeWrittenCountsWhenItIsSentAgain) {
    Device owner(*this, "owner");
    Device guest(*this, "guest");
    const std::string matchId = HostMatch(owner, guest);
    // The play is worked out from the seed that this match was dealt with, so its first turn is a
    // throw that the server can accept.
    const RulesPlay play = RulesPlay::Of(false, seeds.at(matchId));
    const Json throwing = {{"matchId", matchId}, {"state", play.turns[0].record}};
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{1, usual.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const Json failed = guest.Call("match/submitTurn", throwing);
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(failed["status"], 500);
    // Empties the owner's inbox of this kind of event, so that the count at the end covers only
    // what the repeated call sends.
    owner.Take("SUBMIT_TURN");
    const Json again = guest.Repeat();
    EXPECT_EQ(again["data"]["counted"], true) << again;
    EXPECT_EQ(owner.Take("SUBMIT_TURN").size(), 1U) << "the other app sees the throw";
}

TEST_F(Calls, OnAFullDiskEachWriteFailsAloneAndAtOnceAndTheCallsThatOnlyReadAnswerAsUsual) {
    // The FullDisk is made before the server that is to meet it, hence the restart right after.
    FullDisk disk;
    Restart();
    Device anna(*this, "anna");
    Device bice(*this, "bice");
    const Json connect = {{"channelId", "fenwaldo:gl:multiplayer"}};
    for (Device* player : {&anna, &bice}) {
        player->Connect();
        player->Call("chat/connect", connect);
    }
    const std::string post = R"({"service":"chat","operation":"post",
        "data":{"channelId":"fenwaldo:gl:multiplayer","content":{"text":"Ciao"}}})";
    const std::string read = R"({"service":"achievements","operation":"read"})";
    // Calls that arrive together: a read, a write, and a read that may see that write.
    const auto together = [&] {
        // The callbacks hold references to this local vector, so they have to run before the
        // lambda returns. The single Flush below sees to that, and also makes the three calls
        // share one round.
        std::vector<Json> answers(3);
        server->Call(bice.token, read, [&](const std::string& answer) { answers[0] = Json::parse(answer); });
        server->Call(anna.token, post, [&](const std::string& answer) { answers[1] = Json::parse(answer); });
        server->Call(bice.token, read, [&](const std::string& answer) { answers[2] = Json::parse(answer); });
        server->Flush();
        return answers;
    };
    // A successful answer carries no reason code and yields 0, which never equals 50004.
    const auto reason = [](const Json& answer) { return answer.value("reason_code", 0); };

    disk.Fill();
    // What the log already holds is written over first, as a real disk would let it be.
    std::vector<Json> answers = together();
    // Posts may go on succeeding for a while after the disk is full. The loop ends at the first
    // one that does not, and the limit of 100 rounds keeps the test from running on if none fails.
    for (int round = 0; round < 100 && answers[1]["status"] == 200; ++round)
        answers = together();
    ASSERT_EQ(reason(answers[1]), 50004) << answers[1];
    EXPECT_EQ(answers[0]["status"], 200) << "a call before the write stands";
    EXPECT_EQ(reason(answers[2]), 50004) << "a call after it may have read what it wrote";

    // Clears the events of the posts that did succeed, so that whatever is found after the five
    // rounds would come from a failed one.
    bice.Take("INCOMING");
    // Unlike in the first failing round, the read behind the post now answers 200: the post fails
    // by itself and takes no neighbour with it.
    for (int round = 0; round < 5; ++round) {
        answers = together();
        EXPECT_EQ(answers[0]["status"], 200);
        EXPECT_EQ(reason(answers[1]), 50004);
        EXPECT_EQ(answers[2]["status"], 200);
    }
    EXPECT_TRUE(bice.Take("INCOMING").empty()) << "no event of a write that failed";

    disk.Empty();
    EXPECT_EQ(together()[1]["status"], 200);
    EXPECT_EQ(bice.Take("INCOMING").size(), 1U);
}

TEST_F(Calls, BadInputGetsAnErrorAnswer) {
    Device anna(*this, "anna");
    // The object is left open so that the loop can add 5000 further keys. Its closing brace is
    // added in the table of cases.
    std::string crowded = R"({"service":"events","operation":"check")";
    for (int i = 0; i < 5000; ++i)
        crowded += ",\"" + std::to_string(i) + "\":0";
    // The 400 cases cannot be taken as a request: empty, not an object, not valid UTF-8, a wrongly
    // typed or negative field, nested 101 deep counting the two outer objects, too long, or with
    // too many keys. The 404 cases are well formed but name something unknown, and the SQL text is
    // just such a name. The last case must pass, because brackets inside a string are not nesting,
    // even after an escaped quote.
    const std::pair<std::string, int> cases[] = {
        {"", 400},
        {"[1]", 400},
        {"{\"service\":\"\xff\",\"operation\":\"\"}", 400},
        {R"({"service":7,"operation":"run"})", 400},
        {R"({"service":"events","operation":"check","number":-1})", 400},
        {R"({"service":"events","operation":"check","data":[]})", 400},
        {R"({"service":"events","operation":"check","data":{"a":)" + std::string(99, '[') + std::string(99, ']') + "}}",
         400},
        {R"({"service":"events","operation":"check","a":")" + std::string(300'000, 'x') + "\"}", 400},
        {crowded + "}", 400},
        {R"({"service":"bank","operation":"rob"})", 404},
        {R"({"service":"script","operation":"run","data":{"name":"events/'; DROP TABLE players; --"}})", 404},
        {R"({"service":"events","operation":"check","a":"\"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["})", 200}};
    for (const auto& bad : cases)
        EXPECT_EQ(Send(anna.token, bad.first)["status"], bad.second) << bad.first.substr(0, 100);
}

TEST_F(Calls, OnlyTheRemoteConfigurationIsOpenWithoutALiveLogin) {
    Device anna(*this, "anna");
    anna.Connect();
    // After 31 days on the fixture's clock Anna's login has run out, and the channel that she had
    // open is closed with it.
    Wait(31 * 24h);
    EXPECT_TRUE(anna.inbox->closed);
    // An empty token, an unknown one and one that was once good are treated alike, both for calls
    // and for opening a channel.
    for (const std::string& token : {std::string(), std::string("forged"), anna.token}) {
        const Json answer = Send(token, R"({"service":"achievements","operation":"read"})");
        EXPECT_EQ(answer["status"], 403);
        EXPECT_EQ(answer["reason_code"], 40303);
        EXPECT_FALSE(server->OpenChannel(token, anna.inbox));
    }
    EXPECT_EQ(Send("", R"({"service":"config","operation":"read"})")["data"]["EXP_POINTS"]["win"], 20);
}

TEST_F(Calls, SecretsAreStoredOnlyAsHashes) {
    Device anna(*this, "the-device-id", "BRISCOLA", {{"deviceId", "the-device-id"}});
    anna.Run("ootb/AccountDetailsRequest", {{"scriptData", {{"deviceID", "the-device-id"}, {"version", "415"}}}});
    // Gathers the bytes of every file in the folder while the server is running, so a secret that
    // has so far reached only the log beside the database is found too.
    std::string stored;
    for (const auto& file : std::filesystem::directory_iterator(folder.Path()))
        stored += Contents(file);
    // The player's id has to turn up. Without this check the two searches below would also succeed
    // if nothing had been read.
    EXPECT_NE(stored.find(anna.id), std::string::npos);
    EXPECT_EQ(stored.find("the-device-id"), std::string::npos);
    EXPECT_EQ(stored.find(anna.token), std::string::npos);
}

using Reason = server::UnusableDatabase::Reason;

/// Why the database in the folder cannot be used, if it cannot.
std::optional<Reason> WhyUnusable(const std::function<void()>& open) {
    // Only UnusableDatabase is turned into a reason. Any other exception passes through and fails
    // the test, and an empty result means that the opening succeeded.
    try {
        open();
    } catch (const server::UnusableDatabase& problem) {
        return problem.reason;
    }
    return std::nullopt;
}

/// The database's files as a kill leaves them, the latest changes in the log beside it.
class Killed : public ServerTest {
protected:
    using Files = std::map<std::string, std::string>;

    std::filesystem::path File(const std::string& part) const { return folder.Path() / ("server.db" + part); }

    /// What the running server has written so far.
    Files Written() const {
        Files files;
        // The -shm file is left out because SQLite rebuilds that index from the log. A part that
        // does not exist is recorded as an empty string.
        for (const char* part : {"", "-wal", "-mark"})
            files[part] = Contents(File(part));
        return files;
    }

    /// Stops the server and leaves the files so; a file without contents is missing.
    void Leave(const Files& files, const std::set<std::string>& missing = {}) {
        // The server goes first, since closing a database can move the log into the file and
        // delete it. The files are replaced only after that, and the old -shm is removed so that
        // no index of another log remains.
        server.reset();
        for (const char* part : {"", "-wal", "-shm", "-mark"})
            std::filesystem::remove(File(part));
        // Empty bytes still create an empty file. A part stays absent only if it is named in
        // missing or not listed in files at all.
        for (const auto& [part, bytes] : files)
            if (!missing.contains(part))
                std::ofstream(File(part), std::ios::binary) << bytes;
    }
};

TEST_F(Killed, ADatabaseThatIsInUseDamagedOrNewerIsRefusedForWhatItIsAndLeftAsItIsWithItsLog) {
    // The fixture's own server still holds the folder, so a second one is refused.
    EXPECT_EQ(WhyUnusable([&] { server::Server({.dataFolder = folder.Path()}); }), Reason::InUse);
    Device anna(*this, "anna");
    anna.Score();
    // A newer version's change, still in the log as the kill left it.
    SQLite::Database(File("").string(), SQLite::OPEN_READWRITE).exec("PRAGMA user_version = 999");
    const Files newer = Written();
    ASSERT_FALSE(newer.at("-wal").empty());
    const std::string& file = newer.at("");

    const std::pair<std::string, Reason> cases[] = {{file, Reason::Newer},
                                                    {"", Reason::Damaged},
                                                    {std::string(9000, 'j'), Reason::Damaged},
                                                    {file.substr(0, file.size() / 2), Reason::Damaged}};
    // Seven runs: four with the log, and three without it, as the newer version is known only from
    // the log.
    for (const bool withLog : {true, false}) {
        for (const auto& [database, reason] : cases) {
            // Without its log, the file is of the version before.
            if (!withLog && reason == Reason::Newer)
                continue;
            SCOPED_TRACE(std::to_string(database.size()) + (withLog ? " with its log" : ""));
            Files left = newer;
            left[""] = database;
            Leave(left, withLog ? std::set<std::string>{} : std::set<std::string>{"-wal"});
            EXPECT_EQ(WhyUnusable([&] { Restart(); }), reason);
            // Compared inside EXPECT_TRUE so that a failure does not print whole binary files. The
            // refused start must have changed neither the database nor its log, and must leave no
            // -shm behind.
            EXPECT_TRUE(Contents(File("")) == database);
            EXPECT_EQ(std::filesystem::exists(File("-wal")), withLog);
            EXPECT_TRUE(!withLog || Contents(File("-wal")) == newer.at("-wal"));
            EXPECT_FALSE(std::filesystem::exists(File("-shm")));
        }
    }
    // The same files open once their version equals the number of schema steps, which shows that
    // the version alone stood in the way. Restart would throw otherwise.
    Leave(newer);
    SQLite::Database(File("").string(), SQLite::OPEN_READWRITE)
        .exec("PRAGMA user_version = " + std::to_string(server::SchemaSteps().size()));
    Restart();
}

TEST_F(Killed, ALogThatLacksChangesThatItHadHeldIsKeptAsItWasFoundAndTheirLossIsReported) {
    Device anna(*this, "anna");
    anna.Score();
    const Files scored = Written();
    const std::string& log = scored.at("-wal");
    // A kill in the middle of the next write leaves the log longer, cut inside the frames of that write.
    anna.Score();
    // Takes the log as it was after the first score plus 1000 bytes of what followed. The check
    // below guards against substr returning less, which would leave no interrupted write to test.
    const std::string interrupted = Contents(File("-wal")).substr(0, log.size() + 1000);
    ASSERT_GT(interrupted.size(), log.size());
    Leave({{"", scored.at("")}, {"-wal", interrupted}, {"-mark", scored.at("-mark")}});
    Restart();
    EXPECT_TRUE(logged.empty()) << testing::PrintToString(logged);
    // The second score was cut off and does not count, so this balance holds one score and serves
    // as the measure for the rest of the test.
    const Balance paidOnce = anna.Wallet();
    // Nor is a log lost that another program wrote into the file, and deleted, as it closed the database.
    Leave(scored);
    // The query makes SQLite take up the log. As the last connection closes, it copies the log
    // into the file and deletes it, so the missing log here is no loss.
    SQLite::Database(File("").string(), SQLite::OPEN_READWRITE).exec("SELECT count(*) FROM players");
    ASSERT_FALSE(std::filesystem::exists(File("-wal")));
    Restart();
    EXPECT_TRUE(logged.empty()) << testing::PrintToString(logged);
    EXPECT_EQ(anna.Wallet(), paidOnce);

    // Overwrites 64 bytes a third of the way in and keeps the length, so the size alone cannot
    // give the damage away.
    std::string garbled = log;
    garbled.replace(log.size() / 3, 64, std::string(64, 'g'));
    // Each case pairs the words expected in the report with the log to leave. No value means that
    // the file is removed, while an empty string leaves an empty file.
    const std::pair<const char*, std::optional<std::string>> cases[] = {{"is missing", std::nullopt},
                                                                        {"was emptied", ""},
                                                                        {"is damaged", log.substr(0, log.size() / 2)},
                                                                        {"is damaged", std::string(log.size(), 'j')},
                                                                        {"is damaged", garbled}};
    for (const auto& [form, damaged] : cases) {
        SCOPED_TRACE(damaged ? damaged->size() : 0);
        Files left = scored;
        left["-wal"] = damaged.value_or("");
        Leave(left, damaged ? std::set<std::string>{} : std::set<std::string>{"-wal"});
        logged.clear();
        Restart();
        ASSERT_EQ(logged.size(), 1U) << testing::PrintToString(logged);
        EXPECT_THAT(logged[0], testing::HasSubstr(File("-wal").string() + " " + form));
        EXPECT_THAT(logged[0], testing::HasSubstr("are dropped"));
        const std::string kept = " kept as it was found in ";
        const std::size_t at = logged[0].find(kept);
        // A log that was missing leaves nothing to keep, so the report must not name a copy.
        if (!damaged) {
            EXPECT_EQ(at, std::string::npos);
            continue;
        }
        ASSERT_NE(at, std::string::npos);
        // The path of the copy runs to the end of the logged line, so everything after the phrase
        // is taken as the file name.
        EXPECT_TRUE(Contents(logged[0].substr(at + kept.size())) == *damaged);
        logged.clear();
        Restart();
        EXPECT_TRUE(logged.empty()) << "told once: " << testing::PrintToString(logged);
    }
    // What the log had held beyond the database is gone, and the rest stands: the player is the same one.
    Leave(scored);
    Restart();
    EXPECT_EQ(anna.Wallet(), paidOnce);
}

TEST_F(Calls, ADamagedRecordInASoundDatabaseIsNamedAndLeftAsItIs) {
    Device anna(*this, "anna");
    Device bice(*this, "bice");
    anna.Score();
    // Stops the server so that the database can be opened for the damage, with the player's id
    // bound to the statement. The log is cleared after the restart, so that only lines caused by
    // the call remain.
    const auto answerOnceDamaged = [&](Device& player, server::Database::Sql damage, const Json& body) {
        server.reset();
        server::Database(folder.Path()).Run(damage, {player.id});
        Restart();
        logged.clear();
        return player.Call("script/run", body);
    };
    const Json details = {{"name", "ootb/AccountDetailsRequest"}, {"body", {{"scriptData", {{"version", "415"}}}}}};
    const Json score = {{"name", "events/SCORE"}, {"body", Device::ScoreBody()}};

    // This state breaks off inside an array and cannot be parsed, whereas the profile further down
    // is valid JSON with an unacceptable value. Both are answered with 50002.
    const Json lostProgress =
        answerOnceDamaged(anna, "UPDATE progress SET state = '{\"experience\": [' WHERE player = ?", score);
    EXPECT_EQ(lostProgress["status"], 500);
    EXPECT_EQ(lostProgress["reason_code"], 50002);
    EXPECT_THAT(logged, testing::ElementsAre(testing::HasSubstr("BRISCOLA progress of player " + anna.id)));

    const Json lostProfile =
        answerOnceDamaged(bice, "UPDATE players SET profile = '{\"frame\": 7}' WHERE id = ?", details);
    EXPECT_EQ(lostProfile["reason_code"], 50002);
    EXPECT_THAT(logged, testing::ElementsAre(testing::HasSubstr("profile of player " + bice.id)));
    // Read straight from the stopped server's database: the bad profile is still there, not
    // replaced by a fresh one.
    server.reset();
    EXPECT_EQ(server::Database(folder.Path()).First("SELECT profile FROM players WHERE id = ?", {bice.id})->Text(0),
              "{\"frame\": 7}");
}

TEST_F(Calls, ALoginThatMeetsADamagedRecordIsRefusedAndWritesNothing) {
    Device anna(*this, "anna");
    anna.Score();
    server.reset();
    // Opens the database anew for each count, so it may be called only while the server is
    // stopped.
    const auto logins = [&] { return server::Database(folder.Path()).First("SELECT count(*) FROM logins")->Int(0); };
    server::Database(folder.Path()).Run("UPDATE progress SET state = '{\"experience\": [' WHERE player = ?", {anna.id});
    const int before = logins();
    Restart();

    const Json again = LogIn("universal", "anna", "token of anna");
    EXPECT_EQ(again.value("reason_code", 0), 50002);
    server.reset();
    EXPECT_EQ(logins(), before);
    Restart();
}

TEST_F(Calls, EveryAddressThatTheServerGivesOutIsAnInstalledFileAndNothingElseIsServed) {
    Device anna(*this, "anna");
    std::vector<std::string> addresses = {anna.Run("events/GET_DOWNLOADABLE", {{"fileName", "gems_4"}}).at("url")};
    // Addresses are collected from each source the test knows: a script, the configured downloads,
    // and the pictures of products and achievements.
    for (const auto& download : server::LoadConfig("").downloads)
        addresses.push_back(anna.Run("ootb/GetDownloadableRequest", {{"shortCode", download.first}}).at("url"));
    for (const Json& list :
         {anna.Event("GET_PRODUCTS")["data"], anna.Call("achievements/read")["data"]["achievements"]})
        for (const Json& entry : list)
            addresses.push_back(entry.at("imageUrl"));
    // The added query must be ignored when the file is looked up. An address that is not found
    // becomes the path "none", which fails the check.
    for (const std::string& address : addresses)
        EXPECT_TRUE(std::filesystem::exists(server->FindFile(address + "?ts=1").value_or("none"))) << address;

    // A step up to the database, the bare folder, a doubled prefix and a name without the prefix
    // must all find nothing.
    for (const char* address : {"/files/../server.db", "/files/", "/files/files/cells.txt", "cells.txt"})
        EXPECT_FALSE(server->FindFile(address)) << address;
}

TEST(Configuration, APatchChangesOnlyWhatItNamesAndNonsenseIsRefused) {
    const server::Config config = server::LoadConfig(R"({"online": {"win": 7}})");
    EXPECT_EQ(config.onlineWin, 7);
    // A value that the patch does not name keeps its default.
    EXPECT_EQ(config.friendlyTable.stake.coins, 20000);
    // A misspelt key is refused rather than ignored, so a typing error cannot pass for a setting
    // that took effect. Broken JSON, a negative price, empty arrays and a null are refused in the
    // same way.
    for (const char* patch : {"{", R"({"nicknamPrice": 1})", R"({"nicknamePrice": -1})", R"({"tables": []})",
                              R"({"selector": []})", R"({"lightWheel": []})", R"({"dailyPrizes": null})"})
        EXPECT_THROW(server::LoadConfig(patch), std::runtime_error) << patch;
}

} // namespace
