#pragma once
// Animation clip files (assets/clips/NAME.yaml) -> clips. A bad file is refused whole
// with an AssetError that says file:line:column: what. A clip may take its tracks
// from an animation of a model (`model:` and `animation:`) and add its own events.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/animation.h"
#include "engine/model.h"

namespace velmora {

// The model of a name; throws AssetError when there is none or it is bad.
using ModelSource = std::function<std::shared_ptr<const Model>(const std::string&)>;

AnimationClip parseAnimationClip(const std::string& text, const std::string& origin,
                                 const ModelSource& models = {});
std::shared_ptr<AnimationClip> loadAnimationClip(const std::filesystem::path& file,
                                                 const ModelSource& models = {});

}  // namespace velmora
