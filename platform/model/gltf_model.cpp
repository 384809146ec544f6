/*
 * Reads a binary glTF file into the engine's Model. tinygltf parses the file and hands its
 * pictures to decodePicture; GltfReader then walks the scene's nodes, building meshes, materials
 * and textures as nodes name them, and afterwards skins and animations. That order matters, since
 * the last two find their nodes through the index that the walk fills. Meshes and textures are
 * kept by their number in the file, so those used twice are shared. Places, rotations and matrices
 * are mirrored in x on the way, and data that does not fit ends the read with an AssetError.
 */
#include "platform/model/gltf_model.h"

#define TINYGLTF_IMPLEMENTATION
// Pictures are decoded by the stb that libstb already carries, and nothing is written.
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#include <stb/stb_image.h>
#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <map>

#include "platform/core/paths.h"

namespace velmora {

namespace {

// glTF is right-handed with +z out of the model's front; the engine is left-handed
// with +z forward. Mirroring x keeps the front facing +z and the model's right on +x.
Vec3 mirrored(Vec3 v) {
    return {-v.x, v.y, v.z};
}
// Mirroring x turns a rotation about y or z the other way and leaves one about x as it was. A
// quarter turn about y, with w and y both 0.707, becomes w 0.707 and y -0.707.
Quat mirrored(Quat q) {
    return {q.w, q.x, -q.y, -q.z};
}
// A quaternion key (x, y, z, w), or its slope: mirroring is linear in the components.
Vec4 mirroredQuaternion(Vec4 q) {
    return {q.x, -q.y, -q.z, q.w};
}
// The right flip takes an engine point back to the file's axes, `m` moves it, and the left flip
// brings the result over again. The flip is its own inverse, so one matrix serves both ways.
Mat4 mirrored(const Mat4& m) {
    const Mat4 flip = glm::scale(Mat4(1), Vec3(-1, 1, 1));
    return flip * m * flip;
}

template <class T>
bool finite(const T& v) {
    for (int i = 0; i < T::length(); ++i) {
        if (!std::isfinite(v[i])) return false;
    }
    return true;
}
// A matrix needs its own overload, as its elements by index are columns and not numbers.
bool finite(const Mat4& m) {
    return finite(m[0]) && finite(m[1]) && finite(m[2]) && finite(m[3]);
}

// The plural for error messages. The default stands for matrices, the one other type that `floats`
// is asked for.
const char* elementName(int type) {
    switch (type) {
        case TINYGLTF_TYPE_SCALAR:
            return "numbers";
        case TINYGLTF_TYPE_VEC2:
            return "pairs";
        case TINYGLTF_TYPE_VEC3:
            return "triples";
        case TINYGLTF_TYPE_VEC4:
            return "quadruples";
        default:
            return "4 x 4 matrices";
    }
}

// Reads one model: the caches and `modelIndex_` are filled as it goes and not emptied. It keeps a
// reference to the parsed file, which has to outlive it.
class GltfReader {
  public:
    GltfReader(const tinygltf::Model& gltf, std::string file)
        : gltf_(gltf), file_(std::move(file)) {}

    Model read(const std::string& name) {
        Model model;
        model.name = name;
        // A file that names no default scene has a negative number here, and its first scene is
        // taken.
        const int sceneIndex = gltf_.defaultScene >= 0 ? gltf_.defaultScene : 0;
        if (gltf_.scenes.empty()) fail("holds no scene");
        for (int root : at(gltf_.scenes, sceneIndex, "scene").nodes) addNode(model, root, -1, 0);
        // Waits until all nodes are added, because a skin may name a joint from anywhere in the
        // scene.
        bindSkins(model);
        for (const tinygltf::Animation& source : gltf_.animations)
            model.animations.push_back(animation(source, model));
        return model;
    }

  private:
    [[noreturn]] void fail(const std::string& what) const { throw AssetError(file_ + ": " + what); }

    // Looks up a number that the file gives, failing with the kind and the number when it is out
    // of range. The sign is tested before the cast, which would turn -1 into a huge index.
    template <class T>
    const T& at(const std::vector<T>& list, int index, const char* what) const {
        if (index < 0 || static_cast<size_t>(index) >= list.size())
            fail(std::string("refers to no ") + what + " " + std::to_string(index));
        return list[static_cast<size_t>(index)];
    }

