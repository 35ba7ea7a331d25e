#pragma once

#include "ui/views/ViewBase.h"

/// The choice of the app's language, which takes effect at once.
class SettingsLanguageScreen : public ViewBase {
public:
    SettingsLanguageScreen();

    void EnterScreen() override;
    /// An index into `engine::Localization::Languages`; any other is ignored.
    void SetLanguageWithId(std::size_t index);

protected:
    void AwakeScreen() override;

private:
    void MarkCurrent() const;
};
