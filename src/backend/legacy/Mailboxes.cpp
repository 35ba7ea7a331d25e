/*
 * Looks up each support address in the settings by its key; feedback and rating mails both take
 * the one under "supportMail".
 */
#include "backend/legacy/Mailboxes.h"

#include "engine/io/Resources.h"

std::string GetEmailAndroid() {
    return engine::Resources::Setting("supportMail");
}

std::string GetEmailIOS() {
    return engine::Resources::Setting("supportMailIOS");
}

std::string GetEmailFacebook() {
    return engine::Resources::Setting("supportMailFacebook");
}

std::string ChooseMail() {
    return GetEmailAndroid();
}

std::string SetToMail() {
    return GetEmailAndroid();
}
