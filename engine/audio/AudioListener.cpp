/*
 * Registers the listener with the AudioSystem while it is enabled and warns when another one is
 * already in use.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace eng {

void AudioListener::OnEnable() {
    AudioSystem& audio = AudioSystem::Get();
    if (audio.listener() && audio.listener() != this)
        Log::Warn("AudioListener: more than one in the scene; '{}' is heard from now", gameObject().name);
    audio.AddListener(*this);
}

void AudioListener::OnDisable() {
    // Looks for an existing system instead of calling Get, which would install one just to remove
    // a listener.
    if (Engine* e = Engine::TryGet())
        if (AudioSystem* audio = e->GetSystem<AudioSystem>()) audio->RemoveListener(*this);
}

}  // namespace eng
