// The relay on an animated object inside a cutscene: its timeline signals and animation events
// reach the cutscene it belongs to.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class CutScene_Script;

class CutSceneEvent final : public eng::Behaviour {
public:
    eng::Ref<CutScene_Script> cutScene_Script;  ///< the cutscene this object reports to

    const eng::OpTable& Ops() const override;

    /// The cutscene's end.
    void cutScene_end();
    /// Caption `index` of the cutscene.
    void showText(int index);
};

}  // namespace game
