#include "scenes/ModalInput.h"
#include "scenes/GrownUpsQuestion.h"

#include "engine/base/Random.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

#include <optional>
#include <string>

using namespace tg;

namespace {

constexpr int kListenerPriority = -100; // before every scene's own listeners
constexpr float kGlyphWidth = 44;
const Color3B kResting{150, 150, 160};

GrownUpsQuestion* up = nullptr;

QuestionPad& sharedPad() {
    // One source of questions for the whole run, so a closed question does not come back.
    static QuestionPad pad(playerSeed());
    return pad;
}


std::string digitPicture(char digit) {
    return std::string("grownups/digit") + digit + ".png";
}

} // namespace

GrownUpsQuestion* GrownUpsQuestion::ask(std::function<void()> passed, std::function<void()> closed) {
    Scene* scene = Director::instance().getRunningScene();
    if (up || !scene) return nullptr;
    GrownUpsQuestion* question = create(std::move(passed), std::move(closed));
    if (question) scene->addChild(question, 1000);
    return question;
}

GrownUpsQuestion* GrownUpsQuestion::showing() {
    return up;
}

const QuestionPad& GrownUpsQuestion::pad() const {
    return sharedPad();
}

GrownUpsQuestion* GrownUpsQuestion::create(std::function<void()> passed, std::function<void()> closed) {
    return makeAutoreleased<GrownUpsQuestion>(std::move(passed), std::move(closed));
}

GrownUpsQuestion::~GrownUpsQuestion() {
    if (up == this) up = nullptr;
}

Sprite* GrownUpsQuestion::addPicture(const std::string& name, Vec2 position, Node* parent) {
    Sprite* sprite = Sprite::create(name);
    sprite->setPosition(position);
    sprite->setGlobalZOrder(kGlobalZ);
    (parent ? parent : this)->addChild(sprite);
    return sprite;
}

bool GrownUpsQuestion::init(std::function<void()> passed, std::function<void()> closed) {
    if (!Layer::init()) return false;
    // Scripts and tests reach it by name ("…/grownUps/key7").
    setName("grownUps");
    passed_ = std::move(passed);
    closed_ = std::move(closed);
    up = this;
    sharedPad().start();

    Sprite* veil = addPicture("grownups/veil.png", {480, 320});
    veil->setScale(960 / veil->getContentSize().width, 640 / veil->getContentSize().height);
    addPicture("grownups/card.png", {QuestionPad::kCard.midX(), QuestionPad::kCard.midY()});
    addPicture("grownups/close.png", QuestionPad::kCancelCentre)->setName("cancel");
    pad_ = Node::create();
    addChild(pad_);
    for (int key = 0; key <= QuestionPad::kTick; ++key) {
        const Vec2 at = QuestionPad::keyCentre(key);
        const std::string face = key == QuestionPad::kErase  ? "grownups/erase.png"
                                 : key == QuestionPad::kTick ? "grownups/tick.png"
                                                             : "grownups/key.png";
        Sprite* button = addPicture(face, at, pad_);
        button->setName(key == QuestionPad::kErase  ? "erase"
                        : key == QuestionPad::kTick ? "tick"
                                                    : "key" + std::to_string(key));
        if (key <= 9) addPicture(digitPicture(static_cast<char>('0' + key)), at, pad_);
    }
    tryAgain_ = addPicture("grownups/tryAgain.png", {480, QuestionPad::kQuestionY - 48});
    tryAgain_->setVisible(false);
    showQuestion();

    // Every touch is the question's while it is up: a tap beside the card closes it.
    // Every key too; the back key acts on its release, as the scenes' own back handlers do, so
    // its release does not reach them once the question has closed.
    input_.take(
        kListenerPriority, [this](Vec2 point) { handle(sharedPad().tap(point)); },
        [this](KeyCode code) {
            if (code != KeyCode::Back) handle(sharedPad().key(code));
        },
        [this](KeyCode code) {
            if (code == KeyCode::Back) handle(sharedPad().key(code));
        });

    schedule(
        [this](float dt) {
            const bool resting = sharedPad().isPaused();
            sharedPad().advance(dt);
            if (resting && !sharedPad().isPaused()) showQuestion();
        },
        "pause");
    return true;
}

void GrownUpsQuestion::showQuestion() {
    // "a × b = __": the factors, the signs and the two answer places, centred on their line.
    if (line_) line_->removeFromParent();
    line_ = Node::create();
    line_->setName("question");
    addChild(line_);
    const QuestionPad& pad = sharedPad();
    std::vector<std::string> glyphs{digitPicture(static_cast<char>('0' + pad.first())), "grownups/times.png",
                                    digitPicture(static_cast<char>('0' + pad.second())),
                                    "grownups/equals.png"};
    for (int i = 0; i < QuestionPad::kAnswerDigits; ++i)
        glyphs.push_back(i < static_cast<int>(pad.typed().size()) ? digitPicture(pad.typed()[i])
                                                                  : "grownups/slot.png");
    float x = 480 - kGlyphWidth * static_cast<float>(glyphs.size() - 1) / 2;
    for (const std::string& glyph : glyphs) {
        addPicture(glyph, {x, QuestionPad::kQuestionY}, line_);
        x += kGlyphWidth;
    }
    // Scripts and tests read the factors' pictures at "question/first" and "question/second".
    line_->getChildren()[0]->setName("first");
    line_->getChildren()[2]->setName("second");
    const bool resting = pad.isPaused();
    tryAgain_->setVisible(resting);
    for (Node* key : pad_->getChildren())
        key->setColor(resting ? kResting : Color3B::WHITE);
}

void GrownUpsQuestion::handle(QuestionPad::Outcome outcome) {
    switch (outcome) {
    case QuestionPad::Outcome::Passed:
        finish(true);
        return;
    case QuestionPad::Outcome::Closed:
        finish(false);
        return;
    case QuestionPad::Outcome::Wrong:
    case QuestionPad::Outcome::None:
        if (!finished_) showQuestion();
        return;
    }
}

void GrownUpsQuestion::finish(bool passed) {
    if (finished_) return;
    finished_ = true;
    auto then = std::move(passed ? passed_ : closed_);
    passed_ = closed_ = nullptr;
    removeFromParent(); // onExit lets go of the listeners
    if (then) then();
}

void GrownUpsQuestion::onExit() {
    if (up == this) up = nullptr;
    // A scene that leaves takes its question with it: the question counts as not answered.
    input_.release();
    Layer::onExit();
}
