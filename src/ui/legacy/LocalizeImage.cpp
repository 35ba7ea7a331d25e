/*
 * Looks up a picture by the current language's name, on waking and at each change when automatic,
 * or when called.
 */
#include "ui/legacy/LocalizeImage.h"

#include "engine/system/Localization.h"

#include <algorithm>

LocalizeImage::LocalizeImage(engine::Image targetImage, std::vector<LocalizedSprite> localizedSprites,
                             bool canAutoLocalize)
    : targetImage_(std::move(targetImage)), localizedSprites_(std::move(localizedSprites)),
      canAutoLocalize_(canAutoLocalize) {}

void LocalizeImage::Awake() {
    if (!canAutoLocalize_)
        return;
    // Connected only past the check above, so a manual instance changes its picture just when a
    // caller asks.
    engine::Localization::Changed().Connect(*this, [this] { LocalizeSprite(); });
    LocalizeSprite();
}

void LocalizeImage::LocalizeSprite() {
    const auto entry =
        std::ranges::find(localizedSprites_, engine::Localization::Current(), &LocalizedSprite::language);
    if (entry != localizedSprites_.end())
        targetImage_.SetPicture(entry->sprite);
}

void LocalizeImage::DebugSwitchSprite() {
    if (localizedSprites_.empty())
        return;
    // Steps before showing: with three entries the first call shows index 1, then 2, then 0. The
    // empty list was ruled out above, as the remainder by 0 is undefined.
    debugIndex_ = (debugIndex_ + 1) % localizedSprites_.size();
    targetImage_.SetPicture(localizedSprites_[debugIndex_].sprite);
}

void LocalizeImage::GetLanguages() {
    // The language name alone decides, so calling this again adds no duplicates, even for entries
    // whose picture is still empty.
    for (const std::string& language : engine::Localization::Languages())
        if (std::ranges::find(localizedSprites_, language, &LocalizedSprite::language) == localizedSprites_.end())
            localizedSprites_.push_back({language, {}});
}
