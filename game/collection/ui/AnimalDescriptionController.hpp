/*
 * Declares a reusable description view whose label and button come from serialized fields and
 * whose localization service comes from injection. Show supplies the animal and the close callback
 * for one showing, and Close ends it.
 */
#pragma once
#include <functional>
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

class AnimalDataModel;
namespace Lanternfold::Locale {
class ILocalizationManager;
}

// The animal's description inside the get-animal popup, shown until it is closed.
class AnimalDescriptionController : public Engyn::Behaviour {
  ENGYN_TYPE(AnimalDescriptionController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_animalDescription", _animalDescription);
    // The serialized key differs from the member name, so renaming the member must leave this
    // string alone or existing layouts lose their button.
    v("_btnClose", _closeButton);
  }
  template <class M>
  static void Methods(M& m) {
    m("Close", &AnimalDescriptionController::Close);
  }

  void Show(const AnimalDataModel& animalDataModel, std::function<void()> onClose);
  void Close();

  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<AnimalDescriptionController>& d);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engyn::Ref<Engyn::TextLabel> _animalDescription;
  Engyn::Ref<Engyn::Button> _closeButton;
  std::shared_ptr<Lanternfold::Locale::ILocalizationManager> _localization;
  // Replaced by each Show and kept after Close; it may be empty.
  std::function<void()> _onClose;
};