    // Adds the node and then its children, so a parent always stands before them in the model's
    // list. Roots have parent -1 and depth 0; depth 64 is still read, 65 is refused.
    void addNode(Model& model, int index, int parent, int depth) {
        // A node listed under itself would never end.
        if (depth > 64) fail("nodes nested more than 64 deep");
        const tinygltf::Node& source = at(gltf_.nodes, index, "node");
        ModelNode node;
        // A node without a name gets one from its number in the file, such as Node5, so that
        // messages and animation paths have something to call it.
        node.name = source.name.empty() ? "Node" + std::to_string(index) : source.name;
        node.parent = parent;
        placeNode(source, node);
        if (source.mesh >= 0) node.surfaces = surfaces(source.mesh);
        model.nodes.push_back(std::move(node));
        // Kept as a number and not as a reference: the calls for the children add to the same
        // vector and may move its elements.
        const int self = static_cast<int>(model.nodes.size()) - 1;
        // emplace keeps the first index should the same file node come up again.
        modelIndex_.emplace(index, self);
        for (int child : source.children) addNode(model, child, self, depth + 1);
    }

    // Takes the placement from a matrix when there is one, otherwise from whichever of
    // translation, rotation and scale the file gives. A part that is absent has an empty vector,
    // and the node keeps its default for it.
    void placeNode(const tinygltf::Node& source, ModelNode& node) const {
        if (source.matrix.size() == 16) {
            glm::dmat4 m = glm::make_mat4(source.matrix.data());
            glm::dvec3 scale, translation, skew;
            glm::dquat rotation;
            glm::dvec4 perspective;
            // decompose refuses a matrix that cannot be split up, such as one that flattens space
            // to a plane.
            if (!glm::decompose(m, scale, rotation, translation, skew, perspective))
                fail("node '" + source.name + "' has a matrix that is no placement");
            node.position = mirrored(Vec3(translation));
            node.rotation = mirrored(Quat(rotation));
            // Scale is not mirrored: with a flip on both sides of a diagonal matrix the two signs
            // of x cancel.
            node.scale = Vec3(scale);
            return;
        }
        if (source.translation.size() == 3)
            node.position = mirrored(Vec3(glm::make_vec3(source.translation.data())));
        if (source.rotation.size() == 4) {
            const auto& r = source.rotation;  // x, y, z, w
            // The constructor is given w first, though the file has it last.
            node.rotation = mirrored(Quat(float(r[3]), float(r[0]), float(r[1]), float(r[2])));
        }
        if (source.scale.size() == 3) node.scale = Vec3(glm::make_vec3(source.scale.data()));
    }

    // The model's index of the file's node; a node outside the scene is no use.
    int modelNode(int fileIndex, const std::string& user) const {
        const auto found = modelIndex_.find(fileIndex);
        if (found == modelIndex_.end())
            fail(user + " refers to node " + std::to_string(fileIndex) +
                 ", which is not in the scene");
        return found->second;
    }

    // Gives every node that names a skin the model's index of it. Nodes sharing a skin in the file
    // share it in the model, but the meshes are checked for each node, as one mesh may hang under
    // skins of different sizes.
    void bindSkins(Model& model) {
        std::map<int, int> made;  // the file's skin -> the model's
        for (const auto& [fileIndex, self] : modelIndex_) {
            // Needs no range check, since addNode already looked this index up through `at`.
            const int skinIndex = gltf_.nodes[size_t(fileIndex)].skin;
            if (skinIndex < 0) continue;
            ModelNode& node = model.nodes[size_t(self)];
            if (!made.contains(skinIndex)) {
                // The size before the push is the index the new skin will have.
                made[skinIndex] = int(model.skins.size());
                model.skins.push_back(skin(skinIndex));
            }
            node.skin = made[skinIndex];
            const size_t jointCount = model.skins[size_t(node.skin)].joints.size();
            for (const ModelSurface& surface : node.surfaces)
                checkBinding(node, *surface.mesh, jointCount);
        }
    }

