/*
 * Shows the amount of one resource and widens its container to fit the digits. Start injects the
 * player, subscribes to the wallet if the widget updates itself, and does the first refresh. Every
 * later wallet change goes through the same UpdateResource.
 */
#include "game/shell/ui/ResourceWidget.hpp"

#include <algorithm>
#include <string>

#include "framework/dependency/Services.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/ui/ResourceImages.hpp"
#include "platform/engyn/core/Text.hpp"

void ResourceWidget::DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<ResourceWidget>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&ResourceWidget::_player, OptionalDependency());
}

void ResourceWidget::Awake() {
  Behaviour::Awake();
  // Taken before the first refresh resizes the container. Widths are computed from this size each
  // time, so repeated updates do not add up.
  if (ContainerTransform) _initialContanieSize = ContainerTransform->SizeDelta();
}

void ResourceWidget::Start() {
  Behaviour::Start();
  Lanternfold::Dependency::Services::Inject(*this);
  if (Icon)
    ResourceImages::ShowResourceInImage(*Icon, ResourceType, QPResourcesUtils::ResourceIconSize::Small);
  if (Autoupdate && _player) {
    Engyn::WeakRef<ResourceWidget> self(Engyn::Ref<ResourceWidget>(this));
    _walletSubscription = _player->Resources().Modified().Subscribe([self] {
      if (auto widget = self.Lock()) widget->UpdateResource();
    });
  }
  UpdateResource();
}

void ResourceWidget::UpdateResource() {
  // Without Autoupdate the value set from outside is shown as it is.
  if (Autoupdate) CurrentValue = QPResourcesUtils::GetResource(_player.get(), ResourceType);
  const std::string text = std::to_string(CurrentValue);
  if (ValueLabel) ValueLabel->SetText(text);
  if (ContainerTransform) {
    const int64_t length = static_cast<int64_t>(Engyn::Utf8::CodePointCount(text));
    // At least one step is added. With a minimum of 4, "12" gives -1 and is raised to 1, "1234"
    // gives 1 and "12345" gives 2.
    const int64_t extra = std::max<int64_t>(1, length - _minimumCharactersForSeparation + 1);
    ContainerTransform->SetSizeDelta(
        {_initialContanieSize.x + static_cast<float>(_kSeparationPerCharacter * extra),
         _initialContanieSize.y});
  }
  if (bonusGO) bonusGO->SetActive(IsBonus);
  // Called last, so the listener sees the label and size already updated.
  if (OnResourceUpdated) OnResourceUpdated(*this);
}

void ResourceWidget::OnDestroy() {
  // Ends the wallet's calls into this widget before the base tears it down.
  _walletSubscription.Reset();
  Behaviour::OnDestroy();
}
