/*
 * Counts play time and, once the corner's minutes have passed, lays a card over the running scene
 * that takes the input. showIfDue compares playedSeconds with the setting and adds the card; a
 * press on its gear leads through the grown-ups' question to restart and removal. The count and
 * the pointer to the current card are shared by the whole program, so they outlive a scene.
 */
#include "scenes/ModalInput.h"
#include "scenes/BreakReminder.h"

#include "engine/events/EventDispatcher.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scenefile/SceneLoader.h"
#include "engine/scenefile/Timeline.h"
#include "scenes/GrownUpsQuestion.h"
#include "scenes/HitTest.h"
#include "services/CornerSettings.h"

#include <string>

using namespace tg;

namespace {

constexpr int kListenerPriority = -90; // before the level's own, after the question's
// One below the question, so the question opened from the gear is drawn over the card.
constexpr float kGlobalZ = GrownUpsQuestion::kGlobalZ - 1;

// Set in init, cleared by onExit or the destructor; while it is set showIfDue adds no second card.
BreakReminder* up = nullptr;
double countedFrom = 0; // the clock's time the minutes count from

double directorSeconds() {
    const Director& d = Director::instance();
    return static_cast<double>(d.getTotalFrames()) * d.getAnimationInterval();
}
std::function<double()>& playClock() {
    static std::function<double()> seconds = directorSeconds;
    return seconds;
}


// Over everything of the level's, the whole of a girl's tree.
void raise(Node* node) {
    node->setGlobalZOrder(kGlobalZ);
    for (Node* child : node->getChildren())
        raise(child);
}

} // namespace

double BreakReminder::playedSeconds() {
    const double now = playClock()();
    // A clock started over (a director reset) starts the count over too.
    if (now < countedFrom) countedFrom = 0;
    return now - countedFrom;
}

void BreakReminder::setClock(std::function<double()> seconds) {
    playClock() = seconds ? std::move(seconds) : directorSeconds;
    // A new clock counts from its own zero: one that already reads 90 gives 90 played seconds.
    countedFrom = 0;
}

bool BreakReminder::isDue() {
    const int minutes = CornerSettings::current().breakMinutes;
    // The tiny allowance absorbs rounding in the clock's product, so 10 minutes are due at 600 s
    // even if it reads a hair less. Zero minutes means off.
    return minutes > 0 && playedSeconds() + 1e-6 >= minutes * 60.0;
}

void BreakReminder::restart() {
    countedFrom = playClock()();
}

BreakReminder* BreakReminder::showIfDue() {
    Scene* scene = Director::instance().getRunningScene();
    if (up || !scene || !isDue()) return nullptr;
    BreakReminder* card = create();
    if (card) scene->addChild(card, 999);
    return card;
}

BreakReminder* BreakReminder::showing() {
    return up;
}

BreakReminder* BreakReminder::create() {
    return makeAutoreleased<BreakReminder>();
}

BreakReminder::~BreakReminder() {
    if (up == this) up = nullptr;
}

bool BreakReminder::init() {
    if (!Layer::init()) return false;
    setName("breakCard");
    up = this;
    auto add = [this](Node* node, Vec2 at) {
        node->setPosition(at);
        node->setGlobalZOrder(kGlobalZ);
        addChild(node);
        return node;
    };
    Sprite* veil = Sprite::create("grownups/veil.png");
    // Stretched to 960 × 640 whatever the picture's size: one 96 wide is scaled by 10.
    add(veil, {480, 320})->setScale(960 / veil->getContentSize().width, 640 / veil->getContentSize().height);
    add(Sprite::create("grownups/breakCard.png"), {480, 320});
    // The two girls wave from either side of the card.
    for (int i = 0; i < 2; ++i) {
        const std::string file = "MainMenuGirl" + std::to_string(i + 1) + ".csb";
        Node* girl = SceneLoader::load(file);
        girl->setScale(0.55f);
        add(girl, {i == 0 ? 170.0f : 790.0f, 60});
        raise(girl);
        runTimeline(girl, file)->play("MainAni", true);
        runTimeline(girl, file)->play("Breathing", true);
    }
    gear_ = Sprite::create("corner/gear.png");
    gear_->setName("gear");
    add(gear_, kGearCentre);

    // Nothing below takes a touch or a key while the card is up; its gear asks the question.
    input_.take(
        kListenerPriority,
        [this](Vec2 point) {
            if (touchHits(gear_, point)) askToClose();
        },
        [this](KeyCode code) {
            if (code == KeyCode::Enter || code == KeyCode::Space) askToClose();
        });
    return true;
}

void BreakReminder::askToClose() {
    GrownUpsQuestion::ask([this] {
        // Removal comes last because it can free the card.
        restart();
        removeFromParent();
    });
}

void BreakReminder::onExit() {
    // The count is not restarted here, so a card that goes with its scene leaves the reminder due.
    if (up == this) up = nullptr;
    input_.release();
    Layer::onExit();
}
