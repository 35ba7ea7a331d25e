/*
 * Passes its properties on to the items "caption", "pivot" and "overlay", which hold the state;
 * only the veil's colour is also kept here.
 */
#include "ui/popups/CalloutBalloon.h"

void CalloutBalloon::Awake() {
    // Gives the item the default colour, which it has not been told yet.
    SetOverlayColor(overlayColor_);
    Root().On("chosen", *this, [this] { Close(); });
}

std::string CalloutBalloon::Caption() const {
    return Find<engine::Label>("caption").Text();
}

void CalloutBalloon::SetCaption(std::string_view markup) {
    Find<engine::Label>("caption").SetMarkup(markup);
}

engine::Vec2 CalloutBalloon::Position() const {
    return Find("pivot").Position();
}

void CalloutBalloon::SetPosition(engine::Vec2 position) {
    Find("pivot").SetPosition(position);
}

bool CalloutBalloon::Overlay() const {
    return Find("overlay").IsVisible();
}

void CalloutBalloon::SetOverlay(bool shown) {
    Find("overlay").SetVisible(shown);
}

void CalloutBalloon::SetOverlayColor(engine::Color color) {
    overlayColor_ = color;
    Find("overlay").Set("color", color);
}

void CalloutBalloon::Close() {
    // Runs a copy, which stays alive even if the action replaces `OnClose` or destroys the
    // balloon.
    if (const engine::Action action = OnClose)
        action();
}
