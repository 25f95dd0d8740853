#include "game/menu/SplashScreen.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/GameScenes.h"

namespace game {

void SplashScreen::OnEnable() { StartCoroutine(Loading()); }

void SplashScreen::SetStatus(const char* text) {
    if (eng::Text* t = loadingText.get()) t->text = text;
}

// The texts are cosmetic: the menu loads as soon as the bar is full, whichever line is showing.
eng::Routine SplashScreen::Loading() {
    co_await eng::WaitForSeconds(1);
    startLoading = true;
    SetStatus("Connecting To Server...");
    co_await eng::WaitForSeconds(4);
    SetStatus("Initializing Assets...");
    co_await eng::WaitForSeconds(4);
    SetStatus("Loading Game...");
}

void SplashScreen::Update() {
    if (!startLoading) return;
    eng::Slider* bar = loadingSlider.get();
    if (!bar) return;
    bar->SetValue(bar->value() + fillerSpeed * eng::Time::deltaTime);
    if (bar->value() >= bar->maxValue()) {
        startLoading = false;
        eng::SceneManager::LoadScene(GameScenes::Menu);
    }
}

}  // namespace game
