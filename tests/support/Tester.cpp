/*
 * Turns a test's actions into Qt mouse and key events on the runtime's window, then steps the
 * runtime so that the app reacts to them. The steps go through Frame(), which first runs the
 * `beforeFrame` hook, so whoever sets the hook sees each frame of a gesture too. Durations are
 * converted to a number of frames and do not depend on how fast the machine is; FromEventLoop is
 * the exception and counts real milliseconds. Lookups by id read the screen anew, so a control
 * must be on screen at the moment of the call.
 */
#include "support/Tester.h"

#include "engine/core/Clock.h"
#include "engine/core/Service.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/world/WorldWidget.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr int kFrameMilliseconds = 17;

// Rounds to the nearest frame, so a time shorter than half a frame gives 0 and Run then steps
// nothing.
long FramesIn(double seconds) {
    return std::lround(seconds / engine::Runtime::kFrameSeconds);
}

QPoint ToPoint(engine::Vec2 point) {
    return QPointF(point.x, point.y).toPoint();
}

// The first entry with the id wins. It is copied out, so callers may pass a temporary list, as Tap
// does.
template <class Entry>
std::optional<Entry> WithId(const std::vector<Entry>& entries, std::string_view id) {
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) { return entry.id == id; });
    return found == entries.end() ? std::nullopt : std::optional(*found);
}

} // namespace

void Tester::Frame() {
    // An exception from the hook skips the step and ends the action under way; the driver relies
    // on this to stop a command.
    if (beforeFrame)
        beforeFrame();
    runtime_.Step();
}

void Tester::Run(double seconds) {
    for (long frames = FramesIn(seconds); frames > 0; --frames)
        Frame();
}

// The condition is tested before the first frame and again after the last: a limit of two frames
// allows three tests. One that already holds costs no frame.
bool Tester::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
    for (long frames = FramesIn(limitSeconds); !condition(); --frames) {
        if (frames <= 0)
            return false;
        Frame();
    }
    return true;
}

std::vector<ControlOnScreen> Tester::Controls() {
    runtime_.Settle();
    return ReadControls(runtime_.Window());
}

std::vector<LabelOnScreen> Tester::Labels() {
    runtime_.Settle();
    return ReadLabels(runtime_.Window());
}

bool Tester::CanTap(std::string_view id) {
    return WithId(Controls(), id).has_value();
}

std::string Tester::TextOf(std::string_view id) {
    return WithId(Labels(), id).value_or(LabelOnScreen()).text;
}

bool Tester::Tap(std::string_view id) {
    const auto control = WithId(Controls(), id);
    if (control)
        TapAt(control->point);
    return control.has_value();
}

void Tester::FromEventLoop(int milliseconds, const engine::Action& action) {
    // With the application as its context, the timer runs the action on the application's thread,
    // and drops it if the application is gone by then.
    QTimer::singleShot(milliseconds, qApp, action);
}

void Tester::TapAt(engine::Vec2 point) {
    runtime_.Settle();
    QTest::mousePress(&runtime_.Window(), Qt::LeftButton, {}, ToPoint(point), kFrameMilliseconds);
    // This frame runs with the button held, so that the app sees the press before the release.
    Frame();
    QTest::mouseRelease(&runtime_.Window(), Qt::LeftButton, {}, ToPoint(point), kFrameMilliseconds);
    Frame();
}

void Tester::DoubleClick(engine::Vec2 point) {
    runtime_.Settle();
    QTest::mouseDClick(&runtime_.Window(), Qt::LeftButton, {}, ToPoint(point), kFrameMilliseconds);
    Frame();
}

void Tester::QuickClicks(engine::Vec2 point, int clicks) {
    // Timestamps of their own, as the system's would be: QTest spaces its clicks out so that none pairs up.
    static std::uint64_t timestamp = std::uint64_t{1} << 40;
    runtime_.Settle();
    const QPointF at = ToPoint(point);
    // `buttons` is what is still held after the event: the left button for a press, nothing for a
    // release.
    const auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, at, at, Qt::LeftButton, buttons, {});
        // Events are 17 ms apart, so two presses in a row are 34 ms apart. The counter is static
        // and keeps rising from one call to the next.
        event.setTimestamp(timestamp += kFrameMilliseconds);
        QCoreApplication::sendEvent(&runtime_.Window(), &event);
        Frame();
    };
    for (int click = 0; click < clicks; ++click) {
        send(QEvent::MouseButtonPress, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, Qt::NoButton);
    }
}

