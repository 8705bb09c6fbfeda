/*
 * Declares the popup that lets the player pick the interface language. It owns the row selection
 * and the injected services behind it, and announces a confirmed choice through an event.
 */
#pragma once
#include <memory>

#include "framework/gui/UIViewController.hpp"
#include "game/model/ui/LanguageChoiceWidget.hpp"
#include "game/model/ui/SelectedLanguageChoiceWidget.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Transform.hpp"

namespace Lanternfold::Locale {
class ILocalizationManager;
}

// The interface language popup: the languages the interface may show, the current one selected.
class UiLanguageChoiceController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(UiLanguageChoiceController, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr const char* CloseSound = "btn_close";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_confirmButton", _confirmButton);
    v("_closeButton", _closeButton);
    v("_firstWidget", _firstWidget);
    v("_widgetContainer", _widgetContainer);
  }

  // Raised after the interface language was set.
  Engyn::Event<> Confirmed;

  // Null until OnStart has built the selection. The controller keeps ownership, and another start
  // replaces the object, so fetch the pointer anew instead of storing it.
  const SelectedLanguageChoiceWidget* Selection() const { return _selection.get(); }
  void Confirm();
  void ClosePopup();

 protected:
  void OnStart() override;

 private:
  Engyn::Ref<Engyn::Button> _confirmButton;
  Engyn::Ref<Engyn::Button> _closeButton;
  Engyn::Ref<LanguageChoiceWidget> _firstWidget;
  Engyn::Ref<Engyn::Transform> _widgetContainer;
  std::shared_ptr<Lanternfold::Locale::ILocalizationManager> _localizationManager;
  LanguageChoiceServices _services;
  // Declared after _services, so it is destroyed first: the rows were handed a raw player pointer
  // whose owner sits in _services.
  std::unique_ptr<SelectedLanguageChoiceWidget> _selection;
};
