/*
 * Registers the interface's component types by name and installs the service that runs them. When
 * the font cannot be loaded the service is given a null font and is installed all the same.
 */
#include "engine/ui.h"
#include "platform/app/install.h"
#include "platform/ui/font.h"
#include "platform/ui/retained_ui.h"

namespace velmora {

void installUi(Engine& engine, const RunOptions&) {
    ComponentRegistry& r = engine.registry();
    r.add<Canvas>("Canvas");
    r.add<UiRect>("UiRect");
    r.add<UiGroup>("UiGroup");
    r.add<Image>("Image");
    r.add<Text>("Text");
    r.add<Button>("Button");
    r.add<Slider>("Slider");
    r.add<TouchPad>("TouchPad");
    r.add<KeyboardStick>("KeyboardStick");
    engine.install(
        std::make_unique<RetainedUi>(engine, Font::load(kDefaultFontPath, engine.log())));
}

}  // namespace velmora
