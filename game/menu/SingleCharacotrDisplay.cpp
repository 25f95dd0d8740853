/*
 * Types a caption into a text component from a coroutine while its voice clip plays alongside.
 * BuildText reads the member text again after each wait, so ShowText stops the old routine before
 * replacing that text.
 */
#include "game/menu/SingleCharacotrDisplay.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace game {

void SingleCharacotrDisplay::OnEnable() {
    if (eng::Text* t = textComponent.get()) t->text.clear();
}

void SingleCharacotrDisplay::ShowText(const std::string& caption, const eng::AudioClipRef& clip) {
    eng::Log::Info("{}", caption);
    if (typing_) StopCoroutine(typing_);
    text = caption;
    if (eng::Text* t = textComponent.get()) t->text.clear();
    typing_ = StartCoroutine(BuildText());
    if (eng::AudioSource* s = audioSource.get()) {
        s->Stop();
        if (clip) s->PlayOneShot(clip);
    }
}

eng::Routine SingleCharacotrDisplay::BuildText() {
    // Whole UTF-8 sequences at a time, so a caption with accents never shows half a character.
    for (size_t i = 0; i < text.size();) {
        // The lead byte gives the length: 0xC3 starts two bytes, 0xE2 three and 0xF0 four, while
        // values below 0xC0 count as one.
        size_t len = 1;
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        if (lead >= 0xF0) len = 4;
        else if (lead >= 0xE0) len = 3;
        else if (lead >= 0xC0) len = 2;
        // A sequence cut off at the end is shortened to the bytes that remain.
        len = std::min(len, text.size() - i);
        if (eng::Text* t = textComponent.get()) t->text += text.substr(i, len);
        i += len;
        co_await eng::WaitForSeconds(timeLapse);
    }
    typing_ = {};
}

}  // namespace game
