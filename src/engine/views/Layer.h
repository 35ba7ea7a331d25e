#pragma once

namespace engine {

/// The canvas from back to front.
enum class Layer {
    Backdrop,
    /// Sprites and world widgets.
    World,
    Views,
    /// The top bar, its effects and the network loader.
    Bar,
    Popups,
    /// What stands outside the app: adverts, sign-in and purchase sheets.
    System,
};

} // namespace engine