    // Joint numbers in a mesh count into the skin's list and not into the nodes, so they can be
    // checked only once mesh and skin are paired. With 20 joints, 19 is the last allowed, and a
    // joint of weight 0 is checked as well.
    void checkBinding(const ModelNode& node, const Mesh& mesh, size_t jointCount) const {
        if (mesh.joints.empty())
            fail("node " + node.name + " has a skin but mesh " + mesh.name + " has no joints");
        for (const auto& joints : mesh.joints) {
            for (std::uint16_t j : joints) {
                if (j >= jointCount)
                    fail("mesh " + mesh.name + " names joint " + std::to_string(j) +
                         " of a skin of " + std::to_string(jointCount));
            }
        }
    }

    // Builds two lists that run in step: the model's node for each joint, and the matrix that
    // takes a mesh's points into that joint's space at rest.
    ModelSkin skin(int index) const {
        const tinygltf::Skin& source = at(gltf_.skins, index, "skin");
        const std::string who =
            "skin " + (source.name.empty() ? std::to_string(index) : source.name);
        if (source.joints.empty()) fail(who + " has no joints");
        ModelSkin made;
        for (int joint : source.joints) made.joints.push_back(modelNode(joint, who));
        // Without matrices in the file each joint gets the identity, as glTF lays down.
        if (source.inverseBindMatrices < 0) {
            made.inverseBinds.assign(made.joints.size(), Mat4(1));
            return made;
        }
        for (const Mat4& m : floats<Mat4>(source.inverseBindMatrices, TINYGLTF_TYPE_MAT4,
                                          "inverse bind matrices")) {
            if (!finite(m)) fail(who + " has an inverse bind matrix that is not finite");
            made.inverseBinds.push_back(mirrored(m));
        }
        // An entry too few or too many would pair joints with the wrong matrices, so the lengths
        // have to agree.
        if (made.inverseBinds.size() != made.joints.size())
            fail(who + " has " + std::to_string(made.inverseBinds.size()) +
                 " inverse bind matrices for " + std::to_string(made.joints.size()) + " joints");
        return made;
    }

    // Makes one track for each channel read. The clip lasts until the latest last key among its
    // tracks, so keys ending at 1.5 and 2 give a length of 2, and a clip with no tracks has length
    // 0.
    std::shared_ptr<const AnimationClip> animation(const tinygltf::Animation& source,
                                                   const Model& model) const {
        auto clip = std::make_shared<AnimationClip>();
        // Clips are added one at a time, so the number already in the model is this one's: the
        // third, unnamed, is called animation2.
        clip->name = source.name.empty() ? "animation" + std::to_string(model.animations.size())
                                         : source.name;
        clip->length = 0;
        const std::string who = "animation " + clip->name;
        for (const tinygltf::AnimationChannel& channel : source.channels) {
            // Morph targets are not read, so their weights have nothing to move.
            if (channel.target_path == "weights") continue;
            // The `this->` is needed because the new variable, already in scope here, hides the
            // method of the same name.
            AnimationTrack track =
                this->track(channel, at(source.samplers, channel.sampler, "sampler"), who);
            track.path = pathOf(model, modelNode(channel.target_node, who));
            // The track has at least one key, because keyTimes refuses an empty list.
            clip->length = std::max(clip->length, track.keys.back().time);
            clip->tracks.push_back(std::move(track));
        }
        return clip;
    }

    // Joins the sampler's two lists, times and values, into keys. The values come already turned
    // into the engine's axes.
    AnimationTrack track(const tinygltf::AnimationChannel& channel,
                         const tinygltf::AnimationSampler& sampler, const std::string& who) const {
        AnimationTrack track = kindOf(channel, sampler, who);
        const std::vector<float> times = keyTimes(sampler.input, who);
        const std::vector<Vec4> values = keyValues(sampler.output, track.property);
        // A cubic spline's key is its slope in, its value and its slope out.
        const size_t perKey =
            track.interpolation == AnimationTrack::Interpolation::CubicSpline ? 3 : 1;
        // Has to come before the loop, which reads the values by a position worked out from the
        // times.
        if (values.size() != times.size() * perKey)
            fail(who + " has " + std::to_string(values.size()) + " values for " +
                 std::to_string(times.size()) + " key times");
        for (size_t i = 0; i < times.size(); ++i) {
            AnimationKey key;
            key.time = times[i];
            // Picks the middle of three values for a cubic spline, and the only one otherwise. For
            // key 2 of a spline that is 3 * 2 + 1 = 7, with its slopes at 6 and 8; for a linear
            // track it is 2 + 0.
            key.value = values[perKey * i + perKey / 2];
            if (perKey == 3) {
                key.inTangent = values[3 * i];
                key.outTangent = values[3 * i + 2];
            }
            if (!finite(key.value) || !finite(key.inTangent) || !finite(key.outTangent))
                fail(who + " has a value that is not finite");
            // A quaternion this near zero has no direction and could not be brought to length 1.
            if (track.property == AnimationTrack::Property::LocalOrientation &&
                glm::length(key.value) < 1e-6f)
                fail(who + " has a rotation of no length");
            track.keys.push_back(key);
        }
        return track;
    }

