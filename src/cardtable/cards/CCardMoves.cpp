/*
 * Moves a card in two ways: an untimed slide that Slide advances frame by frame, and a timed tween
 * held in move_. The setTweenParam forms all end in StartMove, either at once or through
 * QueueMove, which lets the current move go on for a while first. StartMove ends any slide, so the
 * two don't fight over the position. When a tween ends, FinishMove settles which faces show and
 * RunCallback then acts on the move's CardCallback, which may turn the card with a further tween
 * or report to the match.
 */
#include "cardtable/cards/CCard.h"

#include "cardtable/layout/CSetLayoutBase.h"
#include "cardtable/match/GameManager.h"
#include "cardtable/online/HandleNetwork.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/world/Sprite.h"
#include "foundation/log/CLog.h"
#include "foundation/player/CGlobals.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Names for the delayed calls, by which StopSliding cancels a waiting slide and IsMoving finds a
// queued move.
constexpr const char* kDeferredSlide = "DeferredStartAlign";
constexpr const char* kQueuedMove = "BeginAnimQueue";

constexpr float kSlideDelay = 0.3F;
constexpr float kFlipDelay = 0.3F;
float SlowFlip() {
    return CSetLayoutBase::GLOBAL_ANIMATION_SPEED * 0.6F;
}
float QuickFlip() {
    return CSetLayoutBase::GLOBAL_ANIMATION_SPEED * 0.5F;
}
constexpr float kPauseAfterDeal = 0.1F;
constexpr float kFirstTurnDelay = 0.4F;
/// How much larger a card looks halfway through turning over.
constexpr float kFlipLift = 0.1F;

void PlaceAt(engine::SceneObject& object, const TweenTransformParams& from, const TweenTransformParams& to, float t) {
    // Position and rotation are in world space but the scale is local, so a scaled holder still
    // affects the card's final size.
    object.SetPosition(engine::Lerp(from.position, to.position, t));
    object.SetRotation(engine::Slerp(from.rotation, to.rotation, t));
    object.SetLocalScale(engine::Lerp(from.localScale, to.localScale, t));
}

bool TurnsOver(const TweenTransformParams& from, const TweenTransformParams& to) {
    const engine::Vec3 outwards{0, 0, 1};
    // Compares which way the card's z axis points before and after. From no turn to 180 degrees
    // about the vertical gives 1 * -1, a turn over; a spin within the table's plane gives 1 * 1,
    // none.
    return (from.rotation * outwards).z * (to.rotation * outwards).z < 0;
}

void Lift(engine::SceneObject& faces, float flipProgress) {
    // The sine is 0 at both ends and 1 halfway, so the scale goes from 1 up to 1.1 and back.
    const float scale = 1 + kFlipLift * std::sin(flipProgress * std::numbers::pi_v<float>);
    faces.SetLocalScale({scale, scale, 1});
}

} // namespace

void CCard::AnimCardFluid(engine::Vec3 destination) {
    slideDestination_ = destination;
    slidePosition_ = Object().Position();
    aligning_ = true;
}

void CCard::DeferredAnimCardFluid(engine::Vec3 destination) {
    slideDestination_ = destination;
    slidePosition_ = Object().Position();
    Invoke(kDeferredSlide, kSlideDelay, [this] { aligning_ = true; });
}

void CCard::Slide() {
    // Only x and y count for arrival, since z is held at 0 on the way and takes the destination's
    // value at the end. At 60 frames a second each step covers a sixth of what is left, so a slide
    // of 3 units takes about 24 steps to come within MARGIN.
    if ((slideDestination_.XY() - slidePosition_.XY()).Length() <= MARGIN) {
        aligning_ = false;
        Object().SetPosition(slideDestination_);
        return;
    }
    slidePosition_ =
        engine::Lerp(slidePosition_, slideDestination_, std::clamp(engine::Time::Delta() * SPEED_ALIGN, 0.0F, 1.0F));
    slidePosition_.z = 0;
    Object().SetPosition(slidePosition_);
}

