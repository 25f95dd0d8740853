// The desert's own sky and music: while the player's body stands in the desert the sky turns
// to a hot amber haze and the desert's loop plays over the muted form music; back in the city
// the city's sky and music return.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

namespace content {

class DesertAmbience : public eng::Behaviour {
public:
    eng::Ref<eng::AudioSource> desertMusic;  ///< the desert's loop
    eng::Ref<eng::AudioSource> formMusic;    ///< the level's form music, muted in the desert

    void Update() override;
    bool inDesert() const { return inside_; }

    /// The desert's sky, made once.
    static const eng::MaterialPtr& Sky();

private:
    void Enter();
    void Leave();

    bool inside_ = false;
    eng::MaterialPtr citySky_;
    eng::Color cityFog_, cityAmbient_;
};

}  // namespace content
