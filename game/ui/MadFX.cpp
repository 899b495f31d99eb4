/*
 * Makes floating texts from a template on request and ensures that its own object carries a
 * canvas. Callers use the static ShowWorldText, which works through the scene's claimed instance.
 */
#include "game/ui/MadFX.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "game/ui/WorldTextFX.h"

namespace game {

void MadFX::OnCreate() {
    Claim();
    overlay = gameObject().GetComponent<engine::Canvas>();
    if (!overlay) {
        overlay = gameObject().AddComponent<engine::Canvas>();
    }
}

void MadFX::OnDestroy() {
    Release();
}

WorldTextFX* MadFX::ShowWorldText(const std::string& msg, const engine::Vec3& pos) {
    // A static method has no object of its own, so the world and the template come from the
    // instance.
    MadFX* mad = _instance;
    if (!mad) {
        return nullptr;
    }
    // Given no rotation, the text keeps the one its template was built with.
    engine::GameObject* o = mad->world().Instantiate(mad->world_text_prefab, pos);
    // Stays null when no object was made or it carries no WorldTextFX, so callers must check the
    // result before using it.
    WorldTextFX* fx = o ? o->GetComponent<WorldTextFX>() : nullptr;
    if (fx) {
        fx->SetText(msg);
    }
    return fx;
}

} // namespace game
