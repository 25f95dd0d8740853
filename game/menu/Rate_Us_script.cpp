/*
 * Lights the stars up to the tapped index, opens the store page for an index of 3 or more, and
 * hides the panel by a timer. Opening the panel and tapping a star share one coroutine handle,
 * pendingHide_, so a tap stops the running countdown before it starts the shorter one.
 */
#include "game/menu/Rate_Us_script.h"

#include "engine/anim/Animator.h"
#include "game/menu/MenuLinks.h"

#include <algorithm>

namespace game {

const eng::OpTable& Rate_Us_script::Ops() const {
    static const eng::OpTable table{
        eng::Op<int>("setRate", &Rate_Us_script::setRate),
        eng::Op("Rate_yes", &Rate_Us_script::Rate_yes),
        eng::Op("rate_later", &Rate_Us_script::rate_later),
    };
    return table;
}

void Rate_Us_script::OnEnable() {
    pendingHide_ = {};  // hiding the panel ended any earlier routine
    if (!IsMainMenu) pendingHide_ = StartCoroutine(HideAfter(kAutoHideSeconds));
}

eng::Routine Rate_Us_script::HideAfter(double realSeconds) {
    co_await eng::WaitForSecondsRealtime(realSeconds);
    // Clears the handle first, so a later CancelHide finds no finished routine to stop.
    pendingHide_ = {};
    gameObject().SetActive(false);
}

void Rate_Us_script::CancelHide() {
    if (pendingHide_) StopCoroutine(pendingHide_);
    pendingHide_ = {};
}

void Rate_Us_script::setRate(int star) {
    if (auto* a = GetComponent<eng::Animator>()) a->SetEnabled(false);
    for (const auto& s : Stars)
        if (s) s->SetActive(false);
    rateCount = star;
    // A negative star leaves them all dark. With five stars, 3 lights indices 0 to 3, and 9 is cut
    // to 4.
    if (star >= 0) {
        // A star index past the last star lights them all rather than reading past the list.
        const int last = std::min<int>(star, static_cast<int>(Stars.size()) - 1);
        for (int k = 0; k <= last; ++k)
            if (Stars[k]) Stars[k]->SetActive(true);
        if (star >= kGoodRating) MenuLinks::OpenStorePage();
    }
    CancelHide();
    pendingHide_ = StartCoroutine(HideAfter(kHideAfterRateSeconds));
}

void Rate_Us_script::Rate_yes() {
    if (rateCount >= kGoodRating) MenuLinks::OpenStorePage();
    CancelHide();
    gameObject().SetActive(false);
}

void Rate_Us_script::rate_later() { gameObject().SetActive(false); }

}  // namespace game
