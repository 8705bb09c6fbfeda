/*
 * Registers the default bindings of four services in the container it is given, and keeps no state
 * of its own.
 */
#include "game/model/GameModelDefaultsInstaller.hpp"

#include "framework/dependency/IBindingContainer.hpp"
#include "game/ads-notifications/EmptyAdsReminderConfigProvider.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/progression/VanityManager.hpp"
#include "game/store/EmptyGameProductProvider.hpp"

// g++ 12 reports the empty optional tag of BindDefault as maybe uninitialized once inlined here.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
// The two interfaces are bound to Empty implementations, while VanityManager and TrackingManager
// are bound to themselves, so code that needs one of those asks for the concrete class.
void GameModelDefaultsInstaller::InstallBindings(Lanternfold::Dependency::IBindingContainer& container) {
  container.BindDefault<IAdsReminderConfigProvider>().ToSingle<EmptyAdsReminderConfigProvider>();
  container.BindDefault<VanityManager>().ToSingle<VanityManager>();
  container.BindDefault<IGameProductProvider>().ToSingle<EmptyGameProductProvider>();
  container.BindDefault<TrackingManager>().ToSingle<TrackingManager>();
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
