/*
 * Turns keys into focus moves, control callbacks or made-up touches, and lays a picture round the
 * focused control. The work meets in refresh, which runs when a list or source is set, on a
 * per-frame schedule and before a key is acted on: it asks the source, drops what cannot be
 * reached, sorts if wanted and places the ring. The focus is kept as a node, not an index, so it
 * survives a list that is reordered or grows. That node is looked up in the fresh list before it
 * is used.
 */
#include "scenes/FocusRing.h"

#include "engine/events/EventDispatcher.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

#include <algorithm>

using namespace tg;

namespace {
constexpr float kMargin = 10;     // design units between a control's box and the ring
constexpr float kGlobalZ = 40;    // over the screen's pictures, under the grown-ups' question
constexpr int kKeyPriority = -10; // before the screens' own key handlers (the back key's)
constexpr const char* kFollowKey = "focusRingFollow";

bool isBackKey(KeyCode code) {
    return code == KeyCode::Back || code == KeyCode::Backspace;
}
} // namespace

FocusRing* FocusRing::create() {
    return makeAutoreleased<FocusRing>();
}

bool FocusRing::init() {
    if (!Node::init()) return false;
    setName("focusRing");
    ring_ = Sprite::create("corner/ring.png");
    ring_->setGlobalZOrder(kGlobalZ);
    ring_->setVisible(false);
    addChild(ring_);
    return true;
}

void FocusRing::setControls(std::vector<Control> controls) {
    // The fixed list becomes a source as well, so refresh has one path. It hands out a copy each
    // time: a control dropped while hidden is back in the list once it shows again.
    source_ = [controls = std::move(controls)] { return controls; };
    reading_ = false;
    refresh();
}

void FocusRing::setSource(Source source) {
    source_ = std::move(source);
    reading_ = true;
    refresh();
}

// Only addresses are compared, so a focused_ that has left the list gives -1 and is not read. The
// index holds until the next refresh.
int FocusRing::focused() const {
    for (std::size_t i = 0; i < controls_.size(); ++i)
        if (controls_[i].node == focused_) return static_cast<int>(i);
    return -1;
}

void FocusRing::onEnter() {
    Node::onEnter();
    listener_ = EventListenerKeyboard::create();
    listener_->onKeyPressed = [this](KeyCode code, Event* event) {
        if (key(code)) event->stopPropagation();
    };
    // The back key acts on its release, as the screens' own back handlers do: a scene it opens
    // then never sees the release of the key that opened it.
    listener_->onKeyReleased = [this](KeyCode code, Event* event) {
        if (!isBackKey(code) || !back_ || !isRunning()) return;
        if (getScene() != Director::instance().getRunningScene() || Director::instance().isInTransition())
            return;
        // When the button is hidden or off screen the event is not stopped, so the back key goes
        // on to the screen's own handler.
        if (!reachable(back_)) return;
        tap({back_});
        event->stopPropagation();
    };
    Director::instance().getEventDispatcher().addEventListenerWithFixedPriority(listener_.get(),
                                                                                kKeyPriority);
    // Panels slide and grids fold: the ring follows its control, and hides when it goes.
    schedule([this](float) { refresh(); }, kFollowKey);
}

void FocusRing::onExit() {
    // The listener's callbacks hold this, so it must leave the dispatcher before the ring goes.
    if (listener_) Director::instance().getEventDispatcher().removeEventListener(listener_.get());
    listener_ = nullptr;
    unschedule(kFollowKey);
    Node::onExit();
}

bool FocusRing::key(KeyCode code) {
    if (!source_ || !isRunning()) return false;
    // A screen that is leaving, or covered by a question, takes no keys.
    if (getScene() != Director::instance().getRunningScene() || Director::instance().isInTransition())
        return false;
    // The list may have changed since the last frame. The pointer taken from it below holds only
    // until the list is built again.
    refresh();
    if (controls_.empty()) return false;
    const int at = focused();
    const Control* in = at >= 0 ? &controls_[at] : nullptr;
    switch (code) {
    case KeyCode::Tab:
    case KeyCode::Down:
        move(+1);
        return true;
    case KeyCode::BackTab:
    case KeyCode::Up:
        move(-1);
        return true;
    case KeyCode::Left:
    case KeyCode::Right: {
        const int step = code == KeyCode::Right ? 1 : -1;
        // Only Left and Right go to the control; Up, Down and Tab still move the ring, so the
        // focus can leave a slider.
        if (in && in->adjust)
            in->adjust(step);
        else
            move(step);
        return true;
    }
    case KeyCode::Enter:
    case KeyCode::Space:
        // Nothing is in focus yet, so the key is left to the other handlers.
        if (!in) return false;
        if (in->press) {
            in->press();
        } else {
            // A copy: the tap may change what the source lists.
            const Control pressed = *in;
            tap(pressed);
        }
        return true;
    default:
        return false;
    }
}

