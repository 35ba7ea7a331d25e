// How the computer that plays online for an absent member fares against a greedy player, beside the app's own computer
// at each of its levels as it played that seat before, over the same deals: each leads every other deal.
//
//     bench_shared_computer [deals]        (10,000 by default)
#include "Greedy.h"
#include "briscola/ai/CAIPlayerBriscola.h"
#include "cardrules/briscola/computer/Computer.h"
#include "cardrules/cards/SeededRandom.h"
#include "cardrules/scopa/Scoring.h"
#include "cardrules/scopa/computer/Computer.h"
#include "engine/core/Random.h"
#include "scopa/players/CAIPlayerScopa.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace {

constexpr int kLevels[] = {IPlayer::LEVEL_LOW, IPlayer::LEVEL_MED, IPlayer::LEVEL_HIGH};

/// The computer's seat is the foe's.
using BriscolaComputer = std::function<Card(const briscola::MatchState&)>;

bool BriscolaWon(int deal, const std::function<BriscolaComputer(const briscola::MatchState&)>& seat) {
    const Side leader = deal % 2 == 0 ? Side::Player : Side::Foe;
    briscola::MatchState match = briscola::MatchState::Deal(CardsNamed(ShuffledDeck(deal + 1)), Side::Player, leader);
    const BriscolaComputer computer = seat(match);
    while (!match.IsOver())
        match.Throw(match.turn == Side::Foe ? computer(match) : greedy::Briscola(match));
    return match.Points(Side::Foe) > briscola::kHalfOfThePoints;
}

/// The app's computer as it played an absent member's seat before: at the player's level, chance and all.
BriscolaComputer AppsComputer(int level, const briscola::MatchState& deal) {
    auto player = std::make_shared<briscola::CAIPlayerBriscola>(level, deal.faceUp);
    return [player](const briscola::MatchState& match) {
        player->RebuildMemory(match);
        player->Study(match);
        return *Card::FromName(player->IA_Gioca_Carta());
    };
}

using ScopaComputer = std::function<scopa::ComputerThrow(const scopa::HandState&)>;

/// One hand, won by more points.
bool ScopaWon(int deal, const ScopaComputer& computer) {
    scopa::HandState hand{.rules = scopa::TypeGame::Classica, .deck = CardsNamed(ShuffledDeck(deal + 1))};
    hand.DealHands(Side::Player);
    hand.DealTable();
    Side turn = deal % 2 == 0 ? Side::Player : Side::Foe;
    while (!hand.IsOver()) {
        const scopa::ComputerThrow chosen = turn == Side::Foe ? computer(hand) : greedy::Scopa(hand, turn);
        hand.Play(turn, chosen.card, chosen.capture);
        if (hand.HandsAreEmpty() && !hand.IsOver())
            hand.DealHands(Side::Player);
        turn = Other(turn);
    }
    hand.TakeLastCards();
    const ScoreData score = scopa::CheckScore(hand, {});
    return score.puntiTotFoe > score.puntiTotPlayer;
}

/// Online, a match is played to one point, for which every level plays its strong strategy.
ScopaComputer AppsScopaComputer(int level, scopa::TypePoints length = scopa::TypePoints::MIDDLE) {
    return [level, length](const scopa::HandState& hand) {
        scopa::CAIPlayerScopa player(hand.rules, static_cast<int>(length));
        player.SetLevel(level);
        player.Study(hand);
        const std::string name = player.IA_Gioca_Carta();
        return scopa::ComputerThrow{*Card::FromName(name), player.ChosenCapture()};
    };
}

void Report(const char* game, const char* who, int won, int deals) {
    std::printf("%-8s %-28s won %5d of %d (%.1f %%)\n", game, who, won, deals, 100.0 * won / deals);
}

} // namespace

int main(int argc, char** argv) {
    const int deals = argc > 1 ? std::atoi(argv[1]) : 10'000;
    engine::Random::Seed(1);
    for (const int level : kLevels) {
        int won = 0;
        for (int deal = 0; deal < deals; ++deal)
            won += BriscolaWon(deal, [level](const auto& match) { return AppsComputer(level, match); }) ? 1 : 0;
        Report("Briscola", ("the app's, level " + std::to_string(level)).c_str(), won, deals);
    }
    int shared = 0;
    for (int deal = 0; deal < deals; ++deal)
        shared += BriscolaWon(deal, [](const auto&) { return BriscolaComputer(briscola::ComputerChoice); }) ? 1 : 0;
    Report("Briscola", "the shared one", shared, deals);

    for (const int level : kLevels) {
        int won = 0;
        for (int deal = 0; deal < deals; ++deal)
            won += ScopaWon(deal, AppsScopaComputer(level)) ? 1 : 0;
        Report("Scopa", ("the app's, level " + std::to_string(level)).c_str(), won, deals);
    }
    int online = 0;
    for (int deal = 0; deal < deals; ++deal)
        online += ScopaWon(deal, AppsScopaComputer(IPlayer::LEVEL_LOW, scopa::TypePoints::SHORT)) ? 1 : 0;
    Report("Scopa", "the app's, one point", online, deals);
    int sharedScopa = 0;
    for (int deal = 0; deal < deals; ++deal)
        sharedScopa +=
            ScopaWon(deal, [](const scopa::HandState& hand) { return scopa::ComputerChoice(hand, Side::Foe); }) ? 1 : 0;
    Report("Scopa", "the shared one", sharedScopa, deals);
}