void Tester::Tap(const engine::WorldWidget& widget) {
    // The widget's rectangle is in canvas units, while TapAt wants window pixels.
    TapAt(CanvasToWindow(widget.CanvasRect()).Centre());
}

void Tester::Drag(engine::Vec2 from, engine::Vec2 to, double seconds) {
    runtime_.Settle();
    QTest::mousePress(&runtime_.Window(), Qt::LeftButton, {}, ToPoint(from), kFrameMilliseconds);
    // At least one frame, so that a drag of no duration still moves and the division below is
    // never by zero.
    const long frames = std::max(FramesIn(seconds), 1L);
    // The finger rests before it lifts, so that nothing is flung.
    constexpr long kRestingFrames = 6;
    for (long frame = 1; frame <= frames + kRestingFrames; ++frame) {
        Frame();
        // With 4 frames, progress runs 0.25, 0.5, 0.75, 1 and then stays at 1 for the six resting
        // frames: ten moves, the last seven at `to`.
        const float progress = std::min(static_cast<float>(frame) / static_cast<float>(frames), 1.0F);
        QTest::mouseMove(&runtime_.Window(), ToPoint(engine::Lerp(from, to, progress)), kFrameMilliseconds);
    }
    QTest::mouseRelease(&runtime_.Window(), Qt::LeftButton, {}, ToPoint(to), kFrameMilliseconds);
    Frame();
}

void Tester::Type(std::string_view text) {
    // Goes by code point, so a character of several UTF-8 bytes is one key event. Return and
    // backspace need their real key codes; other characters travel as the event's text. One frame
    // follows the whole text.
    for (const std::string& character : engine::Text::CodePoints(text)) {
        if (character == "\n" || character == "\b")
            QTest::keyClick(&runtime_.Window(), character == "\n" ? Qt::Key_Return : Qt::Key_Backspace);
        else
            QTest::sendKeyEvent(QTest::Click, &runtime_.Window(), Qt::Key_unknown, QString::fromStdString(character),
                                {});
    }
    Frame();
}

bool Tester::Key(std::string_view name) {
    struct Named {
        std::string_view name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers = {};
    };
    static constexpr Named kKeys[] = {
        {"Return", Qt::Key_Return},
        {"KP_Enter", Qt::Key_Enter},
        {"space", Qt::Key_Space},
        {"Tab", Qt::Key_Tab},
        {"ISO_Left_Tab", Qt::Key_Backtab, Qt::ShiftModifier},
        {"Escape", Qt::Key_Escape},
        {"BackSpace", Qt::Key_Backspace},
        {"Left", Qt::Key_Left},
        {"Right", Qt::Key_Right},
        {"Up", Qt::Key_Up},
        {"Down", Qt::Key_Down},
        {"Page_Up", Qt::Key_PageUp},
        {"Page_Down", Qt::Key_PageDown},
    };
    std::optional<Named> key;
    // Qt's digit keys have consecutive codes, so "7" becomes Key_0 + 7.
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        key = Named{name, static_cast<Qt::Key>(Qt::Key_0 + (name[0] - '0'))};
    // Case is ignored: "page_up" finds Page_Up.
    for (const Named& known : kKeys)
        if (engine::Text::Lower(known.name) == engine::Text::Lower(name))
            key = known;
    if (!key)
        return false;
    runtime_.Settle();
    QTest::keyClick(&runtime_.Window(), key->key, key->modifiers);
    Frame();
    return true;
}

void Tester::Back() {
    QTest::keyClick(&runtime_.Window(), Qt::Key_Escape);
    Frame();
}

void Tester::SetDate(std::chrono::system_clock::time_point utc, std::chrono::seconds utcOffset) {
    auto& clock = engine::Service<engine::Clock>();
    // The start date is put back by the time the clock has already run. With 90 s elapsed, a
    // wanted noon gives a start at 11:58:30.
    clock.startDate =
        utc - std::chrono::round<std::chrono::system_clock::duration>(std::chrono::duration<double>(clock.unscaled));
    clock.utcOffset = utcOffset;
}

bool Tester::Shot(const std::filesystem::path& file) {
    return engine::Files::Write(std::filesystem::absolute(file), runtime_.Screenshot().EncodePng());
}

engine::Picture Tester::Screen() {
    return runtime_.Screenshot();
}

void Tester::Resize(int width, int height) {
    runtime_.Window().resize(width, height);
    // Serves the resize without a frame, so the hook does not run.
    runtime_.ServeEvents();
}
