#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

/// `std::monostate` is a value that is absent.
using AnalyticsValue = std::variant<std::monostate, std::string, int, long long, double, bool>;
/// An event's parameters, in order.
using AnalyticsData = std::vector<std::pair<std::string, AnalyticsValue>>;

/// Takes events to whoever collects them.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void Flag(const std::string& messageName) = 0;
    virtual void Flag(const std::string& messageName, const AnalyticsData& messageData) = 0;
};

/// The way in for every analytics event. Events are dropped while `CanFlag` is false.
class AnalyticsHandler {
public:
    static inline bool IsEnabled = false;

    /// Registers the service and sets `IsEnabled`.
    static void Init(std::unique_ptr<AnalyticsService> service);
    static bool CanFlag() { return service_ && IsEnabled; }
    static void Flag(const std::string& messageName);
    static void Flag(const std::string& messageName, const AnalyticsData& messageData);

private:
    static inline std::unique_ptr<AnalyticsService> service_;
};
