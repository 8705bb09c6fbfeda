/*
 * Drives a button that follows the currently presented timed offer. Awake binds the countdown and
 * finds the services; enabling or appearing leads to Refresh, which either hides the button or
 * shows it, starts the countdown and loads the icon. When a running offer stops, the button does
 * not hide itself but reports to its container, while the end of the countdown hides it directly.
 */
#include "game/map/ui/TimedOfferButtonWidget.hpp"

#include "game/analytics/TrackingManager.hpp"
#include "game/model/RootServices.hpp"
#include "game/shell/ui/ButtonContainerController.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/TextureLoadManager.hpp"
#include "game/shell/ui/TransformFxExtension.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/store/OfferManager.hpp"
#include "game/store/TimedOfferItemDisplayData.hpp"

namespace {
// Null unless an offer is running and the latest triggered product carries timed-offer data; the
// dynamic cast turns other kinds of display data into null.
std::shared_ptr<TimedOfferItemDisplayData> PresentedTimedOffer(const OfferManager* manager) {
  if (!manager || !manager->HasRunningOffer()) return nullptr;
  const auto presented = manager->GetLatestTriggeredOfferProductData();
  return presented ? std::dynamic_pointer_cast<TimedOfferItemDisplayData>(presented->DisplayData) : nullptr;
}
}  // namespace

void TimedOfferButtonWidget::Awake() {
  _countdown.Bind(*this, _timeLeftCounter, [this] { Hide(); });
  ResolveServices();
}

// Also asked by the column before the button's first activation.
void TimedOfferButtonWidget::ResolveServices() {
  // The manager marks resolution as done: until it is found each call tries again, and afterwards
  // the early return keeps the stop event from being subscribed twice.
  if (_offerManager) return;
  _offerManager = RootServices::TryResolve<OfferManager>();
  _stackController = RootServices::TryResolve<Lanternfold::GUIControl::UIStackController>();
  if (_offerManager)
    _offerStopped = _offerManager->OnRunningOfferStopped().Subscribe(
        [this](const OfferManager::RunningOfferData&) { OnButtonStateChange(); });
}

bool TimedOfferButtonWidget::IsDisplaying() {
  ResolveServices();
  return PresentedTimedOffer(_offerManager.get()) != nullptr;
}

void TimedOfferButtonWidget::OnButtonStateChange() {
  if (auto container = ButtonContainer())
    container->OnButtonStateChange(Engyn::Ref<BaseMainButtonController>(this));
}

void TimedOfferButtonWidget::Hide() {
  _countdown.Stop();
  GetSceneObject().SetActive(false);
}

void TimedOfferButtonWidget::Refresh() {
  // Showing the button enables it, which refreshes again: one pass is enough.
  if (_refreshing) return;
  // Both ways out below clear this flag; left set, it would make every later refresh return at
  // once.
  _refreshing = true;
  ResolveServices();
  const auto display = PresentedTimedOffer(_offerManager.get());
  if (!display) {
    Hide();
    _refreshing = false;
    return;
  }
  GetSceneObject().SetActive(true);
  if (!_currentFx && _fxTemplate && _fxContainer)
    _currentFx = TransformFxExtension::InstantiateFx(*_fxContainer, _fxTemplate, 0.f);
  _countdown.Start(display->EndTimeStamp());
  if (_offerIcon) {
    // Alpha 0 hides the icon until the texture callback restores it to 1; the color channels stay
    // as they are.
    Engyn::Color clear = _offerIcon->GetColor();
    clear.a = 0.f;
    _offerIcon->SetColor(clear);
    // The callback captures this reference instead of the widget, and tests it because the image
    // may be gone by then.
    Engyn::Ref<Engyn::Image> icon = _offerIcon;
    TextureLoadManager::LoadTexture(display->MapImageName, icon, ShowSpinner::TRUE, 0.5f, [icon] {
      if (!icon) return;
      Engyn::Color opaque = icon->GetColor();
      opaque.a = 1.f;
      icon->SetColor(opaque);
    });
  }
  _refreshing = false;
}

void TimedOfferButtonWidget::OnClick() {
  Engyn::Ref<Lanternfold::GUIControl::UIStackController> stack;
  if (_stackController)
    stack = Engyn::Ref<Lanternfold::GUIControl::UIStackController>(_stackController.get());
  if (!stack) stack = UIStackControllerExtension::MainScreenStack();
  if (stack)
    UIStackControllerExtension::InstantiateAndPushView<StorePopupController>(
        *stack, StorePopupController::LoadOfferPrefab(), [](StorePopupController& popup) {
          popup.Init(StorePopupController::ShopOpeningSource::TIMED_OFFER_BUTTON);
        });
  SoundPlayer::Play("btn_close");
  SoundPlayer::Play("btn_shop");
  if (auto tracking = RootServices::TryResolve<TrackingManager>())
    tracking->Screens.TrackClickOfferSideButton();
}
