// Runs an action on every exit from a scope.
#pragma once

#include <utility>

// The base of every guard and owner: a copy would undo or free twice.
class NonCopyable {
public:
    NonCopyable() = default;
    NonCopyable(const NonCopyable&) = delete;
    NonCopyable& operator=(const NonCopyable&) = delete;
};

template <typename Action>
class [[nodiscard]] ScopeExit : NonCopyable {
public:
    explicit ScopeExit(Action action) : action_(std::move(action)) {}
    ~ScopeExit() {
        if (armed_) action_();
    }

    // For a rollback that is no longer wanted.
    void Dismiss() { armed_ = false; }

private:
    Action action_;
    bool armed_ = true;
};

// Gives a variable a value for the length of a scope.
template <typename T>
class [[nodiscard]] ScopedValue : NonCopyable {
public:
    ScopedValue(T& variable, std::type_identity_t<T> value)
        : variable_(variable), old_(std::exchange(variable, std::move(value))) {}
    ~ScopedValue() { variable_ = std::move(old_); }

private:
    T& variable_;
    T old_;
};
