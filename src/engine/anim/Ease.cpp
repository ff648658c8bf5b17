#include "engine/anim/Ease.h"

#include "engine/math/Scalar.h"

namespace orrin::engine {
namespace {

float Sine(float t) {
    return 1 - std::cos(t * k_Pi / 2);
}

template <int Exponent>
float Power(float t) {
    return std::pow(t, static_cast<float>(Exponent));
}

float Exponential(float t) {
    constexpr float k_Doublings = 10;
    return std::exp2(k_Doublings * (t - 1));
}

float Circular(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float Elastic(float t) {
    constexpr float k_Period = 0.3f;
    return Exponential(t) * std::cos((t - 1) * 2 * k_Pi / k_Period);
}

float Back(float t) {
    constexpr float k_TenPercentOvershoot = 1.70158f;
    return t * t * ((k_TenPercentOvershoot + 1) * t - k_TenPercentOvershoot);
}

/// Three hops, each twice as long as the one before, and the rising half of a fourth.
float Bounce(float t) {
    constexpr float k_Length = 2.75f;
    constexpr float k_FirstHalfHop = 0.125f;
    float time = t * k_Length;
    float halfHop = k_FirstHalfHop;
    while (time > 2 * halfHop) {
        time -= 2 * halfHop;
        halfHop *= 2;
    }
    return halfHop * halfHop - (time - halfHop) * (time - halfHop);
}

/// The "in" form of each family, in the order of `Ease`; the other two forms are its mirror images.
constexpr float (*k_Families[])(float) = {Sine,        Power<2>, Power<3>, Power<4>, Power<5>,
                                          Exponential, Circular, Elastic,  Back,     Bounce};

enum Form { k_In, k_Out, k_InOut, k_FormCount };

} // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0 || t >= 1 || ease == Ease::Linear) {
        return Clamp01(t);
    }
    if (ease < Ease::InSine || ease > Ease::InOutBounce) {
        ease = Ease::OutQuad;
    }
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto easeIn = k_Families[index / k_FormCount];
    switch (index % k_FormCount) {
        case k_In:
            return easeIn(t);
        case k_Out:
            return 1 - easeIn(1 - t);
        default:
            return t < 0.5f ? easeIn(2 * t) / 2 : 1 - easeIn(2 - 2 * t) / 2;
    }
}

} // namespace orrin::engine
