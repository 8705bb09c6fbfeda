#pragma once
#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "framework/gui/UIViewController.hpp"
#include "game/features/Feature.hpp"
#include "game/features/ui/IFeaturePopupInstantiator.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"

// The one road to feature T's main popup: the feature opens it, then the feature's tracking hears
// where it was opened from.
template <class T>
class FeaturePopupComponent : public Engyn::Object,
                              public IFeatureComponent<T>,
                              public IFeaturePopupInstantiator<T> {
 public:
  using UIViewController = Lanternfold::GUIControl::UIViewController;

  void InitWithConfig(const Lanternfold::Attributes::AttrDic&) override {}
  Engyn::Event<const std::string&>& PopupOpen() override { return _popupOpen; }
  // Raises PopupOpen after the popup is opened, also when the feature opened none.
  Engyn::Ref<UIViewController> OpenMainPopup(const std::string& source) override {
    Engyn::Ref<UIViewController> popup = OpenMainPopupImpl();
    _popupOpen.Raise(source);
    return popup;
  }

 protected:
  virtual Engyn::Ref<UIViewController> OpenMainPopupImpl() = 0;

 private:
  Engyn::Event<const std::string&> _popupOpen;
};
