#pragma once
#include <vector>

#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {

class Director;
class Engine;
class LegacyAnimation;

namespace detail {
// The enabled legacy animations and directors of one engine, stepped in the animation phase.
class AnimationPlayers {
 public:
  explicit AnimationPlayers(Engine& engine);
  void Add(LegacyAnimation& a);
  void Remove(LegacyAnimation& a);
  void Add(Director& d);
  void Remove(Director& d);

 private:
  void Step();
  std::vector<WeakRef<LegacyAnimation>> _animations;
  std::vector<WeakRef<Director>> _directors;
};
}  // namespace detail

}  // namespace Engyn
