/*
 * Fills the tutorial popup from the bank's model when it loads and, after a first showing, opens
 * the bank's popup once this one has disappeared. The open source given to Init decides whether
 * that second popup follows; without Init it counts as Tutorial. OnLoad injects the model and the
 * stack, so it must run before OnDisappeared can push anything.
 */
#include "game/store/ui/PiggyBankPopupTutorialController.hpp"

#include <memory>
#include <string>

#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/store/IPiggyBankModel.hpp"
#include "game/store/PiggyBankLocalizationKey.hpp"
#include "game/store/PiggyBankTrackingOpenSource.hpp"
#include "game/store/ui/PiggyBankPopupController.hpp"
#include "platform/engyn/assets/Resources.hpp"

Engyn::Ref<PiggyBankPopupTutorialController> PiggyBankPopupTutorialController::LoadPrefab() {
  return Engyn::Resources::Load<PiggyBankPopupTutorialController>(TemplateName);
}

void PiggyBankPopupTutorialController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<PiggyBankPopupTutorialController>& d) {
  using Lanternfold::Dependency::OptionalDependency;
  // Both may be missing: without the model the template's text and icon stay, without the stack no
  // popup follows.
  d.Field(&PiggyBankPopupTutorialController::_piggyBankModel, OptionalDependency());
  d.Field(&PiggyBankPopupTutorialController::_stackController, OptionalDependency());
}

void PiggyBankPopupTutorialController::OnLoad() {
  UIViewController::OnLoad();
  // Made from its template by its openers, out of the container's reach.
  Lanternfold::Dependency::Services::Inject(*this);
  const int32_t every = _piggyBankModel ? _piggyBankModel->FreeBankEveryEmptiedAmount() : 0;
  // A missing model counts as 0, and like 1 it leaves the template as it is.
  if (every < 2) return;
  if (_getPiggyDescription) {
    auto key = std::make_shared<Lanternfold::Locale::LocalizeTextKey>(
        PiggyBankLocalizationKey::POPUP_INFO_GET_PIGGY_FREE_DESCRIPTION);
    // The text gets the number of emptied banks before the free one: a value of 5 gives "4".
    key->AddParamText(std::to_string(every - 1));
    _getPiggyDescription->SetLocalizedTextKey(std::move(key));
  }
  if (_content3Icon && _freePiggyContent3Icon) _content3Icon->SetSprite(_freePiggyContent3Icon);
}

void PiggyBankPopupTutorialController::Close() {
  SoundPlayer::Play("btn_close");
  UIViewController::Close();
}

void PiggyBankPopupTutorialController::OnDisappeared() {
  UIViewController::OnDisappeared();
  if (_openSource != OpenSource::Tutorial || _mainPopupOpened) return;
  auto stack = _stackController;
  if (!stack) return;
  // Set before the push, so a further disappearance during or after it cannot open a second popup.
  _mainPopupOpened = true;
  // The callers' close actions outlive this popup: they move to the bank's.
  auto handed = std::make_shared<Engyn::Event<>>(std::move(OnMainPopupClosed));
  UIStackControllerExtension::InstantiateAndPushView<PiggyBankPopupController>(
      *stack, PiggyBankPopupController::LoadPrefab(), [handed](PiggyBankPopupController& popup) {
        popup.Init(PiggyBankTrackingOpenSource::TUTORIAL_POPUP);
        // The action shares ownership of the event, so the callers' actions stay alive with the
        // bank's popup after this controller is gone.
        popup.OnClose += Engyn::Action<>([handed] { handed->Raise(); });
      });
}
