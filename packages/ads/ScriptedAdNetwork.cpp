// Loads answered as the test says, shows recorded, the on-screen ad driven by the test.
#include "packages/ads/ScriptedAdNetwork.h"

namespace ads {

// The specific answers must go, since FillFor consults them before this one. A later SetFill or
// SetPlacementFill overrides it again, and loads already held stay held.
void ScriptedAdNetwork::SetAllFill(Fill fill) {
    allFill_ = fill;
    formatFill_.clear();
    placementFill_.clear();
}

// Secondary slots are matched by placement id only and primary ones by format only, so SetFill
// never affects a placement. Without a match the SetAllFill answer applies, else Fill.
ScriptedAdNetwork::Fill ScriptedAdNetwork::FillFor(const AdSlot& slot) const {
    if (slot.secondary) {
        if (auto it = placementFill_.find(slot.unitId); it != placementFill_.end()) return it->second;
    } else if (auto it = formatFill_.find(slot.format); it != formatFill_.end()) {
        return it->second;
    }
    return allFill_.value_or(Fill::Fill);
}

std::string ScriptedAdNetwork::Describe(const char* verb, const AdSlot& slot) {
    return std::string(verb) + (slot.secondary ? " placement " : " " + std::string(ToString(slot.format)) + " ") + slot.unitId;
}

void ScriptedAdNetwork::DecideFill(const AdSlot& slot, FillDone done) {
    // Recorded before the answer is chosen, so refused and held loads show up in calls() too.
    calls_.push_back(Describe("load", slot));
    switch (FillFor(slot)) {
        case Fill::Fill: return done(std::nullopt);
        case Fill::NoFill: return done(AdError{"NoFill", "No ad to show"});
        // Keeps the callback unanswered until AnswerLoad picks it.
        case Fill::Hold: held_.push_back({slot.unitId, std::move(done)}); return;
    }
}

std::optional<AdError> ScriptedAdNetwork::DecideShow(const AdSlot& slot) {
    std::optional<AdError> failure;
    // The swap empties the stored failure, so it hits one show only, whatever the slot.
    failure.swap(nextShowFailure_);
    return failure;
}

void ScriptedAdNetwork::OnSessionOpened(AdSession& session) {
    calls_.push_back(Describe("show", {session.format(), session.unitId(), session.isSecondary(), session.isRewarded()}));
}

// An empty id counts every held load here, while AnswerLoad compares ids exactly.
int ScriptedAdNetwork::heldLoads(const std::string& unitId) const {
    int n = 0;
    for (const Held& h : held_)
        if (unitId.empty() || h.unitId == unitId) ++n;
    return n;
}

bool ScriptedAdNetwork::AnswerLoad(const std::string& unitId, bool fill) {
    for (auto it = held_.begin(); it != held_.end(); ++it) {
        if (it->unitId != unitId) continue;
        FillDone done = std::move(it->done);
        // Removed before the callback runs, because a callback that led to another held load would
        // change held_ and invalidate the iterator.
        held_.erase(it);
        done(fill ? std::nullopt : std::optional<AdError>(AdError{"NoFill", "No ad to show"}));
        return true;
    }
    return false;
}

bool ScriptedAdNetwork::Earn() {
    auto s = currentSession();
    if (!s) return false;
    s->Earn();
    return true;
}

bool ScriptedAdNetwork::WatchToEnd() {
    auto s = currentSession();
    if (!s) return false;
    // Earning must come first: a rewarded ad promises its reward before onClosed.
    s->Earn();
    s->Close();
    return true;
}

bool ScriptedAdNetwork::Close(std::optional<ShowCompletionState> reportAs) {
    auto s = currentSession();
    if (!s) return false;
    s->Close(reportAs);
    return true;
}

bool ScriptedAdNetwork::Click() {
    auto s = currentSession();
    if (!s) return false;
    s->Click();
    return true;
}

bool ScriptedAdNetwork::Called(const std::string& prefix) const {
    for (const std::string& c : calls_)
        if (c.rfind(prefix, 0) == 0) return true;
    return false;
}

}  // namespace ads