    // What the channel moves, and how its keys are joined.
    AnimationTrack kindOf(const tinygltf::AnimationChannel& channel,
                          const tinygltf::AnimationSampler& sampler, const std::string& who) const {
        using P = AnimationTrack::Property;
        using I = AnimationTrack::Interpolation;
        static const std::map<std::string, P> kProperties{{"translation", P::LocalPosition},
                                                          {"rotation", P::LocalOrientation},
                                                          {"scale", P::LocalScale}};
        static const std::map<std::string, I> kInterpolations{
            {"LINEAR", I::Linear}, {"STEP", I::Step}, {"CUBICSPLINE", I::CubicSpline}};
        // The target "weights" does not get this far, as `animation` passes over it.
        const auto property = kProperties.find(channel.target_path);
        if (property == kProperties.end())
            fail(who + " moves '" + channel.target_path + "', which is no node placement");
        // glTF lets a sampler leave its interpolation out and then means LINEAR.
        const auto interpolation =
            kInterpolations.find(sampler.interpolation.empty() ? "LINEAR" : sampler.interpolation);
        if (interpolation == kInterpolations.end())
            fail(who + " has an interpolation '" + sampler.interpolation + "'");
        AnimationTrack track;
        track.property = property->second;
        track.interpolation = interpolation->second;
        return track;
    }

    // Times must rise strictly, so that no two keys share a moment: 0, 0.5, 0.5 is refused, while
    // 0.2, 0.5 is accepted, as the first key need not be at 0.
    std::vector<float> keyTimes(int accessor, const std::string& who) const {
        const std::vector<float> times = floats<float>(accessor, TINYGLTF_TYPE_SCALAR, "key times");
        if (times.empty()) fail(who + " has a channel with no keys");
        for (size_t i = 0; i < times.size(); ++i) {
            if (!std::isfinite(times[i]) || times[i] < 0 || (i > 0 && times[i] <= times[i - 1]))
                fail(who + " has key times that are not finite, rising and from 0 on");
        }
        return times;
    }

    // The output's values in the engine's axes, each in a Vec4.
    std::vector<Vec4> keyValues(int accessor, AnimationTrack::Property property) const {
        std::vector<Vec4> out;
        // A spline's slopes lie in the same list as its values and are mirrored with them, which
        // is right because mirroring only changes signs.
        if (property == AnimationTrack::Property::LocalOrientation) {
            for (const Vec4& q : floats<Vec4>(accessor, TINYGLTF_TYPE_VEC4, "rotation keys"))
                out.push_back(mirroredQuaternion(q));
            return out;
        }
        // A scale has no side and is kept as it is. Both kinds leave the fourth component at 0.
        const bool position = property == AnimationTrack::Property::LocalPosition;
        for (const Vec3& v :
             floats<Vec3>(accessor, TINYGLTF_TYPE_VEC3, "translation and scale keys"))
            out.emplace_back(position ? mirrored(v) : v, 0);
        return out;
    }

    // Climbs from the node to its root, putting each parent's name in front, as in
    // Hips/Spine/Head. The climb ends because a parent's index is lower than its child's.
    static std::string pathOf(const Model& model, int index) {
        std::string path = model.nodes[size_t(index)].name;
        for (int up = model.nodes[size_t(index)].parent; up >= 0;
             up = model.nodes[size_t(up)].parent)
            path = model.nodes[size_t(up)].name + "/" + path;
        return path;
    }

