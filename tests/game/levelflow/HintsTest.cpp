// The self-running hints: the typewriter and its OK button one letter early, and the pointer
// that hides ten seconds after each showing.
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Text.h"
#include "game/levelflow/DisablePointer.h"
#include "game/levelflow/PlayingText.h"
#include "support/EngineFixture.h"

namespace game::test {
namespace {

class HintsTest : public eng::test::EngineTest {};

TEST_F(HintsTest, TheTypewritersOkButtonComesOneLetterBeforeTheLast) {
    struct Case {
        const char* message;
        int okAfterLetters;  // letters typed when the OK button shows
    };
    // "HELLO": the leading space makes the display as long as the message after four letters.
    // A one-letter message can only be done after its letter; an empty one at once.
    const Case cases[] = {{"HELLO", 4}, {"Héllo", 4}, {"A", 1}, {"", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        eng::GameObject& hint = eng::GameObject::Create("Hint");
        hint.SetActive(false);
        auto& typing = hint.AddComponent<PlayingText>();
        typing.message = {c.message, "never typed"};
        typing.letterPause = 0.1f;
        typing.myText = hint.AddComponent<eng::Text>();
        typing.okBtn = eng::GameObject::Create("OK", hint.transform());
        typing.okBtn->SetActive(false);
        hint.SetActive(true);
        int okAt = -1;
        for (int frame = 0; frame < 60 && okAt < 0; ++frame) {
            if (typing.okBtn->activeSelf()) okAt = typing.i;
            Tick(6);  // a tenth of a second: one letter
        }
        EXPECT_EQ(okAt, c.okAfterLetters);
        RunFor(1.0);
        EXPECT_EQ(typing.myText->text, std::string(" ") + c.message) << "the display shows what was typed";
        eng::DestroyImmediate(hint);
    }
}

TEST_F(HintsTest, APointerHidesTenSecondsAfterEachShowing) {
    eng::GameObject& arrow = eng::GameObject::Create("Pointer");
    arrow.AddComponent<DisablePointer>();
    RunFor(9.9);
    EXPECT_TRUE(arrow.activeSelf());
    RunFor(0.2);
    EXPECT_FALSE(arrow.activeSelf());

    arrow.SetActive(true);
    RunFor(6.0);
    arrow.SetActive(false);
    arrow.SetActive(true);  // shown again: a fresh ten seconds
    RunFor(6.0);
    EXPECT_TRUE(arrow.activeSelf()) << "the first showing's wait ended with it";
    RunFor(4.2);
    EXPECT_FALSE(arrow.activeSelf());
}

}  // namespace
}  // namespace game::test
