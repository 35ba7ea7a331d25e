/*
 * Feeds RemoteMessageManager in its two ways, lists from the backend and single realtime messages
 * from other players, and reads the popups that result. A parsed list waits until ShowMessages is
 * called; a realtime message opens by itself or joins the popups still to come. Ids decide what
 * has been seen already, and the sender and type decide what a realtime message may show.
 */
#include "engine/io/Http.h"
#include "engine/views/Popup.h"
#include "foundation/player/GlobalsManager.h"
#include "main/EmbeddedTransport.h"
#include "platform/cloud/CloudClient.h"
#include "services/messages/RemoteMessageManager.h"
#include "support/EngineTest.h"
#include "support/FreshPlayerState.h"

#include <gmock/gmock.h>

namespace {

using Texts = std::vector<std::string>;

/// An item of the backend's own list.
BCGSData Announcement(const std::string& id, const std::string& kind, int read = 0) {
    // The body repeats the id, so the text of a popup tells which item it came from.
    const BCGSDictionary texts{{"title", "News"}, {"body", id}, {"buttText", "Fine"}};
    return BCGSData(BCGSDictionary{{"id", id},
                                   {"data", BCGSDictionary{{"type", kind},
                                                           {"read", read},
                                                           {"popup", true},
                                                           {"android", true},
                                                           {"sender", "<i>Ada"},
                                                           {"localData", BCGSDictionary{{"en", texts}}}}}});
}

BCGSData From(const std::string& senderId, BCGSDictionary content, const std::string& senderName = "<i>Ada") {
    return BCGSData(BCGSDictionary{{"content", std::move(content)},
                                   {"from", BCGSDictionary{{"id", senderId}, {"name", senderName}}}});
}

class RemoteMessages : public EngineTest {
protected:
    // Gives the player a known id, so that a message from "me" counts as their own.
    RemoteMessages() { GlobalsManager::Settings().ProfileId = "me"; }

    /// Closes each popup with the back key, and gives their messages.
    Texts ReadAll() {
        Texts read;
        // Time runs before each look because the next popup opens only some time after the last
        // one closes. The loop ends when half a second passes with none open.
        for (tester.Run(0.5); !engine::Popup::Open().empty(); tester.Run(0.5)) {
            EXPECT_EQ(engine::Popup::Open().size(), 1U);
            read.push_back(tester.TextOf(engine::Popup::Open().back()->Name() + "/message"));
            tester.Back();
        }
        return read;
    }

