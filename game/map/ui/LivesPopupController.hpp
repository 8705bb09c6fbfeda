#pragma once
#include <functional>
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIViewController.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Ref.hpp"

class CostWidget;
class ILivesConfigProvider;
class ILivesDataProvider;
class ILivesManager;
namespace Engyn {
class Button;
class Image;
class TextLabel;
}  // namespace Engyn
namespace Lanternfold::GUIControl {
class UIStackController;
}
namespace Lanternfold::Locale {
class LocalizedTextMesh;
}

// The player's lives, and a full refill for the configured price. Without lives it offers the
// refill; not enough gold for it opens the store. The close action runs only after a close with
// the popup's own close button.
class LivesPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(LivesPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  // The services it is given where it starts (Services::Inject), all optional.
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<LivesPopupController>& d);
  static constexpr const char* TemplateName = "LivesPopup";
  static constexpr const char* kGetLivesKey = "lives_popup_get_lives";
  static constexpr const char* kNoLivesKey = "lives_popup_no_lives";
  static constexpr const char* kCurrentHaveKey = "lives_popup_current_have";
  static constexpr const char* kTrackingCategory = "lives_popup";
  static constexpr const char* StoreNotShownText =
      "The store could not be shown: no screen stack or no store template";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_buyLiveCostWidget", _buyLiveCostWidget);
    v("_buyLivesButton", _buyLivesButton);
    v("_buyLivesLabel", _buyLivesLabel);
    v("_closeButton", _closeButton);
    v("_liveCountSubTitle", _liveCountSubTitle);
    v("_livesAmountLabel", _livesAmountLabel);
    v("_livesIcon", _livesIcon);
    v("_noLivesIcon", _noLivesIcon);
    v("_popupTitle", _popupTitle);
  }

  // The template of the built-in resources; none when missing.
  static Engyn::Ref<LivesPopupController> LoadTemplate();

  // The action to run after the player closed the popup with its close button.
  void Init(std::function<void()> onClose) { _onClose = std::move(onClose); }

  void Refresh();
  void OnBuyButtonPressed();
  void OnCloseButtonPressed();

  const Engyn::Ref<CostWidget>& BuyLiveCostWidget() const { return _buyLiveCostWidget; }
  const Engyn::Ref<Engyn::Button>& BuyLivesButton() const { return _buyLivesButton; }
  const Engyn::Ref<Engyn::Button>& CloseButton() const { return _closeButton; }
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& PopupTitle() const { return _popupTitle; }
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& LiveCountSubTitle() const {
    return _liveCountSubTitle;
  }
  const Engyn::Ref<Engyn::TextLabel>& LivesAmountLabel() const { return _livesAmountLabel; }
  const Engyn::Ref<Engyn::Image>& LivesIcon() const { return _livesIcon; }
  const Engyn::Ref<Engyn::Image>& NoLivesIcon() const { return _noLivesIcon; }

 protected:
  void OnStart() override;
  void OnDestroyed() override;
  void OnDisappeared() override;

 private:
  void OnBuySuccess();
  void OnBuyFail();

  Engyn::Ref<CostWidget> _buyLiveCostWidget;
  Engyn::Ref<Engyn::Button> _buyLivesButton;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _buyLivesLabel;
  Engyn::Ref<Engyn::Button> _closeButton;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _liveCountSubTitle;
  Engyn::Ref<Engyn::TextLabel> _livesAmountLabel;
  Engyn::Ref<Engyn::Image> _livesIcon;
  Engyn::Ref<Engyn::Image> _noLivesIcon;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _popupTitle;

  std::shared_ptr<ILivesManager> _livesManager;
  std::shared_ptr<ILivesDataProvider> _livesDataProvider;
  std::shared_ptr<ILivesConfigProvider> _livesConfigProvider;
  // Weak: the stack holds the popup.
  Engyn::WeakRef<Lanternfold::GUIControl::UIStackController> _stackController;
  Engyn::Subscription _livesUpdated;
  std::function<void()> _onClose;
  bool _manualClosing = false;
};
