#pragma once

#include "engine/io/Picture.h"
#include "foundation/events/IGlobalEvent.h"

#include <string>

/// The pictures that the app can compose for sharing.
enum class EShareView { GameWin, NewLevel, NewFrame, FortuneCookie };

/// Requests to share something. A `picture` may be empty, and an empty `link` means the app's store page.
struct IShareContent : virtual IGlobalEvent {
    /// Composes that view and offers it on the share sheet.
    virtual void ShareView(EShareView /*view*/) {}
    /// Posts the address in `message` to Facebook.
    virtual void Share(const std::string& /*message*/, const std::string& /*link*/,
                       const engine::Picture& /*picture*/) {}
    /// Offers an invitation on the share sheet.
    virtual void ShareReferral(const std::string& /*message*/, const std::string& /*link*/,
                               const engine::Picture& /*picture*/) {}
};
