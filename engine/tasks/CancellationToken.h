#pragma once

#include <memory>
#include <stdexcept>

namespace Engine {

// Thrown into a task whose wait was cancelled when the caller asked for an exception rather than a quiet end.
class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
};

// Read side of a cancellation: a default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    bool IsCancellationRequested() const { return _state && _state->cancelled; }
    bool CanBeCanceled() const { return _state != nullptr; }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) throw OperationCanceledException();
    }
    static CancellationToken None() { return {}; }

private:
    friend class CancellationTokenSource;
    struct State {
        bool cancelled = false;
    };
    explicit CancellationToken(std::shared_ptr<State> state) : _state(std::move(state)) {}
    std::shared_ptr<State> _state;
};

// Write side. Destroying or disposing a source does not cancel its tokens; Cancel does. A source is one small
// allocation, so owners dispose and recreate it freely (hold it in a std::optional); a moved-from source is inert.
class CancellationTokenSource {
public:
    CancellationTokenSource() : _state(std::make_shared<CancellationToken::State>()) {}
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;
    CancellationTokenSource(CancellationTokenSource&&) noexcept = default;
    CancellationTokenSource& operator=(CancellationTokenSource&&) noexcept = default;

    CancellationToken Token() const { return CancellationToken(_state); }
    void Cancel() {
        if (_state) _state->cancelled = true;
    }
    bool IsCancellationRequested() const { return _state && _state->cancelled; }

private:
    std::shared_ptr<CancellationToken::State> _state;
};

}  // namespace Engine
