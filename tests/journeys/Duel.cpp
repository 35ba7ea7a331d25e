#include "journeys/Duel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr double kStep = 0.5;
constexpr const char* kRunOneStep = "run 0.5";
// In steps.
constexpr int kLongestWait = 120;
constexpr int kLongestMatch = 3000;

std::string ServerConfig(bool relayRooms, std::int32_t idleSeconds, std::int32_t reconnectSeconds,
                         const Player::Json& patch) {
    // Two drivers play a match in less time than two people could, and their clocks run far ahead of the server's:
    // unless the duel asks for more, the seat of one who is away is the other's computer's once their app has waited
    // for them, or once the server's clock next looks. The seat of one who throws nothing with their channel open
    // waits as long as the server's own setting, which no journey reaches between two throws, unless the duel asks
    // for less. Nor does the server hold a computer's throw to its table's pace, which the drivers' clocks keep.
    Player::Json config = Player::Json::parse(kResultsAtOnce);
    config.merge_patch(
        {{"startingBalance", {{"coins", Duel::kStartingCoins}}},
         {"relayRooms", relayRooms},
         {"online",
          {{"reconnectSeconds", reconnectSeconds}, {"idleSeconds", idleSeconds}, {"computerPaceMilliseconds", 0}}}});
    config.merge_patch(patch);
    return config.dump();
}

/// The notice that the match is the player's, since the other left it: they play on.
constexpr const char* kFoeLeftNotice = "The match is yours";

bool HasResult(const Player* player) {
    return player->Node() == "WinLose";
}

} // namespace

CardNames CardsIn(const Player& player, const char* place) {
    const Player::Json& table = player.State().at("table");
    return table.is_null() ? CardNames() : table.at(place).get<CardNames>();
}

bool SeeTheSameCards(const Player& one, const Player& other) {
    const auto same = [&](const char* onesPlace, const char* othersPlace) {
        return std::ranges::is_permutation(CardsIn(one, onesPlace), CardsIn(other, othersPlace));
    };
    return CardsIn(one, "deck") == CardsIn(other, "deck") && same("desk", "desk") && same("hand", "foeHand") &&
           same("foeHand", "hand") && same("pile", "foePile") && same("foePile", "pile");
}

bool HasTurn(const Player& player) {
    const Player::Json& table = player.State().at("table");
    return !table.is_null() && table.at("myTurn");
}

Duel::Duel(const std::string& edition, bool relayRooms, std::optional<std::int32_t> dealSeed, std::int32_t idleSeconds,
           std::int32_t reconnectSeconds, const Player::Json& serverPatch)
    : serverConfig_(ServerConfig(relayRooms, idleSeconds, reconnectSeconds, serverPatch)),
      serverOptions_(dealSeed ? std::vector<std::string>{"--deal-seed", std::to_string(*dealSeed)}
                              : std::vector<std::string>{}),
      server_(std::make_unique<ServerProcess>(serverFolder_.Path(), 0, serverConfig_, serverOptions_)),
      owner({"--edition", edition, "--server", server_->Url(), "--date", ServerProcess::kDate, "--seed", "1"}),
      guest({"--edition", edition, "--server", server_->Url(), "--date", ServerProcess::kDate, "--seed", "2"}) {
    owner.Do("go home");
    guest.Do("go home");
}

void Duel::NoteStakes(bool isFriendly) {
    isFriendly_ = isFriendly;
    coinsAtStart_ = {owner.Coins(), guest.Coins()};
}

void Duel::MeetAtRandom() {
    NoteStakes(false);
    owner.Do("go search");
    guest.Do("go search");
    AwaitSameTable();
}

void Duel::Challenge() {
    for (Player* player : {&owner, &guest}) {
        player->Tap("HomePage/online");
        player->Tap("Multiplayer/openChat");
    }
    guest.Tap("Multiplayer/chatInput");
    guest.Do("type Chi gioca?\\n");
    Await("the guest's line", [&] { return owner.Shows("Chi gioca?"); });
    Tap(owner, "Multiplayer/chatAvatar");
    Tap(owner, "Multiplayer/challengeUser");
}

void Duel::MeetByChallenge() {
    NoteStakes(true);
    Challenge();
    Tap(guest, "PopupRequester/confirm");
    AwaitSameTable();
}

void Duel::Kill(Player& player) {
    player.Kill();
    killed_ = &player;
}

void Duel::Restart(Player& player) {
    player.Relaunch();
    player.Await("the home page", [&] {
        if (player.CanTap("ConsentNotice/agree"))
            player.Do("tap ConsentNotice/agree");
        return player.Node() == "HomePage";
    });
    killed_ = nullptr;
}

