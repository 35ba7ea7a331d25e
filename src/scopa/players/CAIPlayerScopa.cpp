#include "scopa/players/CAIPlayerScopa.h"

#include "engine/core/Random.h"
#include "foundation/log/CLog.h"

#include <algorithm>
#include <cmath>

namespace scopa {
namespace {

/// Damages closer than this count as equal.
constexpr float kDamageTolerance = 0.01F;

template <typename T>
const T& RandomItem(const std::vector<T>& items) {
    return items.at(engine::Random::Range(0, static_cast<int>(items.size())));
}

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
    AI_Update(hand.Taken(Side::Player).Count(), hand.Taken(Side::Foe).Count(), hand.takenCardsPlayers, hand.table);
    for (const Card card : hand.hands.foe) {
        const Captures captures = hand.CapturesOf(card);
        SimulateLaunch(card, captures.combinationCase, captures.combinations);
    }
}

std::string CAIPlayerScopa::IA_Gioca_Carta() {
    if (simulationsLaunch.empty())
        return {};
    if (pointsForWin_ == static_cast<int>(TypePoints::SHORT))
        return IA_High();

    AdoptChancesOf(LEVEL);
    const int draw = engine::Random::Range(0, 100);
    if (draw <= CHANCE_BEGINNER)
        return IA_Low();
    return draw <= CHANCE_BEGINNER + CHANCE_INTERMEDIATE ? IA_Med() : IA_High();
}

std::optional<Cards> CAIPlayerScopa::ChosenCapture() const {
    if (combinationCase == NONE_COMBINATION)
        return std::nullopt;
    return combinationChoice;
}

std::string CAIPlayerScopa::IA_High() {
    CLog::Log("Game", "AIHigh");
    return CanCapture() ? PlayBestRated(true) : LayDownSafestCard();
}

std::string CAIPlayerScopa::IA_Med() {
    CLog::Log("Game", "AIMed");
    return CanCapture() ? PlayBestRated(false) : LayDown(RandomSimulation().cardLaunched);
}

std::string CAIPlayerScopa::IA_Low() {
    CLog::Log("Game", "AILow");
    for (const SimulateLaunchData& simulation : simulationsLaunch) {
        const auto winsPoint = [&](Card taken) { return IsPointCard(taken) || IsPointCard(simulation.cardLaunched); };
        for (const Cards& capture : simulation.combinations) {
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

std::string CAIPlayerScopa::PlayBestRated(bool mindReply) {
    const SimulateLaunchData* best = &simulationsLaunch.front();
    for (SimulateLaunchData& simulation : simulationsLaunch) {
        simulation.combinationsGain.clear();
        for (const Cards& capture : simulation.combinations) {
            const float damage = mindReply ? CalculateDamage(CardOnDeskAfterLaunchSim(capture)) : 0;
            simulation.combinationsGain.push_back(Gain(simulation.cardLaunched, capture) - damage);
        }
        // A card that takes nothing is rated 0, so it is preferred to a capture that gives away more than it gains.
        simulation.SetBestCombination();
        if (simulation.bestGainCombination >= best->bestGainCombination)
            best = &simulation;
    }
    if (best->combinations.empty())
        return LayDown(best->cardLaunched);
    return Capture(best->cardLaunched, best->bestCombination);
}

std::string CAIPlayerScopa::LayDownSafestCard() {
    std::optional<Card> safest;
    float leastDamage = 0;
    for (const SimulateLaunchData& simulation : simulationsLaunch) {
        const Card card = simulation.cardLaunched;
        Cards table = cardsOnDesk;
        table.push_back(card);
        const float damage = CalculateDamage(table);
        const bool isNearTie = std::abs(damage - leastDamage) < kDamageTolerance;
        if (!safest || (isNearTie ? card.value <= safest->value : damage < leastDamage)) {
            safest = card;
            leastDamage = damage;
        }
    }
    return safest ? LayDown(*safest) : "";
}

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
