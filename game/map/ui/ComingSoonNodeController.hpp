#pragma once
#include <memory>

#include "game/map/IMapScrollController.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

class CounterComponent;
class GameModeScreen;
namespace Engyn {
class SceneObject;
}

// The end of the campaign's path: "coming soon", or the countdown to the next location's release,
// whose end refills the map so the new location shows.
class ComingSoonNodeController : public Engyn::Behaviour {
  ENGYN_TYPE(ComingSoonNodeController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_comingSoonText", _comingSoonText);
    v("_moreLevelsInContainer", _moreLevelsInContainer);
    v("_timeLeft", _timeLeft);
  }

  void Init(const std::shared_ptr<GameModeScreen>& eventModeHandlers,
            IMapScrollController* mapScrollController);
  void ReloadScreen();

  const Engyn::Ref<Engyn::SceneObject>& ComingSoonText() const { return _comingSoonText; }
  const Engyn::Ref<Engyn::SceneObject>& MoreLevelsInContainer() const { return _moreLevelsInContainer; }
  const Engyn::Ref<CounterComponent>& TimeLeft() const { return _timeLeft; }

 private:
  Engyn::Ref<Engyn::SceneObject> _comingSoonText;
  Engyn::Ref<Engyn::SceneObject> _moreLevelsInContainer;
  Engyn::Ref<CounterComponent> _timeLeft;
  // The map list, held through a guard: the list may be destroyed first.
  Guarded<IMapScrollController> _mapScrollController;
  Engyn::Subscription _timeEnded;
  bool _subscribed = false;
};
