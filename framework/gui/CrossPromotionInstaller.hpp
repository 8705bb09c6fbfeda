#pragma once
#include <memory>

#include "framework/dependency/IInitializable.hpp"
#include "framework/dependency/InstallerBase.hpp"
#include "framework/marketing/CrossPromotionManager.hpp"
#include "framework/marketing/CrossPromotionTestCampaigns.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Lanternfold::CrossPromotion {

struct CrossPromotionTemplates {
  Engyn::Ref<Engyn::SceneObject> ButtonPrefab;
  Engyn::Ref<Engyn::SceneObject> PopupPrefab;

  template <class V>
  void Fields(V& v) {
    v("ButtonPrefab", ButtonPrefab);
    v("PopupPrefab", PopupPrefab);
  }
};

struct CrossPromotionInstallerSettings {
  CrossPromotion::XPromoTests XPromoTests;
  CrossPromotionTemplates CrossPromotion;

  template <class V>
  void Fields(V& v) {
    v("XPromoTests", XPromoTests);
    v("CrossPromotion", CrossPromotion);
  }
};

// Binds the cross-promotion manager and makes its icon button and popup from the settings'
// templates when it asks for them.
class CrossPromotionInstaller : public Dependency::InstallerBase<CrossPromotionInstallerSettings>,
                                public Dependency::IInitializable {
  ENGYN_TYPE(CrossPromotionInstaller, (InstallerBase))
 public:
  using XPromoTests = CrossPromotion::XPromoTests;

  void InstallBindings(Dependency::IBindingContainer& container) override;
  // The manager is made now, so it hears the first login's campaign.
  void Initialize(Dependency::IResolutionContainer& container) override;

  // The popup made from `popupTemplate`, set up with the manager; its close destroys it.
  static Engyn::Ref<Engyn::SceneObject> CreatePopup(const std::shared_ptr<CrossPromotionManager>& manager,
                                                    const Engyn::Ref<Engyn::SceneObject>& popupTemplate);
};

}  // namespace Lanternfold::CrossPromotion
