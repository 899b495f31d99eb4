/*
 * Computes the keyed hash behind DataMap's index: the input is absorbed as eight-byte words, then
 * a last word carries the leftover bytes and the length, and three closing rounds mix the state.
 */
#include "game/data/DataMap.h"

#include <cstring>
#include <random>

namespace game {

namespace {

uint64_t Rotl(uint64_t x, int b) {
    return (x << b) | (x >> (64 - b));
}

struct Sip13 {
    uint64_t v0, v1, v2, v3;
    void Round() {
        v0 += v1;
        v1 = Rotl(v1, 13);
        v1 ^= v0;
        v0 = Rotl(v0, 32);
        v2 += v3;
        v3 = Rotl(v3, 16);
        v3 ^= v2;
        v0 += v3;
        v3 = Rotl(v3, 21);
        v3 ^= v0;
        v2 += v1;
        v1 = Rotl(v1, 17);
        v1 ^= v2;
        v2 = Rotl(v2, 32);
    }
    void Absorb(uint64_t m) {
        v3 ^= m;
        Round();
        v0 ^= m;
    }
};

struct SipKey {
    uint64_t k0, k1;
};

// Drawn on first use and then fixed, so equal keys keep hashing alike; hashes differ between runs
// and must not be stored.
const SipKey& Key() {
    static const SipKey key = [] {
        std::random_device random;
        const auto draw = [&] { return (static_cast<uint64_t>(random()) << 32) ^ random(); };
        return SipKey{draw(), draw()};
    }();
    return key;
}

} // namespace

size_t KeyedHash::Sip(const void* data, size_t size) {
    const SipKey& k = Key();
    Sip13 s{k.k0 ^ 0x736f6d6570736575ull, k.k1 ^ 0x646f72616e646f6dull,
            k.k0 ^ 0x6c7967656e657261ull, k.k1 ^ 0x7465646279746573ull};
    const auto* bytes = static_cast<const unsigned char*>(data);
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t m;
        std::memcpy(&m, bytes + i, 8);
        s.Absorb(m);
    }
    // The top byte holds the size modulo 256 and the 0 to 7 leftover bytes fill in from the
    // bottom: an 11-byte key leaves 3, at shifts 0, 8 and 16.
    uint64_t last = static_cast<uint64_t>(size) << 56;
    for (size_t j = 0; i + j < size; ++j) {
        last |= static_cast<uint64_t>(bytes[i + j]) << (8 * j);
    }
    s.Absorb(last);
    s.v2 ^= 0xff;
    s.Round();
    s.Round();
    s.Round();
    return static_cast<size_t>(s.v0 ^ s.v1 ^ s.v2 ^ s.v3);
}

} // namespace game
