/*
 * Maps each refusal of a nickname to the name of the popup that explains it. An error without a
 * case of its own falls to the general "ChangeNicknameError", so the caller gets a name for any
 * value.
 */
#pragma once

#include "backend/contract/events/ProfileEvents.h"

/// The popup, by name, that explains why the backend refused a new nickname.
inline const char* NicknameRefusalPopup(NicknameError error) {
    switch (error) {
    case NicknameError::ERROR_NO_COINS: return "ChangeNicknameErrorNoCoins";
    case NicknameError::ERROR_INVALID_NAME: return "ChangeNicknameErrorInvalid";
    case NicknameError::ERROR_TOO_SHORT: return "ChangeNicknameErrorTooShort";
    case NicknameError::ERROR_TOO_LONG: return "ChangeNicknameErrorTooLong";
    case NicknameError::ERROR_HIDDEN_CHARACTER: return "ChangeNicknameErrorHiddenCharacter";
    case NicknameError::ERROR_STACKED_MARKS: return "ChangeNicknameErrorStackedMarks";
    default: return "ChangeNicknameError";
    }
}
