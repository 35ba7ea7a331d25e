#pragma once

#include "engine/world/WorldWidget.h"

namespace scopa {

class HandleUndo;

/// The button on the felt that takes back the last two throws. It is dimmed while there is nothing to take back.
class UndoButton : public engine::WorldWidget {
public:
    explicit UndoButton(HandleUndo& undo);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Weak<HandleUndo> undo_;
    engine::Button button_;
};

} // namespace scopa
