#pragma once

#include "engine/scene/Component.h"
#include "engine/views/Controls.h"

struct LocalizedSprite {
    std::string language; ///< Its name, such as "Italian".
    engine::Picture sprite;
};

/// Shows a different picture in each language.
class LocalizeImage : public engine::Component {
public:
    /// With `canAutoLocalize` it follows the language by itself.
    LocalizeImage(engine::Image targetImage, std::vector<LocalizedSprite> localizedSprites,
                  bool canAutoLocalize = true);

    /// A language without an entry leaves the picture as it is.
    void LocalizeSprite();
    /// Shows the next entry's picture.
    void DebugSwitchSprite();
    /// Adds an empty entry for every language that has none.
    void GetLanguages();

protected:
    void Awake() override;

private:
    engine::Image targetImage_;
    std::vector<LocalizedSprite> localizedSprites_;
    bool canAutoLocalize_;
    std::size_t debugIndex_ = 0;
};
