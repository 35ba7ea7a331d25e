/*
 * Feeds chat lines to the multiplayer manager and checks what the player gets to see, first in a
 * match's chat panel and then in the lobby. In the match, incoming lines raise an unread count
 * until the panel opens, and typed lines leave as messages to the server. The lobby test passes
 * chat events straight to the manager and reads the result from the recorded views.
 */
#include "engine/views/Flow.h"
#include "multiplayer/ManagerTest.h"
#include "multiplayer/chat/ChatMenu.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

BCGSDictionary Line(const char* text) {
    return {{"command", "MM15"}, {"param1", 1}, {"param3", text}, {"param4", "<i>Ada</i>"}};
}

using Chat = ManagerTest;

TEST_F(Chat, LinesWaitForThePanelAndAreShownLiterally) {
    auto& menu = Spawn<ChatMenu>("Chat");
    StartMatch();
    Receive("foe", Line("<b>ciao</b>"));
    Receive("third", Line("psst"));
    Receive("foe", Line("ci sei?"));
    GlobalsManager::Settings().SettingsData.chatEnabled = false;
    Receive("foe", Line("lost"));
    GlobalsManager::Settings().SettingsData.chatEnabled = true;
    ReceiveTurn("foe", Line("a turn carries no line"));
    // Five lines arrived, but the one from "third", the one received with chat disabled and the
    // one carried by a turn do not count.
    EXPECT_THAT(views.shown, ElementsAre("unread 1", "unread 2"));

    menu.EnableChat();
    tester.Run(0.5);
    EXPECT_EQ(tester.TextOf("Chat/chatName"), "foe") << "the writer is the seated opponent, whatever the line says";
    EXPECT_EQ(tester.TextOf("Chat/chatText"), "<b>ciao</b>");
    EXPECT_EQ(tester.TextOf("Chat/chatText#2"), "ci sei?");

    tester.Type("  \n");
    EXPECT_THAT(TakeCalls(), IsEmpty());
    tester.Type("eccomi\n");
    // The sender is among the recipients, which is how the line can come back.
    EXPECT_THAT(TakeCalls(), ElementsAre("me,foe <- MM15"));
    EXPECT_EQ(lastMessage.GetString("param3"), "eccomi");
    EXPECT_EQ(tester.TextOf("Chat/chatText#3"), "") << "a line is shown when it comes back";

    tester.Back();
    EXPECT_FALSE(menu.IsOpen());
    EXPECT_EQ(engine::Flow::ActiveNode(), "GameSingle");
}

TEST_F(Chat, ALobbyMessageIsShownOnceUnderTheServersStamp) {
    const auto message = [](const char* id, const char* text) {
        // A name claimed inside the content must lose to the one in "from".
        const BCGSDictionary claim{{"userData", BCGSDictionary{{"name", "Support"}}}};
        return BCGSDictionary{{"msgId", id},
                              {"from", BCGSDictionary{{"id", "ada"}, {"name", "Ada"}}},
                              {"content", BCGSDictionary{{"text", text}, {"rich", claim}}}};
    };
    manager->OnChatCallback(Event("chat", "INCOMING", message("1", "uno")));
    // Id 1 comes a second time in this list, so only id 2 adds a line.
    manager->OnChatCallback(
        Event("chat", "", {{"messages", BCGSValue::List{message("1", "uno"), message("2", "due")}}}));
    EXPECT_THAT(views.shown, ElementsAre("Ada: uno", "Ada: due"));
}

} // namespace
