#include "rewards/effects/RewardPopups.h"

#include "foundation/text/Lang.h"
#include "ui/popups/DirectPopup.h"

void ReportPrizeNotRedeemed(engine::Action onClosed) {
    DirectPopup::Show(DirectPopup::Type::Singlebutton,
                      {Lang::_L("HEADER_LOST"), Lang::_L("Reward_NotRedeemed"), Lang::_L("OK")}, {std::move(onClosed)});
}
