#pragma once

#include "engine/scene/Component.h"
#include "scopa/match/MovementGame.h"

#include <memory>
#include <vector>

namespace scopa {

class GameManagerScopa;

/// Remembers the latest throws of the current deal and takes them back two at a time: the computer's answer, then the
/// user's throw before it.
class HandleUndo : public engine::Component {
public:
    static constexpr size_t MAX_UNDO = 4;

    /// `match` is a component of the same table.
    explicit HandleUndo(GameManagerScopa& match) : match_(match) {}

    /// Also ends an undo that is under way.
    void ResetUndo();
    void AddMovement(std::shared_ptr<MovementGame> movement);

    /// Only in single player, while the match waits for the user's throw and both sides have thrown in this deal.
    bool CanUndo() const;
    /// Does nothing unless `CanUndo`.
    void Undo();

protected:
    void Awake() override;

private:
    void UndoLastMovement();
    void OnEndUndo(float delay);

    GameManagerScopa& match_;
    std::vector<std::shared_ptr<MovementGame>> movList_;
    int stepsLeft_ = 0;
};

} // namespace scopa
