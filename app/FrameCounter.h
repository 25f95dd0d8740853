// The optional frame counter: a small "60 fps  16.7 ms" label in the lower-right corner, over
// every scene (it survives scene loads) and clear of the banner strip at the top. F3 shows or
// hides it in any run; `--show-fps` shows it from the start. It never takes a tap.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

#include <string>


namespace app {

class FrameCounter final : public eng::Behaviour {
public:
    /// The counter, or nullptr before Install.
    static inline FrameCounter* instance = nullptr;
    /// Seconds each shown value averages over.
    static constexpr double kWindow = 0.5;

    /// Builds the counter's canvas (kept across scene loads); `showing` is its state at start.
    static FrameCounter& Install(bool showing);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    /// True while the label is on screen.
    bool isShowing() const;
    /// Shows or hides the label (what F3 does).
    void SetShowing(bool on);
    /// The label's text as last set ("" before the first window has passed).
    const std::string& label() const;

    eng::Ref<eng::GameObject> panel;  ///< the label's backing, shown and hidden as one
    eng::Ref<eng::Text> text;

private:
    double seconds_ = 0;  // real seconds in this window
    int frames_ = 0;
};

}  // namespace app
