#pragma once

#include <cstdint>
#include <deque>
#include <random>

namespace engine {

// Uniform random numbers. Everything the game draws goes through one of these,
// so a seed (or a scripted sequence in tests) reproduces a run exactly.
class Random {
public:
    virtual ~Random() = default;

    // A float in [0, 1], both ends included.
    virtual float Value() = 0;

    // A float in [min, max], both ends included.
    float Range(float min, float max) { return min + (max - min) * Value(); }

    // An integer in [min, max): max itself is never returned; an empty range gives min.
    int Range(int min, int max);

    // A number the coming draws are made from, given without drawing: for what
    // should change with the seed from run to run yet leave every draw of the
    // game as it was (the props along a course).
    virtual uint32_t Key() const = 0;
};

// Mersenne twister with our own conversions, so the numbers do not depend on the
// standard library's distributions.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(uint32_t seed = 1) : engine_(seed) {}
    float Value() override;
    uint32_t Key() const override;
    void Seed(uint32_t seed) { engine_.seed(seed); }

private:
    std::mt19937 engine_;
};

// Test double: hands out the queued values in order, then repeats the last one
// (or 0 when nothing was queued).
class ScriptedRandom final : public Random {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<float> values) : values_(values) {}
    void Push(float v) { values_.push_back(v); }
    float Value() override;
    // The bits of the value the next draw gives.
    uint32_t Key() const override;

private:
    std::deque<float> values_;
    float last_ = 0.0f;
};

} // namespace engine
