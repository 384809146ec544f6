# tinygltf reads the models in platform/model; it is one header in the system folder
# and wants nlohmann's JSON beside it.
find_path(VELMORA_TINYGLTF_DIR tiny_gltf.h REQUIRED)
find_path(VELMORA_NLOHMANN_JSON_DIR nlohmann/json.hpp REQUIRED)
velmora_backend_headers(tiny_gltf.h nlohmann)
