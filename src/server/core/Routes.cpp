/*
 * Maps the name in a call to the function that answers it. There are two fixed tables, one for
 * scripts and one for services, and a lookup searches just the table that its caller picked. Both
 * hold plain function pointers of one type, so a handler gets everything it needs through the
 * Request. Nothing here runs a handler or checks a login; an unknown name comes back as null,
 * which the caller must test before calling.
 */
#include "server/core/Routes.h"

#include "server/accounts/Account.h"
#include "server/accounts/Login.h"
#include "server/content/Content.h"
#include "server/economy/Levels.h"
#include "server/economy/LightWheel.h"
#include "server/economy/Results.h"
#include "server/economy/Rewards.h"
#include "server/economy/Shop.h"
#include "server/economy/Tables.h"
#include "server/online/Channels.h"
#include "server/online/Chat.h"
#include "server/online/LobbyCalls.h"
#include "server/online/Matches.h"
#include "server/social/Contacts.h"
#include "server/social/Inbox.h"
#include "server/social/Leaderboards.h"
#include "server/social/Mail.h"
#include "server/social/Referrals.h"

namespace server {
namespace {

// The name is a view, so it has to point at text that outlives the table, as the literals below
// do.
struct Route {
    std::string_view name;
    Handler handler;
};

// The prefix is part of the key: "SCORE" without "events/" finds nothing. The compiler cannot tell
// a script's handler from a service's, so a row put in the wrong table still builds, but its name
// is then looked up in vain.
constexpr Route kScripts[] = {
    {"ootb/AccountDetailsRequest", AccountDetails},
    {"ootb/ChangeUserDetailsRequest", ChangeUserDetails},
    {"ootb/PushRegistrationRequest", RegisterForPush},
    {"events/CHANGE_NAME", ChangeName},
    {"events/SyncPlayerGSRuntimeData", MigratePlayer},

    {"events/GET_LIST_COINS", CoinsConfiguration},
    {"events/GET_CONF_EXP", ExperienceConfiguration},
    {"events/USE_CURRENCY", PayStake},
    {"events/REWARD_SELECTOR", DrawSelector},
    {"events/SCORE", SaveMatch},
    {"events/MULTIPLIER", MultiplyLastMatch},

    {"events/REDEEM_REWARD", RedeemReward},
    {"events/REDEEM_ONE_TIME_REWARD", RedeemOneTimeReward},
    {"events/GET_FREEPRODUCT_DATA", FreeProductState},
    {"events/GET_DAILY_REWARD_DATA_GLOBAL_ENTITY", DailyPrizeState},
    {"events/REDEEM_DAILY_REWARD", RedeemDailyPrize},
    {"events/GET_VIDEO_REWARD_CONF", LightWheelConfiguration},
    {"events/GET_PUSHWIN_DATA", LightWheelState},
    {"events/SET_LUCKY_LIGHTS_STEP", RedeemLightWheel},
    {"events/GET_PRODUCTS", Catalogue},
    {"events/VERIFY_PURCHASE", VerifyPurchase},
    {"events/ISSUE_REFERRAL_CODE", IssueReferralCode},

    {"events/GET_FRIENDS", Friends},
    {"events/GET_LAST_GAMES_NEW", RecentOpponents},
    {"events/SEARCH_USER", SearchPlayers},
    {"events/ADD_REMOVE_FROM_LIST_NEW", ChangeList},
    {"events/SEND_FRIENDSHIP", AskFriendship},
    {"ootb/LeaderboardDataRequest", BoardTop},
    {"ootb/GetLeaderboardEntriesRequest", BoardPositions},
    {"events/GET_MESSAGES", Announcements},
    {"events/SAVE_MESSAGE", MarkAnnouncementRead},
    {"events/GET_BC_MESSAGES", UnreadMessages},
    {"events/SEND_MAIL_CONTACT", SendSupportMail},

    {"events/GET_LOBBIES", OpenTables},
    {"events/UPDATE_LOBBIES_USERS", UpdateLobbyUsers},
    {"ootb/GS_PLAYER_CONNECT", ShowPlayer},
    {"ootb/GS_PLAYER_DISCONNECT", HidePlayer},

    {"ootb/GetDownloadableRequest", DownloadByCode},
    {"events/GET_DOWNLOADABLE", DownloadPicture},
    {"events/GET_GLOBAL_ENTITIES", GlobalEntities},
    {"events/CHECK_NEW_VERSION", CheckNewVersion},
};

// "events/check" belongs here although it shares its prefix with many scripts: FindScript does not
// know it. "match/complete" and "match/abandon" lead to the same handler, and the Request has no
// field for the route, so a difference between the two would have to come from the call's data.
constexpr Route kServices[] = {
    {"identity/attach", AttachIdentity},
    {"identity/detach", DetachIdentity},
    {"player/delete", DeletePlayer},
    {"achievements/read", ReadAchievements},
    {"achievements/levels", ReadLevels},
    {"achievements/award", AwardAchievements},

    {"events/check", CheckLogin},
    {"messaging/send", SendPlayerMessage},
    {"messaging/markRead", MarkMessagesRead},
    {"presence/watch", WatchPlayers},
    {"presence/stop", StopWatching},
    {"presence/visibility", SetVisibility},
    {"chat/connect", EnterChat},
    {"chat/disconnect", LeaveChat},
    {"chat/post", PostToChat},

    {"lobby/find", FindOpponent},
    {"lobby/cancelFind", CancelSearch},
    {"lobby/create", CreateLobby},
    {"lobby/join", JoinLobby},
    {"lobby/ready", UpdateReady},
    {"lobby/leave", LeaveLobby},
    {"match/create", CreateMatch},
    {"match/submitTurn", SubmitTurn},
    {"match/turns", ReadTurns},
    {"match/complete", EndMatch},
    {"match/abandon", EndMatch},
    {"relay/connect", EnterRoom},
    {"relay/send", SendToRoom},
    {"relay/disconnect", LeaveRoom},
};

// Compares whole names, case included, from the top down. If a name stood twice, the first row
// would win and the second would never be reached. The size is deduced from the array, so a new
// row needs no count to be updated.
template <std::size_t Size>
Handler Find(const Route (&routes)[Size], std::string_view name) {
    for (const Route& route : routes)
        if (route.name == name)
            return route.handler;
    return nullptr;
}

} // namespace

Handler FindScript(std::string_view name) {
    return Find(kScripts, name);
}

// Takes the service and the operation already joined by a slash, as they stand in the table.
Handler FindService(std::string_view route) {
    return Find(kServices, route);
}

} // namespace server
