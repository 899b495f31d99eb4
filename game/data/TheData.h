#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class GlobalData;

// Holds the game's one GlobalData asset for the scenes that read it, and loads
// the four catalogues when it is created. The registration outlives the
// scene: the catalogues and the global data stay valid after the scene that
// made this object is gone, until another TheData registers.
//
// Its place is on a scene object, where creation calls Awake(); tests and
// tools without a scene may call Awake() themselves.
class TheData : public engine::Behaviour {
public:
    const GlobalData* data = nullptr; // authored

    static TheData* _instance;

    ~TheData() override;

    // Creation: registers this object, then loads Levels, Locations,
    // Abilities and ShopItems, in that order.
    void Awake();
    void OnCreate() override { Awake(); }
    void OnDestroy() override;

    static TheData* Get() { return _instance; }
    // The data of the registered TheData, kept when that object is destroyed.
    static const GlobalData* RegisteredData();
    // Drops the registration and the kept data, as at the start of a process:
    // for when the data it points at goes away (the asset store cleared, a
    // test's own data leaving scope).
    static void Forget();

private:
    void Unregister();
    static const GlobalData* kept_data_;
};

} // namespace game
