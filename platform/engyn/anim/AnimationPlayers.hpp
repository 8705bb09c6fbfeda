#pragma once
#include <vector>

#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {

class Animator;
class Director;
class Engine;
class LegacyAnimation;

namespace detail {
// The enabled legacy animations, animators and directors of one engine, stepped in the animation phase.
class AnimationPlayers {
 public:
  explicit AnimationPlayers(Engine& engine);
  void Add(LegacyAnimation& a);
  void Remove(LegacyAnimation& a);
  void Add(Director& d);
  void Remove(Director& d);
  void Add(Animator& a);
  void Remove(Animator& a);

 private:
  void Step();
  std::vector<WeakRef<LegacyAnimation>> _animations;
  std::vector<WeakRef<Director>> _directors;
  std::vector<WeakRef<Animator>> _animators;
};
}  // namespace detail

}  // namespace Engyn
