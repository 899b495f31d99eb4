#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <string>
#include <vector>

namespace engine::test {

// Writes down every physics call its object receives, as "enter Name (Tag)",
// "exit Name (Tag)" or "contact Name (Tag)", in the order they came.
class PhysicsRecorder : public Behaviour {
public:
    std::vector<std::string> calls;

    void OnTriggerEnter(GameObject& other) override { Note("enter", other); }
    void OnTriggerExit(GameObject& other) override { Note("exit", other); }
    void OnContact(GameObject& other) override { Note("contact", other); }

    // How many calls of a kind ("enter", "exit", "contact") named `other`.
    int Count(const std::string& kind, const std::string& other) const {
        const std::string prefix = kind + " " + other + " (";
        return static_cast<int>(std::count_if(
            calls.begin(), calls.end(), [&](const auto& c) { return c.rfind(prefix, 0) == 0; }));
    }

private:
    void Note(const char* kind, GameObject& other) {
        calls.push_back(std::string(kind) + " " + other.name() + " (" + other.tag() + ")");
    }
};

} // namespace engine::test
