// An input script of any bytes: refused with an InputScriptError naming the line, or
// read into its events.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "platform/app/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    try {
        velmora::InputScript script = velmora::InputScript::parse(in, "fuzz.txt");
        (void)script;
    } catch (const velmora::InputScriptError&) {
    }
    return 0;
}
