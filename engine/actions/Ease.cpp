/*
 * Evaluates one curve per call and keeps no state. The bounce and elastic families are built from
 * their out curve alone: the in form is 1 - out(1 - t), and the in-out form joins both at half
 * size around t = 0.5. Back and elastic curves leave the range 0 to 1 on the way, so callers have
 * to cope with such values.
 */
#include "engine/actions/Ease.h"

#include <cmath>
#include <numbers>

namespace tg {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBack = 1.70158;            // overshoot of the back curves
constexpr double kBackInOut = kBack * 1.525; // the in-out variant's overshoot

double bounceOut(double t) {
    // Four parabolas that meet at 1; n is d squared, so the first reaches 1 at t = 1 / d. At t =
    // 0.5 the second applies: 0.5 - 1.5 / 2.75 is about -0.045, which gives 0.7656.
    constexpr double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

double elasticOut(double t) {
    // Without this, t = 1 would give about 1.0005, since the sine still adds 0.5 / 1024.
    if (t == 0 || t == 1) return t;
    return std::pow(2, -10 * t) * std::sin((t * 10 - 0.75) * (2 * kPi / 3)) + 1;
}

} // namespace

double ease(EaseType type, double t) {
    switch (type) {
    case EaseType::Linear:
        return t;
    case EaseType::SineIn:
        return 1 - std::cos(t * kPi / 2);
    case EaseType::SineOut:
        return std::sin(t * kPi / 2);
    case EaseType::SineInOut:
        return -(std::cos(kPi * t) - 1) / 2;
    case EaseType::QuadIn:
        return t * t;
    case EaseType::QuadOut:
        return 1 - (1 - t) * (1 - t);
    case EaseType::QuadInOut:
        return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2;
    case EaseType::CubicIn:
        return t * t * t;
    case EaseType::CubicOut:
        return 1 - std::pow(1 - t, 3);
    case EaseType::CubicInOut:
        return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2;
    case EaseType::ExponentialIn:
        // The power alone would start at 1 / 1024, not at 0.
        return t == 0 ? 0 : std::pow(2, 10 * t - 10);
    case EaseType::ExponentialOut:
        return t == 1 ? 1 : 1 - std::pow(2, -10 * t);
    case EaseType::ExponentialInOut:
        if (t == 0 || t == 1) return t;
        return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
    case EaseType::BackIn:
        return (kBack + 1) * t * t * t - kBack * t * t;
    case EaseType::BackOut:
        return 1 + (kBack + 1) * std::pow(t - 1, 3) + kBack * std::pow(t - 1, 2);
    case EaseType::BackInOut:
        // At t = 0.25 this gives about -0.1, the pull back before the move.
        return t < 0.5 ? (std::pow(2 * t, 2) * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                       : (std::pow(2 * t - 2, 2) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
    case EaseType::BounceIn:
        return 1 - bounceOut(1 - t);
    case EaseType::BounceOut:
        return bounceOut(t);
    case EaseType::BounceInOut:
        return t < 0.5 ? (1 - bounceOut(1 - 2 * t)) / 2 : (1 + bounceOut(2 * t - 1)) / 2;
    case EaseType::ElasticIn:
        return 1 - elasticOut(1 - t);
    case EaseType::ElasticOut:
        return elasticOut(t);
    case EaseType::ElasticInOut:
        return t < 0.5 ? (1 - elasticOut(1 - 2 * t)) / 2 : (1 + elasticOut(2 * t - 1)) / 2;
    }
    // Reached only by a value that is none of the enumerators.
    return t;
}

} // namespace tg
