#pragma once

#include "journeys/Player.h"
#include "support/ServerProcess.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

/// Two players of one edition, on their home pages, and the `fenwaldo-server` through which they meet. Their clocks
/// are stepped in turn, so that neither outruns the other's time limits.
class Duel {
    TemporaryFolder serverFolder_;

public:
    static constexpr int kStartingCoins = 50'000;
    static constexpr int kRandomPrize = 5'000;
    static constexpr int kFriendlyStake = 20'000;
    static constexpr int kFriendlyPrize = 33'750;

    /// The server deals the matches from `dealSeed` on, where one is given, and else from seeds of its own.
    /// The server's own wait for a member who throws nothing with their channel open.
    static constexpr std::int32_t kIdleSeconds = 60;

    /// The server's wait for a member whose channel has closed; by default none, so that the other's app decides.
    /// `serverPatch` changes the server's configuration further.
    explicit Duel(const std::string& edition, bool relayRooms = false, std::optional<std::int32_t> dealSeed = {},
                  std::int32_t idleSeconds = kIdleSeconds, std::int32_t reconnectSeconds = 0,
                  const Player::Json& serverPatch = Player::Json::object());

    /// Each ends with the table dealt.
    void MeetAtRandom();
    void MeetByChallenge();
    /// The guest writes in the lobby chat, and the owner challenges them from there.
    void Challenge();

    const std::filesystem::path& ServerFolder() const { return serverFolder_.Path(); }
    ServerProcess& Server() { return *server_; }
    enum class Stop { Terminated, Killed };
    /// Stops the server as an upgrade does, or kills it.
    void StopServer(Stop stop);
    /// Starts it again on the same port and data.
    void StartServer();
    Player& OpponentOf(const Player& player) { return &player == &owner ? guest : owner; }
    void Kill(Player& player);
    /// The player has left the match from their table: it is lost for them, and won for the other, whatever the
    /// other's table then shows.
    void Leave(Player& player) { leaver_ = &player; }
    /// Starts the player's app again, up to the home page.
    void Restart(Player& player);
    /// The same, and then accepts the offer to rejoin and waits for the table.
    void Rejoin(Player& player);

    /// Lets time pass for whoever is alive until the condition holds.
    void Await(const std::string& what, const std::function<bool()>& condition);
    void Run(double seconds);
    void Tap(Player& player, const std::string& id);
    /// Waits until both see the same cards, each from their own side, and one of them may throw.
    void AwaitSameTable();

    /// Whoever is alive plays on, through any play-off, until the condition holds.
    void PlayUntil(const std::string& what, const std::function<bool()>& condition);
    /// Plays to the result view, and checks the scores and the coins of whoever is alive.
    void Finish();

private:
    std::string serverConfig_;
    std::vector<std::string> serverOptions_;
    std::unique_ptr<ServerProcess> server_;
    int serverPort_ = 0;

public:
    Player owner;
    Player guest;

private:
    std::vector<Player*> Living();
    void NoteStakes(bool isFriendly);
    void ExpectPaid(const Player& player) const;
    [[noreturn]] void GiveUp(const std::string& what) const;

    const Player* killed_ = nullptr;
    const Player* leaver_ = nullptr;
    bool isFriendly_ = false;
    std::array<int, 2> coinsAtStart_{};
};

/// One of the six lists of the player's table; empty without a table.
CardNames CardsIn(const Player& player, const char* place);
bool HasTurn(const Player& player);
/// Each from their own side.
bool SeeTheSameCards(const Player& one, const Player& other);
