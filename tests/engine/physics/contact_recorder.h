/*
 * Hears trigger, collision and controller-hit callbacks and appends each to one list in order of
 * arrival, so that a test can compare the whole list or count a single entry.
 */
#pragma once
// A component that writes down every contact moment it hears, as "moment:OtherObject".

#include <string>
#include <vector>

#include "engine/physics.h"

namespace velmora::testing {

class ContactRecorder : public Component {
  public:
    std::vector<std::string> heard;

    void onTriggerEnter(Collider& other) override { note("triggerEnter", other); }
    void onTriggerExit(Collider& other) override { note("triggerExit", other); }
    void onCollisionEnter(Collision& c) override { note("collisionEnter", *c.collider); }
    void onCollisionStay(Collision& c) override { note("collisionStay", *c.collider); }
    void onCollisionExit(Collision& c) override { note("collisionExit", *c.collider); }
    void onControllerColliderHit(ControllerHit& hit) override {
        note("controllerHit", *hit.collider);
    }

    // Counts exact matches of the full text, such as "triggerEnter:Player".
    int count(const std::string& entry) const {
        int n = 0;
        for (const auto& h : heard) n += h == entry;
        return n;
    }

  private:
    // Writes the object's name, not its path, so two objects with the same name give equal
    // entries.
    void note(const char* moment, const Collider& other) {
        heard.push_back(std::string(moment) + ":" + other.gameObject().name());
    }
};

}  // namespace velmora::testing