    // The pieces of a mesh, one for each primitive. The result is kept under the mesh's number, so
    // nodes that use the same mesh get surfaces pointing at the same Mesh objects and the vertices
    // are read once.
    std::vector<ModelSurface> surfaces(int meshIndex) {
        if (auto known = meshes_.find(meshIndex); known != meshes_.end()) return known->second;
        const tinygltf::Mesh& source = at(gltf_.meshes, meshIndex, "mesh");
        std::vector<ModelSurface> made;
        for (size_t i = 0; i < source.primitives.size(); ++i) {
            const tinygltf::Primitive& primitive = source.primitives[i];
            // A mode of -1 is tinygltf's mark for one that was not set, and counts as triangles.
            if (primitive.mode != TINYGLTF_MODE_TRIANGLES && primitive.mode != -1)
                fail("mesh '" + source.name + "' is not made of triangles");
            ModelSurface surface;
            // Each piece is named by its position in the mesh, such as Body.0 and Body.1.
            surface.mesh = mesh(primitive, source.name + "." + std::to_string(i));
            if (primitive.material >= 0) surface.material = material(primitive.material);
            made.push_back(std::move(surface));
        }
        return meshes_[meshIndex] = made;
    }

    // The accessor's elements, each `width` numbers, checked against its buffer.
    template <class Out>
    std::vector<Out> floats(int accessorIndex, int type, const char* what) const {
        const tinygltf::Accessor& accessor = at(gltf_.accessors, accessorIndex, "accessor");
        // The element type has to match `Out`, since its size is the number of bytes copied for
        // each element: 12 for a Vec3, 64 for a Mat4.
        if (accessor.type != type || accessor.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT)
            fail(std::string(what) + " are not floating-point " + elementName(type));
        std::vector<Out> out(accessor.count);
        const size_t width = sizeof(Out);
        // Copied byte by byte because an element in the buffer need not be aligned as `Out` would
        // want.
        eachElement(accessor, width, [&](size_t i, const unsigned char* bytes) {
            std::memcpy(&out[i], bytes, width);
        });
        return out;
    }

    // Widens indices of one, two or four bytes to 32 bits. They are put together from the lowest
    // byte up, as glTF stores them, so the bytes 0x34 0x12 give 0x1234 whatever the machine's own
    // order.
    std::vector<std::uint32_t> indices(int accessorIndex) const {
        const tinygltf::Accessor& accessor = at(gltf_.accessors, accessorIndex, "accessor");
        if (accessor.type != TINYGLTF_TYPE_SCALAR) fail("indices are not single numbers");
        const int type = accessor.componentType;
        if (type != TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE &&
            type != TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT &&
            type != TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT)
            fail("indices are not whole numbers");
        const int size = tinygltf::GetComponentSizeInBytes(type);
        std::vector<std::uint32_t> out(accessor.count);
        eachElement(accessor, static_cast<size_t>(size), [&](size_t i, const unsigned char* b) {
            out[i] = size == 1   ? b[0]
                     : size == 2 ? std::uint32_t(b[0] | b[1] << 8)
                                 : std::uint32_t(b[0] | b[1] << 8 | b[2] << 16 | b[3] << 24);
        });
        return out;
    }

    // Calls `each` with the number and first byte of every element, after checking the range they
    // span against the view and the buffer. `width` is the size of one element in bytes, and
    // `each` may read no more than that.
    template <class Each>
    void eachElement(const tinygltf::Accessor& accessor, size_t width, Each each) const {
        if (accessor.sparse.isSparse) fail("sparse accessors are not read");
        const tinygltf::BufferView& view =
            at(gltf_.bufferViews, accessor.bufferView, "buffer view");
        const tinygltf::Buffer& buffer = at(gltf_.buffers, view.buffer, "buffer");
        // A stride of 0 means that the elements follow one another without gaps.
        const size_t stride = view.byteStride ? view.byteStride : width;
        const size_t start = view.byteOffset + accessor.byteOffset;
        // The last element needs only its own width and not a full stride. Three triples at a
        // stride of 16 span 16 * 2 + 12 = 44 bytes, so a buffer ending right after the last is
        // accepted.
        const size_t span = accessor.count ? stride * (accessor.count - 1) + width : 0;
        if (accessor.byteOffset + span > view.byteLength || start + span > buffer.data.size())
            fail("an accessor reaches past its buffer");
        for (size_t i = 0; i < accessor.count; ++i)
            each(i, buffer.data.data() + start + i * stride);
    }

