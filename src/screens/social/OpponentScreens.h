#pragma once

#include "screens/social/OpponentScreenBase.h"

// The three tabs of the players' page.

/// The players met recently, each with a button to make them a favourite and one to block them.
class OpponentScreen : public OpponentScreenBase {
public:
    static constexpr const char* kName = "Opponent";

    OpponentScreen();

    void EnterScreen() override;

protected:
    const OpponentGroupBase* GetOpponents() const override;
    void SetOpponentItem(OpponentItem& row) override;

private:
    void AddToList(OpponentItem& row, Relation list);
    void OnAddedToList(const OpponentData& opponent, Relation list);
};

/// The favourites, each with a button to remove them.
class FavouriteScreen : public OpponentScreenBase {
public:
    static constexpr const char* kName = "Favourite";

    FavouriteScreen();

protected:
    void AwakeScreen() override { Root().Set("tab", kName); }
    const OpponentGroupBase* GetOpponents() const override { return ListOf(Relation::Favourite).get(); }
    void SetOpponentItem(OpponentItem& row) override;
};

/// The blocked players, each with a button to unblock them.
class BlockedScreen : public OpponentScreenBase {
public:
    static constexpr const char* kName = "Blocked";

    BlockedScreen();

protected:
    void AwakeScreen() override { Root().Set("tab", kName); }
    const OpponentGroupBase* GetOpponents() const override { return ListOf(Relation::Blocked).get(); }
    void SetOpponentItem(OpponentItem& row) override;
};
