/*
 * Registers the parts of the Wrenna event with the container. Each part is a single object under
 * its concrete type, and lookups lead to it from the framework's templates for the feature and
 * from the interfaces that the board, the map and the end-of-level screens collect. Those screens
 * therefore reach the event through general lists and need not name it. The order of the component
 * rows and the place of the player section row both carry meaning.
 */
#include "game/installers/WrennaFeatureInstaller.hpp"

#include "framework/dependency/IBindingContainer.hpp"
#include "game/board-screens/ui/IEndLevelInfoIconDataProvider.hpp"
#include "game/board/ITilesModifier.hpp"
#include "game/features/IFeature.hpp"
#include "game/features/WrennaFeature.hpp"
#include "game/features/WrennaFeatureActiveEventModel.hpp"
#include "game/features/WrennaFeatureComponents.hpp"
#include "game/features/WrennaFeatureStorageManager.hpp"
#include "game/features/WrennaFeatureTilesModifier.hpp"
#include "game/features/WrennaMilestoneManager.hpp"
#include "game/features/ui/WrennaFeatureEndLevelIconComponent.hpp"
#include "game/features/ui/WrennaFeaturePopupComponent.hpp"
#include "game/features/ui/WrennaFeatureSagaMapIconComponent.hpp"
#include "game/features/ui/WrennaTrackingManager.hpp"
#include "game/map/IFeatureIconComponent.hpp"
#include "game/model/IPlayerSection.hpp"

void WrennaFeatureInstaller::InstallBindings(Lanternfold::Dependency::IBindingContainer& container) {
  using Lanternfold::Dependency::IInitializable;
  using W = WrennaFeature;
  // Needs an installer owned by a shared_ptr. Its Initialize is empty, so this entry makes
  // nothing; the parts are made when they are first resolved.
  container.Bind<IInitializable>().ToInstance(std::static_pointer_cast<IInitializable>(shared_from_this()));
  container.Bind<WrennaFeature>().ToSingle<WrennaFeature>();
  container.Bind<Feature<W>>().ToLookup<WrennaFeature>();
  // The game-wide feature list, read by the configuration parser, takes the feature from this row,
  // while the Feature<W> row above serves code that knows this feature's type.
  container.Bind<IFeature>().ToLookup<WrennaFeature>();
  container.Bind<WrennaFeatureModel>().ToSingle<WrennaFeatureModel>();
  container.Bind<FeatureModel<W>>().ToLookup<WrennaFeatureModel>();
  container.Bind<WrennaFeatureIconModel>().ToSingle<WrennaFeatureIconModel>();
  container.Bind<FeatureIconModel<W>>().ToLookup<WrennaFeatureIconModel>();
  container.Bind<WrennaFeatureActiveEventModel>().ToSingle<WrennaFeatureActiveEventModel>();
  container.Bind<FeatureActiveEventModel<W>>().ToLookup<WrennaFeatureActiveEventModel>();
  container.Bind<WrennaFeatureScheduleComponent>().ToSingle<WrennaFeatureScheduleComponent>();
  // The first of eight component rows: schedule, storage, board modifier, map icon, end-of-level
  // icon, popup, active event and tracking. Here the active event comes near the end, while the
  // trivia installer binds its own second, so do not copy one order to the other.
  container.Bind<IFeatureComponent<W>>().ToLookup<WrennaFeatureScheduleComponent>();
  container.Bind<WrennaFeatureScheduleModel>().ToSingle<WrennaFeatureScheduleModel>();
  container.Bind<FeatureScheduleModel<W>>().ToLookup<WrennaFeatureScheduleModel>();
  // The shared template serves as it is, so no lookup row is needed for it.
  container.Bind<FeatureScheduleManager<W>>().ToSingle<FeatureScheduleManager<W>>();
  container.Bind<WrennaFeatureStorageComponent>().ToSingle<WrennaFeatureStorageComponent>();
  container.Bind<IFeatureComponent<W>>().ToLookup<WrennaFeatureStorageComponent>();
  container.Bind<WrennaFeatureStorageManager>().ToSingle<WrennaFeatureStorageManager>();
  container.Bind<FeatureStorageManager<W>>().ToLookup<WrennaFeatureStorageManager>();
  // The section "feed_wrenna" of the player's save, at its place in the save order.
  container.Bind<IPlayerSection>().ToLookup<WrennaFeatureStorageManager>();
  container.Bind<WrennaFeatureBoardModifierComponent>().ToSingle<WrennaFeatureBoardModifierComponent>();
  container.Bind<IFeatureComponent<W>>().ToLookup<WrennaFeatureBoardModifierComponent>();
  container.Bind<WrennaFeatureTilesModifier>().ToSingle<WrennaFeatureTilesModifier>();
  container.Bind<FeatureTilesModifier<W>>().ToLookup<WrennaFeatureTilesModifier>();
  // Tile modifiers from different features share this list; the duel item adder is bound under the
  // same interface. This row adds to the list and replaces nothing.
  container.Bind<ITilesModifier>().ToLookup<WrennaFeatureTilesModifier>();
  container.Bind<WrennaMilestoneManager>().ToSingle<WrennaMilestoneManager>();
  // Code that grants milestone points asks for this narrow interface and reaches the one milestone
  // manager, so points given there and progress read elsewhere belong to the same object.
  container.Bind<IWrennaMilestonePointRewarder>().ToLookup<WrennaMilestoneManager>();
  container.Bind<WrennaFeatureSagaMapIconComponent>().ToSingle<WrennaFeatureSagaMapIconComponent>();
  container.Bind<IFeatureComponent<W>>().ToLookup<WrennaFeatureSagaMapIconComponent>();
  container.Bind<IFeatureIconComponent>().ToLookup<WrennaFeatureSagaMapIconComponent>();
  container.Bind<WrennaFeatureEndLevelIconComponent>().ToSingle<WrennaFeatureEndLevelIconComponent>();
  container.Bind<IFeatureComponent<W>>().ToLookup<WrennaFeatureEndLevelIconComponent>();
  // One object with two roles: as a component it belongs to the feature, and through this row it
  // supplies its icon data to the end-of-level screen along with other providers.
  container.Bind<IEndLevelInfoIconDataProvider>().ToLookup<WrennaFeatureEndLevelIconComponent>();
  container.Bind<WrennaFeaturePopupComponent>().ToSingle<WrennaFeaturePopupComponent>();
  container.Bind<IFeatureComponent<W>>().ToLookup<WrennaFeaturePopupComponent>();
  // The template argument keeps this binding apart from other features' popup makers:
  // IFeaturePopupInstantiator<TriviaFeature> is a different key and leads to the trivia popup.
  container.Bind<IFeaturePopupInstantiator<W>>().ToLookup<WrennaFeaturePopupComponent>();
  container.Bind<WrennaFeatureActiveEventComponent>().ToSingle<WrennaFeatureActiveEventComponent>();
  container.Bind<IFeatureComponent<W>>().ToLookup<WrennaFeatureActiveEventComponent>();
  container.Bind<IFeatureActiveEventComponent>().ToLookup<WrennaFeatureActiveEventComponent>();
  container.Bind<WrennaTrackingManager>().ToSingle<WrennaTrackingManager>();
  // Last in the component list, so the tracking comes after the parts bound above it.
  container.Bind<IFeatureComponent<W>>().ToLookup<WrennaTrackingManager>();
}
