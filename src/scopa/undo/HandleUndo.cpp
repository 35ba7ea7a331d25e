/*
 * Keeps a short list of throws and undoes them from the newest back, one at a time. The match
 * stages each step and reports its end through OnEndUndo, which waits out the step's delay before
 * the next step or the return to play.
 */
#include "scopa/undo/HandleUndo.h"

#include "cardtable/online/HandleNetwork.h"
#include "scopa/match/GameManagerScopa.h"

namespace scopa {
namespace {

constexpr int kThrowsPerUndo = 2;

} // namespace

void HandleUndo::Awake() {
    match_.OnEndUndo().Connect(*this, [this](const OnEndUndoEventArgs& step) { OnEndUndo(step.delay); });
}

void HandleUndo::ResetUndo() {
    CancelInvoke();
    movList_.clear();
    stepsLeft_ = 0;
}

void HandleUndo::AddMovement(std::shared_ptr<MovementGame> movement) {
    // The oldest throw makes room, so at most two undos in a row are possible.
    if (movList_.size() == MAX_UNDO)
        movList_.erase(movList_.begin());
    movList_.push_back(std::move(movement));
}

bool HandleUndo::CanUndo() const {
    return HandleNetwork::SINGLE_PLAYER && std::ssize(movList_) >= kThrowsPerUndo && match_.AcceptsTap();
}

void HandleUndo::Undo() {
    if (!CanUndo())
        return;
    stepsLeft_ = kThrowsPerUndo;
    match_.BeginUndo();
    UndoLastMovement();
}

void HandleUndo::UndoLastMovement() {
    const auto movement = movList_.back();
    movList_.pop_back();
    // Tests whether the list is set, not whether it holds cards: an empty capture also went to the
    // pile.
    if (movement->played.cardsTaken)
        match_.UndoFromDeckPlayerFoe(movement);
    else
        match_.UndoFromTableToPlayerFoe(movement);
}

void HandleUndo::OnEndUndo(float delay) {
    if (--stepsLeft_ > 0)
        Invoke(delay, [this] { UndoLastMovement(); });
    else
        Invoke(delay, [this] { match_.BackToGame(); });
}

} // namespace scopa
