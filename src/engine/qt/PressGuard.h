#pragma once

#include <QEvent>
#include <QPointF>

#include <cstdint>
#include <optional>

namespace engine {

/// Keeps the second press of a double click from a view that the first click opened. A player who clicks twice means
/// one click; when that one has closed or opened a view, the other would land on whatever now lies under the pointer,
/// such as the match's gear where the result view's close stood. So would a third press of the same quick run.
class PressGuard {
public:
    /// A view has begun to open or to close.
    void ViewsChanged() { ++viewChanges_; }
    /// True for a mouse event that must reach nothing: such a press, and its moves and release.
    bool Swallows(const QEvent& event);

private:
    struct Release {
        std::uint64_t time;
        QPointF point;
        std::uint64_t viewChanges;
        bool swallowed;
    };

    bool IsSecondPress(std::uint64_t time, QPointF point) const;

    std::uint64_t viewChanges_ = 0;
    std::optional<Release> lastRelease_;
    bool swallowing_ = false;
};

} // namespace engine
