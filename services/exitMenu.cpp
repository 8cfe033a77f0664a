/*
 * Makes an empty layer whose init() calls setSceneScale() on the layer passed in, not on itself,
 * so layer must exist.
 */
#include "services/exitMenu.h"

using namespace tg;

exitMenu* exitMenu::createExitMenu(Menu* menu, Node* layer) {
    return create(menu, layer);
}

exitMenu* exitMenu::create(Menu* menu, Node* layer) {
    return makeAutoreleased<exitMenu>(menu, layer);
}

bool exitMenu::init(Menu* menu, Node* layer) {
    if (!Layer::init()) return false;
    menu_ = menu;
    owner_ = layer;
    setSceneScale(layer);
    return true;
}
