// A build settings text of any bytes: read as its values or as none with an error line.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/engine.h"
#include "platform/settings/file_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    velmora::Log log;
    log.silence();
    velmora::FileSettings settings(std::string(reinterpret_cast<const char*>(data), size),
                                   "fuzz.yaml", log);
    (void)settings.number("ads.fill", 1);
    (void)settings.text("store.url");
    return 0;
}
