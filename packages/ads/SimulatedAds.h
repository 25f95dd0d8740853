// The ad objects of the simulated networks. Each keeps only its own state (loading, loaded,
// showing, destroyed) and turns its network's answers into its events; a destroyed ad drops them.
// Made by SimulatedAdNetwork; game code sees them through the interfaces.
#pragma once

#include "packages/ads/SimulatedAdNetwork.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

namespace ads::detail {

class SimBanner final : public BannerAd, public std::enable_shared_from_this<SimBanner> {
public:
    SimBanner(std::weak_ptr<SimulatedAdNetwork> net, std::string unitId, BannerSize size, BannerPosition position);
    ~SimBanner() override;
    void Load(const AdRequest& request) override;
    void Show() override;
    void Hide() override;
    void Destroy() override;
    bool IsLoaded() const override { return loaded_ && !destroyed_; }
    bool isVisible() const override { return visible_; }
    BannerPosition position() const override { return position_; }
    const std::string& unitId() const override { return unitId_; }
    BannerSize size() const { return size_; }

private:
    void Refresh();
    std::weak_ptr<SimulatedAdNetwork> net_;
    std::string unitId_;
    BannerSize size_;
    BannerPosition position_;
    bool loading_ = false;
    bool loaded_ = false;
    bool hidden_ = false;
    bool visible_ = false;
    bool destroyed_ = false;
};

/// The interstitial and the rewarded video of the primary network are one life: idle, loading,
/// loaded, showing, and back to idle when the ad closes (so it may be loaded again). The rewarded
/// video adds its reward; the interstitial adds its clicks.
template <class Ad>
class SimFullScreenAd final : public Ad, public std::enable_shared_from_this<SimFullScreenAd<Ad>> {
public:
    SimFullScreenAd(std::weak_ptr<SimulatedAdNetwork> net, std::string unitId);
    void Load(const AdRequest& request) override;
    bool IsLoaded() const override { return state_ == State::Loaded; }
    void Show() override;
    void Destroy() override { state_ = State::Destroyed; }
    const std::string& unitId() const override { return unitId_; }

private:
    static constexpr bool kRewarded = std::is_same_v<Ad, RewardedAd>;
    enum class State { Idle, Loading, Loaded, Showing, Destroyed };
    SimulatedAdNetwork::AdSlot Slot() const;
    std::weak_ptr<SimulatedAdNetwork> net_;
    std::string unitId_;
    State state_ = State::Idle;
};

using SimInterstitial = SimFullScreenAd<InterstitialAd>;
using SimRewarded = SimFullScreenAd<RewardedAd>;

/// The rewarded interstitial and the app-open ad are shown once and then spent; a second Show
/// reports "AlreadyShown". `rewarded` adds the reward step, which calls `onReward`.
template <class Ad>
void ShowOnce(Ad& ad, AdFormat format, bool rewarded, std::function<void(const Reward&)> onReward);

class SimRewardedInterstitial final : public RewardedInterstitialAd,
                                      public std::enable_shared_from_this<SimRewardedInterstitial> {
public:
    SimRewardedInterstitial(std::weak_ptr<SimulatedAdNetwork> net, std::string unitId);
    void Show(std::function<void(const Reward&)> onReward) override;
    bool CanShow() const override { return !shown_ && !destroyed_; }
    void Destroy() override { destroyed_ = true; }
    const std::string& unitId() const override { return unitId_; }

private:
    template <class Ad>
    friend void ShowOnce(Ad& ad, AdFormat format, bool rewarded, std::function<void(const Reward&)> onReward);
    std::weak_ptr<SimulatedAdNetwork> net_;
    std::string unitId_;
    bool shown_ = false;
    bool destroyed_ = false;
};

class SimAppOpen final : public AppOpenAd, public std::enable_shared_from_this<SimAppOpen> {
public:
    SimAppOpen(std::weak_ptr<SimulatedAdNetwork> net, std::string unitId, ScreenOrientation orientation);
    void Show() override;
    bool CanShow() const override { return !shown_ && !destroyed_; }
    void Destroy() override { destroyed_ = true; }
    const std::string& unitId() const override { return unitId_; }
    ScreenOrientation orientation() const { return orientation_; }

private:
    template <class Ad>
    friend void ShowOnce(Ad& ad, AdFormat format, bool rewarded, std::function<void(const Reward&)> onReward);
    std::weak_ptr<SimulatedAdNetwork> net_;
    std::string unitId_;
    ScreenOrientation orientation_;
    bool shown_ = false;
    bool destroyed_ = false;
};

}  // namespace ads::detail
