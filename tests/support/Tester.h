#pragma once

#include "engine/Runtime.h"
#include "engine/core/Owner.h"
#include "support/ScreenReader.h"

namespace engine {
class WorldWidget;
}

/// Uses a headless runtime as a player would: real presses and keys through the window, on the virtual clock.
class Tester {
public:
    explicit Tester(engine::Runtime& runtime) : runtime_(runtime) {}

    void Frame();
    void Run(double seconds);
    /// False when the time ran out first.
    bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 60);

    std::vector<ControlOnScreen> Controls();
    std::vector<LabelOnScreen> Labels();
    bool CanTap(std::string_view id);
    /// The text of the visible label with that id; empty when there is none.
    std::string TextOf(std::string_view id);

    /// False when no such control can be reached.
    bool Tap(std::string_view id);
    /// Points are in window pixels.
    void TapAt(engine::Vec2 point);
    /// Two clicks in the time of one double click, with no frame between them.
    void DoubleClick(engine::Vec2 point);
    /// Single clicks that follow each other faster than a double click, a frame apart.
    void QuickClicks(engine::Vec2 point, int clicks);
    /// Taps the middle of something on the table.
    void Tap(const engine::WorldWidget& widget);
    void Drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.3);
    /// Into the focused field; "\n" is the return key and "\b" a backspace.
    void Type(std::string_view text);
    void Back();
    /// A press and release of the key of that name, such as "1", "Return", "space", "Left" or "Tab"; false when there
    /// is no such key.
    bool Key(std::string_view name);

    bool Shot(const std::filesystem::path& file);
    /// Moves the virtual clock's date to that moment, the device being `utcOffset` from UTC.
    static void SetDate(std::chrono::system_clock::time_point utc, std::chrono::seconds utcOffset);
    /// The window as it would be drawn now.
    engine::Picture Screen();
    void Resize(int width, int height);

    /// Runs `action` from the event loop, outside any frame, after that many milliseconds of real time: as a reply or
    /// a timer reaches a running app.
    static void FromEventLoop(int milliseconds, const engine::Action& action);

    /// Runs before every frame.
    engine::Action beforeFrame;

private:
    engine::Runtime& runtime_;
};