    // Gives the accessor's number, or -1 where the primitive lacks the attribute.
    int attribute(const tinygltf::Primitive& primitive, const char* name) const {
        const auto found = primitive.attributes.find(name);
        return found == primitive.attributes.end() ? -1 : found->second;
    }

    // Reads one primitive in the engine's axes and checks it before deriving anything from it.
    // Positions are required; missing indices, normals and texture coordinates are filled in, so
    // the mesh that comes back has all three.
    std::shared_ptr<Mesh> mesh(const tinygltf::Primitive& primitive, std::string name) const {
        auto mesh = std::make_shared<Mesh>();
        mesh->name = std::move(name);
        const int positions = attribute(primitive, "POSITION");
        if (positions < 0) fail("mesh " + mesh->name + " has no positions");
        for (Vec3 p : floats<Vec3>(positions, TINYGLTF_TYPE_VEC3, "positions"))
            mesh->positions.push_back(mirrored(p));
        if (const int normals = attribute(primitive, "NORMAL"); normals >= 0) {
            for (Vec3 n : floats<Vec3>(normals, TINYGLTF_TYPE_VEC3, "normals"))
                mesh->normals.push_back(mirrored(n));
        }
        if (const int uvs = attribute(primitive, "TEXCOORD_0"); uvs >= 0) {
            // glTF puts (0, 0) at the picture's top left, the engine at its bottom left.
            for (Vec2 uv : floats<Vec2>(uvs, TINYGLTF_TYPE_VEC2, "texture coordinates"))
                mesh->uvs.push_back({uv.x, 1 - uv.y});
        }
        readSkinning(primitive, *mesh);
        const size_t count = mesh->positions.size();
        // An attribute is either absent or has one entry for each vertex. Joints and weights must
        // also be equally many, so that neither comes without the other.
        const auto fits = [count](size_t n) { return n == count || n == 0; };
        if (!fits(mesh->normals.size()) || !fits(mesh->uvs.size()) || !fits(mesh->joints.size()) ||
            mesh->joints.size() != mesh->weights.size())
            fail("mesh " + mesh->name + " has attributes of different lengths");
        if (primitive.indices >= 0) {
            mesh->indices = indices(primitive.indices);
        } else {
            // Without indices the vertices are taken in order, three to a triangle: 0, 1, 2, then
            // 3, 4, 5.
            for (size_t i = 0; i < count; ++i) mesh->indices.push_back(std::uint32_t(i));
        }
        // The loops over triangles here and in smoothNormals read three indices at a time and rely
        // on this.
        if (mesh->indices.size() % 3 != 0) fail("mesh " + mesh->name + " has a broken triangle");
        // Checked before smoothNormals, which uses the indices to reach into the positions.
        for (std::uint32_t i : mesh->indices) {
            if (i >= count) fail("mesh " + mesh->name + " has an index past its vertices");
        }
        // Mirroring turned every triangle over; wind them back to face their normals.
        for (size_t t = 0; t < mesh->indices.size(); t += 3)
            std::swap(mesh->indices[t + 1], mesh->indices[t + 2]);
        // Comes after the swap, because the normals are worked out from the winding; before it
        // they would point into the surface.
        if (mesh->normals.empty()) mesh->normals = smoothNormals(*mesh);
        if (mesh->uvs.empty()) mesh->uvs.assign(count, Vec2{0, 0});
        return mesh;
    }

