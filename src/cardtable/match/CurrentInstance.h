#pragma once

/// Makes the most recently constructed `T` reachable through `T::Current()` for as long as it lives.
template <typename T>
class CurrentInstance {
public:
    /// Null when there is none.
    static T* Current() { return static_cast<T*>(current_); }

    CurrentInstance(const CurrentInstance&) = delete;
    CurrentInstance& operator=(const CurrentInstance&) = delete;

protected:
    CurrentInstance() { current_ = this; }
    ~CurrentInstance() {
        if (current_ == this)
            current_ = nullptr;
    }

private:
    static inline CurrentInstance* current_ = nullptr;
};
