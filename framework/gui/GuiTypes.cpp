/*
 * Enters the GUI module's classes in a type registry, one explicit call per class. Two templates
 * share the work: RegisterComponent for classes that sit on scene objects, and RegisterType for
 * the rest, such as animation factories, installers and login controllers. One group is handed on
 * to a separate function. Nothing is discovered automatically, so a new class needs its own line
 * here and its header among the includes.
 */
#include "framework/gui/GuiTypes.hpp"

#include "framework/gui/AdminPanelButton.hpp"
#include "framework/gui/AdminPanelInstaller.hpp"
#include "framework/gui/AlertInstaller.hpp"
#include "framework/gui/AnchoredPositionAnimation.hpp"
#include "framework/gui/AppleSignInButtons.hpp"
#include "framework/gui/BasicProgressBarController.hpp"
#include "framework/gui/CombinedAnimation.hpp"
#include "framework/gui/CrossPromoButtonController.hpp"
#include "framework/gui/CrossPromoCellController.hpp"
#include "framework/gui/CrossPromoPopupController.hpp"
#include "framework/gui/CrossPromotionInstaller.hpp"
#include "framework/gui/EngynAlertViewButton.hpp"
#include "framework/gui/EngynAlertViewController.hpp"
#include "framework/gui/EngynLegacyAnimation.hpp"
#include "framework/gui/EngynTimelineAnimation.hpp"
#include "framework/gui/FacebookButtons.hpp"
#include "framework/gui/FadeAnimation.hpp"
#include "framework/gui/GUIInstaller.hpp"
#include "framework/gui/GooglePlayButtons.hpp"
#include "framework/gui/HUDNotification.hpp"
#include "framework/gui/HUDNotificationsController.hpp"
#include "framework/gui/HUDSyncIndicator.hpp"
#include "framework/gui/IntroScreenController.hpp"
#include "framework/gui/IntroScreenData.hpp"
#include "framework/gui/LFHorizontalLayoutGroup.hpp"
#include "framework/gui/LFTooltipViewController.hpp"
#include "framework/gui/LFVerticalLayoutGroup.hpp"
#include "framework/gui/Loader.hpp"
#include "framework/gui/LoginButtonStyle.hpp"
#include "framework/gui/PinchableScrollRect.hpp"
#include "framework/gui/RotateForEverAnimation.hpp"
#include "framework/gui/ScaleAnimation.hpp"
#include "framework/gui/SceneLoaderInstaller.hpp"
#include "framework/gui/SlideAnimation.hpp"
#include "framework/gui/UICameraInstaller.hpp"
#include "framework/gui/UILayersController.hpp"
#include "framework/gui/UISafeAreaView.hpp"
#include "framework/gui/UIScrollRectExtensionInspector.hpp"
#include "framework/gui/UIScrollRectPagination.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/gui/UITooltipController.hpp"
#include "framework/gui/UIViewController.hpp"
#include "framework/gui/UserAgreementViewController.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"

