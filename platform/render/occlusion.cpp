#include "platform/render/occlusion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace velmora {

namespace {

// In front of the eye's near plane, in the graphics card's clip space.
float inFront(const Vec4& clip) {
    return clip.z + clip.w;
}

// The first and last cells, of those numbered `first` to `last`, whose centres (at
// i + 0.5) lie between `low` and `high` (the first past the last when there are none).
std::pair<int, int> centresBetween(float low, float high, int first, int last) {
    const auto bound = [&](float at) {
        return std::clamp(at, static_cast<float>(first - 1), static_cast<float>(last + 1));
    };
    return {std::max(static_cast<int>(std::ceil(bound(low - 0.5f))), first),
            std::min(static_cast<int>(std::floor(bound(high - 0.5f))), last)};
}

// The cells, of those numbered 0 to `size` - 1, that a span from `low` to `high` touches.
std::pair<int, int> cellsTouched(float low, float high, int size) {
    const auto bound = [&](float at) { return std::clamp(at, -1.0f, static_cast<float>(size)); };
    return {std::max(static_cast<int>(std::floor(bound(low))), 0),
            std::min(static_cast<int>(std::floor(bound(high))), size - 1)};
}

// What of a convex polygon lies before the near plane, at most one corner more than it
// had; returns how many corners that is.
template <size_t N>
size_t clippedToNearPlane(const std::array<Vec4, N>& corners, std::array<Vec4, N + 1>& kept) {
    size_t count = 0;
    for (size_t i = 0; i < N; ++i) {
        const Vec4& from = corners[i];
        const Vec4& to = corners[(i + 1) % N];
        if (inFront(from) > 0) kept[count++] = from;
        if ((inFront(from) > 0) != (inFront(to) > 0)) {
            const float t = inFront(from) / (inFront(from) - inFront(to));
            kept[count++] = from + (to - from) * t;
        }
    }
    return count;
}

}  // namespace

void OcclusionBuffer::begin(const Mat4& viewProjection, Vec3 eye, OccluderFaces faces) {
    viewProjection_ = viewProjection;
    eye_ = eye;
    faces_ = faces;
    nearness_.assign(static_cast<size_t>(kWidth * kHeight), 0.0f);
}

void OcclusionBuffer::addOccluder(const std::vector<Vec3>& positions,
                                  const std::vector<std::uint32_t>& indices, const Mat4& model) {
    const Mat4 toClip = viewProjection_ * model;
    clip_.clear();
    for (Vec3 p : positions) clip_.push_back(toClip * Vec4(p, 1));
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        addClipped(clip_[indices[i]], clip_[indices[i + 1]], clip_[indices[i + 2]]);
    }
    keepWhollyCovered();
}

void OcclusionBuffer::addOccluders(const std::vector<const Drawable*>& drawables) {
    constexpr size_t kMostIndices = 36;  // a box
    constexpr float kLeastRadius = 0.5f;
    for (const Drawable* d : drawables) {
        if (d->shape && d->shape->indices.size() <= kMostIndices && d->radius >= kLeastRadius &&
            d->renderer->material.color.a >= 1) {
            addOccluder(d->shape->positions, d->shape->indices, d->model);
        }
    }
}

// What of the triangle lies before the near plane, as a fan from its first corner.
void OcclusionBuffer::addClipped(const Vec4& a, const Vec4& b, const Vec4& c) {
    std::array<Vec4, 4> kept;
    const size_t count = clippedToNearPlane(std::array{a, b, c}, kept);
    for (size_t i = 1; i + 1 < count; ++i) {
        fill(onScreen(kept[0]), onScreen(kept[i]), onScreen(kept[i + 1]));
    }
}

OcclusionBuffer::ScreenPoint OcclusionBuffer::onScreen(const Vec4& clip) const {
    // A corner on the near plane itself stays a hair in front of the eye.
    const float w = std::max(clip.w, 1e-6f);
    return {(clip.x / w * 0.5f + 0.5f) * kWidth, (clip.y / w * 0.5f + 0.5f) * kHeight, 1 / w};
}

