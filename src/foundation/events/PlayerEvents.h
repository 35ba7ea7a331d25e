#pragma once

#include "foundation/events/IGlobalEvent.h"

#include <string>

struct CardsType;

/// A balance has been set, perhaps to the value it already had.
struct IUpdateBaseCurrencyCallback : virtual IGlobalEvent {
    virtual void OnUpdateCurrency1(int /*coins*/) {}
    virtual void OnUpdateCurrency2(int /*gems*/) {}
};

struct IUpdateUsernameCallback : virtual IGlobalEvent {
    virtual void OnUpdateUsername(const std::string& username) = 0;
    /// How often the nickname has now been changed.
    virtual void OnUpdateUsernameChangedCounter(int /*count*/) {}
};

/// The rule variant or the match length has been set. The arguments are the entries' names, not their server names.
struct IRulesChange : virtual IGlobalEvent {
    virtual void OnRulesChanged(const std::string& points, const std::string& gameType) = 0;
};

struct ICardsChange : virtual IGlobalEvent {
    virtual void OnCardsChanged(const CardsType& cardsType) = 0;
};

struct IClientDataCallbacks : virtual IGlobalEvent {
    /// The player's name, level or balances may have changed.
    virtual void OnClientDataUpdated() {}
    /// The reward selector has stopped, and closes after `delay` seconds.
    virtual void OnRewardSelectorEnd(float /*delay*/) {}
};
