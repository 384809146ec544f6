/*
 * Gathers the sources of the depth, interface, post and lit scene programs into one list, leaving
 * out the combinations of scene features that possible() refuses, so a check has every program to
 * go through.
 */
#include "platform/render/shader_catalogue.h"

#include "platform/render/depth_pass.h"
#include "platform/render/post_pass.h"
#include "platform/render/scene_shaders.h"
#include "platform/render/ui_pass.h"

namespace velmora {

std::vector<ShaderPair> everyShaderPair() {
    std::vector<ShaderPair> all{depthShaders(), uiShaders()};
    for (int v = 0; v < PostPass::kVariants; ++v) all.push_back(postShaders(v));
    all.push_back(postRingShaders());
    for (int f = 0; f < scene_shaders::kFeatureCombinations; ++f) {
        if (scene_shaders::possible(f)) all.push_back(scene_shaders::litShaders(f));
    }
    return all;
}

}  // namespace velmora
