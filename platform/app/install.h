#pragma once
// Each platform part installs itself: its component classes, its asset loaders and
// its service. A part that a run does not need (a window for a headless run) picks
// the right backend from the options.

#include <future>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "platform/app/options.h"
#include "platform/audio/audio_backend.h"
#include "platform/render/render_surface.h"

namespace velmora {

void installPhysics(Engine& engine, const RunOptions& options);
void installNavigation(Engine& engine, const RunOptions& options);
void installAnimation(Engine& engine, const RunOptions& options);
// The textures' loader, installed before the window so that a start can read its
// pictures while the window is made.
void installPictures(Engine& engine, const RunOptions& options);
void installRender(Engine& engine, const RunOptions& options);
void installModels(Engine& engine, const RunOptions& options);
void installUi(Engine& engine, const RunOptions& options);
void installInput(Engine& engine, const RunOptions& options);
void installPrefs(Engine& engine, const RunOptions& options);
void installAds(Engine& engine, const RunOptions& options);
void installApp(Engine& engine, const RunOptions& options);
void installSettings(Engine& engine, const RunOptions& options);

// The sound a run plays through: speakers, a recording or none (silent, with the reason
// when sound was wanted). It opens on a thread of its own while the window is made, since
// each waits on its own system; installAudio takes it. A recording that cannot be made
// throws from installAudio.
struct AudioOutput {
    std::unique_ptr<AudioBackend> backend;
    std::string warning;
};
std::future<AudioOutput> openAudioOutput(const RunOptions& options);
void installAudio(Engine& engine, std::future<AudioOutput> opening);

// What the installed application draws on (a window, a page's canvas); empty when the
// run draws nothing.
std::shared_ptr<RenderSurface> renderSurface(const Engine& engine);
// Adds the window's or page's events as an input source when the run shows one.
void connectWindowEvents(Engine& engine);

// An engine with every part installed and the scene list read; the game's component
// classes are registered by the caller. Throws SceneFileError for a bad scene list.
std::unique_ptr<Engine> makeEngine(const RunOptions& options);

}  // namespace velmora
