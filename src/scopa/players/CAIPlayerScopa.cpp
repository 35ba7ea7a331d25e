/*
 * Picks the computer's throw in two steps. Study turns the foe's hand into one simulation per
 * card, with the captures that card allows, and IA_Gioca_Carta then chooses among those
 * simulations, so Study has to run first. Whichever strategy is drawn ends in LayDown or Capture,
 * which record the choice in combinationChoice and combinationCase and return the name of the
 * card. ChosenCapture reads the choice back from those two fields, so it describes the latest
 * throw chosen.
 */
#include "scopa/players/CAIPlayerScopa.h"

#include "engine/core/Random.h"
#include "foundation/log/CLog.h"

#include <algorithm>

namespace scopa {
namespace {

// The list must not be empty, since at() throws when there is no item to return.
template <typename T>
const T& RandomItem(const std::vector<T>& items) {
    return items.at(engine::Random::Range(0, static_cast<int>(items.size())));
}

// Copies the pair for this level into the static chances that IA_Gioca_Carta reads. They are
// shared by all players, so they have to be set again before each draw. A level that matches none
// of the three leaves the previous pair in force.
void AdoptChancesOf(int level) {
    const auto adopt = [](int beginner, int intermediate) {
        IPlayer::CHANCE_BEGINNER = beginner;
        IPlayer::CHANCE_INTERMEDIATE = intermediate;
    };
    if (level == IPlayer::LEVEL_HIGH)
        adopt(IPlayer::HIGH_CHANCE_BEGINNER, IPlayer::HIGH_CHANCE_INTERMEDIATE);
    else if (level == IPlayer::LEVEL_MED)
        adopt(IPlayer::MID_CHANCE_BEGINNER, IPlayer::MID_CHANCE_INTERMEDIATE);
    else if (level == IPlayer::LEVEL_LOW)
        adopt(IPlayer::LOW_CHANCE_BEGINNER, IPlayer::LOW_CHANCE_INTERMEDIATE);
}

} // namespace

void CAIPlayerScopa::Study(const HandState& hand) {
    Refresh();
    numTotCardsOnDesk = static_cast<int>(hand.table.size());
    numHand = hand.NumHand();
    numCardDeck = static_cast<int>(hand.deck.size());
    // The arguments run user first, then foe: the two pile counts, the cards taken and the table.
    AI_Update(hand.Taken(Side::Player).Count(), hand.Taken(Side::Foe).Count(), hand.takenCardsPlayers, hand.table);
    // Only the foe's own hand is simulated; the user's cards are not read here.
    for (const Card card : hand.hands.foe) {
        const Captures captures = hand.CapturesOf(card);
        SimulateLaunch(card, captures.combinationCase, captures.combinations);
    }
}

// An empty result means there was no card to choose from, and the recorded capture is then left as
// it was. A SHORT match skips the draw and plays the strong strategy whatever the level.
std::string CAIPlayerScopa::IA_Gioca_Carta() {
    if (simulationsLaunch.empty())
        return {};
    if (pointsForWin_ == static_cast<int>(TypePoints::SHORT))
        return IA_High();

    AdoptChancesOf(LEVEL);
    const int draw = engine::Random::Range(0, 100);
    // The two chances are laid end to end on the draw. With 20 and 30, a draw up to 20 plays
    // IA_Low, 21 to 50 plays IA_Med and anything above plays IA_High.
    if (draw <= CHANCE_BEGINNER)
        return IA_Low();
    return draw <= CHANCE_BEGINNER + CHANCE_INTERMEDIATE ? IA_Med() : IA_High();
}

// An engaged but empty list is not the same as no value: it stands for a capture that takes no
// table cards, recorded as ASSO_NONE_CARDS.
std::optional<Cards> CAIPlayerScopa::ChosenCapture() const {
    if (combinationCase == NONE_COMBINATION)
        return std::nullopt;
    return combinationChoice;
}

std::string CAIPlayerScopa::IA_High() {
    CLog::Log("Game", "AIHigh");
    if (simulationsLaunch.empty())
        return {};
    return Adopt(StrongThrow(View()));
}

// Tests whether a capture is present, not whether it holds cards, so an empty capture still goes
// through Capture and keeps its own case.
std::string CAIPlayerScopa::Adopt(const ComputerThrow& chosen) {
    return chosen.capture ? Capture(chosen.card, *chosen.capture) : LayDown(chosen.card);
}

std::string CAIPlayerScopa::IA_Med() {
    CLog::Log("Game", "AIMed");
    return CanCapture() ? PlayBestGain() : LayDown(RandomSimulation().cardLaunched);
}

// Plays the first capture, in hand order, that holds a point card or is made with one. Failing
// that, it draws a card at random, and a drawn card that can capture does so with a random one of
// its combinations.
std::string CAIPlayerScopa::IA_Low() {
    CLog::Log("Game", "AILow");
    const ThrowView view = View();
    for (const SimulateLaunchData& simulation : simulationsLaunch) {
        const auto winsPoint = [&](Card taken) {
            return view.IsPointCard(taken) || view.IsPointCard(simulation.cardLaunched);
        };
        for (const Cards& capture : simulation.combinations) {
            // An empty capture never passes this test, even when the thrown card is itself a point
            // card, because any_of is false for an empty list.
            if (std::ranges::any_of(capture, winsPoint))
                return Capture(simulation.cardLaunched, capture);
        }
    }

    const SimulateLaunchData& drawn = RandomSimulation();
    if (drawn.combinations.empty())
        return LayDown(drawn.cardLaunched);
    return Capture(drawn.cardLaunched, RandomItem(drawn.combinations));
}

bool CAIPlayerScopa::CanCapture() const {
    return std::ranges::any_of(simulationsLaunch, [](const auto& launch) { return !launch.combinations.empty(); });
}

const SimulateLaunchData& CAIPlayerScopa::RandomSimulation() const {
    return RandomItem(simulationsLaunch);
}

// Built afresh on each call from the fields and simulations of the last Study. The computer's own
// cards are recovered from the simulations, one for each card in hand.
ThrowView CAIPlayerScopa::View() const {
    ThrowView view{
        .rules = rules_, .table = cardsOnDesk, .taken = takenCards, .numHand = numHand, .numCardDeck = numCardDeck};
    for (const SimulateLaunchData& simulation : simulationsLaunch)
        view.own.push_back(simulation.cardLaunched);
    return view;
}

/// The capture that gains most, whatever it leaves; a card that takes nothing is rated 0. Of equal ratings the later
/// card and the earlier capture.
std::string CAIPlayerScopa::PlayBestGain() {
    const ThrowView view = View();
    // Needs at least one simulation, which IA_Med ensures by calling CanCapture first. The first
    // card is compared with itself in the first round, after its own rating has been set.
    const SimulateLaunchData* best = &simulationsLaunch.front();
    for (SimulateLaunchData& simulation : simulationsLaunch) {
        // Gains are matched to combinations by position, so values from an earlier run must go
        // before new ones are added.
        simulation.combinationsGain.clear();
        for (const Cards& capture : simulation.combinations)
            simulation.combinationsGain.push_back(view.Gain(simulation.cardLaunched, capture));
        simulation.SetBestCombination();
        // The comparison lets a later card win a tie: with ratings 2, 5 and 5 the third card is
        // played.
        if (simulation.bestGainCombination >= best->bestGainCombination)
            best = &simulation;
    }
    if (best->combinations.empty())
        return LayDown(best->cardLaunched);
    return Capture(best->cardLaunched, best->bestCombination);
}

// Both fields are reset, or ChosenCapture would go on reporting the capture of an earlier throw.
std::string CAIPlayerScopa::LayDown(Card card) {
    combinationChoice.clear();
    combinationCase = NONE_COMBINATION;
    return card.Name();
}

std::string CAIPlayerScopa::Capture(Card card, const Cards& capture) {
    combinationChoice = capture;
    combinationCase = capture.empty() ? ASSO_NONE_CARDS : AI_COMBINATION;
    return card.Name();
}

} // namespace scopa
