#pragma once
// The application around the game: quitting, the browser, frame rate.

#include "engine/engine.h"

namespace velmora {

class App : public Service {
public:
    virtual void quit() = 0;
    virtual bool quitRequested() const = 0;
};

}  // namespace velmora
