/*
 * Registers one object as holder of the global data and fills the four catalogues. OnDestroy and
 * the destructor both end in Unregister, which saves the data pointer so RegisteredData still
 * answers afterwards. Forget empties everything.
 */
#include "game/data/TheData.h"

#include "game/data/AbilityData.h"
#include "game/data/LevelData.h"
#include "game/data/LocationData.h"
#include "game/data/ShopData.h"

namespace game {

TheData* TheData::_instance = nullptr;
const GlobalData* TheData::kept_data_ = nullptr;

TheData::~TheData() {
    Unregister();
}

void TheData::OnDestroy() {
    Unregister();
}

void TheData::Unregister() {
    // Keeps a replaced object from wiping its successor's registration, and makes the second call
    // harmless.
    if (_instance == this) {
        kept_data_ = data;
        _instance = nullptr;
    }
}

void TheData::Awake() {
    _instance = this;
    kept_data_ = nullptr;
    LevelData::Load("Levels");
    LocationData::Load("Locations");
    AbilityData::Load("Abilities");
    ShopData::Load("ShopItems");
}

void TheData::Forget() {
    _instance = nullptr;
    kept_data_ = nullptr;
    // The catalogues point into the assets just dropped: empty is safe to
    // read, a stale list is not.
    LevelData::GetAll().clear();
    LocationData::GetAll().clear();
    AbilityData::GetAll().clear();
    ShopData::GetAll().clear();
}

const GlobalData* TheData::RegisteredData() {
    return _instance ? _instance->data : kept_data_;
}

} // namespace game