namespace Lanternfold::GUIControl {

void RegisterGuiTypes(Engyn::TypeRegistry& registry) {
  // The animation factories are assets rather than parts of a scene object, so they use
  // RegisterType, which takes no number. Code that needs a factory shares it as data, and each
  // kind of animation has its own factory class to register.
  Engyn::RegisterType<UIViewAnimationFactory>(registry, "orlath");
  Engyn::RegisterType<AnchoredPositionAnimationFactory>(registry, "orlath");
  Engyn::RegisterType<CombinedAnimationFactory>(registry, "orlath");
  Engyn::RegisterType<FadeAnimationFactory>(registry, "orlath");
  Engyn::RegisterType<RotateForEverAnimationFactory>(registry, "orlath");
  Engyn::RegisterType<ScaleAnimationFactory>(registry, "orlath");
  Engyn::RegisterType<SlideAnimationFactory>(registry, "orlath");
  Engyn::RegisterType<EngynLegacyAnimationFactory>(registry, "orlath");
  Engyn::RegisterType<EngynTimelineAnimationFactory>(registry, "orlath");
  // From here on most classes are components. Each RegisterComponent call in this function passes
  // 0 and the same string, so a new component line should differ from its neighbours only in the
  // class it names.
  Engyn::RegisterComponent<UIViewController>(registry, 0, "orlath");
  Engyn::RegisterComponent<UILayersController>(registry, 0, "orlath");
  Engyn::RegisterComponent<Loader>(registry, 0, "orlath");
  Engyn::RegisterComponent<LFHorizontalLayoutGroup>(registry, 0, "orlath");
  Engyn::RegisterComponent<LFVerticalLayoutGroup>(registry, 0, "orlath");
  // The intro screen is split in two: its data is a plain type, while the controller on the next
  // line is a component. Both need a registration, and the kinds must not be swapped.
  Engyn::RegisterType<IntroAnimation::IntroScreenData>(registry, "orlath");
  Engyn::RegisterComponent<IntroAnimation::IntroScreenController>(registry, 0, "orlath");
  Engyn::RegisterComponent<UIScrollRectExtensionInspector>(registry, 0, "orlath");
  // The leading colons name a class in the global namespace, unlike its neighbours; they keep
  // lookup from stopping at a class of the same name inside the enclosing namespaces.
  Engyn::RegisterComponent<::UIScrollRectPagination>(registry, 0, "orlath");
  Engyn::RegisterComponent<HUDNotification>(registry, 0, "orlath");
  Engyn::RegisterComponent<HUDNotificationsController>(registry, 0, "orlath");
  Engyn::RegisterComponent<SafeArea::UISafeAreaView>(registry, 0, "orlath");
  Engyn::RegisterComponent<UITooltipController>(registry, 0, "orlath");
  Engyn::RegisterComponent<LFTooltipViewController>(registry, 0, "orlath");
  // GUIInstaller derives from InstallerBase and not from Behaviour, so it is registered as a plain
  // type. The other installers listed in this function are treated the same way.
  Engyn::RegisterType<GUIInstaller>(registry, "orlath");
  Engyn::RegisterType<AdminPanel::AdminPanelInstaller>(registry, "orlath");
  Engyn::RegisterComponent<AdminPanel::AdminPanelButton>(registry, 0, "orlath");
  // The scene-management types are registered by their own function, so additions to that group
  // belong there and not in this list. It receives the same registry, and its entries land between
  // those made above and below.
  ScenesManagement::RegisterScenesManagementTypes(registry);
  // The general stack class and the screen and popup controllers are separate classes, so each
  // needs its own entry; registering one does not cover the others. GUIInstaller looks up the
  // stack and the popups by these types under the GUI root.
  Engyn::RegisterComponent<UIStackController>(registry, 0, "orlath");
  Engyn::RegisterComponent<ScreensController>(registry, 0, "orlath");
  Engyn::RegisterComponent<PopupsController>(registry, 0, "orlath");
  Engyn::RegisterComponent<UIComponents::BasicProgressBarController>(registry, 0, "orlath");
  Engyn::RegisterComponent<UIComponents::HUDSyncIndicator>(registry, 0, "orlath");
  Engyn::RegisterComponent<UIComponents::PinchableScrollRect>(registry, 0, "orlath");
  Engyn::RegisterType<UIComponents::UICameraInstaller>(registry, "orlath");
  Engyn::RegisterComponent<Alert::EngynAlertViewController>(registry, 0, "orlath");
  Engyn::RegisterComponent<Alert::EngynAlertViewButton>(registry, 0, "orlath");
  Engyn::RegisterType<Alert::AlertInstaller>(registry, "orlath");
  Engyn::RegisterComponent<Login::UserAgreementViewController>(registry, 0, "orlath");
  // Each login service brings a button state and a button availability, both components, and a
  // login controller, which is a plain type. Apple has a button style class in addition. A further
  // service would follow the same split. LoginButtons is a sibling of GUIControl inside
  // Lanternfold, so its short name is found from here.
  Engyn::RegisterComponent<LoginButtons::LoginButtonStyle>(registry, 0, "orlath");
  Engyn::RegisterComponent<LoginButtons::AppleSignInButtonState>(registry, 0, "orlath");
  Engyn::RegisterComponent<LoginButtons::AppleSignInButtonAvailability>(registry, 0, "orlath");
  Engyn::RegisterComponent<LoginButtons::AppleSignInButtonStyle>(registry, 0, "orlath");
  Engyn::RegisterType<LoginButtons::AppleSignInController>(registry, "orlath");
  Engyn::RegisterComponent<LoginButtons::FacebookButtonState>(registry, 0, "orlath");
  Engyn::RegisterComponent<LoginButtons::FacebookButtonAvailability>(registry, 0, "orlath");
  Engyn::RegisterType<LoginButtons::FacebookLoginController>(registry, "orlath");
  Engyn::RegisterComponent<LoginButtons::GooglePlayButtonState>(registry, 0, "orlath");
  Engyn::RegisterComponent<LoginButtons::GooglePlayButtonAvailability>(registry, 0, "orlath");
  Engyn::RegisterType<LoginButtons::GooglePlayLoginController>(registry, "orlath");
  // The popup, its cells and the button that belongs to cross promotion are components; the
  // installer that closes the group is a plain type.
  Engyn::RegisterComponent<CrossPromotion::CrossPromoPopupController>(registry, 0, "orlath");
  Engyn::RegisterComponent<CrossPromotion::CrossPromoCellController>(registry, 0, "orlath");
  Engyn::RegisterComponent<CrossPromotion::CrossPromoButtonController>(registry, 0, "orlath");
  Engyn::RegisterType<CrossPromotion::CrossPromotionInstaller>(registry, "orlath");
}

}  // namespace Lanternfold::GUIControl
