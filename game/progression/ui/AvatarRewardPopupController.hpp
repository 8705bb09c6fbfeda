#pragma once
#include <string>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/gui/UIViewController.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Image.hpp"

// The avatar a first win has just unlocked, with a way to the profile editor to pick it.
class AvatarRewardPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(AvatarRewardPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr const char* TemplateName = "AvatarRewardPopup";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_avatarImage", _avatarImage);
    v("_closeButton", _closeButton);
    v("_editProfileButton", _editProfileButton);
  }
  template <class M>
  static void Methods(M& m) {
    m("Close", &AvatarRewardPopupController::Close);
    m("DoOpenEditProfile", &AvatarRewardPopupController::DoOpenEditProfile);
  }
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<AvatarRewardPopupController>& d);

  static Engyn::Ref<AvatarRewardPopupController> LoadPrefab();

  // The unlocked avatar's picture.
  void Init(const std::string& avatarUnlockedId);
  void Close() override;
  // Leaves this popup at once for the profile editor, opened for the reward.
  void DoOpenEditProfile();
  const Engyn::Ref<Engyn::Image>& AvatarImage() const { return _avatarImage; }

  // Raised when either button leaves the popup.
  Engyn::Event<> PopupClosed;

 protected:
  void OnLoad() override;

 private:
  void CommonClose();

  Engyn::Ref<Engyn::Image> _avatarImage;
  Engyn::Ref<Engyn::Button> _closeButton;
  Engyn::Ref<Engyn::Button> _editProfileButton;
  // Holds the popup: kept weakly.
  Engyn::WeakRef<Lanternfold::GUIControl::UIStackController> _stackController;
  bool _closed = false;
};
