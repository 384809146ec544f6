#pragma once
// Animation clip files (assets/clips/NAME.yaml) -> clips. A bad file is refused whole
// with an AssetError that says file:line:column: what.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/animation.h"

namespace velmora {

AnimationClip parseAnimationClip(const std::string& text, const std::string& origin);
std::shared_ptr<AnimationClip> loadAnimationClip(const std::filesystem::path& file);

}  // namespace velmora