    // Four joints a vertex and their weights, made to sum to 1.
    void readSkinning(const tinygltf::Primitive& primitive, Mesh& mesh) const {
        const int joints = attribute(primitive, "JOINTS_0");
        const int weights = attribute(primitive, "WEIGHTS_0");
        // Neither attribute means a mesh without a skin, whose two lists stay empty.
        if (joints < 0 && weights < 0) return;
        if (joints < 0 || weights < 0)
            fail("mesh " + mesh.name + " has joints or weights without the other");
        if (attribute(primitive, "JOINTS_1") >= 0)
            fail("mesh " + mesh.name + " bends a vertex with more than four joints");
        // How many joints and weights there are is compared later, in `mesh`, where the number of
        // vertices is known as well.
        mesh.joints = jointIndices(joints, mesh.name);
        for (Vec4 w : floats<Vec4>(weights, TINYGLTF_TYPE_VEC4, "weights")) {
            // Dividing by the sum keeps the proportions: 2, 1, 1, 0 becomes 0.5, 0.25, 0.25, 0. A
            // sum near zero has no proportions to keep and is refused.
            const float sum = w.x + w.y + w.z + w.w;
            if (!finite(w) || glm::any(glm::lessThan(w, Vec4(0))) || !(sum > 1e-6f))
                fail("mesh " + mesh.name + " has a vertex whose weights are not positive");
            mesh.weights.push_back(w / sum);
        }
    }

    // Reads four joint numbers a vertex, stored as bytes or as 16-bit numbers, into one 16-bit
    // form. Whether they fit a skin is left to checkBinding.
    std::vector<std::array<std::uint16_t, 4>> jointIndices(int accessorIndex,
                                                           const std::string& mesh) const {
        const tinygltf::Accessor& accessor = at(gltf_.accessors, accessorIndex, "accessor");
        const int type = accessor.componentType;
        if (accessor.type != TINYGLTF_TYPE_VEC4 || (type != TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE &&
                                                    type != TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT))
            fail("mesh " + mesh + " has joints that are not four whole numbers");
        const bool wide = type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT;
        std::vector<std::array<std::uint16_t, 4>> out(accessor.count);
        // Four joints take 8 bytes in the wide form and 4 in the narrow; a wide one is put
        // together low byte first.
        eachElement(accessor, wide ? 8 : 4, [&](size_t i, const unsigned char* b) {
            for (size_t k = 0; k < 4; ++k)
                out[i][k] = wide ? std::uint16_t(b[2 * k] | b[2 * k + 1] << 8) : b[k];
        });
        return out;
    }

    // Adds up the normals of the triangles around each vertex and brings the sum to length 1.
    // Expects indices in threes and within the positions, as `mesh` has checked.
    static std::vector<Vec3> smoothNormals(const Mesh& mesh) {
        std::vector<Vec3> normals(mesh.positions.size(), Vec3{0, 0, 0});
        const auto& p = mesh.positions;
        for (size_t t = 0; t < mesh.indices.size(); t += 3) {
            const std::uint32_t a = mesh.indices[t], b = mesh.indices[t + 1],
                                c = mesh.indices[t + 2];
            // Left at its own length, which is twice the triangle's area, so larger triangles
            // count for more. A right angle with legs of 1 gives 1, and one with legs of 2 gives
            // 4.
            const Vec3 face = glm::cross(p[b] - p[a], p[c] - p[a]);
            for (std::uint32_t v : {a, b, c}) normals[v] += face;
        }
        // A vertex in no triangle, or only in flat ones, has a sum of zero, which cannot be
        // normalised; it points up instead.
        for (Vec3& n : normals) n = glm::length(n) > 0 ? glm::normalize(n) : Vec3{0, 1, 0};
        return normals;
    }

    // Takes the factors and textures across, converting the two colours. Roughness, metallic and
    // normal scale are plain amounts and are kept as they are.
    Material material(int index) {
        const tinygltf::Material& source = at(gltf_.materials, index, "material");
        const auto& pbr = source.pbrMetallicRoughness;
        Material made;
        // Alpha is handed over on its own because it is a share and not light, and must not go
        // through the colour curve.
        if (pbr.baseColorFactor.size() == 4) {
            made.color = fromLinear(pbr.baseColorFactor, float(pbr.baseColorFactor[3]));
        }
        // An opaque material's alpha means nothing, and below 1 the renderer would blend.
        if (source.alphaMode != "BLEND") made.color.a = 1;
        if (source.emissiveFactor.size() == 3) made.emission = fromLinear(source.emissiveFactor, 1);
        made.roughness = float(pbr.roughnessFactor);
        made.metallic = float(pbr.metallicFactor);
        made.normalScale = float(source.normalTexture.scale);
        // A texture the material does not use has the index -1, which textureAsset turns into an
        // empty asset.
        made.mainTexture = textureAsset(pbr.baseColorTexture.index);
        made.normalMap = textureAsset(source.normalTexture.index);
        made.metallicRoughnessMap = textureAsset(pbr.metallicRoughnessTexture.index);
        made.emissionMap = textureAsset(source.emissiveTexture.index);
        return made;
    }

