#pragma once

#include "engine/core/Signal.h"

#include <memory>
#include <string>

namespace platform {

enum class AdFormat { Banner, Interstitial, Rewarded };

struct AdError {
    int code = 0;
    std::string message;
};

/// One slot for adverts of one format. Its signals come on later frames, and end with it.
class Ad : public engine::Owner {
public:
    /// A banner goes to the bottom of the screen as soon as it has loaded, and stays while this object lives.
    virtual void Load() = 0;
    virtual bool IsReady() const = 0;
    /// Uses up the loaded advert.
    virtual void Show(const std::string& placement) = 0;

    engine::Signal<> loaded;
    engine::Signal<const AdError&> loadFailed;
    engine::Signal<> displayed;
    engine::Signal<const AdError&> displayFailed;
    /// The reward's name and amount, before `closed`, when a video was watched to its end.
    engine::Signal<const std::string&, int> rewarded;
    engine::Signal<> closed;
};

/// The outside service that supplies adverts. Nothing is loaded unless it is asked for.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    /// Answers on a later frame, or never.
    virtual void Initialise(const std::string& appKey, bool consent, std::function<void(bool started)> onAnswer) = 0;
    virtual std::unique_ptr<Ad> CreateAd(AdFormat format, const std::string& unitId) = 0;
    /// The placement has had all the adverts that it may have for now.
    virtual bool IsCapped(const std::string& placement) const = 0;
    virtual void SetPaused(bool paused) = 0;
};

} // namespace platform
