// A list of callbacks a component raises when something happens to it (sprint started, died,
// climbed a wall). Listeners are plain callables; they must not outlive what they capture.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace character {

template <class... Args>
class Event {
public:
    Event() = default;
    /// A copied component starts with no listeners: they were meant for the original.
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    /// Adds a listener; listeners run in the order added.
    void AddListener(std::function<void(Args...)> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }
    /// Calls every listener. A listener added during the call runs from the next call on.
    void Invoke(Args... args) const {
        const size_t n = listeners_.size();
        for (size_t i = 0; i < n && i < listeners_.size(); ++i) listeners_[i](args...);
    }

private:
    std::vector<std::function<void(Args...)>> listeners_;
};

}  // namespace character
