#pragma once
#include <memory>

#include "framework/gui/UIStackController.hpp"
#include "framework/gui/UIViewController.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/model/LanguageModel.hpp"
#include "game/model/ui/SelectedLanguageChoiceWidget.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"

class ILanguageContentLoader;

// Shown while a new campaign language's levels load: it stays at least a minimum time, gives
// the load a time limit, recentres the map and then hides once it is the top of its stack.
class LanguageLoaderPopup : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(LanguageLoaderPopup, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr const char* DescriptionTid = "tid_changing_language_desc";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_descriptionText", _descriptionText);
    v("_minDisplaySeconds", _minDisplaySeconds);
    v("_timeout", _timeout);
  }

  void Init(std::shared_ptr<::LanguageModel> languageModel);

  const std::shared_ptr<::LanguageModel>& LanguageModel() const { return _languageModel; }
  bool IsLoaded() const { return _loaded && *_loaded; }
  float MinDisplaySeconds() const { return _minDisplaySeconds; }
  float Timeout() const { return _timeout; }
  void SetTimes(float minDisplaySeconds, float timeout) {
    _minDisplaySeconds = minDisplaySeconds;
    _timeout = timeout;
  }
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& DescriptionText() const {
    return _descriptionText;
  }

 protected:
  void OnStart() override;

 private:
  Engyn::Routine LoadRoutine();

  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _descriptionText;
  float _minDisplaySeconds = 1.f;
  float _timeout = 10.f;
  std::shared_ptr<::LanguageModel> _languageModel;
  std::shared_ptr<ILanguageContentLoader> _levelManager;
  LanguageChoiceServices _services;
  Engyn::Ref<Lanternfold::GUIControl::UIStackController> _stack;
  // Shared with the load's callback, which may come after this popup has gone.
  std::shared_ptr<bool> _loaded = std::make_shared<bool>(false);
};
