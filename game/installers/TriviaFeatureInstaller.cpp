/*
 * Registers the trivia event's parts with the container. The pattern is a single object under its
 * concrete type, followed by lookups from the framework's templates for TriviaFeature and from the
 * game-wide interfaces. Feature code can thus ask for the general type and share state with code
 * that asks for the concrete one. The parts bound as Component form the list of the feature's
 * components, and the order of their rows is the order of that list.
 */
#include "game/installers/TriviaFeatureInstaller.hpp"

#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "game/features/TriviaBucketManager.hpp"
#include "game/features/TriviaFeature.hpp"
#include "game/features/TriviaFeatureActiveEventModel.hpp"
#include "game/features/TriviaFeatureStorageManager.hpp"
#include "game/features/ui/TriviaFeaturePopupComponent.hpp"
#include "game/features/ui/TriviaFeatureSagaMapIconComponent.hpp"
#include "game/features/ui/TriviaTrackingManager.hpp"
#include "game/map/IFeatureIconComponent.hpp"
#include "game/model/IPlayerSection.hpp"

void TriviaFeatureInstaller::InstallBindings(Lanternfold::Dependency::IBindingContainer& container) {
  using Lanternfold::Dependency::IInitializable;
  using Component = IFeatureComponent<TriviaFeature>;
  // The installer binds itself, so it must already be owned by a shared_ptr when this runs;
  // shared_from_this throws std::bad_weak_ptr otherwise.
  container.Bind<IInitializable>().ToInstance(std::static_pointer_cast<IInitializable>(shared_from_this()));
  container.Bind<TriviaFeature>().ToSingle<TriviaFeature>();
  container.Bind<Feature<TriviaFeature>>().ToLookup<TriviaFeature>();
  // This row puts the feature among all the game's features, the list from which the configuration
  // parser hands each one its table.
  container.Bind<IFeature>().ToLookup<TriviaFeature>();
  container.Bind<TriviaFeatureModel>().ToSingle<TriviaFeatureModel>();
  container.Bind<FeatureModel<TriviaFeature>>().ToLookup<TriviaFeatureModel>();
  container.Bind<TriviaFeatureScheduleComponent>().ToSingle<TriviaFeatureScheduleComponent>();
  // The first of seven component rows. In order they are schedule, active event, storage, map
  // icon, popup, tracking and tutorial; moving a row moves that part in the list.
  container.Bind<Component>().ToLookup<TriviaFeatureScheduleComponent>();
  container.Bind<TriviaFeatureScheduleModel>().ToSingle<TriviaFeatureScheduleModel>();
  container.Bind<FeatureScheduleModel<TriviaFeature>>().ToLookup<TriviaFeatureScheduleModel>();
  // The framework's template is used directly here, with no trivia subclass, so one row serves
  // both as the concrete and as the general type.
  container.Bind<FeatureScheduleManager<TriviaFeature>>().ToSingle<FeatureScheduleManager<TriviaFeature>>();
  container.Bind<TriviaFeatureActiveEventModel>().ToSingle<TriviaFeatureActiveEventModel>();
  container.Bind<FeatureActiveEventModel<TriviaFeature>>().ToLookup<TriviaFeatureActiveEventModel>();
  container.Bind<TriviaFeatureActiveEventComponent>().ToSingle<TriviaFeatureActiveEventComponent>();
  container.Bind<Component>().ToLookup<TriviaFeatureActiveEventComponent>();
  // The active event component is looked up under two lists: this feature's components and the
  // game-wide active event components. Both hold the same object.
  container.Bind<IFeatureActiveEventComponent>().ToLookup<TriviaFeatureActiveEventComponent>();
  container.Bind<TriviaFeatureStorageComponent>().ToSingle<TriviaFeatureStorageComponent>();
  container.Bind<Component>().ToLookup<TriviaFeatureStorageComponent>();
  container.Bind<TriviaFeatureStorageManager>().ToSingle<TriviaFeatureStorageManager>();
  container.Bind<FeatureStorageManager<TriviaFeature>>().ToLookup<TriviaFeatureStorageManager>();
  // The storage is the player's section "trivia", at that key's place in the save.
  container.Bind<IPlayerSection>().ToLookup<TriviaFeatureStorageManager>();
  // Has no general face: the bucket manager is found by its concrete type only.
  container.Bind<TriviaBucketManager>().ToSingle<TriviaBucketManager>();
  container.Bind<TriviaFeatureIconModel>().ToSingle<TriviaFeatureIconModel>();
  container.Bind<FeatureIconModel<TriviaFeature>>().ToLookup<TriviaFeatureIconModel>();
  container.Bind<TriviaFeatureSagaMapIconComponent>().ToSingle<TriviaFeatureSagaMapIconComponent>();
  container.Bind<Component>().ToLookup<TriviaFeatureSagaMapIconComponent>();
  // Puts the icon among the icons of all features, beside its place in this feature's own
  // component list.
  container.Bind<IFeatureIconComponent>().ToLookup<TriviaFeatureSagaMapIconComponent>();
  container.Bind<FeatureSagaMapIconComponent<TriviaFeature>>().ToLookup<TriviaFeatureSagaMapIconComponent>();
  container.Bind<TriviaFeaturePopupComponent>().ToSingle<TriviaFeaturePopupComponent>();
  container.Bind<Component>().ToLookup<TriviaFeaturePopupComponent>();
  container.Bind<IFeaturePopupInstantiator<TriviaFeature>>().ToLookup<TriviaFeaturePopupComponent>();
  // The tracking manager is itself a component, so collecting the feature's components makes it
  // too, with no call from this installer.
  container.Bind<TriviaTrackingManager>().ToSingle<TriviaTrackingManager>();
  container.Bind<Component>().ToLookup<TriviaTrackingManager>();
  container.Bind<TriviaTutorialComponent>().ToSingle<TriviaTutorialComponent>();
  container.Bind<FeatureTutorialComponent<TriviaFeature>>().ToLookup<TriviaTutorialComponent>();
  container.Bind<Component>().ToLookup<TriviaTutorialComponent>();
}

// Nothing is made here: the managers reach the feature, whose player data needs the login's
// services, which a logged-in start binds later. They are made with the feature's components when
// the configuration parser is (the tracking manager holds the bucket manager, the map icon is a
// component), before the load.
void TriviaFeatureInstaller::Initialize(Lanternfold::Dependency::IResolutionContainer&) {}
