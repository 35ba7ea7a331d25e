/*
 * Shows a one-button popup under a shared header, with the message looked up by its key.
 */
#include "rewards/effects/RewardPopups.h"

#include "foundation/text/Lang.h"
#include "ui/popups/DirectPopup.h"

void ReportUnavailable(std::string_view messageKey, engine::Action onClosed) {
    DirectPopup::Show(DirectPopup::Type::Singlebutton, {Lang::_L("HEADER_LOST"), Lang::_L(messageKey), Lang::_L("OK")},
                      {std::move(onClosed)});
}
