/*
 * Decides in the constructor whether the piggy-bank popup is due, then pushes it in StartImpl and
 * follows it until it leaves the stack. The result lives in _displayState, which the queue reads
 * through IsNotReady, IsProcessing and IsDone. MustShow turns into Showing once the popup exists,
 * and into Done when it closes or cannot be made. The conditions are not looked at again after
 * construction.
 */
#include "game/store/ui/PiggyBankPopupInserter.hpp"

#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/store/IPiggyBankFeatureStatus.hpp"
#include "game/store/IPiggyBankManager.hpp"
#include "game/store/IPiggyBankModel.hpp"
#include "game/store/IPiggyBankScheduleManager.hpp"
#include "game/store/IPiggyBankStorageManager.hpp"
#include "game/store/PiggyBankTrackingOpenSource.hpp"
#include "game/store/ui/PiggyBankPopupController.hpp"

using Lanternfold::Dependency::Services;

PiggyBankPopupInserter::PiggyBankPopupInserter(Engyn::Ref<PiggyBankPopupController> piggyBankPopupPrefab)
    // Made by the map's queue, which hands it only the template: the services come from the root.
    : _coroutineRunner(Services::Find<Lanternfold::Utils::ICoroutineRunner>()),
      _piggyBankPopupPrefab(std::move(piggyBankPopupPrefab)),
      _stackController(Services::Find<Lanternfold::GUIControl::UIStackController>()) {
  auto model = Services::Find<IPiggyBankModel>();
  auto manager = Services::Find<IPiggyBankManager>();
  auto status = Services::Find<IPiggyBankFeatureStatus>();
  auto storage = Services::Find<IPiggyBankStorageManager>();
  auto schedule = Services::Find<IPiggyBankScheduleManager>();
  // The pointer tests come first, so && stops before a missing service is used, and one missing
  // service is enough for Disabled. The session bound is inclusive: with a minimum of 3, session 3
  // passes and session 2 does not.
  const bool mustShow = model && manager && status && storage && schedule &&
                        storage->HasElapsedPopupDisplayTime(model->PopupCooldownSeconds()) &&
                        storage->CurrentDaySession() >= model->PopupMinDailySessionToDisplay() &&
                        status->Active() && manager->CanEmptyBank() && schedule->IsScheduleRunning();
  _displayState = mustShow ? DisplayState::MustShow : DisplayState::Disabled;
}

Engyn::Ref<PopupInserter::UIViewController> PiggyBankPopupInserter::StartImpl() {
  if (!_stackController || !_piggyBankPopupPrefab) {
    // Left at MustShow, the inserter would go on reporting itself ready with nothing to show; Done
    // lets IsDone answer true.
    _displayState = DisplayState::Done;
    return {};
  }
  Engyn::Ref<PiggyBankPopupController> popup =
      UIStackControllerExtension::InstantiateAndPushView<PiggyBankPopupController>(
          *_stackController, _piggyBankPopupPrefab,
          [](PiggyBankPopupController& p) { p.Init(PiggyBankTrackingOpenSource::AUTO_OPEN); });
  if (!popup) {
    _displayState = DisplayState::Done;
    return {};
  }
  // Written before the watch starts, because OnPopupClose writes Done and a later Showing would
  // undo it.
  _displayState = DisplayState::Showing;
  // The queue may drop this inserter while its popup still shows.
  LifeGuard guard = Life().Guard();
  auto onClose = [this, guard] {
    if (guard) OnPopupClose();
  };
  Engyn::Routine watch =
      UIStackControllerExtension::InvokeWhenViewLeavesStackCoroutine(*_stackController, popup, onClose);
  // Without a runner among the services the stack runs the watch.
  if (_coroutineRunner)
    _coroutineRunner->StartCoroutine(std::move(watch));
  else
    _stackController->StartCoroutine(std::move(watch));
  return popup;
}

void PiggyBankPopupInserter::OnPopupClose() {
  _displayState = DisplayState::Done;
}
