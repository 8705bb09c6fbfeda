/*
 * Registers the animation system's types under the tag "engyn". Assets and other data, such as
 * clips and animator state machines, go through RegisterType, while classes that sit on scene
 * objects go through RegisterComponent.
 */
#include "platform/engyn/anim/AnimTypes.hpp"

#include "platform/engyn/anim/AnimationClip.hpp"
#include "platform/engyn/anim/Animator.hpp"
#include "platform/engyn/anim/Director.hpp"
#include "platform/engyn/anim/LegacyAnimation.hpp"
#include "platform/engyn/anim/SkeletonGraphic.hpp"
#include "platform/engyn/anim/SkeletonObject.hpp"
#include "platform/engyn/anim/TimelineAsset.hpp"
#include "platform/engyn/anim/TweenComponent.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"

namespace Engyn {

void RegisterAnimTypes(TypeRegistry& r) {
  RegisterType<AnimationClip>(r, "engyn");
  RegisterType<TimelineAsset>(r, "engyn");
  RegisterType<AnimatorStates>(r, "engyn");
  // An Animator refers to an AnimatorStates asset, whose states refer to AnimationClips, so
  // playing one involves all three registrations.
  RegisterComponent<Animator>(r, 0, "engyn");
  RegisterComponent<LegacyAnimation>(r, 0, "engyn");
  RegisterComponent<Director>(r, 0, "engyn");
  RegisterComponent<SkeletonGraphic>(r, 0, "engyn");
  RegisterComponent<TweenComponent>(r, 0, "engyn");
  RegisterComponent<SkeletonObject>(r, 0, "engyn");
  RegisterType<SkeletonAsset>(r, "engyn");
}

}  // namespace Engyn
