#pragma once
#include <vector>

#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class Director;
}

// Put on a director's object on demand: each frame it moves a hand-driven director on by the
// scaled frame time times its time scale, and tells its listeners the director's time.
class PlayableDirectorHelper : public Engyn::Behaviour {
  ENGYN_TYPE(PlayableDirectorHelper, (Engyn::Behaviour))
 public:
  using UpdateAction = Engyn::Action<double>;

  float TimeScale() const { return timeScale; }
  // A scale other than 1 switches the director to manual time update (and it stays so).
  void SetTimeScale(float value);
  double StartTime() const { return startTime; }
  void SetStartTime(double value) { startTime = value; }
  double EndTime() const { return endTime; }
  void SetEndTime(double value) { endTime = value; }
  const Engyn::Ref<Engyn::Director>& PlayableDirector();
  std::vector<UpdateAction>& RegisteredActions() { return registeredActions; }

  void AddOnUpdate(const UpdateAction& listener);
  void RemoveOnUpdate(const UpdateAction& listener);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Step(float scaledDeltaTime);

  Engyn::Ref<Engyn::Director> playableDirector;
  Engyn::Event<double> onUpdate;
  std::vector<UpdateAction> registeredActions;
  float timeScale = 1.f;
  double startTime = 0.0;
  double endTime = 0.0;
};
