#include "game/ads-notifications/ui/BannerSizeAndPositionHelper.hpp"

#include "framework/dependency/Services.hpp"
#include "game/ads-notifications/ui/BannerAdsManager.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

using Lanternfold::Dependency::Services;

namespace {

int64_t NoAdsOf(const std::shared_ptr<PlayerModel>& player) {
  return player ? QPResourcesUtils::GetResource(player.get(), QPResourcesUtils::ResourceType::NO_ADS) : 0;
}

}  // namespace

void BannerSizeAndPositionHelper::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<BannerSizeAndPositionHelper>& d) {
  using Lanternfold::Dependency::OptionalDependency;
  d.Field(&BannerSizeAndPositionHelper::_bannerAdsManager, OptionalDependency());
  d.Field(&BannerSizeAndPositionHelper::_playerModel, OptionalDependency());
}

Engyn::Ref<Engyn::RectTransform> BannerSizeAndPositionHelper::Block() const {
  if (_baseTransform) return _baseTransform;
  return GetComponent<Engyn::RectTransform>();
}

void BannerSizeAndPositionHelper::Awake() {
  Services::Inject(*this);
  if (_bannerAdsManager)
    _visibilitySubscription = _bannerAdsManager->OnBannerVisibilityChanged.Subscribe(
        [this](bool) { UpdateTransformation(false, false); });
  if (auto block = Block()) _basePosition = block->LocalPosition();
  if (_playerModel)
    _walletSubscription = _playerModel->Resources().Modified().Subscribe([this] { OnWalletChanged(); });
  _noAdsAmount = NoAdsOf(_playerModel);
}

void BannerSizeAndPositionHelper::Start() {
  UpdateTransformation(true, true);
}

void BannerSizeAndPositionHelper::OnDestroy() {
  _walletSubscription.Reset();
  _visibilitySubscription.Reset();
}

void BannerSizeAndPositionHelper::UpdateTransformation(bool forceApply, bool forceUnapply) {
  if (!_bannerAdsManager) return;
  if (_bannerAdsManager->IsBannerActive()) {
    if (!_applied || forceApply) Apply();
  } else if (_applied || forceUnapply) {
    Remove();
  }
}

// Only on a block that is on screen: an inactive one keeps its place until it starts.
void BannerSizeAndPositionHelper::Apply() {
  auto block = Block();
  if (!block || !GetSceneObject().ActiveInHierarchy()) return;
  // The block's own place is taken when the room is first made: the screen lays it out after this
  // component wakes, so a place read earlier would move it back to where it was made.
  if (!_applied) _basePosition = block->LocalPosition();
  if (_applySizeTransform) block->SetLocalScale(Engyn::Vector3(_kScaleFactor, _kScaleFactor, _kScaleFactor));
  const float height = _fakeBannerTransform ? _fakeBannerTransform->GetRect().height : 0.f;
  Engyn::Vector3 position = _basePosition;
  position.y += height * _movePercentage;
  block->SetLocalPosition(position);
  _applied = true;
}

void BannerSizeAndPositionHelper::Remove() {
  auto block = Block();
  // Never moved: nothing to give back, and its place may have been laid out since.
  if (!block || !_applied) return;
  if (_applySizeTransform) block->SetLocalScale(Engyn::Vector3(1.f, 1.f, 1.f));
  block->SetLocalPosition(_basePosition);
  _applied = false;
}

void BannerSizeAndPositionHelper::OnWalletChanged() {
  const int64_t amount = NoAdsOf(_playerModel);
  if (amount == _noAdsAmount) return;
  UpdateTransformation(false, false);
  _noAdsAmount = amount;
}
