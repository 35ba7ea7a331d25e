/*
 * Passes Briscola's user record to the profile helpers inherited from Scopa; the pointer is read
 * afresh on each call, since `GameManagerBriscola::Initialize` replaces that record. Creating a
 * guest takes no record.
 */
#include "briscola/legacy/UserLocalData.h"

#include "briscola/CGlobalsBriscola.h"

namespace briscola {

void UserLocalData::CreateGuestProfile() {
    CreateGuest();
}

void UserLocalData::LoadGuestProfile() {
    LoadGuestInto(CGlobalsBriscola::User.get());
}

void UserLocalData::CreateProfile(const std::string& id) {
    CreateProfileOf(CGlobalsBriscola::User.get(), id);
}

bool UserLocalData::CheckLocalProfile(const std::string& id) {
    return CheckProfileOf(CGlobalsBriscola::User.get(), id);
}

void UserLocalData::SaveAvatarImage(const std::string& idUser) {
    SaveAvatarOf(CGlobalsBriscola::User.get(), idUser);
}

} // namespace briscola
