/*
 * Chooses the computer's card from what it has gathered in known_. Study refreshes the hand, the
 * led card and the scores before a throw, while UpdateMemory adds the cards of finished tricks.
 * Decide then either follows the decision trees or throws at random, as the level's chance
 * dictates.
 */
#include "briscola/ai/CAIPlayerBriscola.h"

#include "cardrules/briscola/computer/Decisions.h"
#include "engine/core/Random.h"

namespace briscola {
namespace {

std::size_t AtRandom(std::size_t count) {
    return static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(count)));
}

} // namespace

CAIPlayerBriscola::CAIPlayerBriscola(int level, Card faceUp) : known_{.faceUp = faceUp, .choose = AtRandom} {
    LEVEL = level;
}

void CAIPlayerBriscola::Study(const MatchState& match) {
    hand_ = match.hands.foe;
    led_ = match.led;
    known_.throwedCards = match.ThrownCards();
    known_.userPoints = match.Points(Side::Player);
    known_.ownPoints = match.Points(Side::Foe);
    known_.userCardCount = static_cast<int>(match.hands.player.size());
    // With the deck empty, the user's hand can be worked out from the cards already seen, so only
    // then is it made known.
    known_.userLastCards = match.deck.empty() ? match.hands.player : Cards{};
    // Copied at each study, so thresholds changed by remote tuning count from the next one.
    known_.thresholds = {SICUREZZA_PROB_BRISCOLA, SICUREZZA_PROB_ASSO, PROB_ASSO_TRE_CARIO};
}

void CAIPlayerBriscola::UpdateMemory(std::string_view cardA, std::string_view cardB) {
    for (const std::string_view name : {cardA, cardB}) {
        if (const auto card = Card::FromName(name))
            known_.seen.set(card->Index());
    }
}

void CAIPlayerBriscola::RebuildMemory(const MatchState& match) {
    // This replaces everything known, including scores and thresholds, so Study must run again
    // before the next decision.
    known_ = {.faceUp = match.faceUp, .choose = AtRandom};
    for (const Side side : {Side::Player, Side::Foe}) {
        for (const Card card : match.piles[side])
            known_.seen.set(card.Index());
    }
}

std::string CAIPlayerBriscola::IA_Gioca_Carta() {
    return Decide(hand_, led_);
}

std::string CAIPlayerBriscola::IA_Gioca_Carta(const Cards& hand) {
    return Decide(hand, std::nullopt);
}

std::string CAIPlayerBriscola::IA_Risponde(const Cards& hand, Card led) {
    return Decide(hand, led);
}

bool CAIPlayerBriscola::Casuality() const {
    const int draw = engine::Random::Range(1, 101);
    switch (LEVEL) {
    // The comparison is strict: a chance of 50 accepts the draws 1 to 49, and a chance of 0
    // accepts none.
    case LEVEL_LOW: return draw < PROB_CASUALITY_LOW;
    case LEVEL_MED: return draw < PROB_CASUALITY_MIDDLE;
    case LEVEL_HIGH: return draw < PROB_CASUALITY_HIGH;
    default: return false;
    }
}

std::string CAIPlayerBriscola::Decide(const Cards& cards, std::optional<Card> led) const {
    Pick pick;
    // A single card leaves nothing to decide, so neither the trees nor the random draw are used.
    if (cards.size() > 1 && !Casuality()) {
        const Hand hand(cards, known_.faceUp.suit);
        pick = led ? ChooseAnswer(hand, known_, *led) : ChooseLead(hand, known_);
    }
    // Catches the random throw, the single card and a tree that returns no pick.
    if (!pick)
        pick = AnyOf(cards, AtRandom);
    return pick ? pick->Name() : "";
}

} // namespace briscola
