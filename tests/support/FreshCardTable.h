/*
 * Puts the static fields of the match, input, layout and online classes back to one fixed starting
 * state, both when the object is built and when it is destroyed. The first pass clears what ran
 * before; the second keeps a test's own changes from reaching a later test that lacks this member.
 * Values that a test needs otherwise must be set after construction.
 */
#pragma once

#include "cardtable/layout/CSetLayoutBase.h"
#include "cardtable/layout/CardTapInput.h"
#include "cardtable/match/GameManager.h"
#include "cardtable/match/MatchAdverts.h"
#include "cardtable/online/HandleNetwork.h"
#include "cardtable/tables/ConfigTables.h"
#include "cardtable/tables/SharedGlobals.h"

/// As a member of an `EngineTest` fixture, starts each test in single player at the free table, with no deck loaded
/// and nothing left of an earlier match.
class FreshCardTable {
public:
    FreshCardTable() { Forget(); }
    // A copy would run Forget again at its own end, and so wipe the statics under a test that is
    // still using them.
    FreshCardTable(const FreshCardTable&) = delete;
    FreshCardTable& operator=(const FreshCardTable&) = delete;
    ~FreshCardTable() { Forget(); }

private:
    static void Forget() {
        HandleNetwork::SetRole(true, 1);
        HandleNetwork::SEED_MULTIPLAYER = 0;
        HandleNetwork::DECK_MULTIPLAYER.clear();
        HandleNetwork::COMMAND_QUEUE.clear();
        HandleNetwork::IDLE_QUEUE = true;
        GameManager::PLAYER_HAND = 1;
        GameManager::throwedCards = GameManager::CoinsWon = GameManager::CONSECUTIVE_GAME = 0;
        MatchAdverts::WonLastMatch = false;
        MatchAdverts::WonCounter = MatchAdverts::LooseCounter = 0;
        CardTapInput::lockInput = false;
        CardTapInput::ENABLE_INPUT_GENERAL = true;
        CardTapInput::counterTimeInput = 0;
        CSetLayoutBase::REFRESH_CARD_TEXTURE = false;
        ConfigTables::dictTables.clear();
        ConfigTables::delayAvatarExpression = 1;
        Shared::CGlobals::TYPE_TABLE_SINGLE = "free";
        Shared::CGlobals::SELECTED_DECK = "napoletane";
        Shared::CGlobals::DECK_TEXTURE = Shared::CGlobals::TABLE_TEXTURE = {};
        Shared::CGlobals::DECK_UV.clear();
    }
};