void CCard::StopSliding() {
    aligning_ = false;
    // Without this, a deferred slide would still switch itself on in the middle of a later move.
    CancelInvoke(kDeferredSlide);
}

void CCard::setTweenParam(const TweenTransformParams& from, const TweenTransformParams& to, float delay, float duration,
                          CardCallback callWhenFinished, AUDIOEFFECTS sound) {
    StartMove({from, to, duration, callWhenFinished, sound}, delay);
}

void CCard::setTweenParam(const TweenTransformParams& from, const TweenTransformParams& to, float delay, float duration,
                          bool inQueue, CardCallback callWhenFinished, AUDIOEFFECTS sound) {
    // The extra wait is added here because setTweenParamSingle adds none. A queued delay of 0.5 s
    // is taken up at 0.6 s and sets off at 0.7 s, after StartMove's own delay.
    setTweenParamSingle(from, to, inQueue ? delay + DELAY_QUEUE : delay, duration, inQueue, callWhenFinished, sound);
}

void CCard::setTweenParam(engine::SceneObject& from, engine::SceneObject& to, float delay, float duration, bool inQueue,
                          bool visible, CardCallback callWhenFinished) {
    const Move move{TweenTransformParams::ToTweenParams(from),
                    TweenTransformParams::ToTweenParams(to),
                    duration,
                    callWhenFinished,
                    AUDIOEFFECTS::NONE,
                    visible};
    if (inQueue)
        QueueMove(move, delay + DELAY_QUEUE);
    else
        StartMove(move, delay);
}

void CCard::setTweenParamSingle(const TweenTransformParams& from, const TweenTransformParams& to, float delay,
                                float duration, bool inQueue, CardCallback callWhenFinished, AUDIOEFFECTS sound) {
    const Move move{from, to, duration, callWhenFinished, sound};
    if (inQueue)
        QueueMove(move, delay);
    else
        StartMove(move, delay);
}

bool CCard::IsMoving() const {
    // Both are needed: a queued move isn't in move_ until its wait is over, and the move before it
    // may have ended by then.
    return move_.IsRunning() || IsInvoking(kQueuedMove);
}

void CCard::QueueMove(const Move& move, float wait) {
    // The move is captured by value, because the caller's parameters may be gone when the wait
    // ends. The card isn't put at the move's start until then.
    Invoke(kQueuedMove, wait, [this, move] {
        SetVisible(move.visible);
        StartMove(move, DELAY_QUEUE);
    });
}

void CCard::StartMove(const Move& move, float delay) {
    // A slide left running would drag a quickly thrown card back into the hand.
    StopSliding();
    const bool turnsOver = TurnsOver(move.from, move.to);
    if (turnsOver && depthMode_ == ECardDepthMode::RenderQueueOptimized)
        ShowBothFaces();

    const auto step = [this, move, turnsOver](float t) {
        PlaceAt(Object(), move.from, move.to, t);
        // Zero for a plain move also resets the scale that an interrupted flip may have left on
        // the faces.
        Lift(Faces().Object(), turnsOver ? t : 0);
    };
    // Puts the card at its start now, so that it waits there during the delay.
    step(0);
    move_.Stop();
    move_ = Tween({.duration = move.duration, .delay = delay, .ease = engine::Ease::InOutSine}, step,
                  [this, callback = move.callback] { FinishMove(callback); });
    PlaySound(move.sound, delay);
}

// Only the rotation changes, so that a hand may close up while one of its cards is still turning.
void CCard::TurnFaceUp(float delay, float duration, AUDIOEFFECTS sound) {
    if (depthMode_ == ECardDepthMode::RenderQueueOptimized)
        ShowBothFaces();
    // The empty braces are the rotation without any turn, which is face up. The start is the
    // rotation at this moment, so a card that is already partly turned goes on from there.
    const auto step = [this, from = Object().Rotation()](float t) {
        Object().SetRotation(engine::Slerp(from, {}, t));
        Lift(Faces().Object(), t);
    };
    move_.Stop();
    // Ends with None, so a flip set off by a callback doesn't set off another; FinishMove still
    // updates the faces.
    move_ = Tween({.duration = duration, .delay = delay, .ease = engine::Ease::InOutSine}, step,
                  [this] { FinishMove(CardCallback::None); });
    PlaySound(sound, delay);
}

