/*
 * Lays a black sprite whose lower-left anchor makes its scaling grow up and right.
 */
#include "scenes/BlackBand.h"

#include "engine/render/Sprite.h"

tg::Sprite* addBlackBand(tg::Node* layer) {
    tg::Sprite* band = tg::Sprite::create("black.png");
    band->setAnchorPoint({0, 0});
    band->setScale(9.8f, 10.0f);
    band->setPosition(0, 640);
    layer->addChild(band, 20);
    return band;
}
