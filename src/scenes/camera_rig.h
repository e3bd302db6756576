#pragma once
// Every scene's "Main Camera": half the 1920-unit design height, fitted to the screen.
#include "platform/scene.h"

class Camera;

Camera& AddMainCamera(Scene& s);
