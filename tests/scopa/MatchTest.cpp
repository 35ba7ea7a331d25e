#include "cardrules/scopa/RuleNames.h"
#include "cardtable/avatar/AnimationManager.h"
#include "cardtable/match/CGlobalsScopa.h"
#include "cardtable/match/MatchAdverts.h"
#include "engine/io/Preferences.h"
#include "engine/views/View.h"
#include "scopa/ScopaTableTest.h"
#include "scopa/chooser/PresaMultiplaMenu.h"
#include "ui/views/ViewModels.h"

namespace scopa {
namespace {

using enum EGameEventType;
using SinglePlayer = ScopaTableTest;

int Number(const DataMap& record, const char* key) {
    return std::any_cast<int>(record.at(key));
}

struct MatchSetup {
    const char* rules;
    const char* length;
    const char* table;
    int speed;
};

class WholeMatch : public ScopaTableTest, public testing::WithParamInterface<MatchSetup> {};

TEST_P(WholeMatch, PlaysOutThroughTapsWithEveryCardInOnePlace) {
    GlobalsManager::Globals().SetGameType(GetParam().rules);
    GlobalsManager::Globals().SetPointsType(GetParam().length);
    CGlobalsScopa::TYPE_TABLE_SINGLE = GetParam().table;
    CSetLayout::SetAnimationSpeed(GetParam().speed);
    auto& summary = UIViewExtensions::GetViewModel<EndMatchViewModel>();
    summary.NewGame();

    int hands = 0;
    ScoreData score;
    PerSide<int> scope;
    int settebelloHands = 0;
    while (summary.ContinueWith != EEndMatchContinueWith::WinLose && !HasFailure()) {
        Start({.NuovaPartita = hands == 0,
               .PreviousScorePlayer = summary.PreviousScorePlayer,
               .PreviousScoreFoe = summary.PreviousScoreFoe});
        EXPECT_EQ(GameManager::PLAYER_HAND, hands % 2 == 0 ? -1 : 1) << "the lead alternates";
        PlayOutHand();
        ASSERT_EQ(summaries, 1);
        ++hands;

        const ScoreData before = std::exchange(score, *controller->GetScoreData());
        EXPECT_EQ(score.cardsPlayer + score.cardsFoe, 40);
        EXPECT_EQ(score.puntiTotPlayer, before.puntiTotPlayer + score.puntiManoPlayer);
        EXPECT_EQ(score.puntiTotFoe, before.puntiTotFoe + score.puntiManoFoe);
        EXPECT_EQ(score.typeGame, ParseTypeGame(GetParam().rules));
        scope.player += score.scopePlayer;
        scope.foe += score.scopeFoe;
        settebelloHands += score.settebelloPlayer ? 1 : 0;
    }

    ExpectTableShowsHand();
    EXPECT_GE(std::max(score.puntiTotPlayer, score.puntiTotFoe), static_cast<int>(*ParseTypePoints(GetParam().length)));
    const auto saves = Records(GameOver_SaveGame);
    ASSERT_EQ(saves.size(), 1U);
    EXPECT_EQ(Number(saves[0], "NUMHANDSPLAYED"), hands);
    EXPECT_EQ(Number(saves[0], "WON"), score.puntiTotPlayer > score.puntiTotFoe);
    EXPECT_EQ(Number(saves[0], "SCOPATAKEN"), scope.player) << "the statistics count every hand";
    EXPECT_EQ(Number(saves[0], "SCOPARECEIVED"), scope.foe);
    EXPECT_EQ(Number(saves[0], "SETTEBELLO"), settebelloHands);
}

std::vector<MatchSetup> EveryVariantAndLength() {
    const std::array tables{"free", "premium1", "free", "premium2", "free", "premium3", "free"};
    std::vector<MatchSetup> setups;
    for (const char* rules : {"Classica", "Napola", "Rebello", "Asso", "NapReb", "AssoNap", "AssoNapReb", "AssoReb"}) {
        for (const char* length : {"SHORT", "MIDDLE", "LONG"})
            setups.push_back(
                {rules, length, tables[setups.size() % tables.size()], static_cast<int>(setups.size() / 2 % 3)});
    }
    return setups;
}

INSTANTIATE_TEST_SUITE_P(Scopa, WholeMatch, testing::ValuesIn(EveryVariantAndLength()),
                         [](const auto& info) { return std::string(info.param.rules) + "_" + info.param.length; });

TEST_F(SinglePlayer, TheTotalsDecideWhatFollowsAHand) {
    const struct {
        int player, foe;
        EGameEventType event;
        EEndMatchContinueWith next;
        std::optional<int> savedExperience;
    } cases[] = {
        {10, 9, GameOver_PlayerNewHand, EEndMatchContinueWith::NewHand, {}},
        {11, 11, GameOver_PlayerTie, EEndMatchContinueWith::Tiebreak, {}},
        {12, 11, GameOver_PlayerWin, EEndMatchContinueWith::WinLose, 12 * 20},
        {4, 11, GameOver_PlayerLost, EEndMatchContinueWith::WinLose, 4 * 5},
        {0, 11, GameOver_PlayerLost, EEndMatchContinueWith::WinLose, 2},
    };
    GlobalsManager::Globals().SetPointsType("MIDDLE");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.player) + " to " + std::to_string(c.foe));
        events.clear();
        Start();
        controller->GameOver(c.player, c.foe);
        controller->GameOver(21, 0);
        tester.Run(10);

