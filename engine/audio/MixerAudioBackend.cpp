/*
 * Plays voices on SDL2_mixer channels. Start reserves a channel, stores the voice under a new
 * handle and calls PlayFrom, which fetches a converted buffer and queues a chunk pointing into it.
 * Apply then sends gain, pan and pause, skipping values the channel already has. Update goes back
 * through PlayFrom only when the pitch step or loop flag changes, and Seek does so on each call.
 * The channel stays reserved until Stop, and converted buffers are shared between voices through
 * the cache.
 */
#include "engine/audio/MixerAudioBackend.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr int kMaxChannels = 256;
constexpr int kChannelGrowth = 16;
int PitchStep(float pitch) { return static_cast<int>(std::lround(std::clamp(pitch, 0.0f, 3.0f) * 100.0f)); }
}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return nullptr;
    };
    std::unique_ptr<MixerAudioBackend> b(new MixerAudioBackend());
    // Audio that was already initialised belongs to someone else; the flag makes the destructor
    // shut down only what was started here.
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail(std::string("SDL audio: ") + SDL_GetError());
        b->ownsAudioSubsystem_ = true;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        std::string why = std::string("Mix_OpenAudio: ") + Mix_GetError();
        if (b->ownsAudioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // Cleared because b is destroyed on return, and its destructor would otherwise quit the
        // subsystem a second time.
        b->ownsAudioSubsystem_ = false;
        return fail(why);
    }
    Uint16 format = 0;
    // The device may grant another rate or channel count than requested; BufferFor converts to
    // these values.
    Mix_QuerySpec(&b->frequency_, &format, &b->deviceChannels_);
    if (format != AUDIO_S16SYS) {
        Mix_CloseAudio();
        if (b->ownsAudioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        b->ownsAudioSubsystem_ = false;
        return fail("device granted a sample format other than 16-bit");
    }
    // Sized by what the mixer really allocated, so an index here is a mixer channel number.
    b->channelInUse_.assign(Mix_AllocateChannels(32), false);
    Log::Info("Audio: {} Hz, {} channels, driver {}", b->frequency_, b->deviceChannels_,
              SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?");
    return b;
}

MixerAudioBackend::~MixerAudioBackend() {
    // Voices halt before their buffers are released, since the mixer reads the samples straight
    // from them.
    for (auto& [h, v] : voices_) Halt(v);
    voices_.clear();
    cache_.clear();
    Mix_CloseAudio();
    if (ownsAudioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Returns the clip converted to the device format at this pitch. pitchStep must be above 0, as the
// frame count divides by it; PlayFrom returns early at 0.
std::shared_ptr<MixerAudioBackend::Buffer> MixerAudioBackend::BufferFor(const AudioClipRef& clip, int pitchStep,
                                                                        bool loop) {
    const CacheKey key{clip->id(), pitchStep, loop};
    if (auto it = cache_.find(key); it != cache_.end()) return it->second.buffer;

    // Resample by the pitch into device frames; linear interpolation is plenty for synth sounds.
    const double step = clip->frequency() * (pitchStep / 100.0) / frequency_;  // clip frames per device frame
    const int srcFrames = clip->samples();
    const int srcCh = clip->channels();
    const int frames = std::max(1, static_cast<int>(std::ceil(srcFrames / step)));
    auto buffer = std::make_shared<Buffer>();
    buffer->frames = frames;
    const int copies = loop ? 2 : 1;
    buffer->pcm.resize(static_cast<size_t>(frames) * copies * deviceChannels_);
    const std::vector<float>& src = clip->data();
    for (int i = 0; i < frames; ++i) {
        const double pos = i * step;
        const int i0 = std::min(static_cast<int>(pos), srcFrames - 1);
        // A loop blends its last frame into the first; a one-shot holds its last frame.
        const int i1 = loop ? (i0 + 1) % srcFrames : std::min(i0 + 1, srcFrames - 1);
        const float frac = static_cast<float>(pos - i0);
        for (int c = 0; c < deviceChannels_; ++c) {
            // A mono clip feeds every device channel; a stereo one maps left to left and right to
            // right.
            const int sc = c % srcCh;
            const float s = src[i0 * srcCh + sc] * (1.0f - frac) + src[i1 * srcCh + sc] * frac;
            const auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
            for (int k = 0; k < copies; ++k) buffer->pcm[(static_cast<size_t>(k) * frames + i) * deviceChannels_ + c] = v;
        }
    }
    // The clip is held weakly, so the cache doesn't keep it alive and PruneCache can drop the
    // entry once it is gone.
    cache_[key] = {clip, buffer};
    return buffer;
}

void MixerAudioBackend::PruneCache() {
    for (auto it = cache_.begin(); it != cache_.end();)
        it = it->second.clip.expired() ? cache_.erase(it) : std::next(it);
}

// Reserves the lowest free channel, growing the pool by 16 when all are taken. Returns -1 at the
// 256 limit or when the mixer adds none.
int MixerAudioBackend::TakeChannel() {
    for (size_t i = 0; i < channelInUse_.size(); ++i)
        if (!channelInUse_[i]) {
            channelInUse_[i] = true;
            return static_cast<int>(i);
        }
    if (static_cast<int>(channelInUse_.size()) >= kMaxChannels) return -1;
    const int first = static_cast<int>(channelInUse_.size());
    channelInUse_.resize(Mix_AllocateChannels(first + kChannelGrowth), false);
    if (static_cast<int>(channelInUse_.size()) <= first) return -1;
    channelInUse_[first] = true;
    return first;
}

// Silences the voice but leaves its channel reserved, so PlayFrom can start it again there.
// Clearing the chunk makes a second call harmless.
void MixerAudioBackend::Halt(Voice& v) {
    if (v.channel >= 0) Mix_HaltChannel(v.channel);
    if (v.chunk) Mix_FreeChunk(v.chunk);  // a quick-loaded chunk frees only itself, not our buffer
    v.chunk = nullptr;
    v.playing = false;
}

void MixerAudioBackend::PlayFrom(Voice& v, float offset) {
    Halt(v);
    if (v.pitchStep <= 0 || v.channel < 0) return;  // held silent until the pitch comes back
    v.buffer = BufferFor(v.clip, v.pitchStep, v.loop);
    const double pitch = v.pitchStep / 100.0;
    // The offset is in clip seconds but the buffer is already pitched: 1 s at pitch 2 and 44100 Hz
    // is frame 22050.
    int start = static_cast<int>(offset * frequency_ / pitch);
    // The second modulo brings a negative start back into the range of one pass.
    start = v.loop ? ((start % v.buffer->frames) + v.buffer->frames) % v.buffer->frames
                   : std::clamp(start, 0, v.buffer->frames);
    // A loop plays one full pass from its start, running into the second copy. With 1000 frames
    // and start 300 it covers 300 to 1299, and the frame after that equals frame 300.
    const int length = v.loop ? v.buffer->frames : v.buffer->frames - start;
    if (length <= 0) return;
    const size_t frameBytes = sizeof(int16_t) * deviceChannels_;
    // The chunk borrows these samples without copying, so v.buffer has to outlive it.
    auto* bytes = reinterpret_cast<Uint8*>(v.buffer->pcm.data()) + start * frameBytes;
    v.chunk = Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(length * frameBytes));
    if (!v.chunk) {
        Log::Warn("Audio: clip '{}' could not be queued: {}", v.clip->name(), Mix_GetError());
        return;
    }
    // No real volume or pan level is -1, so the next Apply sends them all.
    v.volume = v.left = v.right = -1;  // a fresh channel start: apply everything again
    if (Mix_PlayChannel(v.channel, v.chunk, v.loop ? -1 : 0) < 0) {
        Log::Warn("Audio: clip '{}' could not start: {}", v.clip->name(), Mix_GetError());
        return;
    }
    v.playing = true;
    // Callers set v.paused before PlayFrom; Apply then sees no difference and would not pause the
    // new start itself.
    if (v.paused) Mix_Pause(v.channel);
}

void MixerAudioBackend::Apply(Voice& v, const VoiceParams& p) {
    if (v.channel < 0 || !v.playing) return;
    const int volume = static_cast<int>(std::lround(std::clamp(p.gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    if (volume != v.volume) {
        Mix_Volume(v.channel, volume);
        v.volume = volume;
    }
    const float pan = std::clamp(p.pan, -1.0f, 1.0f);
    // Panning only lowers the far side: 0 gives 255/255, and 0.5 gives 128/255.
    const int left = static_cast<int>(std::lround(255.0f * std::min(1.0f, 1.0f - pan)));
    const int right = static_cast<int>(std::lround(255.0f * std::min(1.0f, 1.0f + pan)));
    if (left != v.left || right != v.right) {
        Mix_SetPanning(v.channel, static_cast<Uint8>(left), static_cast<Uint8>(right));
        v.left = left;
        v.right = right;
    }
    if (p.paused != v.paused) {
        p.paused ? Mix_Pause(v.channel) : Mix_Resume(v.channel);
        v.paused = p.paused;
    }
}

// Returns 0 when nothing was started. Handles count up from 1, so a later call with 0 finds no
// voice and does nothing.
int MixerAudioBackend::Start(const AudioClipRef& clip, float offset, const VoiceParams& p) {
    if (!clip || clip->samples() == 0) return 0;
    // Dead cache entries are swept once per 64 starts, not on each one.
    if (++startsSincePrune_ >= 64) {
        startsSincePrune_ = 0;
        PruneCache();
    }
    Voice v;
    v.clip = clip;
    v.channel = TakeChannel();
    if (v.channel < 0) {
        Log::Warn("Audio: every mixer channel is busy; '{}' plays silently", clip->name());
        return 0;
    }
    v.pitchStep = PitchStep(p.pitch);
    v.loop = p.loop;
    v.paused = p.paused;
    const int handle = nextHandle_++;
    Voice& stored = voices_.emplace(handle, std::move(v)).first->second;
    PlayFrom(stored, offset);
    Apply(stored, p);
    return handle;
}

void MixerAudioBackend::Update(int handle, float offset, const VoiceParams& p) {
    auto it = voices_.find(handle);
    if (it == voices_.end()) return;
    Voice& v = it->second;
    const int step = PitchStep(p.pitch);
    // Pitch and looping are baked into the buffer, so a change restarts the voice at offset;
    // otherwise offset is unused. This also revives a voice held at pitch 0.
    if (step != v.pitchStep || p.loop != v.loop) {
        v.pitchStep = step;
        v.loop = p.loop;
        v.paused = p.paused;
        PlayFrom(v, offset);
    }
    Apply(v, p);
}

// Restarts with the pitch step and loop flag the voice already has; new values in p take effect at
// the next Update.
void MixerAudioBackend::Seek(int handle, float offset, const VoiceParams& p) {
    auto it = voices_.find(handle);
    if (it == voices_.end()) return;
    it->second.paused = p.paused;
    PlayFrom(it->second, offset);
    Apply(it->second, p);
}

void MixerAudioBackend::Stop(int handle) {
    auto it = voices_.find(handle);
    if (it == voices_.end()) return;
    Halt(it->second);
    // Freed only after the halt, so the next voice to take the channel finds it idle.
    if (it->second.channel >= 0) channelInUse_[it->second.channel] = false;
    voices_.erase(it);
}

bool MixerAudioBackend::IsSounding(int handle) const {
    auto it = voices_.find(handle);
    // Mix_Playing also counts a paused channel, so a paused voice still reports true.
    return it != voices_.end() && it->second.playing && Mix_Playing(it->second.channel) != 0;
}

}  // namespace eng
