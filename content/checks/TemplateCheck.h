#pragma once

#include <span>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace content {

// Checks of authored templates that only building them can show; the design
// assets' own checks live with the catalogues. Each problem is one line that
// names the template and the field.
class TemplateCheck {
public:
    // Officer templates must exist, carry an officer, and have at least one
    // death cry to draw from.
    static std::vector<std::string> CheckOfficers(engine::World& world,
                                                  std::span<const char* const> names);
};

} // namespace content
