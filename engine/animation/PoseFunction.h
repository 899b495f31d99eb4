#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

// What a clip calls to pose its figure: any copyable callable taking the time
// into the clip and the same as a fraction of its length. A crowd's figures
// pose every frame, so a pose whose captures fit (the handful of part pointers
// content captures) lives inside the clip rather than on the heap behind it,
// where every call would cost one more cache miss. A bigger one, or one whose
// move may throw, goes to the heap as it would in a std::function.
class PoseFunction {
public:
    static constexpr std::size_t kInlineBytes = 64;

    PoseFunction() noexcept = default;
    PoseFunction(std::nullptr_t) noexcept {} // NOLINT: as std::function, an empty pose

    template <typename F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, PoseFunction> &&
             std::is_invocable_v<std::decay_t<F>&, float, float> &&
             std::is_copy_constructible_v<std::decay_t<F>>)
        PoseFunction(F&& f) { // NOLINT: converts from a lambda as std::function does
        using Fn = std::decay_t<F>;
        if constexpr (std::is_pointer_v<Fn> || IsStdFunction<Fn>::value) {
            if (!f) {
                return; // an empty callable makes an empty pose, not one that throws
            }
        }
        if constexpr (kFitsInline<Fn>) {
            ::new (static_cast<void*>(storage_)) Fn(std::forward<F>(f));
            ops_ = &kInlineOps<Fn>;
        } else {
            ::new (static_cast<void*>(storage_)) Fn*(new Fn(std::forward<F>(f)));
            ops_ = &kHeapOps<Fn>;
        }
    }

    PoseFunction(const PoseFunction& other) {
        if (other.ops_) {
            other.ops_->copy(other.storage_, storage_);
            ops_ = other.ops_;
        }
    }
    PoseFunction(PoseFunction&& other) noexcept { TakeFrom(other); }
    PoseFunction& operator=(const PoseFunction& other) {
        if (this != &other) {
            PoseFunction copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    PoseFunction& operator=(PoseFunction&& other) noexcept {
        if (this != &other) {
            Reset();
            TakeFrom(other);
        }
        return *this;
    }
    ~PoseFunction() { Reset(); }

    explicit operator bool() const noexcept { return ops_ != nullptr; }
    // Calls the pose; it may keep state of its own (a mutable lambda), as a
    // std::function's target may.
    void operator()(float time, float normalized) const { ops_->call(storage_, time, normalized); }

private:
    struct Ops {
        void (*call)(void* self, float time, float normalized);
        void (*copy)(const void* from, void* to);    // constructs at `to`
        void (*move)(void* from, void* to) noexcept; // constructs at `to`, ends `from`
        void (*destroy)(void* self) noexcept;
    };

    template <typename T> struct IsStdFunction : std::false_type {};
    template <typename S> struct IsStdFunction<std::function<S>> : std::true_type {};

    template <typename Fn>
    static constexpr bool
        kFitsInline = sizeof(Fn) <= kInlineBytes &&
                      alignof(Fn) <= alignof(void*) && std::is_nothrow_move_constructible_v<Fn>;

    template <typename Fn> static Fn* Inline(void* p) { return std::launder(static_cast<Fn*>(p)); }
    template <typename Fn> static Fn* Held(const void* p) {
        return *std::launder(static_cast<Fn* const*>(p));
    }

    template <typename Fn>
    static constexpr Ops kInlineOps = {
        [](void* self, float time, float normalized) { (*Inline<Fn>(self))(time, normalized); },
        [](const void* from, void* to) { ::new (to) Fn(*Inline<Fn>(const_cast<void*>(from))); },
        [](void* from, void* to) noexcept {
            Fn* source = Inline<Fn>(from);
            ::new (to) Fn(std::move(*source));
            source->~Fn();
        },
        [](void* self) noexcept { Inline<Fn>(self)->~Fn(); },
    };

    template <typename Fn>
    static constexpr Ops kHeapOps = {
        [](void* self, float time, float normalized) { (*Held<Fn>(self))(time, normalized); },
        [](const void* from, void* to) { ::new (to) Fn*(new Fn(*Held<Fn>(from))); },
        [](void* from, void* to) noexcept { ::new (to) Fn*(Held<Fn>(from)); },
        [](void* self) noexcept { delete Held<Fn>(self); },
    };

    void Reset() noexcept {
        if (ops_) {
            ops_->destroy(storage_);
            ops_ = nullptr;
        }
    }
    void TakeFrom(PoseFunction& other) noexcept {
        if (other.ops_) {
            other.ops_->move(other.storage_, storage_);
            ops_ = other.ops_;
            other.ops_ = nullptr;
        }
    }

    // The call's target next to its captures, so a pose reads one stretch.
    const Ops* ops_ = nullptr;
    alignas(void*) mutable unsigned char storage_[kInlineBytes];
};

} // namespace engine
