#pragma once
#include "engine/scene/Scene.h"
// TEMPORARY stand-in until the selection screen lands.
class GamePlaySceneSelection { public: static tg::Scene* createScene() { return tg::Scene::create(); } };
