#include "server/FullDisk.h"
#include "server/store/Database.h"
#include "server/store/LogMark.h"
#include "server/store/Players.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

TEST(Store, ATablesProgressComesBackWithEverythingThatWasSaved) {
    TemporaryFolder folder;
    server::Database database(folder.Path());
    server::InsertPlayer(database, "anna", {});
    // The id under which the stake was paid among them: without it, a stake asked again would be taken again.
    server::Progress saved;
    saved.tables["premium1"] = {.played = 3,
                                .unlocked = true,
                                .rewardTaken = true,
                                .stakePaid = true,
                                .paymentId = "stake-7",
                                .drawnRow = 2,
                                .openedAt = 1'773'489'600};
    server::SaveProgress(database, "anna", server::Edition::Briscola, saved);

    const server::Progress loaded = server::LoadProgress(database, "anna", server::Edition::Briscola);
    ASSERT_TRUE(loaded.tables.contains("premium1"));
    EXPECT_EQ(loaded.tables.at("premium1").paymentId, "stake-7");
    EXPECT_EQ(loaded.tables.at("premium1"), saved.tables.at("premium1"));
    EXPECT_EQ(server::LoadProgress(database, "anna", server::Edition::Scopa).tables,
              (std::map<std::string, server::TableProgress>{}))
        << "each game keeps its own";
}

/// On a full disk the file cannot grow to take in a long log, while the log still has the room of an earlier, longer
/// one: the commits that it takes are watched all the same, so that one lost from it later is reported.
TEST(Store, ACommitThatTheFileCannotTakeInIsStillMarkedInItsLog) {
    TemporaryFolder folder;
    FullDisk disk;
    const std::filesystem::path log = folder.Path() / "server.db-wal";
    const auto contents = [](const std::filesystem::path& file) {
        std::ostringstream bytes;
        bytes << std::ifstream(file, std::ios::binary).rdbuf();
        return bytes.str();
    };
    std::map<std::string, std::string> killed;
    server::LogContents left;
    {
        server::Database database(folder.Path());
        database.Run("CREATE TABLE filler(bytes BLOB)");
        database.Run("BEGIN");
        for (int row = 0; row < 1600; ++row)
            database.Run("INSERT INTO filler VALUES (randomblob(3000))");
        database.Run("COMMIT");
        disk.Fill();
        // Each row a commit of its own, on pages that the file would have to grow for.
        while (left.committedFrames < 1100) {
            for (int row = 0; row < 20; ++row)
                database.Run("INSERT INTO filler VALUES (randomblob(3000))");
            left = server::ReadLog(contents(log));
        }
        for (const char* part : {"", "-wal", "-mark"})
            killed[part] = contents(folder.Path() / (std::string("server.db") + part));
    }
    disk.Empty();
    for (const char* part : {"", "-wal", "-shm", "-mark"})
        std::filesystem::remove(folder.Path() / (std::string("server.db") + part));
    // The log as a kill left it, its last commit lost.
    killed["-wal"].resize(32 + (left.committedFrames - 1) * (24 + left.pageSize));
    for (const auto& [part, bytes] : killed)
        std::ofstream(folder.Path() / ("server.db" + part), std::ios::binary) << bytes;

    server::Database database(folder.Path());
    ASSERT_TRUE(database.Dropped().has_value());
    EXPECT_EQ(database.Dropped()->form, server::DroppedLog::Form::Damaged);
}

} // namespace
