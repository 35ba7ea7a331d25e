#include "engine/qt/WindowPlacement.h"

#include "engine/io/Preferences.h"

#include <QEvent>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace engine {
namespace {

constexpr std::string_view kKey = "WindowPlacement";
constexpr QSize kSmallestWindow{270, 480};

QRect FreeArea(const QScreen* screen) {
    return screen ? screen->availableGeometry() : QRect();
}

/// The screen that holds most of the rectangle, else the primary one.
const QScreen* ScreenUnder(const QRect& rect) {
    const QScreen* best = QGuiApplication::primaryScreen();
    qint64 most = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect common = screen->availableGeometry().intersected(rect);
        const qint64 area = qint64(common.width()) * common.height();
        if (area > most) {
            most = area;
            best = screen;
        }
    }
    return best;
}

} // namespace

QRect WindowPlacement::FirstPlace(const QRect& room) {
    QRect place({}, (QSizeF(room.size()) * kFirstShare).toSize().expandedTo(kSmallestWindow));
    place.moveCenter(room.center());
    return place;
}

QSize WindowPlacement::Fitted(QSize asked, const QRect& room) {
    if (room.isEmpty() || (asked.width() <= room.width() && asked.height() <= room.height()))
        return asked;
    return asked.scaled(room.size(), Qt::KeepAspectRatio);
}

QRect WindowPlacement::Reopened(const QRect& normal, const QRect& screenRoom, const QMargins& frame) {
    const QRect room = screenRoom.marginsRemoved(frame);
    if (room.isEmpty())
        return normal;
    QRect place(normal.topLeft(), normal.size().boundedTo(room.size()).expandedTo(kSmallestWindow));
    const QRect inside = place.intersected(room);
    if (qint64(inside.width()) * inside.height() * 2 < qint64(place.width()) * place.height()) {
        place.moveCenter(room.center());
        return place;
    }
    // Moved in whole, so that no edge and no title bar is left beyond the screen's.
    place.moveLeft(std::max(room.left(), std::min(place.left(), room.right() + 1 - place.width())));
    place.moveTop(std::max(room.top(), std::min(place.top(), room.bottom() + 1 - place.height())));
    return place;
}

std::string WindowPlacement::Write(const Left& left) {
    const QRect& rect = left.normal;
    // Full screen keeps whether the window was maximised beneath it, for F11 to go back to after a restart too.
    return fmt::format("{} {} {} {} {}", rect.x(), rect.y(), rect.width(), rect.height(),
                       left.fullScreen  ? (left.maximised ? "fullscreen-maximised" : "fullscreen")
                       : left.maximised ? "maximised"
                                        : "normal");
}

std::optional<WindowPlacement::Left> WindowPlacement::Read(std::string_view text) {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    char state[24] = {};
    const std::string copy(text);
    if (std::sscanf(copy.c_str(), "%d %d %d %d %23s", &x, &y, &width, &height, state) != 5 || width <= 0 || height <= 0)
        return std::nullopt;
    const std::string_view stateName(state);
    if (stateName != "normal" && stateName != "maximised" && stateName != "fullscreen" &&
        stateName != "fullscreen-maximised")
        return std::nullopt;
    return Left{.normal = QRect(x, y, width, height),
                .maximised = stateName == "maximised" || stateName == "fullscreen-maximised",
                .fullScreen = stateName.starts_with("fullscreen")};
}

void WindowPlacement::Open(QQuickWindow& window, QSize asked) {
    window_ = &window;
    window.setMinimumSize(kSmallestWindow);
    const QRect room = FreeArea(QGuiApplication::primaryScreen());
    const auto left = Read(Preferences::GetString(kKey));
    if (!asked.isEmpty()) {
        window.resize(Fitted(asked, room));
    } else if (left) {
        left_ = *left;
        window.setGeometry(Reopened(left->normal, FreeArea(ScreenUnder(left->normal))));
        // The frame's size is known only once the window manager has framed the window.
        frameUnchecked_ = true;
        window.installEventFilter(this);
        if (left->fullScreen || left->maximised)
            stateToShow_ = left->fullScreen ? Qt::WindowFullScreen : Qt::WindowMaximized;
    } else {
        window.setGeometry(FirstPlace(room));
    }

    // A change of state and the resize that goes with it come as separate events, in either order: the window's
    // normal place is read once they have both arrived.
    const auto noteSoon = [this] {
        if (!std::exchange(notePending_, true))
            QMetaObject::invokeMethod(
                this, [this] { Note(); }, Qt::QueuedConnection);
    };
    for (const auto changed : {&QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged, &QWindow::heightChanged})
        connect(&window, changed, this, noteSoon);
    connect(&window, &QWindow::windowStateChanged, this, noteSoon);
    connect(&window, &QWindow::visibleChanged, this, noteSoon);
    // A state set before the window is mapped does not reach every window manager.
    connect(&window, &QWindow::visibleChanged, this, [this](bool visible) {
        if (visible && stateToShow_)
            window_->setWindowStates(*std::exchange(stateToShow_, std::nullopt));
    });
}

void WindowPlacement::ToggleFullScreen() {
    if (!window_)
        return;
    if (window_->windowStates() & Qt::WindowFullScreen)
        window_->setWindowStates(left_.maximised ? Qt::WindowMaximized : Qt::WindowNoState);
    else
        window_->setWindowStates(window_->windowStates() | Qt::WindowFullScreen);
}

bool WindowPlacement::eventFilter(QObject* target, QEvent* event) {
    if (target == window_ && event->type() == QEvent::Expose && frameUnchecked_)
        QMetaObject::invokeMethod(
            this, [this] { KeepFrameInside(); }, Qt::QueuedConnection);
    return false;
}

void WindowPlacement::KeepFrameInside() {
    if (!std::exchange(frameUnchecked_, false))
        return;
    window_->removeEventFilter(this);
    // A maximised window is the window manager's to place, also when it is restored.
    if (window_->windowStates() != Qt::WindowNoState)
        return;
    const QRect inside = Reopened(window_->geometry(), FreeArea(window_->screen()), window_->frameMargins());
    if (inside != window_->geometry())
        window_->setGeometry(inside);
}

void WindowPlacement::Note() {
    notePending_ = false;
    const Qt::WindowStates states = window_->windowStates();
    if (!window_->isVisible() || (states & Qt::WindowMinimized))
        return;
    const bool fullScreen = states & Qt::WindowFullScreen;
    const bool maximised = states & Qt::WindowMaximized;
    if (!fullScreen && !maximised)
        left_.normal = window_->geometry();
    left_.fullScreen = fullScreen;
    // Full screen keeps whether the window was maximised beneath it, for F11 to go back to.
    if (!fullScreen)
        left_.maximised = maximised;
    Preferences::SetString(kKey, Write(left_));
}

} // namespace engine
