#pragma once

#include "ui/ItemComponent.h"

class CharacterSpecialObject;
class WinLoseScreen;

/// The special object of a win against the lucky cat. It holds the result view until it has been cracked, by a tap or
/// by itself, and turns the share button to its saying.
class FortuneCookie : public ItemComponent {
public:
    static constexpr const char* kQmlFile = "rewards/result/FortuneCookie.qml";
    static constexpr int kPremiumTable = 3;

    FortuneCookie(engine::Item root, WinLoseScreen& screen);

    void InitializeCookie();

protected:
    void Awake() override;

private:
    void Crack();

    engine::Weak<WinLoseScreen> screen_;
    engine::Weak<CharacterSpecialObject> specialObject_;
};
