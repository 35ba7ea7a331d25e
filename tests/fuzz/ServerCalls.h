#pragma once

/// A session of players A and B that makes every call of the server, one a line: who calls, the route and the data.
/// Routes under "events/" and "ootb/" in capitals are scripts. "$name" stands for what the server last sent under that
/// name, "$A" and "$B" for the players' ids.
inline constexpr const char* kServerCalls = R"(
A config/read {}
A authentication/universal {"id":"other","token":"t","forceCreate":true,"requestId":"r","extra":{"scriptData":{"deepLink":"$code|Anna","gsPlayerId":"old","segments":{"GAME":"SCOPA"}}}}
A identity/attach {"type":"facebook","id":"1234","token":"test-signin:facebook:1234"}
A authentication/facebook {"id":"1234","token":"test-signin:facebook:1234","forceCreate":false}
A authentication/apple {"id":"5","token":"test-signin:apple:5","email":"a@example.org","forceCreate":true}
A identity/detach {"type":"facebook","id":"1234"}
A ootb/AccountDetailsRequest {"scriptData":{"GAME":"BRISCOLA","version":"415"}}
A ootb/ChangeUserDetailsRequest {"scriptData":{"type":"napoletane","avatar":"avatar_1","frame":"frame_1","userChatEnabled":true,"serverMigrationAccepted":"2026-03-14T12:00:00"}}
A ootb/PushRegistrationRequest {"pushId":"push"}
A events/CHANGE_NAME {"newName":"Anna Bruni","forFree":true}
A events/SyncPlayerGSRuntimeData {"gsPlayerId":"old"}
A events/GET_LIST_COINS {"segment":"BRISCOLA"}
A events/GET_CONF_EXP {}
A events/REWARD_SELECTOR {"table":"free"}
A events/SCORE {"LEV":0,"PLY_SCORE":61,"OPP_SCORE":59,"WON":1,"SCORE":2,"SCORE_EXPERIENCE":240,"TABLE_TYPE":"free"}
A events/MULTIPLIER {"COINS":3200,"EXPERIENCE":130}
A events/REWARD_SELECTOR {"table":"free"}
A events/SCORE {"LEV":1,"WON":1,"SCORE":2,"SCORE_EXPERIENCE":240,"TABLE_TYPE":"free"}
A events/REWARD_SELECTOR {"table":"free"}
A events/SCORE {"LEV":2,"WON":0,"SCORE":0,"SCORE_EXPERIENCE":240,"TABLE_TYPE":"free"}
A events/REWARD_SELECTOR {"table":"free"}
A events/SCORE {"WON":1,"SCORE":2,"SCORE_EXPERIENCE":240,"TABLE_TYPE":"free"}
A events/REDEEM_REWARD {"type":"LUCKY_WHEEL"}
A events/REDEEM_REWARD {"type":"TABLE_UNLOCK","shortCode":"premium1"}
A events/USE_CURRENCY {"reason":"Table premium1","qty":5000,"qty2":0,"paymentId":"p"}
A events/SCORE {"WON":1,"SCORE":2,"SCORE_EXPERIENCE":10,"TABLE_TYPE":"premium1"}
A achievements/levels {}
A achievements/award {"achievements":["frame_2"]}
A achievements/read {}
A events/REDEEM_ONE_TIME_REWARD {"entityIndexedId":"welcomeGift","upgrade":false}
A events/GET_FREEPRODUCT_DATA {}
A events/REDEEM_REWARD {"type":"REDEEM_FREEPRODUCT"}
A events/GET_DAILY_REWARD_DATA_GLOBAL_ENTITY {}
A events/REDEEM_DAILY_REWARD {}
A events/GET_VIDEO_REWARD_CONF {}
A events/SET_LUCKY_LIGHTS_STEP {"step":1,"premium":"false","reward":8000,"rewardCurrency2":2}
A events/GET_PRODUCTS {}
A events/VERIFY_PURCHASE {"productId":"wheel_fortune_premium_briscola","transactionId":"$A","receipt":"test-receipt:wheel_fortune_premium_briscola:$A"}
A events/GET_PUSHWIN_DATA {}
B events/VERIFY_PURCHASE {"productId":"coins_pack_6","transactionId":"$B","receipt":"test-receipt:coins_pack_6:$B"}
A events/ISSUE_REFERRAL_CODE {"code":"$code"}
B events/REDEEM_REWARD {"type":"REDEEM_REFERRAL","issuer":false,"code":"$code"}
A events/GET_MESSAGES {}
A events/REDEEM_REWARD {"type":"REDEEM_REFERRAL","issuer":true,"code":""}
A events/SAVE_MESSAGE {"messageId":"rating"}
B events/SEARCH_USER {"text":"Anna"}
A events/SEND_FRIENDSHIP {"toProfileId":"$B"}
B events/GET_BC_MESSAGES {"commandFilter":"REQUEST_FRIENDSHIP","categoryFilter":"mail"}
B events/ADD_REMOVE_FROM_LIST_NEW {"type":"add","list":"pref","playerObj":{"playerId":"$A"}}
B messaging/markRead {"msgIds":["$msgId"]}
B messaging/send {"toProfileIds":["$A"],"content":{"command":"ACCEPTED_FRIENDSHIP","category":"mail","type":"INFO"}}
A events/GET_FRIENDS {}
A ootb/LeaderboardDataRequest {"leaderboardShortCode":"GLDRBRD.SEGMENT.BRISCOLA","entryCount":10}
A ootb/GetLeaderboardEntriesRequest {"leaderboards":["GLDRBRD.SEGMENT.BRISCOLA","MLDRBRD-4"]}
A events/SEND_MAIL_CONTACT {"MAIL_TO":"a@example.org","TEXT_MAIL":"Ciao"}
A ootb/GetDownloadableRequest {"shortCode":"notturne_atlas"}
A events/GET_DOWNLOADABLE {"fileName":"notturne"}
A events/GET_GLOBAL_ENTITIES {"entityType":"notificationIcon"}
A events/CHECK_NEW_VERSION {"version":400,"lang":"it"}
A events/check {}
A presence/watch {"profileIds":["$B"]}
B presence/visibility {"visible":false}
B ootb/GS_PLAYER_DISCONNECT {}
B ootb/GS_PLAYER_CONNECT {}
A chat/connect {"channelId":"fenwaldo:gl:multiplayer","maxReturn":3}
B chat/post {"channelId":"fenwaldo:gl:multiplayer","content":{"text":"Chi gioca?","rich":{"userData":{"profileId":"$B"}}}}
A chat/disconnect {"channelId":"fenwaldo:gl:multiplayer"}
A events/UPDATE_LOBBIES_USERS {"profileid":"$A","action":"add"}
A lobby/create {"lobbyType":"1v1","isReady":false,"extra":{"chat":true},"settings":{}}
B events/GET_LOBBIES {}
B lobby/join {"lobbyId":"$lobbyId","isReady":false,"extra":{"seed":7}}
B lobby/leave {"lobbyId":"$lobbyId"}
B messaging/send {"toProfileIds":["$A"],"content":{"command":"FRIEND_JOIN_ACCEPTED"}}
A lobby/create {"otherUserCxIds":["$cxId"]}
A lobby/leave {"lobbyId":"$lobbyId"}
A lobby/find {"extra":{"seed":7}}
A lobby/cancelFind {"entryId":"$entryId"}
A lobby/find {"isReady":true,"extra":{"seed":7}}
B lobby/find {"extra":{"seed":8}}
B lobby/ready {"lobbyId":"$lobbyId","isReady":true,"extra":{"seed":9}}
A match/create {"opponents":[{"id":"$B"}],"state":{"seed":1,"deck":"$deal"}}
A relay/connect {"lobbyId":"$lobbyId","passcode":"$passcode"}
B relay/connect {"lobbyId":"$lobbyId","passcode":"$passcode"}
B relay/send {"text":"hello"}
B match/submitTurn {"matchId":"$lobbyId","version":1,"state":{"command":"MM5"}}
A relay/disconnect {}
A match/complete {"matchId":"$lobbyId"}
B match/abandon {"matchId":"$lobbyId"}
A events/SCORE {"LEV":4,"WON":1,"SCORE":2,"TABLE_TYPE":"old","OPP_ID":"$B","FRIENDLYMATCH":0}
A events/GET_LAST_GAMES_NEW {}
B events/ADD_REMOVE_FROM_LIST_NEW {"type":"add","list":"block","playerObj":{"playerId":"$A"}}
A presence/stop {}
B player/delete {}
)";
