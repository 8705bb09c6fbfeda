#pragma once
#include <functional>

#include "framework/gui/UIViewController.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/shell/Tid.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/Ref.hpp"

// The one-button acknowledge popup: a description, and a button that runs the popup's action and
// closes it.
class GotItPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(GotItPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_descriptionText", _descriptionText);
    v("_button", _button);
    v("_buttonText", _buttonText);
  }

  // An empty button key keeps the template's text; earlier actions are dropped.
  void Init(const Tid& descriptionTid, const Tid& buttonTid, std::function<void()> onCloseAction);

  const Engyn::Ref<Engyn::Button>& Button() const { return _button; }
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& DescriptionText() const {
    return _descriptionText;
  }

 private:
  void OnPressed();

  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _descriptionText;
  Engyn::Ref<Engyn::Button> _button;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _buttonText;
  std::function<void()> _onCloseAction;
};
