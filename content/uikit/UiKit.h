// The one kit every screen is built from (menu, level HUD, sky dive): one palette, and small
// builders for dim backdrops, rounded boxes, labels, buttons bound to a callback, counters and
// pop-in panels, so every screen is laid out and coloured the same way.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

namespace content::UiKit {

// --- The palette ---
/// Boxes of the menu's screens, nearly opaque: the menu's yard is only scenery behind them.
inline constexpr eng::Color kPanel{0.09f, 0.11f, 0.17f, 0.96f};
/// Panels laid over play (the HUD's blocks, the flight caption): the world shows through.
inline constexpr eng::Color kOverlay{0.05f, 0.08f, 0.14f, 0.82f};
/// The cards of the level's pop-ups (objective, result, pause).
inline constexpr eng::Color kCard{0.10f, 0.14f, 0.24f, 0.95f};
inline constexpr eng::Color kAccent{0.98f, 0.62f, 0.12f};
inline constexpr eng::Color kOrange{0.96f, 0.45f, 0.12f};
/// Confirming and refusing buttons of the menu.
inline constexpr eng::Color kGood{0.18f, 0.68f, 0.34f};
inline constexpr eng::Color kBad{0.78f, 0.22f, 0.2f};
/// The same in play, a shade brighter so they read over the moving world.
inline constexpr eng::Color kGreen{0.25f, 0.78f, 0.38f};
inline constexpr eng::Color kRed{0.86f, 0.26f, 0.24f};
inline constexpr eng::Color kBlue{0.22f, 0.5f, 0.95f};
inline constexpr eng::Color kGrey{0.36f, 0.4f, 0.48f};
/// Titles, hints and score pop-ups in play.
inline constexpr eng::Color kGold{1.0f, 0.78f, 0.18f};
inline constexpr eng::Color kCyan{0.35f, 0.9f, 1.0f};
inline constexpr eng::Color kCoin{1.0f, 0.82f, 0.2f};
inline constexpr eng::Color kDiamond{0.45f, 0.85f, 1.0f};

/// Reference units the banner strip takes across the top of the screen through the whole run
/// (the ads' canvas scales from the same reference, so the strip is this high in every window).
/// Every top row sits below it, so the banner never hides a number.
inline constexpr float kBannerBand = 90.0f;
/// The top edge of every screen's top row (BACK, headings, counters): under the banner, with air.
inline constexpr float kTopRow = -(kBannerBand + 24.0f);

enum class Currency { Coins, Diamonds };

/// A plain full-screen object (no graphic, so taps pass through to what is behind).
eng::GameObject& Screen(const std::string& name, eng::Transform& parent, bool shown);
/// A full-screen backdrop that takes every tap (pop-ups and opaque screens).
eng::Image& Backdrop(const std::string& name, eng::Transform& parent, eng::Color color, bool shown);
/// A rounded box of `size` at `position` (from the parent's centre, y up).
eng::Image& Box(const std::string& name, eng::Transform& parent, eng::Vec2 size, eng::Vec2 position, eng::Color color);
/// A label of `size` at `position`, centred, with an outline.
eng::Text& Label(const std::string& name, eng::Transform& parent, const std::string& text, float fontSize,
                 eng::Vec2 size, eng::Vec2 position, eng::Color color = eng::Color::White());
/// A rounded box pinned at `anchor` of its parent (the HUD's blocks and cards).
eng::Image& Rounded(const std::string& name, eng::Transform& parent, eng::Color color, eng::Vec2 anchor, eng::Vec2 size,
                    eng::Vec2 position = {0, 0});
/// An outlined text that fills its parent (until pinned), aligned by `align`.
eng::Text& Caption(const std::string& name, eng::Transform& parent, const std::string& text, float fontSize,
                   eng::Color color = eng::Color::White(), eng::TextAnchor align = eng::TextAnchor::MiddleCenter);
/// An outlined, centred text of `size` pinned at `anchor` of its parent.
eng::Text& LabelAt(const std::string& name, eng::Transform& parent, const std::string& text, float fontSize,
                   eng::Color color, eng::Vec2 anchor, eng::Vec2 size, eng::Vec2 position);

/// How a button is drawn: its corner, and its label's size against the button's height.
struct ButtonLook {
    float cornerRadius;  ///< reference units; below 0, half the button's height (a pill)
    float fontScale;     ///< label size per unit of button height
    float maxFont;       ///< the label never grows past this
    float outline;       ///< label outline width
};
/// The menu's buttons.
inline constexpr ButtonLook kMenuLook{22, 0.42f, 44, 2};
/// The level's buttons: rounder, with a thinner outline.
inline constexpr ButtonLook kPlayLook{28, 0.42f, 1000, 1.5f};
/// Pill buttons of the sky dive.
inline constexpr ButtonLook kPillLook{-1, 0.36f, 1000, 2};

/// A rounded button centred at `position` that calls `onClick` (the menu's buttons).
eng::Button& Btn(const std::string& name, eng::Transform& parent, const std::string& label, eng::Vec2 size,
                 eng::Vec2 position, eng::Color color, std::function<void()> onClick);
/// A button pinned at `anchor` of its parent, drawn with `look`, that calls `onClick`.
eng::Button& Action(const std::string& name, eng::Transform& parent, const std::string& label, eng::Color color,
                    eng::Vec2 anchor, eng::Vec2 size, eng::Vec2 position, std::function<void()> onClick,
                    const ButtonLook& look = kPlayLook);
/// Pins a widget's rect to `anchor` of its parent at `position` from there.
void Pin(eng::GameObject& go, eng::Vec2 anchor, eng::Vec2 size, eng::Vec2 position);
/// A message pop-up: backdrop, box, title, text and an OK button that plays it out. It carries a
/// panel animation, so PlayinAnim pops it in.
eng::GameObject& Notice(const std::string& name, eng::Transform& parent, const std::string& title,
                        const std::string& text, eng::Color titleColor);
/// A coin or diamond counter pill; returns its number text.
eng::Text& Counter(const std::string& name, eng::Transform& parent, eng::Vec2 anchor, eng::Vec2 position,
                   Currency currency, std::function<void()> onPlus);
/// The icon of a currency, `size` across, pinned at `anchor` of its parent: a gold coin with a
/// rim, or a cut diamond. It takes no taps.
eng::GameObject& CurrencyIcon(eng::Transform& parent, Currency currency, float size, eng::Vec2 anchor, eng::Vec2 position);
/// A price: the currency's icon and the amount beside it. The amount is the row's only text, so
/// code that finds "the text of the price" writes it.
eng::GameObject& Price(const std::string& name, eng::Transform& parent, Currency currency, const std::string& amount,
                       float fontSize, eng::Vec2 anchor, eng::Vec2 position);
/// A closed padlock `size` high (shackle and body with its keyhole); `behind` is the colour it
/// is drawn on, which shows through the shackle and the keyhole.
eng::GameObject& Padlock(eng::Transform& parent, float size, eng::Vec2 position, eng::Color behind);

}  // namespace content::UiKit
