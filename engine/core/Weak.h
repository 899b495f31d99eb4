#pragma once

#include <memory>

namespace engine {

// Shared by an object and everything that refers to it weakly; cleared when the
// engine finally removes the object at the end of a frame.
struct Lifetime {
    bool alive = true;
};

// A reference that may outlive its target: reads as null once the target's
// object is gone, so game code can keep "my target" fields without dangling.
template <typename T> class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* target, std::shared_ptr<Lifetime> life)
        : target_(target), life_(target ? std::move(life) : nullptr) {}

    T* get() const { return life_ && life_->alive ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() {
        target_ = nullptr;
        life_.reset();
    }
    friend bool operator==(const Weak& a, const Weak& b) { return a.get() == b.get(); }

private:
    T* target_ = nullptr;
    std::shared_ptr<Lifetime> life_;
};

} // namespace engine
