#pragma once
#include <memory>
#include <vector>

#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/core/Vector2.hpp"
#include "platform/engyn/core/Vector3.hpp"

namespace Engyn {
class CanvasGroup;
class Graphic;
class RectTransform;
class Transform;
}  // namespace Engyn

// Tweens named by what they animate. Each targets the component it is given, so it is killed
// silently with it and Kill(&component) finds it.
namespace Engyn::tween {

std::shared_ptr<Tweener<Vector2>> AnchorPos(RectTransform& rt, const Vector2& to, float duration);
std::shared_ptr<Tweener<Vector2>> SizeDelta(RectTransform& rt, const Vector2& to, float duration);
std::shared_ptr<Tweener<Vector3>> LocalScale(Transform& t, const Vector3& to, float duration);
std::shared_ptr<Tweener<Vector3>> LocalScale(Transform& t, float to, float duration);
std::shared_ptr<Tweener<Vector3>> LocalPosition(Transform& t, const Vector3& to, float duration);
std::shared_ptr<Tweener<Vector3>> Position(Transform& t, const Vector3& to, float duration);
// Euler angles in degrees, turned through the shortest way of each angle as written.
std::shared_ptr<Tweener<Vector3>> LocalRotation(Transform& t, const Vector3& toEulerDegrees, float duration);
std::shared_ptr<Tweener<float>> Fade(CanvasGroup& group, float to, float duration);
std::shared_ptr<Tweener<float>> Fade(Graphic& graphic, float to, float duration);
std::shared_ptr<Tweener<Color>> Color(Graphic& graphic, const Engyn::Color& to, float duration);

// Swings about the start value (see PunchTweener); elasticity 0 to 1.
std::shared_ptr<PunchTweener> PunchPosition(Transform& t, const Vector3& strength, float duration,
                                            int vibrato = 10, float elasticity = 1.f);
std::shared_ptr<PunchTweener> PunchScale(Transform& t, const Vector3& strength, float duration,
                                         int vibrato = 10, float elasticity = 1.f);
// Strength in Euler degrees.
std::shared_ptr<PunchTweener> PunchRotation(Transform& t, const Vector3& strength, float duration,
                                            int vibrato = 10, float elasticity = 1.f);

// A jump to the world (or local) position `to`: `bounces` arcs (below 1 counts as 1), the
// first rising `power` above the straight path; it ends exactly on `to`.
std::shared_ptr<JumpTweener> Jump(Transform& t, const Vector3& to, float power, int bounces, float duration);
std::shared_ptr<JumpTweener> LocalJump(Transform& t, const Vector3& to, float power, int bounces,
                                       float duration);
// Shakes the local position (x, y) or the local rotation (degrees about z); it ends exactly on
// the start value.
std::shared_ptr<ShakeTweener> Shake(Transform& t, ShakeOf of, const ShakeSettings& settings);

// World position along `points`; with `faceAlong` the mover turns to look along the path. Its
// world rotation is the look-ahead's rotation setter.
std::shared_ptr<PathTweener> MovePath(Transform& t, std::vector<Vector3> points, float duration,
                                      PathType type = PathType::CatmullRom, int resolution = 10,
                                      bool faceAlong = false);

}  // namespace Engyn::tween
