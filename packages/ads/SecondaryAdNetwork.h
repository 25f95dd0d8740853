// The secondary ad network as a game sees it: placements (interstitial or rewarded) loaded and
// shown by id, with one listener receiving every outcome on the main thread in a later frame.
#pragma once

#include "packages/ads/AdTypes.h"

#include <memory>
#include <string>

namespace ads {

/// Receives the secondary network's notifications. Every call has an empty default.
class SecondaryAdListener {
public:
    virtual ~SecondaryAdListener() = default;
    virtual void OnInitializationComplete() {}
    virtual void OnInitializationFailed(SecondaryInitError error, const std::string& message) {}
    virtual void OnAdLoaded(const std::string& placementId) {}
    virtual void OnAdFailedToLoad(const std::string& placementId, SecondaryLoadError error, const std::string& message) {}
    virtual void OnShowFailure(const std::string& placementId, SecondaryShowError error, const std::string& message) {}
    virtual void OnShowStart(const std::string& placementId) {}
    virtual void OnShowClick(const std::string& placementId) {}
    /// The ad closed: Completed when watched to the end, Skipped when closed early.
    virtual void OnShowComplete(const std::string& placementId, ShowCompletionState state) {}
};

class SecondaryAdNetwork {
public:
    virtual ~SecondaryAdNetwork() = default;

    /// Starts the network for `gameId`; the listener hears complete or failed. The listener is
    /// held weakly: once it is gone, its notifications are dropped.
    virtual void Initialize(std::string gameId, bool testMode, std::weak_ptr<SecondaryAdListener> listener) = 0;
    virtual bool IsInitialized() const = 0;
    /// Loads a placement; loaded or failed follows.
    virtual void Load(std::string placementId, std::weak_ptr<SecondaryAdListener> listener) = 0;
    /// Shows a loaded placement; start, click, complete or show failure follow.
    virtual void Show(std::string placementId, std::weak_ptr<SecondaryAdListener> listener) = 0;
};

}  // namespace ads
