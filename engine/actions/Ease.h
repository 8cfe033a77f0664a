#pragma once
// Easing curves as pure functions of normalized time t in [0, 1]; each maps 0 to 0 and 1 to 1.
// The standard formulas (Penner's), written once here.

namespace tg {

enum class EaseType {
    Linear,
    SineIn,
    SineOut,
    SineInOut,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    ExponentialIn,
    ExponentialOut,
    ExponentialInOut,
    BackIn,
    BackOut,
    BackInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
};

double ease(EaseType type, double t);

} // namespace tg
