/*
 * Plays a timeline backwards by stepping its time down by hand, one evaluated pose per frame.
 * ReversePlay picks the host and starts ReversePlayRoutine there; the routine holds the timeline
 * by Ref and tests it again after waits, since it can vanish between frames.
 */
#include "game/levelflow/TimelineExtention.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "game/behaviours/ExtentionObject.h"

#include <algorithm>

namespace game {

eng::Coroutine TimelineExtention::ReversePlay(eng::PlayableDirector& timeline) {
    ExtentionObject* host = ExtentionObject::Instance();
    if (!host) {
        eng::Log::Warn("TimelineExtention: no routine host; call ExtentionObject::EnsureCreated() at app start");
        host = &ExtentionObject::EnsureCreated();
    }
    return host->StartCoroutine(ReversePlayRoutine(eng::Ref<eng::PlayableDirector>(timeline)));
}

eng::Routine TimelineExtention::ReversePlayRoutine(eng::Ref<eng::PlayableDirector> timeline) {
    if (!timeline) co_return;
    const eng::DirectorUpdateMode mode = timeline->timeUpdateMode;
    // In manual mode the SetTime and Evaluate pairs below drive the pose; the old mode is put back
    // at the end.
    timeline->timeUpdateMode = eng::DirectorUpdateMode::Manual;
    const double duration = timeline->duration();
    const float now = static_cast<float>(timeline->time());
    if (eng::Mathf::Approximately(now, static_cast<float>(duration)) || eng::Mathf::Approximately(now, 0.0f)) {
        timeline->SetTime(duration);
        timeline->Evaluate();
        co_await _framewait;
    }
    // From the middle too the counter starts at the end: the whole span always plays back.
    double counter = duration;
    // With 0.02 left and a 0.03 frame, counter becomes -0.01, is clamped to pose 0, and the loop
    // ends. A zero deltaTime just holds the pose.
    while (counter > 0) {
        if (!timeline) co_return;  // its scene unloaded; the host outlives it
        counter -= eng::Time::deltaTime;
        timeline->SetTime(std::max(counter, 0.0));
        timeline->Evaluate();
        co_await _framewait;
    }
    if (!timeline) co_return;
    timeline->SetTime(0);
    timeline->Evaluate();
    timeline->timeUpdateMode = mode;
    timeline->Stop();
}

}  // namespace game
