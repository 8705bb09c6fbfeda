/*
 * Runs the wait for a new language as one coroutine: a minimum delay, the load with its time
 * limit, a reload of the map, then the hide. Init has to come before OnStart, because the routine
 * uses the model and loader it sets.
 */
#include "game/model/ui/LanguageLoaderPopup.hpp"

#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "game/map/ui/MapViewController.hpp"
#include "game/model/ILanguageContentLoader.hpp"
#include "game/model/ui/SelectedLanguageChoiceWidget.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/scene/Time.hpp"
#include "platform/engyn/scene/Yield.hpp"

void LanguageLoaderPopup::Init(std::shared_ptr<::LanguageModel> languageModel) {
  _languageModel = std::move(languageModel);
  Lanternfold::Dependency::Services::Inject(_services);
  _levelManager = _services.ContentLoaderOrLevels();
  _stack = UIStackControllerExtension::StackOf(*this);
  if (_descriptionText && _languageModel) {
    auto key = std::make_shared<Lanternfold::Locale::LocalizeTextKey>(DescriptionTid);
    // Added as a key, not as text, so the language's name is itself looked up in the tables.
    key->AddParamKey(_languageModel->Tid);
    _descriptionText->SetLocalizedTextKey(key);
  }
}

void LanguageLoaderPopup::OnStart() {
  UIViewController::OnStart();
  StartCoroutine(LoadRoutine());
}

Engyn::Routine LanguageLoaderPopup::LoadRoutine() {
  // The load starts only after this delay, so with the defaults of 1 and 10 seconds a stuck load
  // is given up after about 11.
  co_yield Engyn::WaitForSeconds{_minDisplaySeconds};
  if (_levelManager && _languageModel) {
    std::shared_ptr<bool> loaded = _loaded;
    _levelManager->LoadLanguage(_languageModel->Config, _languageModel->Id, [loaded] { *loaded = true; });
    float waited = 0.f;
    while (!*loaded && waited < _timeout) {
      co_yield nullptr;
      waited += Engyn::Time::deltaTime();
    }
    if (!*loaded) _levelManager->CancelLoad();
  } else {
    Lanternfold::Base::Log::e("No level manager to load the language", this);
  }
  // Init runs before the stack takes the popup: the stack that holds it now is the one to watch.
  if (auto holder = UIStackControllerExtension::StackOf(*this)) _stack = holder;
  // The map is reloaded after a timeout too, not only after a finished load.
  Engyn::Ref<MapViewController> map;
  if (_stack && UIStackControllerExtension::TryGetStackedController(*_stack, map)) map->ReloadData();
  // A hide while the stack still shows this popup, or moves another one, would be undone by it.
  while (_stack && (!_stack->IsTop(*this) || State() != ViewState::Shown ||
                    _stack->CurrentAction() != Lanternfold::GUIControl::UIStackActionType::None))
    co_yield nullptr;
  HideImmediate(false);
}
