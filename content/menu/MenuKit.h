// Small builders for the menu's widgets, so every panel is laid out the same way: dim backdrops,
// rounded boxes, labels, buttons bound to a callback, counters and pop-in panels.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

namespace content::MenuKit {

/// Colours of the menu.
inline constexpr eng::Color kPanel{0.09f, 0.11f, 0.17f, 0.96f};
inline constexpr eng::Color kAccent{0.98f, 0.62f, 0.12f};
inline constexpr eng::Color kGood{0.18f, 0.68f, 0.34f};
inline constexpr eng::Color kBad{0.78f, 0.22f, 0.2f};
inline constexpr eng::Color kBlue{0.2f, 0.45f, 0.9f};
inline constexpr eng::Color kGrey{0.36f, 0.4f, 0.48f};
inline constexpr eng::Color kCoin{1.0f, 0.82f, 0.2f};
inline constexpr eng::Color kDiamond{0.45f, 0.85f, 1.0f};

/// Reference units the banner strip takes across the top of the screen (the ads' canvas scales
/// from the same reference, so the strip is this high in every window).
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
/// A rounded button that calls `onClick`.
eng::Button& Btn(const std::string& name, eng::Transform& parent, const std::string& label, eng::Vec2 size,
                 eng::Vec2 position, eng::Color color, std::function<void()> onClick);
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

}  // namespace content::MenuKit
