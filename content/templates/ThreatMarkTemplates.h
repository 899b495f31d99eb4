#pragma once

namespace engine {
class World;
}

namespace content {

// The warnings painted on the road: a missile's burst disc and a car's lane
// strip. Both are one unit across and along, so their threat scales them to
// the ground it covers; red at the strength that reads on asphalt, sand and
// snow without hiding what lies under it.
class ThreatMarkTemplates {
public:
    static void Register(engine::World& world);
};

} // namespace content
