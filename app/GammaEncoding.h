#pragma once

// The encoding from linear light to the display's gamma, x^(1/2.2), shared by
// the world's shaders and the clear colour. A per-pixel pow costs the software
// renderer several milliseconds of a phone-sized frame; two square roots and a
// few multiply-adds, fitted for the least worst error over [0, 1], stay within
// a ninth of one 8-bit step of it, so the picture does not change. (A fit
// within a quarter step, one term shorter, let a channel seen through glass
// drift two steps: blending compounds the encoding's rounding.)
//
// encode(x) = r (w0 + w1 x) + q (w2 + w3 x) + w4 x, with r = sqrt(x) and
// q = sqrt(r); the weights are written once, here, for both the shader text
// and the CPU.
#define GAMMA_ENCODING_WEIGHTS 1.1845343, -0.48573407, 0.034941395, 1.2372787, -0.97143996

#define GAMMA_ENCODING_TEXT_(...) #__VA_ARGS__
#define GAMMA_ENCODING_TEXT(...) GAMMA_ENCODING_TEXT_(__VA_ARGS__)

// GLSL: vec3 encode_gamma(vec3 linear), clamping to [0, 1] first.
// clang-format off
#define GAMMA_ENCODING_GLSL                                                                        \
    "const float gamma_weights[5] = float[5](" GAMMA_ENCODING_TEXT(GAMMA_ENCODING_WEIGHTS) ");\n"  \
    "vec3 encode_gamma(vec3 c) {\n"                                                                \
    "    c = clamp(c, 0.0, 1.0);\n"                                                                \
    "    vec3 r = sqrt(c);\n"                                                                      \
    "    vec3 q = sqrt(r);\n"                                                                      \
    "    return r * (gamma_weights[0] + gamma_weights[1] * c)\n"                                   \
    "        + q * (gamma_weights[2] + gamma_weights[3] * c) + gamma_weights[4] * c;\n"            \
    "}\n"
// clang-format on

class GammaEncoding {
public:
    // One channel, as the shaders encode it; clamps to [0, 1] first.
    static float Encode(float linear);
};
