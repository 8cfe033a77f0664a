#include "engine/scene/Director.h"
int main() { return 0; }