void OcclusionBuffer::fill(const ScreenPoint& a, const ScreenPoint& first,
                           const ScreenPoint& second) {
    // Clockwise on the screen (y up) is the front; a back that is not drawn hides nothing.
    const float turn = (first.x - a.x) * (second.y - a.y) - (first.y - a.y) * (second.x - a.x);
    const bool front = turn < 0;
    if (!(front || (faces_ == OccluderFaces::Both && turn > 0))) return;
    // Counter-clockwise from here on, so the inside is where every edge turns left.
    const std::array<ScreenPoint, 3> corners =
        front ? std::array{a, second, first} : std::array{a, first, second};
    const ScreenPoint& b = corners[1];
    const ScreenPoint& c = corners[2];
    const float area = std::abs(turn);
    const float dx =
        ((b.nearness - a.nearness) * (c.y - a.y) - (c.nearness - a.nearness) * (b.y - a.y)) / area;
    const float dy =
        ((c.nearness - a.nearness) * (b.x - a.x) - (b.nearness - a.nearness) * (c.x - a.x)) / area;
    // The least nearness anywhere in a cell, from the value at its centre.
    const float slack = 0.5f * (std::abs(dx) + std::abs(dy));
    // The ring of cells around the screen too, so that a cell at its edge can be whole.
    const float lowX = std::min({a.x, b.x, c.x}), highX = std::max({a.x, b.x, c.x});
    const auto [y0, y1] =
        centresBetween(std::min({a.y, b.y, c.y}), std::max({a.y, b.y, c.y}), -1, kHeight);
    for (int y = y0; y <= y1; ++y) {
        const float cy = static_cast<float>(y) + 0.5f;
        // Where on this row every edge has the inside to its left.
        float from = lowX, to = highX;
        for (size_t e = 0; e < 3; ++e) {
            const ScreenPoint& p = corners[e];
            const ScreenPoint& q = corners[(e + 1) % 3];
            const float across = (q.x - p.x) * (cy - p.y);
            const float rise = q.y - p.y;
            // Inside where across - rise * (x - p.x) >= 0.
            if (rise > 0) to = std::min(to, p.x + across / rise);
            if (rise < 0) from = std::max(from, p.x + across / rise);
            if (rise == 0 && across < 0) to = from - 1;
        }
        const auto [x0, x1] = centresBetween(from, to, -1, kWidth);
        if (x0 > x1) continue;
        lowX_ = std::min(lowX_, x0);
        highX_ = std::max(highX_, x1);
        lowY_ = std::min(lowY_, y);
        highY_ = std::max(highY_, y);
        float nearness =
            a.nearness + dx * (static_cast<float>(x0) + 0.5f - a.x) + dy * (cy - a.y) - slack;
        float* cell = &filled_[static_cast<size_t>((y + 1) * kRingedWidth + x0 + 1)];
        for (int x = x0; x <= x1; ++x, ++cell, nearness += dx) *cell = std::max(*cell, nearness);
    }
}

// A cell whose neighbours' centres are all covered is covered wholly, at least as near as
// the farthest of them: the occluders are boxes and flat panels, with no notch narrower
// than a cell.
void OcclusionBuffer::keepWhollyCovered() {
    const auto filled = [this](int x, int y) {
        return filled_[static_cast<size_t>((y + 1) * kRingedWidth + x + 1)];
    };
    for (int y = std::max(lowY_, 0); y <= std::min(highY_, kHeight - 1); ++y) {
        for (int x = std::max(lowX_, 0); x <= std::min(highX_, kWidth - 1); ++x) {
            float least = filled(x, y);
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) least = std::min(least, filled(x + dx, y + dy));
            }
            float& cell = nearness_[static_cast<size_t>(y * kWidth + x)];
            cell = std::max(cell, least);
        }
    }
    for (int y = lowY_; y <= highY_; ++y) {
        std::fill_n(filled_.begin() + (y + 1) * kRingedWidth + lowX_ + 1, highX_ - lowX_ + 1, 0.0f);
    }
    lowX_ = kRingedWidth;
    lowY_ = kRingedHeight;
    highX_ = highY_ = -1;
}

bool OcclusionBuffer::mayShow(const Mat4& model, Vec3 low, Vec3 high) const {
    const Mat4 toClip = viewProjection_ * model;
    std::array<Vec4, 8> corners;
    bool allInFront = true;
    for (size_t i = 0; i < corners.size(); ++i) {
        corners[i] = toClip * Vec4(boxCorners(low, high)[i], 1);
        allInFront = allInFront && inFront(corners[i]) > 0;
    }
    if (allInFront && !squareMayShow(corners)) return false;
    // The square also holds cells the box misses, and the box's nearest corner may be far
    // from most of it (a floor running away from the eye), or behind the eye: its faces
    // toward the eye, which make its whole outline, settle it.
    const Vec3 eye(glm::inverse(model) * Vec4(eye_, 1));
    bool someFace = false;
    for (int axis = 0; axis < 3; ++axis) {
        const bool highSide = eye[axis] > high[axis];
        if (!highSide && eye[axis] >= low[axis]) continue;
        // The face's corners in order around it: the other two axes' bits as 00, 10, 11, 01.
        const size_t side = highSide ? 1u << axis : 0, b = 1u << ((axis + 1) % 3),
                     c = 1u << ((axis + 2) % 3);
        std::array<Vec4, 5> kept;
        const size_t count = clippedToNearPlane(
            std::array{corners[side], corners[side | b], corners[side | b | c], corners[side | c]},
            kept);
        std::array<ScreenPoint, 5> face;
        std::transform(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(count),
                       face.begin(), [this](const Vec4& clip) { return onScreen(clip); });
        const std::optional<bool> shows = faceMayShow(std::span(face.data(), count));
        if (shows == true) return true;
        someFace = someFace || shows.has_value();
    }
    // The eye within the box, or every face toward it seen edge on.
    return !someFace;
}