    // The file's factors are linear light; the engine's colours are as the eye sees them.
    static Color fromLinear(const std::vector<double>& rgb, float alpha) {
        // The sRGB curve: a straight line close to black and a power above it. So 0.001 becomes
        // about 0.013, and 0.5 becomes about 0.735.
        const auto encode = [](double c) {
            return float(c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055);
        };
        return {encode(rgb[0]), encode(rgb[1]), encode(rgb[2]), alpha};
    }

    Asset<Texture> textureAsset(int index) {
        if (index < 0) return {};
        // The asset is named by the file and the texture's number in it, as in hero.glb#2, which
        // tells the textures of one file apart.
        return Asset<Texture>(texture(index), file_ + "#" + std::to_string(index));
    }

    // Made once for each texture number and shared by the materials that use it. A glTF texture
    // only points at an image, so two textures over one image give two objects.
    std::shared_ptr<Texture> texture(int index) {
        if (auto known = textures_.find(index); known != textures_.end()) return known->second;
        const tinygltf::Texture& source = at(gltf_.textures, index, "texture");
        const tinygltf::Image& image = at(gltf_.images, source.source, "image");
        auto made = std::make_shared<Texture>();
        made->name = image.name.empty() ? "image" + std::to_string(source.source) : image.name;
        made->width = image.width;
        made->height = image.height;
        // Four bytes a pixel, as decodePicture asks for whatever the picture held.
        made->rgba = image.image;
        return textures_[index] = made;
    }

    const tinygltf::Model& gltf_;
    std::string file_;
    std::map<int, std::vector<ModelSurface>> meshes_;
    std::map<int, std::shared_ptr<Texture>> textures_;
    // Ordered by the file's numbers, so bindSkins adds skins in the order of the lowest node that
    // uses each.
    std::map<int, int> modelIndex_;  // the file's node -> the model's
};

// tinygltf calls this for the pictures it loads; the parameters without a name are not needed
// here. Returning false reports the failure, with the reason added to the loader's own error text.
bool decodePicture(tinygltf::Image* image, int, std::string* error, std::string*, int, int,
                   const unsigned char* bytes, int size, void*) {
    int width = 0, height = 0, channels = 0;
    // The final 4 asks for red, green, blue and alpha whatever the picture has; `channels`
    // receives the picture's own number and is not used.
    unsigned char* pixels = stbi_load_from_memory(bytes, size, &width, &height, &channels, 4);
    if (!pixels) {
        *error += "a picture that cannot be decoded (" + std::string(stbi_failure_reason()) + ")";
        return false;
    }
    image->width = width;
    image->height = height;
    image->component = 4;
    image->bits = 8;
    image->pixel_type = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
    // Widened to size_t before multiplying, so that the size of a large picture is not worked out
    // in int. The pixels are copied, and stb's own block can then be freed.
    image->image.assign(pixels, pixels + size_t(width) * size_t(height) * 4);
    stbi_image_free(pixels);
    return true;
}

}  // namespace

// Looks for the file first, so that a missing one gets a plainer message than the loader's.
std::shared_ptr<Model> readGltfModel(const std::filesystem::path& file, const std::string& name) {
    if (!fileExists(file)) throw AssetError(file.string() + ": no such model file");
    tinygltf::TinyGLTF loader;
    // Has to be set before loading, because tinygltf is built here without a picture decoder of
    // its own.
    loader.SetImageLoader(decodePicture, nullptr);
    tinygltf::Model gltf;
    std::string error, warning;
    if (!loader.LoadBinaryFromFile(&gltf, &error, &warning, file.string())) {
        while (!error.empty() && (error.back() == '\n' || error.back() == ' ')) error.pop_back();
        throw AssetError(file.string() + ": not a glTF binary that can be read: " + error);
    }
    // The reader refers to `gltf` only during this line. The model holds its own copies of
    // vertices and pixels, so the parsed file can go when the function returns.
    return std::make_shared<Model>(GltfReader(gltf, file.string()).read(name));
}

}  // namespace velmora
