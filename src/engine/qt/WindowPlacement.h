#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>

#include <optional>
#include <string>

class QQuickWindow;

namespace engine {

/// Where the window opens and how it is kept: on the first start in the screen's shape over most of it, later as it
/// was left, with its size, place and state (maximised, full screen), which are remembered in the preferences.
class WindowPlacement : public QObject {
public:
    /// How the window was left.
    struct Left {
        /// Its place and size when it was last neither maximised nor full screen.
        QRect normal;
        bool maximised = false;
        bool fullScreen = false;
    };

    /// The share of the screen's free area that a first start takes each way.
    static constexpr double kFirstShare = 0.7;

    /// The window on a first start: the shape of the screen's free area, `kFirstShare` of it, in its middle.
    static QRect FirstPlace(const QRect& room);
    /// A size asked for on the command line, shrunk with its shape kept where the screen has no room for it.
    static QSize Fitted(QSize asked, const QRect& room);
    /// What was left, made to fit a screen that may since have changed: no larger than its free area, wholly within
    /// it with the window manager's `frame` around it, and back in its middle when most of it lies outside.
    static QRect Reopened(const QRect& normal, const QRect& room, const QMargins& frame = {});

    static std::string Write(const Left& left);
    static std::optional<Left> Read(std::string_view text);

    /// Places the window for its first showing: at the size asked for when that is not empty, else as it was left,
    /// else at the first start's place. From then on each change of its place, size and state is remembered.
    void Open(QQuickWindow& window, QSize asked);
    /// Full screen, or back to the state before it.
    void ToggleFullScreen();

protected:
    bool eventFilter(QObject* target, QEvent* event) override;

private:
    void Note();
    /// Moves a reopened window whose frame, now that the window manager has put it round it, reaches beyond the
    /// screen's free area, where its title bar could not be taken hold of. Once, when it is first shown.
    void KeepFrameInside();

    QQuickWindow* window_ = nullptr;
    Left left_;
    std::optional<Qt::WindowStates> stateToShow_;
    bool notePending_ = false;
    /// Until the reopened window is first shown, with its frame.
    bool frameUnchecked_ = false;
};

} // namespace engine
