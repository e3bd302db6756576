#pragma once
// The result scene's two top buttons: back to the title, as every top button of the game.
#include "platform/object.h"

class BackToTitle : public Component {
public:
    void OnTapBack();
};
