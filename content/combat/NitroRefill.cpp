#include "content/combat/NitroRefill.h"

#include "content/uikit/UiKit.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/combat/PowersHandler.h"
#include "game/levelflow/MainManager.h"
#include "game/transform/NitroCustom.h"

namespace content {

using namespace UiKit;

void BuildNitroRefill(game::MainManager& mm) {
    if (!mm.carCanvas) return;
    eng::Transform& canvas = mm.carCanvas->transform();
    const eng::Color nitroBlue{0.2f, 0.6f, 1.0f, 1};

    // The gauge, the NITRO button and its empty look are the boost's own (the driving canvas's
    // NitroCustom): a refill fills what the boost burns.
    const auto* nitro = mm.carCanvas->GetComponent<game::NitroCustom>();
    if (!nitro) return;

    // The refill's progress across the middle of the screen.
    eng::Slider& progress = eng::CreateSlider("NitroFillSlider", canvas, {600, 40}, 0, 1, 0);
    Pin(progress.gameObject(), {0.5f, 0.62f}, {600, 40}, {0, 0});
    progress.interactable = false;
    progress.gameObject().SetActive(false);

    std::vector<eng::Ref<eng::GameObject>> handlers;
    for (auto& bus : mm.Bus) handlers.push_back(bus);
    handlers.push_back(mm.CarTwo);
    std::vector<eng::Ref<eng::GameObject>> controls;
    for (const char* name : {"Gas", "Brake", "Handbrake", "SteerLeft", "SteerRight"})
        if (eng::Transform* t = canvas.Find(name)) controls.push_back(t->gameObject());
    eng::Button& button = Action("FillNitroButton", canvas, "FILL NITRO", nitroBlue, {0.5f, 0.5f}, {320, 100}, {0, 120}, [handlers] {
        // The one at the station asks; the others are not standing there.
        for (const auto& h : handlers)
            if (h && h->activeInHierarchy())
                if (auto* p = h->GetComponent<game::PowersHandler>()) p->FillUpNitro();
    });
    button.gameObject().SetActive(false);
    for (auto& h : handlers) {
        auto* p = h ? h->GetComponent<game::PowersHandler>() : nullptr;
        if (!p) continue;
        p->fillUpNitroBtn = button.gameObject();
        p->nitroFillSlider = progress;
        p->nitroFillerImage = nitro->nosFiller;
        p->nitroBtn = nitro->nitroBtnFull;
        p->nitroBtnEmpty = nitro->nitroBtnEmpty;
        p->carControls = controls;
    }
}

}  // namespace content
