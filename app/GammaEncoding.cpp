/*
 * Evaluates the shaders' gamma fit on the CPU, from the same weights.
 */
#include "GammaEncoding.h"

#include <cmath>

namespace {

constexpr float kWeights[] = {GAMMA_ENCODING_WEIGHTS};

} // namespace

float GammaEncoding::Encode(float linear) {
    // fmax returns its other argument for a NaN, so NaN encodes as 0.
    const float x = std::fmin(std::fmax(linear, 0.0f), 1.0f);
    const float r = std::sqrt(x);
    const float q = std::sqrt(r);
    return r * (kWeights[0] + kWeights[1] * x) + q * (kWeights[2] + kWeights[3] * x) +
           kWeights[4] * x;
}