        EXPECT_EQ(summaries, 1);
        EXPECT_EQ(Records(c.event).size(), 1U);
        EXPECT_EQ(UIViewExtensions::GetViewModel<EndMatchViewModel>().ContinueWith, c.next);
        EXPECT_EQ(MatchAdverts::WonLastMatch && c.next != EEndMatchContinueWith::NewHand,
                  c.event == GameOver_PlayerWin);
        const auto saves = Records(GameOver_SaveGame);
        ASSERT_EQ(saves.size(), c.savedExperience ? 1U : 0U);
        if (c.savedExperience) {
            EXPECT_EQ(Number(saves[0], "EXPERIENCE"), c.savedExperience);
        }
    }
}

TEST_F(SinglePlayer, TheLeadPassesFromMatchToMatchExceptForANewPlayer) {
    const auto nextLeader = [this] {
        Start();
        const int leader = GameManager::PLAYER_HAND;
        controller->GameOver(1, 0);
        tester.Run(1);
        return leader;
    };
    EXPECT_EQ(nextLeader(), -1);
    EXPECT_EQ(engine::Preferences::GetString("startHandPlayerSingle"), "true");
    EXPECT_EQ(nextLeader(), 1);
    GlobalsManager::Settings().OnboardingData.SetIsOnboarding(true);
    EXPECT_EQ(nextLeader(), 1);
}

TEST_F(SinglePlayer, RecentResultsSetTheLevelButAPremiumTableAlwaysSeatsAnExpert) {
    CGlobalsScopa::UpdateLast_3_Match_Result("0");
    Start();
    EXPECT_EQ(GameManager::AI_LEVEL, 1);
    EXPECT_EQ(engine::Scene::Find<AnimationManager>(), nullptr);

    CGlobalsScopa::UpdateLast_3_Match_Result("1");
    CGlobalsScopa::TYPE_TABLE_SINGLE = "premium1";
    Start();
    EXPECT_EQ(GameManager::AI_LEVEL, 10);
    EXPECT_EQ(CGlobalsScopa::SELECTED_DIFFICULTY, 5);
    EXPECT_NE(engine::Scene::Find<AnimationManager>(), nullptr);
}

TEST_F(SinglePlayer, TheChooserTakesOneAnswerEvenAfterAnEarlierOneWasLeftOpen) {
    for (int match = 0; match < 2; ++match) {
        StartAgainstComputer(Side::Player, "d8b9d9b10d10s10c5c3c6c2");
        AwaitTurn();
        TapCard(CardOf("d8"));
        tester.Run(0.3);
        ASSERT_EQ(Match().DescribeTable()->choices,
                  (std::vector<CardNames>{{"coppe6", "coppe2"}, {"coppe5", "coppe3"}}));
    }
    TapCard(CardOf("d9"));
    Match().SelectPresaMultipla(2, nullptr);
    EXPECT_EQ(Hand().throwedCards, 0);

    ASSERT_TRUE(tester.Tap("multiPresaMenu/choice/1"));
    Match().SelectPresaMultipla(0, nullptr);
    tester.Run(0.5);
    EXPECT_EQ(Hand().Pile(Side::Player), CardsOf("d8c3c5"));
    EXPECT_EQ(engine::Scene::Find<PresaMultiplaMenu>(engine::Inactive::Include), nullptr);
}

