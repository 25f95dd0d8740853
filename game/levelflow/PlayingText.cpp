#include "game/levelflow/PlayingText.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace game {
namespace {

/// Bytes of the UTF-8 sequence that starts with `lead`.
size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

size_t CodePoints(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

void PlayingText::OnEnable() {
    StopAllCoroutines();
    currentWord = " ";
    i = 0;
    StartCoroutine(TypeText());
}

void PlayingText::Update() {
    if (myText) myText->text = currentWord;
}

eng::Routine PlayingText::TypeText() {
    if (message.empty() || message.front().empty()) {
        // Nothing to read: the player must still be able to go on.
        eng::Log::Warn("PlayingText on \"{}\": no message to type; showing its OK button at once", gameObject().name);
        if (okBtn) okBtn->SetActive(true);
        co_return;
    }
    const std::string text = message.front();
    const size_t letters = CodePoints(text);
    for (size_t at = 0; at < text.size();) {
        const size_t len = std::min(SequenceLength(static_cast<unsigned char>(text[at])), text.size() - at);
        co_await eng::WaitForSeconds(letterPause);
        currentWord += text.substr(at, len);
        at += len;
        ++i;
        if (audiosource) audiosource->Play();
        // The display starts with a space, so this holds one letter before the last; a
        // one-letter message reaches it only after its letter, hence "at least".
        if (CodePoints(currentWord) >= letters && okBtn) okBtn->SetActive(true);
    }
}

}  // namespace game
