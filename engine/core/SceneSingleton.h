#pragma once

namespace engine {

// The scene-wide singleton: a behaviour of which a scene holds one, reached
// from anywhere through T::Get() (null when the scene has none). T derives
// from it beside its behaviour base and claims the slot when it starts being
// the scene's one, usually on creation:
//
//   class TheGame : public Behaviour, public SceneSingleton<TheGame> {
//       void OnCreate() override { Claim(); }
//   };
//
// The slot is let go when its holder is destroyed (or calls Release), and
// only by its holder: a newer instance that claimed it keeps it, so a scene
// change that destroys the old scene's objects after the new ones claimed
// their slots leaves the new ones in place.
template <typename T> class SceneSingleton {
public:
    static inline T* _instance = nullptr;

    static T* Get() { return _instance; }

protected:
    SceneSingleton() = default;
    ~SceneSingleton() { Release(); }
    SceneSingleton(const SceneSingleton&) = delete;
    SceneSingleton& operator=(const SceneSingleton&) = delete;

    void Claim() {
        self_ = static_cast<T*>(this);
        _instance = self_;
    }
    void Release() {
        if (self_ && _instance == self_) {
            _instance = nullptr;
        }
    }

private:
    T* self_ = nullptr; // set by Claim, while T is whole
};

} // namespace engine