void Duel::Rejoin(Player& player) {
    Restart(player);
    Tap(player, "PopupRequester/confirm");
    AwaitSameTable();
}

void Duel::StopServer(Stop stop) {
    serverPort_ = server_->Port();
    if (stop == Stop::Killed)
        server_->Kill();
    else
        server_->Terminate();
    server_.reset();
}

void Duel::StartServer() {
    server_ = std::make_unique<ServerProcess>(serverFolder_.Path(), serverPort_, serverConfig_, serverOptions_);
}

std::vector<Player*> Duel::Living() {
    std::vector<Player*> players{&owner, &guest};
    std::erase(players, killed_);
    return players;
}

void Duel::Run(double seconds) {
    for (int step = 0; step * kStep < seconds; ++step)
        for (Player* player : Living())
            player->Do(kRunOneStep);
}

void Duel::Await(const std::string& what, const std::function<bool()>& condition) {
    for (int step = 0; !condition(); ++step) {
        if (step == kLongestWait)
            GiveUp(what);
        Run(kStep);
    }
}

void Duel::GiveUp(const std::string& what) const {
    throw std::runtime_error("Waited in vain for " + what + "\nOwner: " + owner.State().dump() +
                             "\nGuest: " + guest.State().dump());
}

void Duel::Tap(Player& player, const std::string& id) {
    Await(id, [&] { return player.CanTap(id); });
    player.Do("tap " + id);
}

void Duel::AwaitSameTable() {
    Await("the same table", [&] {
        return HasTurn(owner) != HasTurn(guest) && SeeTheSameCards(owner, guest) && !owner.HasPopup() &&
               !guest.HasPopup();
    });
}

void Duel::PlayUntil(const std::string& what, const std::function<bool()>& condition) {
    for (int step = 0; !condition(); ++step) {
        if (step == kLongestMatch)
            GiveUp(what);
        for (Player* player : Living()) {
            if (player->CanTap("PopupRequester/cancel") && player->Shows(kFoeLeftNotice))
                player->Do("tap PopupRequester/cancel");
            else if (player->Node() == "EndMatch")
                player->Do("go next");
            else if (player->Node() == "GameSingle")
                player->PlayTurn();
        }
        Run(kStep);
    }
}

void Duel::Finish() {
    PlayUntil("the result", [&] { return std::ranges::all_of(Living(), HasResult); });
    Run(1);
    for (const Player* player : Living())
        ExpectPaid(*player);
    if (!killed_) {
        EXPECT_EQ(owner.State().at("score").at("me"), guest.State().at("score").at("foe"));
        EXPECT_EQ(owner.State().at("score").at("foe"), guest.State().at("score").at("me"));
    }
}

void Duel::ExpectPaid(const Player& player) const {
    const Player::Json& score = player.State().at("score");
    const bool won = leaver_ ? leaver_ != &player : score.at("me") > score.at("foe");
    const int prize = won ? (isFriendly_ ? kFriendlyPrize : kRandomPrize) : 0;
    // A drawn friendly match gives each member their stake back.
    const bool drawn = !leaver_ && score.at("me") == score.at("foe");
    const int stake = isFriendly_ && !drawn ? kFriendlyStake : 0;
    const int coinsBefore = coinsAtStart_.at(&player == &owner ? 0 : 1);
    EXPECT_EQ(player.Coins(), coinsBefore - stake + prize) << score;
    EXPECT_EQ(player.Balance(), player.Ledger(serverFolder_.Path()));
    // The one who stayed has won, however the computer played the leaver's seat out on their table.
    if (leaver_ && leaver_ != &player) {
        EXPECT_TRUE(player.Shows("You win!")) << score;
    }
    // The view says what the server counted and paid, also where the other left and the computer then won the
    // play-out.
    EXPECT_EQ(score.at("verdict").get<std::string>(), won ? "won" : drawn ? "drawn" : "lost") << score;
    // A game won by the other's leaving says so, unless the server's count of that moment already shows the win.
    if (leaver_ && won) {
        const std::string line = player.TextOf("WinLose/score");
        int points = 0;
        int foePoints = 0;
        const bool counted = std::sscanf(line.c_str(), "%d - %d", &points, &foePoints) == 2;
        EXPECT_TRUE(line == "Opponent left" || (counted && points > foePoints)) << line;
    }
    EXPECT_EQ(score.at("coins"), prize) << score;
}
