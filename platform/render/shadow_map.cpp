#include "platform/render/shadow_map.h"

#include <cmath>
#include <stdexcept>

#include "platform/render/view.h"

namespace velmora {

namespace {

constexpr float kNear = 0.05f;

// Whether the faces of a drawable toward the lamp make its whole outline.
bool wholeFromItsFront(const Drawable& d) {
    return d.mesh->closed() && keepsItsWinding(d);
}

}  // namespace

ShadowMap::ShadowMap()
    : depth_(generateGl<GlTexture>(glGenTextures)),
      framebuffer_(generateGl<GlFramebuffer>(glGenFramebuffers)) {
    glBindTexture(GL_TEXTURE_2D, depth_.get());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kSize, kSize, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    // Linear filtering of a compared depth blends four comparisons: a softer edge for free.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_.get(), 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("the shadow map cannot be made");
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

ShadowLookup ShadowMap::render(const Light& light, const std::vector<Drawable>& drawables,
                               DepthPass& depth, RenderStats& stats) {
    const Vec3 apex = light.transform().position();
    // The whole cone, so that the lit shader need not test for points outside the map.
    const float cosHalfAngle = coneCosines(light).x;
    const float fieldOfView = 2 * std::acos(cosHalfAngle);
    // Places are taken from the lamp. A depth is the ratio of two of a point's
    // coordinates in the view; taken from the world's origin, which the house stands
    // some 150 m from, their rounding outweighed the depth bias, and a face lit straight on
    // (the door ahead at the start) fell wholly into its own shadow from some spots.
    const Mat4 fromLamp =
        glm::perspective(fieldOfView, 1.0f, kNear, std::max(light.range, kNear * 2)) *
        viewMatrixFrom(Vec3{0, 0, 0}, light.transform().rotation());
    const Mat4 viewProjection = fromLamp * glm::translate(Mat4(1), -apex);
    const Vec3 axis = light.transform().forward();
    gatherInBeam(drawables, viewProjection, apex, axis, cosHalfAngle);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.get());
    if (mayServe(viewProjection, light)) return drawnLookup_;
    const Mat4 toTexture = glm::translate(Mat4(1), Vec3{0.5f}) * glm::scale(Mat4(1), Vec3{0.5f});
    drawnView_ = viewProjection;
    drawnLookup_ = {toTexture * fromLamp, apex};
    drawnAxis_ = axis;
    stoodIn_ = false;
    std::swap(drawn_, seen_);
    sortCasters(viewProjection, apex);
    drawCasters(fromLamp, apex, depth, stats);
    return drawnLookup_;
}

void ShadowMap::gatherInBeam(const std::vector<Drawable>& drawables, const Mat4& viewProjection,
                             Vec3 apex, Vec3 axis, float cosHalfAngle) {
    const Frustum frustum(viewProjection);
    // What stands outside the cone is never lit, so shadows nothing the light reaches.
    inBeam_.clear();
    for (const Drawable& d : drawables) {
        if (d.renderer->material.color.a >= 1 && frustum.sees(d) &&
            coneReaches(apex, axis, cosHalfAngle, d.centre, d.radius)) {
            inBeam_.push_back(&d);
        }
    }
}

void ShadowMap::sortCasters(const Mat4& viewProjection, Vec3 apex) {
    // Nor does what a wall hides from the lamp.
    occlusion_.begin(viewProjection, apex, OccluderFaces::Both);
    occlusion_.addOccluders(inBeam_);
    closedCasters_.clear();
    otherCasters_.clear();
    for (const Drawable* d : inBeam_) {
        if (occlusion_.mayShow(*d))
            (wholeFromItsFront(*d) ? closedCasters_ : otherCasters_).push_back(d);
    }
}

void ShadowMap::drawCasters(const Mat4& fromLamp, Vec3 apex, DepthPass& depth, RenderStats& stats) {
    glViewport(0, 0, kSize, kSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    // Pushed back a little, so that lit surfaces do not shadow themselves.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 4.0f);
    // A closed surface's outline is all in its faces toward the lamp: its others, as
    // many again, are left undrawn. Of an open one, both faces may cast.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    depth.draw(fromLamp, closedCasters_, stats, apex);
    glDisable(GL_CULL_FACE);
    depth.draw(fromLamp, otherCasters_, stats, apex);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

bool ShadowMap::mayServe(const Mat4& viewProjection, const Light& light) {
    seen_.clear();
    for (const Drawable* d : inBeam_) seen_.push_back({d->mesh->contents(), d->model});
    if (seen_ != drawn_) return false;
    if (viewProjection == drawnView_) return true;
    // A shadow cast from where the lamp was a frame ago differs from the true one by
    // about as much as the lamp moved, and only for that frame; a beam turned beyond a
    // hair would reach past the map's edge.
    constexpr float kMostMove = 0.1f;
    constexpr float kLeastTurnCosine = 0.99999f;  // about a quarter of a degree
    const Transform& t = light.transform();
    const bool small = distance(t.position(), drawnLookup_.origin) <= kMostMove &&
                       glm::dot(t.forward(), drawnAxis_) >= kLeastTurnCosine;
    if (!small || stoodIn_) return false;
    stoodIn_ = true;
    return true;
}

void ShadowMap::bind(int unit) const {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, depth_.get());
}

}  // namespace velmora