void CCard::FinishMove(CardCallback callback) {
    if (depthMode_ == ECardDepthMode::RenderQueueOptimized) {
        // The faces are settled before the callback runs. The other way round, a callback that
        // turns the card would show both faces and this would hide the front again before the
        // flip.
        if (!IsFaceUp())
            SetVisible(false);
        UpdateBackCardVisibility();
    }
    RunCallback(callback);
}

void CCard::RunCallback(CardCallback callback) {
    IGameManager* match = GameManager::getInstance();
    // Looks at the holder's name as it is when the move ends, and a part of it is enough:
    // "deck_foe" counts as "foe".
    const auto slotIs = [this](const char* side) { return SlotName().find(side) != std::string::npos; };
    switch (callback) {
    case CardCallback::None: break;
    case CardCallback::OnAnimFinished:
        if (match)
            match->EndCardAnimation(Object());
        break;
    case CardCallback::OnAnimFinishedFromTableToDeck:
        if (match)
            match->EndCardAnimationFromTableToDeck(Object());
        break;
    case CardCallback::EndFinishAnimFromDeck1:
        if (!slotIs("foe"))
            TurnFaceUp(kFlipDelay, SlowFlip(), AUDIOEFFECTS::FLIP);
        break;
    case CardCallback::EndFinishAnimFromDeck1_User:
        if (slotIs("user"))
            TurnFaceUp(kFlipDelay, SlowFlip(), AUDIOEFFECTS::FLIP);
        break;
    case CardCallback::EndFinishAnimFromDeck1_Single:
        // Unlike the forms above, this one turns without a pause, and it is silent while
        // throwedCards is 0.
        if (!slotIs("foe"))
            TurnFaceUp(0, QuickFlip(), GameManager::throwedCards != 0 ? AUDIOEFFECTS::FLIP : AUDIOEFFECTS::NONE);
        break;
    case CardCallback::EndFinishAnimFromDeckToTable: TurnFaceUp(kFlipDelay, QuickFlip(), AUDIOEFFECTS::FLIP); break;
    case CardCallback::EndFinishAnimFromDeckToTable_Single:
        CLog::Log("Game", "FINISH ANIM CARD FROM DECK TO TABLE ");
        TurnFaceUp(kFlipDelay, QuickFlip(), AUDIOEFFECTS::FLIP);
        if (isOnDesk && positionFluid == 1)
            EndOpeningDeal(QuickFlip());
        break;
    case CardCallback::EndAnimOnStart:
        if (match) {
            match->SetState(STATES::GAME, kFirstTurnDelay);
            match->SetEnableCardsUserInteractive(true);
        }
        break;
    }
}

void CCard::EndOpeningDeal(float flipDuration) {
    // Waits for the flip that the caller has just started. With a flip of 0.5 s the callback comes
    // after 0.3 + 0.5 + 0.1 = 0.9 s, and asks for the GAME state with a further 0.4 s. The rest of
    // this method doesn't depend on whose hand it is and runs at once, while the card is still
    // turning.
    if (GameManager::PLAYER_HAND == HandleNetwork::MY_NETWORK_ID)
        Invoke(kFlipDelay + flipDuration + kPauseAfterDeal, [this] { RunCallback(CardCallback::EndAnimOnStart); });
    IGameManager* match = GameManager::getInstance();
    if (!match)
        return;
    if (CSetLayoutBase* layout = match->CardGameLayout())
        layout->OnOpeningDealLanded();
    CLog::Log("Game", "Tavolo completo.");
    match->TableReady();
}

void CCard::PlaySound(AUDIOEFFECTS sound, float delay) {
    // A sound is dropped, not kept for later, when sounds are off or there is no match. The move's
    // delay goes with it, so that it is heard as the card sets off.
    if (sound != AUDIOEFFECTS::NONE && CGlobals::SOUNDS_ON && GameManager::instance)
        GameManager::instance->Events().RaisePlaySound(sound, delay);
}
