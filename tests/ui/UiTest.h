/*
 * Gives UI tests a host view that is already shown when the test body begins, with helpers that
 * create QML items on it and read the popup on top.
 */
#pragma once

#include "engine/views/Popup.h"
#include "support/EngineTest.h"
#include "support/FreshPlayerState.h"

#include <gmock/gmock.h>

/// An open, empty view called "Host", to put widgets on.
class UiTest : public EngineTest {
protected:
    UiTest() { host.InstantShow(); }

    engine::Item Place(std::string_view qmlFile, engine::Value::Record properties = {}) {
        properties.emplace_back("y", 200);
        return host.Root().Create(qmlFile, properties);
    }

    engine::Label PlaceLabel() { return Place("engine/Kit/Label.qml").As<engine::Label>(); }

    /// The texts of the topmost popup.
    static std::vector<std::string> PopupTexts() {
        // Stays empty when no popup is open, so tests can also use it to expect none.
        std::vector<std::string> texts;
        if (const auto open = engine::Popup::Open(); !open.empty())
            for (const engine::Value& text : open.back()->Root().Get("texts").AsList())
                texts.push_back(text.AsText());
        return texts;
    }

    // Declared before host and therefore constructed first, so the fresh player state is in place
    // when the view is spawned.
    FreshPlayerState player;
    engine::View& host = Spawn<engine::View>("Host", engine::Route{"Test", "Host"}, "engine/Kit/View.qml");
};
