#pragma once
// Each platform part installs itself: its component classes, its asset loaders and
// its service. A part that a run does not need (a window for a headless run) picks
// the right backend from the options.

#include <memory>

#include "engine/engine.h"
#include "platform/app/options.h"
#include "platform/render/render_surface.h"

namespace velmora {

void installPhysics(Engine& engine, const RunOptions& options);
void installNavigation(Engine& engine, const RunOptions& options);
void installAnimation(Engine& engine, const RunOptions& options);
void installAudio(Engine& engine, const RunOptions& options);
void installRender(Engine& engine, const RunOptions& options);
void installModels(Engine& engine, const RunOptions& options);
void installUi(Engine& engine, const RunOptions& options);
void installInput(Engine& engine, const RunOptions& options);
void installPrefs(Engine& engine, const RunOptions& options);
void installAds(Engine& engine, const RunOptions& options);
void installApp(Engine& engine, const RunOptions& options);
void installSettings(Engine& engine, const RunOptions& options);

// What the installed application draws on (a window, a page's canvas); empty when the
// run draws nothing.
std::shared_ptr<RenderSurface> renderSurface(const Engine& engine);
// Adds the window's or page's events as an input source when the run shows one.
void connectWindowEvents(Engine& engine);

// An engine with every part installed and the scene list read; the game's component
// classes are registered by the caller. Throws SceneFileError for a bad scene list.
std::unique_ptr<Engine> makeEngine(const RunOptions& options);

}  // namespace velmora
