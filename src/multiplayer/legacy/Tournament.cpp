/*
 * Fills one ranking row: texts and position become root properties, the pictures go to two child
 * images, and the profile id stays here for GetProfileId.
 */
#include "multiplayer/legacy/Tournament.h"

void TournamentListElement::SetupListItem(const std::string& userName, const std::string& points, int position,
                                          const std::string& tournamentType, std::string profileId,
                                          const engine::Picture& avatar, const engine::Picture& frame) {
    profileId_ = std::move(profileId);
    Root().Set("name", userName);
    Root().Set("points", points);
    Root().Set("position", position);
    Find<engine::Image>("avatarImage").SetPicture(avatar);
    Find<engine::Image>("frameImage").SetPicture(frame);
    // The match is exact: "spade" sets that suit, "Spade" sets nothing.
    for (const char* suit : {"denari", "spade", "coppe", "bastoni"})
        if (tournamentType == suit)
            Root().Set("suit", suit);
}
