#include "bridge/SendMessageWithParams.h"

#include "bridge/Outgoing.h"
#include "bridge/ScreenHeight.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"

#include <atomic>

namespace bridge {

namespace {
std::atomic<int> gScreenPixelHeight{0};
}

void refreshScreenPixelHeight() {
    // Without a view the design area is drawn one pixel a unit.
    const tg::Director& director = tg::Director::instance();
    const float scale = director.getView() ? director.getView()->getScaleY() : 1.0f;
    gScreenPixelHeight.store(static_cast<int>(scale * director.getWinSize().height));
}

int screenPixelHeight() {
    return gScreenPixelHeight.load();
}

} // namespace bridge

void SendMessageWithParams(const std::string& name, tg::Ref* params) {
    // This is the main thread's way out, so the one place the view may be read for the bridge.
    bridge::refreshScreenPixelHeight();
    bridge::sendMessage(name, params);
}
