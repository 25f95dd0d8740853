// The ad network of tests: it plays both networks, and the test decides what each load answers
// (fill, no fill, or held until the test answers), whether a show fails, and what the player
// does with the ad on screen (earn, skip, close, click). Every answer still arrives through the
// event queue in a later frame, exactly as from a real network.
//
//   auto net = std::make_shared<ads::ScriptedAdNetwork>();
//   ads::AdSystem::Get().SetNetworks(net, net);
//   net->SetFill(ads::AdFormat::Interstitial, ads::ScriptedAdNetwork::Fill::NoFill);
//   ... Tick(); net->WatchToEnd(); Tick(); ...
#pragma once

#include "packages/ads/SimulatedAdNetwork.h"

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ads {

class ScriptedAdNetwork final : public SimulatedAdNetwork {
public:
    /// How a load is answered.
    enum class Fill { Fill, NoFill, Hold };

    /// Answer for loads of this primary format, any unit (default Fill).
    void SetFill(AdFormat format, Fill fill) { formatFill_[format] = fill; }
    /// Answer for loads of this secondary placement (default Fill).
    void SetPlacementFill(const std::string& placementId, Fill fill) { placementFill_[placementId] = fill; }
    /// Answer for every load of both networks, forgetting the per-format and per-placement answers.
    void SetAllFill(Fill fill);
    /// The secondary network's initialisation fails with this message (nullopt: it succeeds).
    void SetSecondaryInitFailure(std::optional<std::string> message) { initFailure_ = std::move(message); }
    /// The next show of a loaded ad fails with this error instead of presenting.
    void FailNextShow(AdError error) { nextShowFailure_ = std::move(error); }

    /// Held loads of this unit or placement (all units when empty), oldest first.
    int heldLoads(const std::string& unitId = "") const;
    /// Answers the oldest held load of this unit or placement; false when none is held.
    bool AnswerLoad(const std::string& unitId, bool fill);

    // The player's part, on the ad on screen now; each returns false when no ad is on screen.
    bool Earn();
    /// Earn, then close: a video watched to the end.
    bool WatchToEnd();
    bool Close(std::optional<ShowCompletionState> reportAs = std::nullopt);
    bool Click();

    /// Every load that reached the network and every ad that went on screen, in order:
    /// "load interstitial <unit>", "load placement <id>", "show rewarded <unit>", "show placement <id>".
    const std::vector<std::string>& calls() const { return calls_; }
    /// True when some call recorded since the last ClearCalls starts with `prefix`.
    bool Called(const std::string& prefix) const;
    void ClearCalls() { calls_.clear(); }

protected:
    void DecideFill(const AdSlot& slot, FillDone done) override;
    std::optional<AdError> DecideShow(const AdSlot& slot) override;
    std::optional<std::string> DecideSecondaryInit(const std::string& gameId) override { return initFailure_; }
    void OnSessionOpened(AdSession& session) override;

private:
    struct Held {
        std::string unitId;
        FillDone done;
    };
    Fill FillFor(const AdSlot& slot) const;
    static std::string Describe(const char* verb, const AdSlot& slot);

    std::optional<Fill> allFill_;
    std::map<AdFormat, Fill> formatFill_;
    std::map<std::string, Fill> placementFill_;
    std::optional<std::string> initFailure_;
    std::optional<AdError> nextShowFailure_;
    std::deque<Held> held_;
    std::vector<std::string> calls_;
};

}  // namespace ads
