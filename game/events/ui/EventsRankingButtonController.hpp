#pragma once
#include "framework/dependency/ServiceDependency.hpp"
#include "game/events/ui/EventsRankingController.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"

namespace Lanternfold::GUIControl {
class UIStackController;
}

// The map's ranking button: the map fades out, then the tournament ranking is pushed over it.
class EventsRankingButtonController : public Engyn::Behaviour {
  ENGYN_TYPE(EventsRankingButtonController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_rankingPopupPrefab", _rankingPopupPrefab);
  }

  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<EventsRankingButtonController>& d);

  void OnButtonClick();
  void PushRankings();

 protected:
  void Start() override;

 private:
  Engyn::Routine PushAfter(float seconds);

  Engyn::Ref<EventsRankingController> _rankingPopupPrefab;
  // The stack holds the map that holds this button.
  Engyn::WeakRef<Lanternfold::GUIControl::UIStackController> _stackController;
};
