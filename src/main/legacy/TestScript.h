#pragma once

#include "engine/scene/Component.h"
#include "ui/views/ViewModels.h"

/// Actions for a developer to bind to the buttons of a test view.
class TestScript : public engine::Component {
public:
    void Toggle();
    static void TestLevelUp(int level, int experience);
    static void TestPlayerWin() { ShowResult(4, 1); }
    static void TestPlayerLose() { ShowResult(1, 4); }
    static void GetRecentOpponents();
    static void PreloadInterstitial();
    static void ShowInterstitial();
    static void OpenChest(ChestRewardType kind);
    static void GetProducts();
    static void TestMysteryPack(int amount);
    static void CheckMessages();

private:
    static void ShowResult(int scorePlayer, int scoreFoe);
};
