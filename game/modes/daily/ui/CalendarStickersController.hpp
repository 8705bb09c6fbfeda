/*
 * Declares a scene behaviour that sets its title when it starts; SetTitle is public, so the text
 * can also be set again later.
 */
#pragma once
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace Lanternfold::Locale {
class ILocalizationManager;
}

// The title of the calendar's sticker section.
class CalendarStickersController : public Engyn::Behaviour {
  ENGYN_TYPE(CalendarStickersController, (Engyn::Behaviour))
 public:
  // The services it is given where it starts (Services::Inject), all optional.
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<CalendarStickersController>& d);
  // Serves both as the lookup key and as the text shown when no localization is at hand.
  static constexpr const char* _kTitleTid = "curiosity_collection_title";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_title", _title);
  }

  void SetTitle();
  const Engyn::Ref<Engyn::TextLabel>& Title() const { return _title; }

 protected:
  void Start() override { SetTitle(); }

 private:
  Engyn::Ref<Engyn::TextLabel> _title;
  // Null until SetTitle injects it, and possibly after that too, since the dependency is optional.
  std::shared_ptr<Lanternfold::Locale::ILocalizationManager> _localization;
};
