#pragma once
#include <cstdint>

#include "framework/dependency/IInitializable.hpp"
#include "framework/dependency/InstallerBase.hpp"

namespace Engyn {
class TypeRegistry;
}

namespace Lanternfold::Rating {

struct RatingInstallerSettings {
  int32_t UsesUntilPrompt = 20;
  int32_t EventsUntilPrompt = -1;
  int64_t DaysUntilPrompt = 30;
  int64_t DaysBeforeReminding = 1;
  int32_t UserLevelUntilPrompt = 20;
  int32_t MaxPromptsPerDay = -1;
  bool PromptAfterBackground = true;
  bool NativeRateDialog = false;

  template <class V>
  void Fields(V& v) {
    v("UsesUntilPrompt", UsesUntilPrompt);
    v("EventsUntilPrompt", EventsUntilPrompt);
    v("DaysUntilPrompt", DaysUntilPrompt);
    v("DaysBeforeReminding", DaysBeforeReminding);
    v("UserLevelUntilPrompt", UserLevelUntilPrompt);
    v("MaxPromptsPerDay", MaxPromptsPerDay);
    v("PromptAfterBackground", PromptAfterBackground);
    v("NativeRateDialog", NativeRateDialog);
  }
};

// Binds the app rater with the asset's settings and the default GUI at the lowest priority (the
// game's own GUI wins); the rater is made and started right after installation.
class RatingInstaller : public Dependency::InstallerBase<RatingInstallerSettings>,
                        public Dependency::IInitializable {
  ENGYN_TYPE(RatingInstaller, (InstallerBase))
 public:
  void InstallBindings(Dependency::IBindingContainer& container) override;
  void Initialize(Dependency::IResolutionContainer& container) override;
};

void RegisterRatingTypes(Engyn::TypeRegistry& registry);

}  // namespace Lanternfold::Rating
