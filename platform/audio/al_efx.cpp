/*
 * Loads the EFX functions at run time and uses them to run one reverb effect in one slot, plus
 * low-pass filters made on request. open needs a current context and gives an AlEfx only when the
 * extension and all its functions are there. setRoom rewrites the reverb and loads it into the
 * slot again. Filters belong to the caller, who returns them through deleteFilter; AlMuffle does
 * this for a voice.
 */
#include "platform/audio/al_efx.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/efx.h>

namespace velmora {

// EFX functions are an extension, so they are reached through pointers looked up by name.
struct EfxFunctions {
    LPALGENEFFECTS genEffects = nullptr;
    LPALDELETEEFFECTS deleteEffects = nullptr;
    LPALEFFECTI effecti = nullptr;
    LPALEFFECTF effectf = nullptr;
    LPALGENAUXILIARYEFFECTSLOTS genSlots = nullptr;
    LPALDELETEAUXILIARYEFFECTSLOTS deleteSlots = nullptr;
    LPALAUXILIARYEFFECTSLOTI sloti = nullptr;
    LPALGENFILTERS genFilters = nullptr;
    LPALDELETEFILTERS deleteFilters = nullptr;
    LPALFILTERI filteri = nullptr;
    LPALFILTERF filterf = nullptr;

    // One missing function makes the whole set unusable, so the other methods can call through the
    // pointers without checking each.
    bool complete() const {
        return genEffects && deleteEffects && effecti && effectf && genSlots && deleteSlots &&
               sloti && genFilters && deleteFilters && filteri && filterf;
    }
};

namespace {
template <class F>
void load(F& function, const char* name) {
    function = reinterpret_cast<F>(alGetProcAddress(name));
}
}  // namespace

std::unique_ptr<AlEfx> AlEfx::open() {
    // The device is found through the current context, so with none current the result is null.
    ALCdevice* device = alcGetContextsDevice(alcGetCurrentContext());
    if (!device || !alcIsExtensionPresent(device, "ALC_EXT_EFX")) return nullptr;
    auto fn = std::make_unique<EfxFunctions>();
    load(fn->genEffects, "alGenEffects");
    load(fn->deleteEffects, "alDeleteEffects");
    load(fn->effecti, "alEffecti");
    load(fn->effectf, "alEffectf");
    load(fn->genSlots, "alGenAuxiliaryEffectSlots");
    load(fn->deleteSlots, "alDeleteAuxiliaryEffectSlots");
    load(fn->sloti, "alAuxiliaryEffectSloti");
    load(fn->genFilters, "alGenFilters");
    load(fn->deleteFilters, "alDeleteFilters");
    load(fn->filteri, "alFilteri");
    load(fn->filterf, "alFilterf");
    if (!fn->complete()) return nullptr;
    return std::make_unique<AlEfx>(std::move(fn));
}

AlEfx::AlEfx(std::unique_ptr<EfxFunctions> functions) : fn_(std::move(functions)) {
    ALuint effect = 0, slot = 0;
    fn_->genEffects(1, &effect);
    // The type comes first, because the reverb parameters exist only on an effect of that type.
    fn_->effecti(effect, AL_EFFECT_TYPE, AL_EFFECT_REVERB);
    fn_->genSlots(1, &slot);
    effect_ = effect;
    slot_ = slot;
    // Needs effect_ and slot_ already stored; it also does the first loading of the effect into
    // the slot.
    setRoom({});
}

AlEfx::~AlEfx() {
    ALuint slot = slot_, effect = effect_;
    // The slot lets go of the effect before either is deleted.
    fn_->sloti(slot, AL_EFFECTSLOT_EFFECT, AL_EFFECT_NULL);
    fn_->deleteSlots(1, &slot);
    fn_->deleteEffects(1, &effect);
}

void AlEfx::setRoom(const ReverbSettings& room) {
    fn_->effectf(effect_, AL_REVERB_DENSITY, room.density);
    fn_->effectf(effect_, AL_REVERB_DIFFUSION, room.diffusion);
    fn_->effectf(effect_, AL_REVERB_GAIN, room.gain);
    fn_->effectf(effect_, AL_REVERB_GAINHF, room.gainHF);
    fn_->effectf(effect_, AL_REVERB_DECAY_TIME, room.decayTime);
    fn_->effectf(effect_, AL_REVERB_DECAY_HFRATIO, room.decayHFRatio);
    fn_->effectf(effect_, AL_REVERB_REFLECTIONS_GAIN, room.reflectionsGain);
    fn_->effectf(effect_, AL_REVERB_REFLECTIONS_DELAY, room.reflectionsDelay);
    fn_->effectf(effect_, AL_REVERB_LATE_REVERB_GAIN, room.lateGain);
    fn_->effectf(effect_, AL_REVERB_LATE_REVERB_DELAY, room.lateDelay);
    // A slot takes an effect's parameters only when the effect is loaded into it again.
    fn_->sloti(slot_, AL_EFFECTSLOT_EFFECT, ALint(effect_));
}

std::uint32_t AlEfx::makeFilter() {
    ALuint filter = 0;
    fn_->genFilters(1, &filter);
    fn_->filteri(filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    // Occlusion 0 sets both gains to 1, so a new filter changes nothing.
    setMuffle(filter, 0);
    return filter;
}

void AlEfx::deleteFilter(std::uint32_t filter) {
    ALuint id = filter;
    fn_->deleteFilters(1, &id);
}

void AlEfx::setMuffle(std::uint32_t filter, float occlusion) {
    // Occlusion runs from 0 to 1. At 1 the gains are 0.65 overall and 0.1 for the highs; at 0.5
    // they are 0.825 and 0.55.
    fn_->filterf(filter, AL_LOWPASS_GAIN, 1 - 0.35f * occlusion);
    fn_->filterf(filter, AL_LOWPASS_GAINHF, 1 - 0.9f * occlusion);
}

}  // namespace velmora
