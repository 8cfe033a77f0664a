#pragma once
// The grown-ups' question on screen: QuestionPad's card, keypad and question drawn over the
// running scene (pictures of grownups/, words in the player's language), in front of everything
// it holds. While it is up it takes every touch and every key: nothing reaches the scene below.
// A link, the corner, the exit lock and the break card all ask it before they go on.

#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"
#include "scenes/ModalInput.h"
#include "scenes/QuestionPad.h"

#include <functional>

namespace tg {
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class Sprite;
} // namespace tg

class GrownUpsQuestion : public tg::Layer {
public:
    // Draws above the scene's own pictures, the promotion panel's included.
    static constexpr float kGlobalZ = 50;

    // Puts the question over the running scene; passed runs once it is answered right, closed
    // when it is cancelled or struck out. nullptr (nothing asked) when a question is already up
    // or no scene runs.
    static GrownUpsQuestion* ask(std::function<void()> passed, std::function<void()> closed = {});
    // The question up now, or nullptr.
    static GrownUpsQuestion* showing();

    const QuestionPad& pad() const;

    // Auto-released.
    static GrownUpsQuestion* create(std::function<void()> passed, std::function<void()> closed);
    bool init(std::function<void()> passed, std::function<void()> closed);
    using tg::Layer::init;
    void onExit() override;

protected:
    GrownUpsQuestion() = default;
    ~GrownUpsQuestion() override;
    template <class T, class... Args> friend T* tg::makeAutoreleased(Args&&...);

private:
    void handle(QuestionPad::Outcome outcome);
    void showQuestion();
    void finish(bool passed);
    tg::Sprite* addPicture(const std::string& name, tg::Vec2 position, tg::Node* parent = nullptr);

    std::function<void()> passed_, closed_;
    ModalInput input_;         // every touch and key while it is up
    tg::Node* line_ = nullptr; // the question's line, made again for each question
    tg::Node* pad_ = nullptr;  // the keys, greyed while they rest
    tg::Sprite* tryAgain_ = nullptr;
    bool finished_ = false;
};
