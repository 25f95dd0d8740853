#include "game/levelflow/DisablePointer.h"

#include "engine/core/GameObject.h"

namespace game {

void DisablePointer::OnEnable() {
    StopAllCoroutines();  // a behaviour switched off and on again while shown starts over
    StartCoroutine(HideLater());
}

eng::Routine DisablePointer::HideLater() {
    co_await eng::WaitForSeconds(kShowSeconds);
    gameObject().SetActive(false);
}

}  // namespace game
