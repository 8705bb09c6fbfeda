#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIViewController.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/progression/VanityTrackingScreenSource.hpp"
#include "game/progression/ui/VanityList.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Ref.hpp"

class IVanityTrackingManager;
class PlayerModel;
class SubscriptionsFeatureStatus;
class SubscriptionsManager;
class VanityItem;
class VanityManager;
namespace Lanternfold::Crash {
class IBreadcrumbManager;
}
namespace Lanternfold::GUIControl {
class UIStackController;
}

// The cosmetics screen: the tiles the player may see, by display order, in a recycling grid; the
// subscribers' discount badge; the info button and, the first time, the feature's tutorial popup.
class VanityScreenController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(VanityScreenController, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr const char* TemplateName = "VanityScreen";
  static constexpr const char* TilesTitleTid = "vanity_title_tiles";
  using Items = std::vector<std::shared_ptr<VanityItem>>;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_infoButton", _infoButton);
    v("_scrollTitle", _scrollTitle);
    v("_vanityDiscountBadge", _vanityDiscountBadge);
    v("_vanityDiscountText", _vanityDiscountText);
    v("_vanityListController", _vanityListController);
  }
  template <class M>
  static void Methods(M& m) {
    m("Close", &VanityScreenController::Close);
  }
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<VanityScreenController>& d);

  // The template of the built-in resources; none when missing.
  static Engyn::Ref<VanityScreenController> LoadPrefab();
  // Called by the opener before the push.
  void Init(VanityTrackingScreenSource source);
  void DisplayTiles();
  void Display(const Items& items, const std::string& titleTid);
  static Items GetOrderedDisplayList(const Items& items);
  void CheckTutorialPopup();
  void DisplayTutorialPopup();
  // Plays "btn_close", then closes.
  void Close() override;

  const Engyn::Ref<VanityListController>& List() const { return _vanityListController; }
  const Engyn::Ref<Engyn::SceneObject>& DiscountBadge() const { return _vanityDiscountBadge; }
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& DiscountText() const {
    return _vanityDiscountText;
  }
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& ScrollTitle() const { return _scrollTitle; }
  const Engyn::Ref<Engyn::Button>& InfoButton() const { return _infoButton; }

 protected:
  void OnStart() override;
  void OnDisappeared() override;
  void OnDestroyed() override;

 private:
  void Inject();

  std::shared_ptr<Lanternfold::Crash::IBreadcrumbManager> _breadcrumbManager;
  Engyn::Ref<Engyn::Button> _infoButton;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _scrollTitle;
  Engyn::Ref<Engyn::SceneObject> _vanityDiscountBadge;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _vanityDiscountText;
  Engyn::Ref<VanityListController> _vanityListController;
  std::shared_ptr<VanityManager> _vanityManager;
  std::shared_ptr<IVanityTrackingManager> _vanityTracking;
  std::shared_ptr<SubscriptionsFeatureStatus> _subscriptionsFeatureStatus;
  std::shared_ptr<SubscriptionsManager> _subscriptionsManager;
  std::shared_ptr<PlayerModel> _playerModel;
  Engyn::WeakRef<Lanternfold::GUIControl::UIStackController> _stackController;
  Engyn::Subscription _subscriptionActivation;
  bool _injected = false;
};

// The popup that explains the cosmetics: shown once by itself, and by the screen's info button.
class VanityTutorialPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(VanityTutorialPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr const char* HistoryId = "id_vanity_tutorial_popup";
  static constexpr const char* TemplateName = "PopupTutorial_VanityVariant";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }
  template <class M>
  static void Methods(M& m) {
    m("Close", &VanityTutorialPopupController::Close);
  }

  // The controller of its template; none when it is missing.
  static Engyn::Ref<VanityTutorialPopupController> LoadPrefab();
  // Plays "btn_close", then closes.
  void Close() override;
};
