#include "game/menu/MenuAds.h"

#include "engine/core/Log.h"
#include "engine/services/Network.h"
#include "game/ads/AdsManager.h"

namespace game::MenuAds {

bool RewardedVideoReady() {
    AdsManager* ads = AdsManager::instance;
    if (!ads) return false;
    // Asking the primary network also starts a fresh load when it has none, so ask it first.
    return ads->isNimboRewardedVideoAvailable() || ads->isQuarraRewardedAvailable;
}

bool RewardedVideoReadyOnline() { return eng::Network::IsReachable() && RewardedVideoReady(); }

void ShowRewarded(std::function<void()> reward) {
    if (AdsManager* ads = AdsManager::instance) ads->ShowRewardedNimboPriority(std::move(reward));
    else eng::Log::Warn("no ad manager in this scene: the rewarded video was not requested");
}

void ShowInterstitial() {
    if (AdsManager* ads = AdsManager::instance) ads->ShowNimboInterstitial();
}

void ShowAppOpen() {
    if (AdsManager* ads = AdsManager::instance) ads->ShowNimboAppOpenAd();
}

}  // namespace game::MenuAds
