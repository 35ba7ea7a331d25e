#pragma once

#include "cardtable/match/CurrentInstance.h"

#include <functional>
#include <string>

/// The popups that the backend layer opens by itself.
class IBackendPopups : public CurrentInstance<IBackendPopups> {
public:
    virtual ~IBackendPopups() = default;

    /// The popup "NetworkError".
    virtual void ShowNetworkError() = 0;
    /// The popup "PopupWaiter" with a visible countdown. It stays after 00:00, until `HideWaiter`.
    virtual void ShowWaiter(const std::string& title, const std::string& body, int seconds) = 0;
    /// A waiter without a countdown, over an online table, with one button that closes it and calls `onLeave`.
    virtual void ShowMatchWaiter(const std::string& title, const std::string& body, const std::string& leave,
                                 std::function<void()> onLeave) = 0;
    /// Closes the popup that `ShowWaiter` or `ShowMatchWaiter` opened, if it is still there.
    virtual void HideWaiter() = 0;
};

class IConnectionWatch : public CurrentInstance<IConnectionWatch> {
public:
    virtual ~IConnectionWatch() = default;

    /// Whether the watch's own online or offline popup is showing.
    virtual bool IsPopupVisible() const = 0;
};
