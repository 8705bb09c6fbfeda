#pragma once
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/model/ui/UiLanguageChoiceController.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

class LanguageModelCollection;
namespace Lanternfold::GUIControl {
class UIStackController;
}
namespace Lanternfold::Locale {
class ILocalizationManager;
}

// The settings popup's button to the interface-language popup, labelled with the current
// language's name.
class UiLanguageButtonController : public Engyn::Behaviour {
  ENGYN_TYPE(UiLanguageButtonController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_languageLabel", _languageLabel);
    v("_languagePopupTemplate", _languagePopupTemplate);
  }

  void OnClick();
  // The label: the current language's name key.
  void LoadFlag();
  // The services the button is given at its first frame (Services::Inject), all optional.
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<UiLanguageButtonController>& d);

 protected:
  void Start() override;

 private:
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _languageLabel;
  Engyn::Ref<UiLanguageChoiceController> _languagePopupTemplate;
  std::shared_ptr<Lanternfold::Locale::ILocalizationManager> _localizationManager;
  std::shared_ptr<Lanternfold::GUIControl::UIStackController> _stack;
  std::shared_ptr<LanguageModelCollection> _languages;
};
