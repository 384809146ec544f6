/*
 * The player's entry starts appear(), which asks the virtual flash() for everything that varies,
 * plays the figure, waits, and destroys the figure and, if told to, the trigger.
 */
#include "game/scares/FlashScare.h"

#include "game/common/apparitions.h"

namespace velmora::game {

void FlashScare::fields(Fields& f) {
    f("animationHolder", animationHolder);
    f("soundHolder", soundHolder);
}

void FlashScare::onTriggerEnter(Collider& other) {
    if (isPlayer(other)) startSequence(appear());
}

Sequence FlashScare::appear() {
    const FigureFlash figure = flash();
    startFigure(figure.sound, figure.clip);
    co_await wait(figure.seconds);
    destroy(*animationHolder);
    if (figure.removeTrigger) destroy(gameObject());
}

void FlashScare::startFigure(FigureFlash::Sound sound, const std::string& clip) {
    Animation& player = animationHolder->get<Animation>();
    // The sound is a pointer to a PlaySounds method, called on the component found here; when it
    // is null, soundHolder is not touched.
    if (sound) (soundHolder->get<PlaySounds>().*sound)();
    if (clip.empty()) {
        player.play();
    } else {
        player.play(clip);
    }
}

}  // namespace velmora::game
