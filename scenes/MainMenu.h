#pragma once
#include "engine/scene/Scene.h"
// TEMPORARY stand-in until the main menu lands.
class MainMenu { public: static tg::Scene* createScene() { return tg::Scene::create(); } };
