/*
 * Draws shuffled decks until one passes the fairness rules. GenerateDeck serves devices that each
 * derive the deck for themselves, so it keeps to fixed limits and leaves the settebello balance
 * alone. DrawFairDeck uses the tunable limits and, in single-player games, steers the settebello
 * through currentSevenGold. Neither loop has an upper count; WillDo loosens the rules after a
 * number of attempts instead.
 */
#include "scopa/deck/HandleDataDeck.h"

#include "cardrules/scopa/DeckChecks.h"
#include "cardrules/score/TakenCardsPlayers.h"
#include "cardtable/cards/CCard.h"
#include "cardtable/online/HandleNetwork.h"
#include "cardtable/players/RemoteTuning.h"
#include "engine/core/Text.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "foundation/log/CLog.h"
#include "foundation/player/GlobalsManager.h"
#include "foundation/util/Util.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace scopa {
namespace {

/// From this attempt on, only the kings can still turn a deck down.
constexpr int kLastChoosyAttempt = 15;
/// Fixed, since both devices must turn down the same shuffles.
constexpr int kMostSharedDealsOnline = 2;

void LogRejection() {
    CLog::Log("Game", "MAZZO NON VALIDO");
}

void LogAttempts(int attempts) {
    CLog::Log("Game", fmt::format("TENTATIVI NECESSARI PER GENERARE UN MAZZO CORRETTO: {}", attempts));
}

// Attempt 14 is still held to all the rules; attempt 15 may pass with too many shared values, but
// not with too many kings on the table.
bool WillDo(const CardNames& deck, int attempt) {
    return attempt >= kLastChoosyAttempt && !HasTooManyKingsOnTable(deck);
}

bool IsFairToUser(const CardNames& deck) {
    const Deals deals = SplitCardsForHands(deck);
    return !HasTooManyKingsOnTable(deck) && CheckSumCardsValuePlayer(deals, HandleDataDeck::SUM_VALUE_MAX) == 0 &&
           CheckSameCards(deals) <= HandleDataDeck::MAX_NUM_SAME_CARDS;
}

int SettebelloPosition(const CardNames& deck) {
    // A deck without the card gives the deck's size, which is no valid position.
    return static_cast<int>(std::ranges::find(deck, TakenCardsPlayers::kSettebello.Name()) - deck.begin());
}

bool UserGetsSettebello(const CardNames& deck) {
    return std::ranges::count(HandleDataDeck::posPlayer, SettebelloPosition(deck)) > 0;
}

void HandSettebelloToUser(CardNames& deck) {
    // Swapping keeps the deck complete: the settebello and the card at the chosen position change
    // places. That position doesn't come from the handler's own draw, so this step has no place in
    // a deck that two devices must derive alike.
    if (!UserGetsSettebello(deck))
        std::swap(deck.at(SettebelloPosition(deck)), deck.at(Util::GetRandomItem(HandleDataDeck::posPlayer)));
}

// Traced from 0: a deck without the settebello for the user gives -1, the next one hands it over
// and returns the balance to 0, and another deal of it gives 1. There it stops rising, since only
// a balance of 0 or less goes up.
void UpdateSettebelloBalance(const CardNames& deck) {
    int& balance = HandleDataDeck::currentSevenGold;
    if (!UserGetsSettebello(deck))
        --balance;
    else if (balance <= 0)
        ++balance;
    engine::Preferences::SetInt(HandleDataDeck::KEY_SEVEN, balance);
}

CardNames OnboardingDeck() {
    CLog::Log("Game", "Loading Onboarding Deck...");
    const auto text = engine::Resources::Text("Ostravelkin/Scopa/onboardingDeck").value_or("");
    // Trimmed so that a line break at the end of the text isn't read as part of a card.
    return HandleDataDeckBase::StringCompactToDeck(engine::Text::Trim(text));
}

} // namespace

CardNames HandleDataDeck::RecoverySequence() {
    return GenerateDeckPlayer(CCard::cardsName);
}

CardNames HandleDataDeck::GenerateDeckOffline() {
    return GenerateDeck(CCard::cardsName);
}

CardNames HandleDataDeck::GenerateDeckPlayer(const CardNames& cardsName) {
    const bool singlePlayer = HandleNetwork::SINGLE_PLAYER;
    if (!singlePlayer && !HandleNetwork::DECK_MULTIPLAYER.empty()) {
        CLog::Log("Multiplayer", "Loaded Multiplayer Deck.");
        return StringCompactToDeck(HandleNetwork::DECK_MULTIPLAYER);
    }

    // Drawn before the onboarding check, so any change to the settebello balance happens even when
    // the onboarding deck is what comes back.
    CardNames deck = DrawFairDeck(cardsName, singlePlayer);
    if (singlePlayer && GlobalsManager::Settings().OnboardingData.IsOnboarding())
        return OnboardingDeck();
    return deck;
}

CardNames HandleDataDeck::GenerateDeck(const CardNames& cardsName) {
    for (int attempt = 1;; ++attempt) {
        CardNames deck = Draw(cardsName);
        // Leaves out the limits that UpdateRemoteConfig can change: two devices with different
        // limits would turn down different shuffles and end up with different decks.
        const bool isFair =
            !HasTooManyKingsOnTable(deck) && CheckSameCards(SplitCardsForHands(deck)) <= kMostSharedDealsOnline;
        if (!isFair)
            LogRejection();
        if (isFair || WillDo(deck, attempt)) {
            LogAttempts(attempt);
            return deck;
        }
    }
}

CardNames HandleDataDeck::DrawFairDeck(const CardNames& cardsName, bool steerSettebello) {
    for (int attempt = 1;; ++attempt) {
        CardNames deck = Draw(cardsName);
        if (steerSettebello && currentSevenGold < 0)
            HandSettebelloToUser(deck);

        // Checked after the swap, because the swap changes the hands. A deck that gets through by
        // WillDo alone leaves the settebello balance as it was.
        const bool isFair = IsFairToUser(deck);
        if (!isFair)
            LogRejection();
        else if (steerSettebello)
            UpdateSettebelloBalance(deck);
        if (isFair || WillDo(deck, attempt)) {
            LogAttempts(attempt);
            return deck;
        }
    }
}

CardNames HandleDataDeck::Draw(const CardNames& cardsName) {
    // With a card missing the draw would never end.
    const CardNames names = IsFullDeck(cardsName) ? cardsName : NamesOf(OrderedDeck());
    return SeededDraw(names, r);
}

void HandleDataDeck::UpdateRemoteConfig(std::string_view jsonString) {
    // With exceptions turned off, text that isn't valid JSON gives a discarded value instead of a
    // throw.
    const auto config = nlohmann::ordered_json::parse(jsonString, nullptr, false);
    // A key that yields no number leaves its limit as it stands.
    SUM_VALUE_MAX = RemoteTuning::Number(config, "SUM_VALUE_MAX").value_or(SUM_VALUE_MAX);
    MAX_NUM_SAME_CARDS = RemoteTuning::Number(config, "MAX_NUM_SAME_CARDS").value_or(MAX_NUM_SAME_CARDS);
}

} // namespace scopa
