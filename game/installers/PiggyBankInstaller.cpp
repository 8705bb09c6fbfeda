/*
 * Wires the piggy bank in two steps. InstallBindings registers one object per concrete class and
 * points the interfaces at those objects by lookup, so a request for any face of the manager
 * reaches the same instance. Initialize then resolves the model, the manager, the schedule and the
 * storage, and hands the manager to the storage.
 */
#include "game/installers/PiggyBankInstaller.hpp"

#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "game/board/IBoardResultListener.hpp"
#include "game/model/IPlayerSection.hpp"
#include "game/store/IPiggyBankTrackingManager.hpp"
#include "game/store/PiggyBankManager.hpp"
#include "game/store/PiggyBankModel.hpp"
#include "game/store/PiggyBankScheduleManager.hpp"
#include "game/store/PiggyBankStorageManager.hpp"
#include "game/store/PiggyBankTrackingManager.hpp"

using namespace Lanternfold;

void PiggyBankInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  // shared_from_this needs a shared_ptr that already owns the installer; on a stack object it
  // throws std::bad_weak_ptr.
  container.Bind<Dependency::IInitializable>().ToInstance(
      std::static_pointer_cast<Dependency::IInitializable>(shared_from_this()));
  container.Bind<PiggyBankManager>().ToSingle<PiggyBankManager>();
  container.Bind<IPiggyBankManager>().ToLookup<PiggyBankManager>();
  container.Bind<IPiggyBankFeatureStatus>().ToLookup<PiggyBankManager>();
  container.Bind<IBoardResultListener>().ToLookup<PiggyBankManager>();
  container.Bind<PiggyBankScheduleManager>().ToSingle<PiggyBankScheduleManager>();
  container.Bind<IPiggyBankScheduleManager>().ToLookup<PiggyBankScheduleManager>();
  container.Bind<PiggyBankStorageManager>().ToSingle<PiggyBankStorageManager>();
  container.Bind<IPiggyBankStorageManager>().ToLookup<PiggyBankStorageManager>();
  container.Bind<IPlayerSection>().ToLookup<PiggyBankStorageManager>();
  container.Bind<PiggyBankModel>().ToSingle<PiggyBankModel>();
  container.Bind<IPiggyBankModel>().ToLookup<PiggyBankModel>();
  // Bound under its interface alone, so the concrete tracking class cannot be asked for by its own
  // type through this installer.
  container.Bind<IPiggyBankTrackingManager>().ToSingle<PiggyBankTrackingManager>();
}

void PiggyBankInstaller::Initialize(Dependency::IResolutionContainer& container) {
  (void)container.Resolve<PiggyBankModel>();
  auto manager = container.Resolve<PiggyBankManager>();
  (void)container.Resolve<PiggyBankScheduleManager>();
  // The storage gets its manager by this call, not from its binding, so the manager has to be
  // resolved first. A storage that resolves to null is skipped.
  if (auto storage = container.Resolve<PiggyBankStorageManager>()) storage->SetManager(manager);
}
