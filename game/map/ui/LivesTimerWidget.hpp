#pragma once
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

class CounterComponent;
class ILivesDataProvider;
namespace Engyn {
class TextLabel;
}
namespace Lanternfold::Locale {
class ILocalizationManager;
}

// The countdown to the next life, or the "full" text when the lives are full; follows every
// change of the lives. Its counter is on the same object.
class LivesTimerWidget : public Engyn::Behaviour {
  ENGYN_TYPE(LivesTimerWidget, (Engyn::Behaviour))
 public:
  // The services it is given where it starts (Services::Inject), all optional.
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<LivesTimerWidget>& d);
  static constexpr const char* kFullLivesKey = "lives_popup_full_lives";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_timeLeftText", _timeLeftText);
  }

  void Refresh();

  const Engyn::Ref<CounterComponent>& Counter() const { return _counter; }
  const Engyn::Ref<Engyn::TextLabel>& TimeLeftText() const { return _timeLeftText; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Engyn::Ref<CounterComponent> _counter;
  Engyn::Ref<Engyn::TextLabel> _timeLeftText;
  std::shared_ptr<ILivesDataProvider> _livesDataProvider;
  std::shared_ptr<Lanternfold::Locale::ILocalizationManager> _localizationManager;
  Engyn::Subscription _livesUpdated;
};