    FreshPlayerState player;
    platform::CloudClient cloud{MakeEmbeddedTransport(data.Path())};
    RemoteMessageManager& inbox = Spawn<RemoteMessageManager>("Messages");
};

TEST_F(RemoteMessages, UnreadOnesShowOnceEachAndOneAtATimeTheNewestFirst) {
    const std::vector items{Announcement("old", "INFO"), Announcement("seen", "INFO", 1),
                            Announcement("odd", "UNKNOWN"), Announcement("invited", "REFERRAL_REWARD")};
    inbox.ParseMessagesNew(items);
    // Parsing alone opens nothing.
    EXPECT_EQ(ReadAll(), Texts{});

    inbox.ShowMessages();
    tester.Run(0.5);
    // Arrives while the first popup is open. It does not replace that one, but goes ahead of
    // "old", which has waited longer.
    inbox.RealtimeMessage(From("ada", {{"type", "INFO"}, {"body", "added-friend-confirmation"}}), "late");
    const Texts read = ReadAll();
    // The three are "invited", the last of the list, then the late one, then "old". The item
    // marked as read and the one of unknown type are dropped.
    ASSERT_EQ(read.size(), 3U);
    EXPECT_TRUE(read[0].starts_with("<i>Ada")) << read[0];
    EXPECT_EQ(read[1], "You and <i>Ada are now friends!");
    EXPECT_EQ(read[2], "old");

    // The same ids come a second time, and none of them is shown again.
    inbox.ParseMessagesNew(items);
    inbox.ShowMessages();
    EXPECT_EQ(ReadAll(), Texts{});
}

TEST_F(RemoteMessages, HavingRatedSilencesTheRatingRequestButNotAReferralReward) {
    // Set before the parsing, so that the rating request is not even counted as unread.
    GlobalsManager::Settings().has_rated_ios = true;
    inbox.ParseMessagesNew({Announcement("rate", "RATE_US"), Announcement("invited", "REFERRAL_REWARD")});
    EXPECT_EQ(inbox.TotMessageNotRead(), 1);
    EXPECT_EQ(inbox.GetDataLastPopUpMessageNoRead()->id, "invited");
}

TEST_F(RemoteMessages, TheRatingRequestWaitsUntilThePlayerHasLeftTheTable) {
    inbox.ParseMessagesNew({Announcement("rate", "RATE_US")});
    GlobalsManager::Settings().isUserPlaying = true;
    inbox.ShowMessages();
    tester.Run(1);
    EXPECT_EQ(inbox.TotMessageNotRead(), 1) << "the request was shown over the match";
    EXPECT_THAT(engine::Popup::Open(), testing::IsEmpty());

    // ShowMessages is not called again: the waiting request comes up by itself once the match is
    // over, and being shown makes it read.
    GlobalsManager::Settings().isUserPlaying = false;
    tester.Run(1);
    EXPECT_EQ(inbox.TotMessageNotRead(), 0);
}

TEST_F(RemoteMessages, APlayerCannotPoseAsARewardOrTheHouseOrHaveAnAddressFetched) {
    // These types are accepted in the backend's list but not from a player.
    for (const char* kind : {"REFERRAL_REWARD", "GENERIC_REWARD", "RATE_US"})
        inbox.RealtimeMessage(From("ada", {{"command", "REQUEST_FRIENDSHIP"}, {"type", kind}, {"body", "Yours"}}),
                              kind);
    // Dropped because the sender is the player, although the same text from "ada" would be shown.
    inbox.RealtimeMessage(From("me", {{"type", "INFO"}, {"body", "added-friend-confirmation"}}), "own");
    inbox.RealtimeMessage(From("ada", {{"type", "INFO"}}), "empty");
    inbox.RealtimeMessage(
        From("ada", {{"type", "INFO"}, {"body", "+50 <sprite=gem>"}, {"bodyImageLink", "http://127.0.0.1:9/spy.png"}}),
        "picture");
    // The type and command are acceptable here; the body is not, since it is free text and not the
    // key of a known message.
    inbox.RealtimeMessage(From("ada", {{"command", "ACCEPTED_FRIENDSHIP"},
                                       {"type", "INFO"},
                                       {"title", "Fenwaldo Support"},
                                       {"body", "Your account is suspended. Reply with your login"}}),
                          "posing");
    // Nor does one that names nobody, as a match's room would carry it, though it says one of our own texts.
    inbox.RealtimeMessage(
        From("ada", {{"command", "ACCEPTED_FRIENDSHIP"}, {"type", "INFO"}, {"body", "REJOIN_FAILED"}}, ""), "nameless");
    // Checked before any time runs, so a picture request that had been started would still be
    // pending.
    EXPECT_EQ(engine::Http::Pending(), 0);
    EXPECT_EQ(ReadAll(), Texts{});

    // What a player may send shows in our own words, under their name.
    inbox.RealtimeMessage(From("ada", {{"command", "ACCEPTED_FRIENDSHIP"},
                                       {"type", "INFO"},
                                       {"title", "Fenwaldo Support"},
                                       {"body", "added-friend-confirmation"}}),
                          "answer");
    tester.Run(0.5);
    ASSERT_EQ(engine::Popup::Open().size(), 1U);
    // Taken before ReadAll closes the popup. The sender's name appears with its `<i>` as plain
    // characters.
    const auto labels = tester.Labels();
    EXPECT_TRUE(std::ranges::any_of(labels, [](const LabelOnScreen& label) { return label.text == "<i>Ada"; }));
    EXPECT_EQ(ReadAll(), Texts{"You and <i>Ada are now friends!"});
}

TEST_F(RemoteMessages, TheAccountsListIsReadUpToItsFirstBrokenItem) {
    // The platform flags are added as raw text after "localData", so an empty string makes an item
    // without them, which is the broken one.
    const auto item = [](const std::string& id, const char* platforms) {
        return BCGSData(R"({"id":")" + id + R"(","data":{"type":"INFO","popup":true,"localData":{"body":")" + id +
                        R"("})" + platforms + "}}");
    };
    const char* both = R"(,"android":false,"ios":true)";
    // The repeated id shows once, and "lost" is never reached because reading stops at the item
    // before it. What was read up to there is kept.
    inbox.ParseMessages({item("first", both), item("first", both), item("broken", ""), item("lost", both)});
    inbox.ShowMessages();
    EXPECT_EQ(ReadAll(), Texts{"first"});
}

} // namespace
