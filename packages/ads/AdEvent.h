// An ad object's event: handlers subscribe and unsubscribe by id, the network emits. Emitting
// works on a copy of the handler list, so a handler may unsubscribe itself (or others) mid-call.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace ads {

template <class... Args>
class AdEvent {
public:
    using Handler = std::function<void(Args...)>;

    /// Adds a handler; returns its id for Unsubscribe (never 0).
    int Subscribe(Handler handler) {
        handlers_.push_back({++lastId_, std::move(handler)});
        return lastId_;
    }
    /// Removes the handler with this id; unknown ids (and 0) are fine.
    void Unsubscribe(int id) {
        std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
    }
    /// True when the handler with this id is still subscribed.
    bool IsSubscribed(int id) const {
        for (const Entry& e : handlers_)
            if (e.id == id) return true;
        return false;
    }
    /// Handlers subscribed now.
    size_t count() const { return handlers_.size(); }
    void Clear() { handlers_.clear(); }

    /// Calls every handler subscribed when the call starts and still subscribed when its turn comes.
    void Emit(Args... args) const {
        const std::vector<Entry> snapshot = handlers_;
        for (const Entry& e : snapshot)
            if (IsSubscribed(e.id) && e.handler) e.handler(args...);
    }

private:
    struct Entry {
        int id;
        Handler handler;
    };
    std::vector<Entry> handlers_;
    int lastId_ = 0;
};

}  // namespace ads
