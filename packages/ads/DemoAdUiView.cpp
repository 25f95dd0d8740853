// Building and refreshing the demo ads' canvas.
#include "packages/ads/DemoAdUiView.h"

#include "engine/core/Engine.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"

namespace ads {

namespace {

// The RectTransform is dereferenced unchecked, so pass only components whose object has one, such
// as the UI widgets created here.
eng::RectTransform& Rect(const eng::Component& c) { return *c.gameObject().GetComponent<eng::RectTransform>(); }

// Scales red, green and blue but keeps alpha: {0.2, 0.4, 0.8, 1} at 0.6 gives {0.12, 0.24, 0.48,
// 1}.
eng::Color Darker(const eng::Color& c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

/// Pins a child along the top or bottom edge of its parent (full width) or at a point.
void PlaceBanner(eng::RectTransform& rt, BannerPosition position) {
    constexpr float kHeight = 90.0f;
    constexpr float kCornerWidth = 728.0f;
    switch (position) {
        case BannerPosition::Top:
            // Both strip cases set every layout field, because ShowBanner moves one and the same
            // object and a corner's values must not linger. With the anchors spanning x 0 to 1, a
            // width delta of 0 means the parent's full width.
            rt.anchorMin = {0, 1}, rt.anchorMax = {1, 1}, rt.pivot = {0.5f, 1};
            rt.sizeDelta = {0, kHeight}, rt.anchoredPosition = {0, 0};
            return;
        case BannerPosition::Bottom:
            rt.anchorMin = {0, 0}, rt.anchorMax = {1, 0}, rt.pivot = {0.5f, 0};
            rt.sizeDelta = {0, kHeight}, rt.anchoredPosition = {0, 0};
            return;
        case BannerPosition::TopLeft: return rt.PinTo({0, 1}, {kCornerWidth, kHeight});
        case BannerPosition::TopRight: return rt.PinTo({1, 1}, {kCornerWidth, kHeight});
        case BannerPosition::BottomLeft: return rt.PinTo({0, 0}, {kCornerWidth, kHeight});
        case BannerPosition::BottomRight: return rt.PinTo({1, 0}, {kCornerWidth, kHeight});
        case BannerPosition::Center: return rt.PinTo({0.5f, 0.5f}, {kCornerWidth, kHeight});
    }
}

}  // namespace

std::unique_ptr<DemoAdView> MakeDefaultDemoAdView() { return std::make_unique<DemoAdUiView>(); }

DemoAdUiView::~DemoAdUiView() {
    // The engine may already have taken the canvas down; the Refs tell. The buttons lose their
    // listeners at once, since they point at this view and the canvas goes only at frame end.
    if (productButton_) productButton_->onClick.RemoveAllListeners();
    if (closeButton_) closeButton_->onClick.RemoveAllListeners();
    // The banner and the full-screen panel are children of the root, so destroying it takes the
    // whole tree.
    if (eng::Engine::TryGet() && root_) eng::Destroy(*root_);
}

// Creates the whole tree once, with both halves hidden, and keeps Refs to the parts that
// ShowScreen and ShowBanner fill in later. It overwrites every Ref, so it can run again after
// something destroyed the canvas.
void DemoAdUiView::Build() {
    eng::Canvas& canvas = eng::CreateCanvas("DemoAds", kSortOrder);
    eng::GameObject& root = canvas.gameObject();
    eng::DontDestroyOnLoad(root);
    // built() tests this Ref alone, so it stands for the whole tree.
    root_ = &root;

    // Banner strip.
    eng::Image& banner = eng::CreateImage("Banner", root.transform(), {0.1f, 0.1f, 0.1f, 0.95f});
    // Only a starting place: ShowBanner positions the strip again before showing it.
    PlaceBanner(Rect(banner), BannerPosition::Top);
    eng::Text& bannerText = eng::CreateText("Text", banner.transform(), "", 34.0f);
    banner_ = &banner.gameObject();
    bannerText_ = &bannerText;
    // Hidden because a full-screen ad may be what triggers the build, with no banner wanted.
    banner.gameObject().SetActive(false);

    // Full-screen ad. The panel takes taps, so nothing under it reacts while an ad is up.
    eng::Image& panel = eng::CreateImage("FullScreen", root.transform(), {0.2f, 0.4f, 0.8f, 1.0f});
    Rect(panel).StretchToParent();
    panel.sprite = eng::Sprites::Gradient({1, 1, 1, 1}, {0.55f, 0.55f, 0.55f, 1});
    panel_ = &panel;
    screen_ = &panel.gameObject();
    eng::Transform& p = panel.transform();

    eng::Text& title = eng::CreateText("Title", p, "Demo ad", 44.0f);
    // The anchors span the parent's width, so the -400 below is relative: on a parent 1920 wide
    // the title gets 1520, centred.
    Rect(title).anchorMin = {0, 1}, Rect(title).anchorMax = {1, 1}, Rect(title).pivot = {0.5f, 1};
    Rect(title).sizeDelta = {-400, 100}, Rect(title).anchoredPosition = {0, -40};
    title_ = &title;

    eng::Button& productButton = eng::CreateButton("Product", p, "", {1000, 320});
    Rect(productButton).PinTo({0.5f, 0.58f}, {1000, 320});
    // The callback is looked up at tap time, so it may be set or replaced after the build; while
    // it is empty a tap does nothing. Capturing this is why the destructor removes the listeners.
    productButton.onClick.AddListener([this] { if (onAdTapped) onAdTapped(); });
    productButton_ = &productButton;
    productBox_ = productButton.GetComponent<eng::Image>();
    // Relies on CreateButton putting its label in a child named "Text"; the result of Find is used
    // unchecked.
    product_ = productButton.gameObject().transform().Find("Text")->gameObject().GetComponent<eng::Text>();
    product_->fontSize = 96.0f;

    eng::Text& tagline = eng::CreateText("Tagline", p, "", 46.0f);
    Rect(tagline).PinTo({0.5f, 0.36f}, {1600, 90});
    tagline_ = &tagline;

    eng::Text& countdown = eng::CreateText("Countdown", p, "", 42.0f);
    Rect(countdown).PinTo({0.5f, 0.22f}, {1200, 80});
    countdown_ = &countdown;

    eng::Image& progress = eng::CreateImage("Progress", p, {0, 0, 0, 0.45f});
    Rect(progress).PinTo({0.5f, 0.12f}, {1400, 28});
    eng::Image& fill = eng::CreateImage("Fill", progress.transform(), {1.0f, 0.85f, 0.2f, 1.0f});
    Rect(fill).StretchToParent();
    fill.type = eng::ImageType::Filled;
    fill.fillMethod = eng::FillMethod::Horizontal;
    // Neither image of the bar takes taps, so a tap there falls to the panel behind.
    fill.raycastTarget = false;
    progress.raycastTarget = false;
    progress_ = &progress.gameObject();
    progressFill_ = &fill;

    eng::Button& close = eng::CreateButton("CloseButton", p, "Close", {220, 90});
    Rect(close).PinTo({1, 1}, {220, 90}, {-40, -40});
    close.onClick.AddListener([this] { if (onCloseTapped) onCloseTapped(); });
    closeButton_ = &close;
    close_ = &close.gameObject();
    closeLabel_ = close.gameObject().transform().Find("Text")->gameObject().GetComponent<eng::Text>();

    panel.gameObject().SetActive(false);
}

// Runs every frame while an ad is up, so it rewrites each changing part, and nothing of an earlier
// ad stays behind. The build check comes first because the lines after it use the Refs unchecked.
void DemoAdUiView::ShowScreen(const DemoAdScreen& s) {
    if (!built()) Build();
    panel_->color = s.look.colour;
    productBox_->color = Darker(s.look.colour, 0.6f);
    title_->text = s.look.title;
    product_->text = s.look.product;
    tagline_->text = s.look.tagline;
    countdown_->text = s.countdownText;
    // A negative progress marks an ad that is no video and hides the bar; 0 is a video just
    // starting and shows it empty.
    progress_->SetActive(s.progress >= 0.0f);
    progressFill_->SetFillAmount(s.progress);
    close_->SetActive(s.closeVisible);
    closeLabel_->text = s.closeLabel;
    // Activated last, so the panel comes up already holding this ad's content.
    screen_->SetActive(true);
}

// The tree is kept for the next ad. Before the first build, or after the canvas was destroyed,
// there is nothing to hide.
void DemoAdUiView::HideScreen() {
    if (screen_) screen_->SetActive(false);
}

// Works without a full-screen ad, building the shared canvas if need be. A second call moves and
// refills the same strip, so there is at most one banner.
void DemoAdUiView::ShowBanner(BannerPosition position, const DemoAdLook& look) {
    if (!built()) Build();
    PlaceBanner(*banner_->GetComponent<eng::RectTransform>(), position);
    banner_->GetComponent<eng::Image>()->color = Darker(look.colour, 0.8f);
    bannerText_->text = look.title + ": " + look.product + " - " + look.tagline;
    banner_->SetActive(true);
}

void DemoAdUiView::HideBanner() {
    if (banner_) banner_->SetActive(false);
}

}  // namespace ads
