/*
 * Registers two builders of flat road markings, a disc and a strip, and each call to one makes a
 * new root object with a ThreatMark on it. The visible parts are child objects, and their
 * renderers are gathered in the mark's `shapes`, so a part left out of that list is unknown to the
 * mark. Sizes stay within one unit so that scaling the root sets the ground covered.
 */
#include "content/templates/ThreatMarkTemplates.h"

#include "content/templates/FigureParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/fx/ThreatMark.h"

namespace content {

using engine::GameObject;
using engine::Vec3;
using engine::World;
using Shape = engine::ShapeRenderer::Shape;

namespace {

// Hands back the renderer, not the object, because `shapes` holds renderers.
engine::ShapeRenderer* Part(World& w, GameObject* root, const char* name, Shape shape,
                            const engine::Vec4& colour, const Vec3& size, const Vec3& at) {
    GameObject* part = FigureParts::Add(w, root, name, shape, colour, size, at);
    return part->GetComponent<engine::ShapeRenderer>();
}

GameObject* Burst(World& w) {
    GameObject* root = w.CreateObject(game::ThreatMark::kBurstTemplate);
    auto* mark = root->AddComponent<game::ThreatMark>();
    // A dark rim round a lighter fill: the edge is what the player steers past.
    mark->shapes.push_back(Part(w, root, "Rim", Shape::Cylinder,
                                FigureParts::Colour(150, 0, 0, 0.7f), {1.0f, 0.01f, 1.0f},
                                Vec3(0.0f)));
    // As thick as the rim but 0.005 higher, so the two top faces never share a plane and flicker.
    mark->shapes.push_back(Part(w, root, "Fill", Shape::Cylinder,
                                FigureParts::Colour(255, 60, 30, 0.45f), {0.86f, 0.01f, 0.86f},
                                {0.0f, 0.005f, 0.0f}));
    return root;
}

GameObject* Lane(World& w) {
    GameObject* root = w.CreateObject(game::ThreatMark::kLaneTemplate);
    auto* mark = root->AddComponent<game::ThreatMark>();
    mark->shapes.push_back(Part(w, root, "Strip", Shape::Box,
                                FigureParts::Colour(220, 20, 20, 0.4f), {1.0f, 0.01f, 1.0f},
                                Vec3(0.0f)));
    // Chevrons pointing up the road, the way the car will come.
    for (int i = 0; i < 3; ++i) {
        // Centres fall at z 0.3, 0 and -0.3, inside the strip's length of 1.
        engine::ShapeRenderer* chevron =
            Part(w, root, "Chevron", Shape::Prism, FigureParts::Colour(255, 235, 200, 0.75f),
                 {0.7f, 0.09f, 0.01f}, {0.0f, 0.01f, 0.3f - 0.3f * static_cast<float>(i)});
        // Tips the upright prism flat, so its 0.09 height runs along the strip.
        chevron->gameObject().transform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
        mark->shapes.push_back(chevron);
    }
    return root;
}

} // namespace

void ThreatMarkTemplates::Register(World& world) {
    world.RegisterTemplate(game::ThreatMark::kBurstTemplate, [](World& w) { return Burst(w); });
    world.RegisterTemplate(game::ThreatMark::kLaneTemplate, [](World& w) { return Lane(w); });
}

} // namespace content
