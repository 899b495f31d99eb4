#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// The keys the game listens to on a desktop: steering letters, the ability
// number row, and a few for menus. Front ends map their own key codes onto these
// and drop the rest.
// clang-format off
enum class Key : uint8_t {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    Space, Enter, Escape, Tab, Backspace,
    Left, Right, Up, Down,
    Count
};
// clang-format on

inline constexpr size_t kKeyCount = static_cast<size_t>(Key::Count);

} // namespace engine
