#include "backend/braincloud/data/BraincloudDataManipulator.h"

#include "backend/braincloud/BackendDates.h"
#include "backend/braincloud/ScriptCalls.h"
#include "backend/braincloud/data/OnlineClaims.h"
#include "backend/contract/records/StatisticsPlayer.h"
#include "cardtable/match/CGlobalsScopa.h"
#include "cardtable/match/GameManager.h"
#include "foundation/player/GlobalsManager.h"

namespace {

constexpr int kScoreVersion = 2;

OpponentData OnlineOpponent() {
    return {.id = CGlobalsScopa::FOEID,
            .username = CGlobalsScopa::FOENAME,
            .avatar = CGlobalsScopa::AVATAR_FOE_NAME,
            .frame = CGlobalsScopa::FRAME_FOE_NAME,
            .level = CGlobalsScopa::FOE_LEVEL,
            .facebookId = CGlobalsScopa::FOEFBID};
}

void AdaptDifficulty(int won) {
    CGlobalsScopa::UpdateLast_3_Match_Result(std::to_string(won));
    const int difficulty = CGlobalsScopa::RecoveryDiffucltIA_Local(CGlobalsScopa::LOCAL_LAST_3_MATCH_RESULT);
    CGlobalsScopa::SELECTED_DIFFICULTY = CGlobalsScopa::DifficultyToAILevels(difficulty);
    GameManager::AI_LEVEL = CGlobalsScopa::SELECTED_DIFFICULTY;
}

LogEventRequest ScoreScript(const MatchReport& match, const OpponentData& opponent, const std::string& tableType) {
    return EventScript("SCORE")
        .SetEventAttribute("LEV", match.difficultyLevel)
        .SetEventAttribute("PLY_SCORE", match.playerScore)
        .SetEventAttribute("OPP_SCORE", match.foeScore)
        .SetEventAttribute("WON", match.won)
        .SetEventAttribute("SEGMENT", GameSegment())
        .SetEventAttribute("SCORE", match.score)
        .SetEventAttribute("STATUS", GlobalsManager::Settings().UserLevel)
        .SetEventAttribute("SCORE_EXPERIENCE", match.experience)
        .SetEventAttribute("OPP_ID", opponent.id)
        .SetEventAttribute("OPP_USERNAME", opponent.username)
        .SetEventAttribute("OPP_AVATAR", opponent.avatar)
        .SetEventAttribute("OPP_FRAME", opponent.frame)
        .SetEventAttribute("OPP_LEVEL", opponent.level)
        .SetEventAttribute("OPP_FACEBOOKID", opponent.facebookId)
        .SetEventAttribute("MULTI_ABORTED", match.multiAborted)
        .SetEventAttribute("DATETIME", SortableUtcNow())
        .SetEventAttribute("VERSION", kScoreVersion)
        .SetEventAttribute("TABLE_TYPE", tableType)
        .SetEventAttribute("SCOPATAKEN", match.scopaTaken)
        .SetEventAttribute("SCOPARECEIVED", match.scopaReceived)
        .SetEventAttribute("SETTEBELLO", match.settebello)
        .SetEventAttribute("FRIENDLYMATCH", match.friendlyMatch);
}

/// Online, the claim names its match, which tells it apart from the other matches of the two.
LogEventRequest OnlineScoreScript(const MatchReport& match) {
    return ScoreScript(match, OnlineOpponent(), "old").SetEventAttribute("MATCH_ID", match.matchId);
}

/// The answer as the result view shows it. A game that the server saved before, as when it ended by a forfeit and was
/// paid meanwhile, is refused, and the refusal still tells how the server counted it.
std::shared_ptr<LevelupData> RecordOfClaim(const BackendService& service, const BCGSTypedResponse& reply) {
    if (!reply.HasErrors())
        return ConvertReply<LevelupData>(service, reply);
    if (!reply.Mentions("ALREADY_SAVED"))
        return nullptr;
    const auto counted = CountedOf(reply.ScriptData().value_or(BCGSData()));
    if (!counted)
        return nullptr;
    auto record = std::make_shared<LevelupData>();
    record->counted = counted;
    record->savedBefore = true;
    return record;
}

} // namespace

void BraincloudDataManipulator::SaveGame(RecordCallback<LevelupData> onResponse, const MatchReport& match) {
    const bool online = match.difficultyLevel == CGlobalsScopa::kOnlineLevel;
    if (!online)
        AdaptDifficulty(match.won);
    else if (match.multiAborted == "false")
        ++StatisticsPlayer::GAME_COMPLETED_MULTIPLAYER;

    if (!online) {
        ScoreScript(match, OpponentData(), match.tableType).Send(AnswerWithRecord(Service(), onResponse));
        return;
    }
    // The claim goes on until the server answers it, and the result view does not wait for ever: when no answer has
    // come within a call's patience, it shows the game as not yet saved, and the answer is told when it comes.
    const BackendService& service = Service();
    OnlineClaims::Send(match.matchId, CGlobalsScopa::FOENAME, OnlineScoreScript(match).JSONString(),
                       service.Guard([&service, onResponse](const LogEventResponse* reply) {
                           if (reply) {
                               CallIfSet(onResponse, RecordOfClaim(service, *reply));
                               return;
                           }
                           auto pending = std::make_shared<LevelupData>();
                           pending->pending = true;
                           CallIfSet(onResponse, pending);
                       }));
}

void BraincloudDataManipulator::ClaimOnlineMatch(std::function<void(const BCGSTypedResponse&)> onReply,
                                                 const MatchReport& match) {
    OnlineScoreScript(match).Send(Service().Guard([onReply](const BCGSTypedResponse& reply) {
        if (onReply)
            onReply(reply);
    }));
}

void BraincloudDataManipulator::MultipliedReward(RecordCallback<LevelupData> onResponse, int experience, int coins) {
    EventScript("MULTIPLIER")
        .SetEventAttribute("SEGMENT", GameSegment())
        .SetEventAttribute("EXPERIENCE", experience)
        .SetEventAttribute("COINS", coins)
        .Send(AnswerWithRecord(Service(), onResponse));
}