TEST_F(SinglePlayer, TheKeysThrowAndPickACaptureOnlyWhileATapWould) {
    StartAgainstComputer(Side::Player, "d8b9d9b10d10s10c5c3c6c2");
    AwaitTurn();
    std::vector<std::pair<float, std::string>> hand;
    for (const CardRef& card : Layout().cardsUser)
        hand.emplace_back(card->CanvasRect().x, card->cardName);
    std::ranges::sort(hand);
    const auto place = std::ranges::find(hand, std::string("denari8"), &std::pair<float, std::string>::second);
    tester.Key(std::to_string(place - hand.begin() + 1));
    tester.Run(0.3);
    ASSERT_EQ(Match().DescribeTable()->choices.size(), 2);

    const auto entry = [](const char* name) {
        return engine::Scene::Find<PresaMultiplaMenu>()->Root().Find(std::string("choice/") + name);
    };
    engine::View& cover = Spawn<engine::View>("Cover", engine::Route{"Test", "Cover"}, "engine/Kit/Page.qml");
    cover.InstantShow();
    for (const char* key : {"1", "Left", "Return"})
        tester.Key(key);
    EXPECT_FALSE(entry("1").HasKeyFocus());
    cover.InstantHide();
    tester.Key("3");
    EXPECT_EQ(Hand().throwedCards, 0) << "there is no third capture";
    tester.Key("Left");
    EXPECT_TRUE(entry("1").HasKeyFocus()) << "the arrows go round";
    tester.Key("space");
    tester.Run(0.5);
    EXPECT_EQ(Hand().Pile(Side::Player), CardsOf("d8c3c5"));
}

TEST_F(SinglePlayer, AScopaIsCountedCalledAndLaidCrosswiseUnderThePile) {
    struct : MatchExclamations {
        float GetDelay() const override { return 0.5F; }
        void PlayAnim(Animations action) override { played.push_back(action); }
        std::vector<Animations> played;
    } exclamations;
    GlobalsManager::Globals().SetGameType("Asso");
    // The computer is left to lay down cards that it cannot take back.
    StartAgainstComputer(Side::Player, "c10b8d1b9s5b10c1c2c3c4");
    AwaitTurn();
    TapCard(CardOf("c10"));
    AwaitTurn();
    EXPECT_EQ(Layout().ScopeCounter(Side::Player).GetPoint(), 1);
    const CCard& marker = Layout().CardObject(CardOf("c10"));
    EXPECT_TRUE(marker.IsFaceUp());
    EXPECT_GT(marker.CanvasRect().width, marker.CanvasRect().height);
    EXPECT_LT(marker.depth(), Layout().CardObject(CardOf("c1")).depth());

    TapCard(CardOf("d1"));
    AwaitTurn();
    EXPECT_EQ(Records(RelevantAction).size(), 2U);
    EXPECT_EQ(exclamations.played, std::vector{Animations::ScopaSubita}) << "the ace's sweep is no scopa";
}

TEST_F(SinglePlayer, TheBannerWaitsFifteenSecondsOfUnpausedPlay) {
    StartAgainstComputer(Side::Foe, "");
    AwaitTurn();
    const engine::SceneObject& banner = Layout().turnIndicator->Object();
    tester.Run(14);
    controller->PauseGame();
    TapCard(Hand().hands.player[0]);
    tester.Run(5);
    controller->ResumeGame();
    EXPECT_FALSE(banner.IsActiveSelf());
    EXPECT_EQ(Hand().throwedCards, 1);
    tester.Run(1.5);
    EXPECT_TRUE(banner.IsActiveSelf());
}

TEST_F(SinglePlayer, TheComputerOpensEvenWhenSlowFramesHoldUpTheDeal) {
    CSetLayout::SetAnimationSpeed(0);
    StartAgainstComputer(Side::Foe, "");
    tester.Run(0.28);
    runtime.Step(0.25);
    tester.Run(3.25);
    runtime.Step(0.25);
    runtime.Step(0.25);
    EXPECT_TRUE(AwaitTurn());
}

TEST_F(SinglePlayer, NothingOutlivesATableThatIsStopped) {
    for (const double seconds : {0.1, 2.0, 4.1, 4.5}) {
        StartAgainstComputer(Side::Foe, "d8b9d9b10d10s10c5c3c6c2");
        tester.Run(seconds);
        controller->StopGame();
        events.clear();
        tester.Run(20);
        EXPECT_TRUE(events.empty()) << seconds;
    }
}

} // namespace
} // namespace scopa