// A bounding box is in the parent's space, so the parent converts it. Taking the lower and the
// greater of the two converted corners keeps width and height positive under a mirrored parent.
Rect FocusRing::worldBox(const Node* node) {
    const Rect box = node->getBoundingBox();
    const Node* parent = node->getParent();
    if (!parent) return box;
    const Vec2 a = parent->convertToWorldSpace(box.origin);
    const Vec2 b = parent->convertToWorldSpace({box.maxX(), box.maxY()});
    const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x, b.x) - x, std::max(a.y, b.y) - y};
}

bool FocusRing::reachable(const Node* node) {
    if (!node || !node->isRunning()) return false;
    for (const Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    // A partial overlap is enough, a shared edge is not: with a visible area from x 0 to 960, a
    // box starting at 950 counts and one starting at 960 does not.
    const Rect box = worldBox(node);
    const Vec2 origin = Director::instance().getVisibleOrigin();
    const Size size = Director::instance().getVisibleSize();
    return box.size.width > 0 && box.size.height > 0 && box.maxX() > origin.x &&
           box.origin.x < origin.x + size.width && box.maxY() > origin.y &&
           box.origin.y < origin.y + size.height;
}

// Reads the box of every node, so the list must hold no null; refresh filters first.
void FocusRing::sortInReadingOrder(std::vector<Control>& controls) {
    struct Placed {
        Control control;
        Rect box;
    };
    std::vector<Placed> placed;
    for (Control& c : controls) {
        const Rect box = worldBox(c.node);
        placed.push_back({std::move(c), box});
    }
    // World y grows upwards, so the greater middle comes first. Equal ones keep the source's
    // order.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.box.midY() > b.box.midY(); });
    // A row: those whose middles lie within the height of the row's topmost one.
    for (std::size_t start = 0; start < placed.size();) {
        std::size_t end = start + 1;
        // Example: the topmost box has its middle at 500 and its bottom at 470. A middle at 475
        // joins the row, one at 460 starts the next. The row's end must be found before the sort
        // across, which may put another box at start.
        while (end < placed.size() && placed[end].box.midY() >= placed[start].box.origin.y)
            ++end;
        std::stable_sort(placed.begin() + static_cast<long>(start), placed.begin() + static_cast<long>(end),
                         [](const Placed& a, const Placed& b) { return a.box.midX() < b.box.midX(); });
        start = end;
    }
    controls.clear();
    for (Placed& p : placed)
        controls.push_back(std::move(p.control));
}

void FocusRing::refresh() {
    std::vector<Control> all = source_ ? source_() : std::vector<Control>{};
    std::erase_if(all, [](const Control& c) { return !reachable(c.node); });
    if (reading_) sortInReadingOrder(all);
    controls_ = std::move(all);
    const int at = focused();
    // Updated only while the focus is in the list, so it remembers the place of a control that has
    // gone.
    if (at >= 0) lastIndex_ = at;
    place();
}

// Needs a list that is not empty, which key checks first. Going back from the first of 5 gives (0
// - 1 + 5) % 5 = 4, the last. If the control at 2 went and 4 remain, a step on lands on 2 and a
// step back on 1.
void FocusRing::move(int step) {
    const int n = static_cast<int>(controls_.size());
    const int at = focused();
    int next;
    if (at >= 0)
        next = (at + step + n) % n;
    else if (lastIndex_ >= 0) // its control went: on from the one now in its place
        next = std::clamp(step > 0 ? lastIndex_ : lastIndex_ - 1, 0, n - 1);
    else
        next = step > 0 ? 0 : n - 1;
    focused_ = controls_[next].node;
    lastIndex_ = next;
    place();
}

void FocusRing::place() {
    const bool shown = focused() >= 0;
    ring_->setVisible(shown);
    if (!shown) return;
    // Reading focused_ is allowed here because it was just found among the reachable controls.
    const Rect box = worldBox(focused_);
    const Vec2 low = convertToNodeSpace(box.origin);
    const Vec2 high = convertToNodeSpace({box.maxX(), box.maxY()});
    const Size picture = ring_->getContentSize();
    ring_->setPosition((low.x + high.x) / 2, (low.y + high.y) / 2);
    // Example: a control 100 wide and a picture 60 wide give (100 + 20) / 60 = 2.
    ring_->setScale((high.x - low.x + 2 * kMargin) / picture.width,
                    (high.y - low.y + 2 * kMargin) / picture.height);
}

void FocusRing::tap(const Control& control) {
    EventDispatcher& events = Director::instance().getEventDispatcher();
    const Rect from = worldBox(control.node);
    // The start point is taken beforehand, so without a drop target the touch ends where it began
    // even if the handler moved the node.
    events.dispatchTouch(TouchPhase::Began, kTouchId, {from.midX(), from.midY()});
    if (control.dropOn) {
        // Read after the Began was handled, so the drag ends where the target stands by then.
        const Rect to = worldBox(control.dropOn);
        events.dispatchTouch(TouchPhase::Moved, kTouchId, {to.midX(), to.midY()});
        events.dispatchTouch(TouchPhase::Ended, kTouchId, {to.midX(), to.midY()});
    } else {
        events.dispatchTouch(TouchPhase::Ended, kTouchId, {from.midX(), from.midY()});
    }
}
