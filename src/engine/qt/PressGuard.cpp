#include "engine/qt/PressGuard.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

#include <cmath>
#include <utility>

namespace engine {

bool PressGuard::Swallows(const QEvent& event) {
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    // Here a double click follows its press, and shares its fate; some systems send it in the press's place.
    case QEvent::MouseButtonDblClick: {
        const auto& press = static_cast<const QMouseEvent&>(event);
        const bool follows = event.type() == QEvent::MouseButtonDblClick && swallowing_;
        swallowing_ = follows || IsSecondPress(press.timestamp(), press.scenePosition());
        return swallowing_;
    }
    case QEvent::MouseMove: return swallowing_;
    case QEvent::MouseButtonRelease: {
        const auto& release = static_cast<const QMouseEvent&>(event);
        // A swallowed click still counts: a third quick press of the same run is the player's one click too.
        if (std::exchange(swallowing_, false)) {
            lastRelease_ = Release{release.timestamp(), release.scenePosition(), viewChanges_, true};
            return true;
        }
        // Counted before the release is delivered, so that a view which its click opens or closes counts as a change.
        lastRelease_ = Release{release.timestamp(), release.scenePosition(), viewChanges_, false};
        return false;
    }
    default: return false;
    }
}

/// By the system's own measure of a double click, after a release since which some view has changed, or after one that
/// was itself swallowed.
bool PressGuard::IsSecondPress(std::uint64_t time, QPointF point) const {
    if (!lastRelease_ || (lastRelease_->viewChanges == viewChanges_ && !lastRelease_->swallowed))
        return false;
    const QStyleHints& hints = *QGuiApplication::styleHints();
    const QPointF moved = point - lastRelease_->point;
    return time - lastRelease_->time < static_cast<std::uint64_t>(hints.mouseDoubleClickInterval()) &&
           std::hypot(moved.x(), moved.y()) <= hints.mouseDoubleClickDistance();
}

} // namespace engine
