// The listener list behind onClick, onValueChanged and friends. Listeners run in the order they
// were added; the list may change while it runs (a click that rewires its own button), and a
// listener that throws is logged and the rest still run, so no exception leaves the frame.
#pragma once

#include "engine/core/Log.h"

#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace eng {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    /// Adds a listener; the same callable added twice runs twice.
    void AddListener(Listener listener) {
        if (listener) listeners_.push_back(std::make_shared<Listener>(std::move(listener)));
    }
    /// Drops every listener, including ones added from code (there is no editor wiring to keep).
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    /// Calls every listener present when the call starts.
    void Invoke(Args... args) const {
        const auto snapshot = listeners_;
        for (const auto& l : snapshot) {
            try {
                (*l)(args...);
            } catch (const std::exception& e) {
                Log::Error("UI listener threw: {}", e.what());
            } catch (...) {
                Log::Error("UI listener threw a non-standard exception");
            }
        }
    }

private:
    std::vector<std::shared_ptr<const Listener>> listeners_;
};

}  // namespace eng
