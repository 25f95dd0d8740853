// The menu's few questions to the ad manager, answered safely when no manager exists (a scene
// started on its own, a test): then no video is ready and no interstitial shows.
#pragma once

#include <functional>

namespace game::MenuAds {

/// A rewarded video can be shown now: the primary network has one loaded, or the secondary one has.
bool RewardedVideoReady();
/// Same, and the device looks connected (mode 1's videos and the spin video ask this).
bool RewardedVideoReadyOnline();
/// Requests a rewarded video; `reward` runs once, only when it was watched to the end.
void ShowRewarded(std::function<void()> reward);
/// The interstitial shown on back buttons and when a mode is confirmed.
void ShowInterstitial();
/// The app-open ad asked for when a level starts loading.
void ShowAppOpen();

}  // namespace game::MenuAds
