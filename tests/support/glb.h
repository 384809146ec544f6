#pragma once
// Tiny glTF binaries for the model tests, written byte by byte.

#include <cstdint>
#include <string>
#include <vector>

namespace velmora::testing {

template <class T>
void append(std::string& out, const T& value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// A .glb of the JSON chunk and the binary chunk, each padded as the format asks.
inline std::string glb(std::string json, std::string binary) {
    json.resize((json.size() + 3) / 4 * 4, ' ');
    binary.resize((binary.size() + 3) / 4 * 4, '\0');
    std::string out = "glTF";
    append(out, std::uint32_t{2});
    append(out, std::uint32_t(12 + 8 + json.size() + 8 + binary.size()));
    append(out, std::uint32_t(json.size()));
    out += "JSON" + json;
    append(out, std::uint32_t(binary.size()));
    out += std::string("BIN\0", 4) + binary;
    return out;
}

// Accessors over one buffer, each with a buffer view of its own: add them, then write
// the file with the rest of the JSON (nodes, meshes, skins, animations, ...).
class GlbBuilder {
  public:
    // Floats of `type` ("SCALAR", "VEC3", "MAT4", ...); returns the accessor's index.
    int floats(const std::vector<float>& values, const std::string& type, int perElement) {
        std::string bytes;
        for (float f : values) append(bytes, f);
        return add(bytes, 5126, type, values.size() / size_t(perElement));
    }
    // Four 8-bit joint numbers a vertex.
    int joints(const std::vector<std::uint8_t>& values) {
        return add(std::string(values.begin(), values.end()), 5121, "VEC4", values.size() / 4);
    }
    std::string file(const std::string& rest) const {
        std::string json = R"({"asset": {"version": "2.0"}, "accessors": [)" + accessors_ +
                           R"(], "bufferViews": [)" + views_ + R"(], "buffers": [{"byteLength": )" +
                           std::to_string(binary_.size()) + "}], " + rest + "}";
        return glb(json, binary_);
    }

  private:
    int add(const std::string& bytes, int componentType, const std::string& type, size_t count) {
        const std::string comma = count_ ? ", " : "";
        views_ += comma + R"({"buffer": 0, "byteOffset": )" + std::to_string(binary_.size()) +
                  R"(, "byteLength": )" + std::to_string(bytes.size()) + "}";
        accessors_ += comma + R"({"bufferView": )" + std::to_string(count_) +
                      R"(, "componentType": )" + std::to_string(componentType) + R"(, "count": )" +
                      std::to_string(count) + R"(, "type": ")" + type + "\"}";
        binary_ += bytes;
        binary_.resize((binary_.size() + 3) / 4 * 4, '\0');
        return count_++;
    }
    std::string accessors_, views_, binary_;
    int count_ = 0;
};

}  // namespace velmora::testing
