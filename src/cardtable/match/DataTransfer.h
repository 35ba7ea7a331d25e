#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>

/// Named values of any type. Store texts as `std::string`, never as `const char*`.
using DataMap = std::map<std::string, std::any, std::less<>>;

/// A record that the app hands into a match as named values.
class IDataTransfer {
public:
    virtual ~IDataTransfer() = default;

    virtual void SetData(const DataMap& data) = 0;
    virtual DataMap GetData() const = 0;
};

class DataTransferBase : public IDataTransfer {
public:
    /// The value under `key`, or an empty `T` when there is none. A value of another type throws `std::bad_any_cast`.
    template <typename T>
    static T extractTypedValue(const DataMap& data, std::string_view key) {
        const auto found = data.find(key);
        return found == data.end() ? T{} : std::any_cast<T>(found->second);
    }
};