bool OcclusionBuffer::squareMayShow(const std::array<Vec4, 8>& corners) const {
    float lowX = std::numeric_limits<float>::max(), highX = -lowX;
    float lowY = lowX, highY = -lowX;
    float nearest = 0;
    for (const Vec4& clip : corners) {
        const ScreenPoint p = onScreen(clip);
        lowX = std::min(lowX, p.x);
        highX = std::max(highX, p.x);
        lowY = std::min(lowY, p.y);
        highY = std::max(highY, p.y);
        nearest = std::max(nearest, p.nearness);
    }
    const auto [x0, x1] = cellsTouched(lowX, highX, kWidth);
    const auto [y0, y1] = cellsTouched(lowY, highY, kHeight);
    if (x0 > x1 || y0 > y1) return true;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            if (nearness_[static_cast<size_t>(y * kWidth + x)] <= nearest) return true;
        }
    }
    return false;
}

std::optional<bool> OcclusionBuffer::faceMayShow(std::span<const ScreenPoint> face) const {
    if (face.size() < 3) return std::nullopt;
    // A flat face's nearness is linear across the screen: its slopes from the corners that
    // span the most of it.
    const auto turn = [&](size_t i) {
        const ScreenPoint &a = face[0], &b = face[i], &c = face[i + 1];
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    };
    size_t widest = 1;
    for (size_t i = 2; i + 1 < face.size(); ++i) {
        if (std::abs(turn(i)) > std::abs(turn(widest))) widest = i;
    }
    const float area = turn(widest);
    if (std::abs(area) < 1e-6f) return std::nullopt;
    const ScreenPoint &a = face[0], &b = face[widest], &c = face[widest + 1];
    const float dx =
        ((b.nearness - a.nearness) * (c.y - a.y) - (c.nearness - a.nearness) * (b.y - a.y)) / area;
    const float dy =
        ((c.nearness - a.nearness) * (b.x - a.x) - (b.nearness - a.nearness) * (c.x - a.x)) / area;
    // The most nearness anywhere in a cell, from the value at its centre, and never more
    // than at the face's nearest corner.
    const float slack = 0.5f * (std::abs(dx) + std::abs(dy));
    float nearest = 0, lowY = std::numeric_limits<float>::max(), highY = -lowY;
    for (const ScreenPoint& p : face) {
        nearest = std::max(nearest, p.nearness);
        lowY = std::min(lowY, p.y);
        highY = std::max(highY, p.y);
    }
    const auto [y0, y1] = cellsTouched(lowY, highY, kHeight);
    for (int y = y0; y <= y1; ++y) {
        const auto [x0, x1] = crossing(face, static_cast<float>(y));
        const float cy = static_cast<float>(y) + 0.5f;
        for (int x = x0; x <= x1; ++x) {
            const float near =
                std::min(nearest, a.nearness + dx * (static_cast<float>(x) + 0.5f - a.x) +
                                      dy * (cy - a.y) + slack);
            if (nearness_[static_cast<size_t>(y * kWidth + x)] <= near) return true;
        }
    }
    return false;
}

std::pair<int, int> OcclusionBuffer::crossing(std::span<const ScreenPoint> face, float row) {
    // The face's edges cut to the row, from `row` to one cell above it.
    float lowX = std::numeric_limits<float>::max(), highX = -lowX;
    for (size_t e = 0; e < face.size(); ++e) {
        const ScreenPoint& p = face[e];
        const ScreenPoint& q = face[(e + 1) % face.size()];
        const float from = std::max(row, std::min(p.y, q.y));
        const float to = std::min(row + 1, std::max(p.y, q.y));
        if (from > to) continue;
        const auto xAt = [&](float at) { return p.x + (q.x - p.x) * (at - p.y) / (q.y - p.y); };
        const std::array<float, 2> ends =
            p.y == q.y ? std::array{p.x, q.x} : std::array{xAt(from), xAt(to)};
        lowX = std::min({lowX, ends[0], ends[1]});
        highX = std::max({highX, ends[0], ends[1]});
    }
    return cellsTouched(lowX, highX, kWidth);
}

}  // namespace velmora
