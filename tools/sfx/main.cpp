// sfx RECIPE.yaml OUT.wav: synthesises one sound recipe into a WAV file.

#include <exception>
#include <iostream>

#include "platform/audio/sound_recipe.h"
#include "platform/audio/synthesiser.h"
#include "platform/audio/wav_file.h"

int main(int argc, char** argv) {
    // argc counts the program name, so two arguments make 3.
    if (argc != 3) {
        std::cerr << "usage: sfx RECIPE.yaml OUT.wav\n";
        return 2;
    }
    try {
        const velmora::SoundRecipe recipe = velmora::loadSoundRecipe(argv[1]);
        // The samples are computed before writeWav is entered, so an exception from loading or
        // synthesis ends in status 1 before writing begins.
        velmora::writeWav(argv[2], velmora::synthesise(recipe));
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
