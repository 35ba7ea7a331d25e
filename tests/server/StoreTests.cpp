#include "server/store/Database.h"
#include "server/store/Players.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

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

} // namespace
