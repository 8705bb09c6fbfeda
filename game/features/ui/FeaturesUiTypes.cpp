/*
 * Enters the feature components in the engine's type registry, all tagged "game", so that
 * templates can name them. The one function here also passes the registry on to
 * RegisterWrennaUiTypes, so a caller needs a single entry point. A component used by a template
 * needs a line here or in that function.
 */
#include "game/features/ui/FeaturesUiTypes.hpp"

#include "game/features/ui/FeatureMilestoneObjectController.hpp"
#include "game/features/ui/FeatureMilestonesBarController.hpp"
#include "game/features/ui/FeatureTutorialController.hpp"
#include "game/features/ui/FeatureWrennaCollectible.hpp"
#include "game/features/ui/TriviaMainScreenController.hpp"
#include "game/features/ui/TriviaQuestionsPanelController.hpp"
#include "game/features/ui/WrennaUiTypes.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"

void RegisterFeaturesUiTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterComponent<TriviaQuestionsPanelController>(registry, 0, "game");
  Engyn::RegisterComponent<FeatureTutorialController>(registry, 0, "game");
  Engyn::RegisterComponent<FeatureMilestoneObjectController>(registry, 0, "game");
  Engyn::RegisterComponent<FeatureMilestonesBarController>(registry, 0, "game");
  Engyn::RegisterComponent<FeatureWrennaCollectible>(registry, 0, "game");
  RegisterWrennaUiTypes(registry);
  Engyn::RegisterComponent<TriviaMainScreenController>(registry, 0, "game");
}
