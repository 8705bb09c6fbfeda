/*
 * Fills a store row from its list data and passes a purchase click on to whoever set the row.
 * SetData stores the data and callbacks, wires the button and finds the grid, and only then calls
 * the subclass's SetupItem, which can use the helpers for rewards, title, price and picture. Those
 * helpers read the stored data, so they belong after SetData.
 */
#include "game/store/ui/BaseStoreCellView.hpp"

#include <string>

#include "game/model/IResourcesReward.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/TextureLoadManager.hpp"
#include "game/store/BasicStoreDisplayData.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void BaseStoreCellView::SetData(const StoreListData& data, PurchaseSelected onPurchaseSelected,
                                std::function<void()> onPurchaseDisabled) {
  _data = data;
  _hasData = true;
  _onPurchaseSelectedCallback = std::move(onPurchaseSelected);
  _onPurchaseDisabledCallback = std::move(onPurchaseDisabled);
  if (_purchaseButton) {
    // A cell given data again would otherwise report one click several times. This also drops
    // listeners that others added to the button.
    _purchaseButton->OnClick().RemoveAllListeners();
    _purchaseButton->OnClick().AddListener(
        Engyn::Action<>::Bind(this, &BaseStoreCellView::OnPurchaseSelected));
  }
  if (_rewardsContainer)
    _gridLayoutGroup = _rewardsContainer->GetSceneObject().GetComponent<Engyn::GridLayoutGroup>();
  SetupItem();
}

void BaseStoreCellView::OnPurchaseSelected() {
  // Without a callback the click is silent too; with one, the pick is reported before the sounds
  // start.
  if (!_onPurchaseSelectedCallback) return;
  _onPurchaseSelectedCallback(_data.ProductData);
  SoundPlayer::Play("btn_main");
  SoundPlayer::Play("btn_shop");
}

void BaseStoreCellView::OnPurchaseDisabled() {
  if (_onPurchaseDisabledCallback) _onPurchaseDisabledCallback();
}

// Widgets are kept between calls: with four made and two rewards to show, the first two are set up
// again and the other two are switched off.
void BaseStoreCellView::SetRewards() {
  if (!_rewardsContainer || !_rewardPrefab) return;
  const auto& display = _data.ProductData.DisplayData;
  size_t shown = 0;
  if (display && display->Reward) {
    const ResourcePool pool = display->Reward->Resources();
    for (const auto& [name, amount] : pool.Entries()) {
      const auto type = QPResourcesUtils::ResourceNameToType(name);
      // Skipped before it is counted, so gold plus no-ads gives shown == 1 and the one-reward
      // layout.
      if (type == QPResourcesUtils::ResourceType::NO_ADS) continue;
      if (shown == _resourceWidgets.size()) {
        Engyn::Ref<SimpleResourceWidget> made =
            Engyn::Instantiate(_rewardPrefab, _rewardsContainer.Get(), false);
        if (!made) break;
        _resourceWidgets.push_back(made);
      }
      const auto& widget = _resourceWidgets[shown++];
      widget->Setup(type, name, amount, SimpleResourceWidget::Format::None);
      widget->GetSceneObject().SetActive(true);
    }
  }
  for (size_t i = shown; i < _resourceWidgets.size(); ++i)
    _resourceWidgets[i]->GetSceneObject().SetActive(false);
  if (!_gridLayoutGroup) return;
  Engyn::RectOffset padding = _gridLayoutGroup->Padding();
  if (shown == 1) {
    padding.left = _kLeftPaddingOneReward;
    _gridLayoutGroup->SetCellSize(_kSizeOneReward);
  } else if (shown == 2) {
    padding.left = _kLeftPaddingTwoReward;
    _gridLayoutGroup->SetCellSize(_kSizeTwoReward);
  } else {
    // Also taken for no rewards, for three and for more than four.
    padding.left = _kLeftPaddingFourReward;
    _gridLayoutGroup->SetCellSize(_kSizeFourReward);
  }
  _gridLayoutGroup->SetPadding(padding);
}

// Adds to the present padding, so calls add up until SetRewards sets the left side afresh: 60 for
// one reward becomes 84 after a call with 24. Call it after SetRewards.
void BaseStoreCellView::IncreaseGridPaddingLeft(int size) {
  if (!_gridLayoutGroup) return;
  Engyn::RectOffset padding = _gridLayoutGroup->Padding();
  padding.left += size;
  _gridLayoutGroup->SetPadding(padding);
}

void BaseStoreCellView::ShowProductTitle(Lanternfold::Locale::LocalizedTextMesh* titleText) const {
  const auto& display = _data.ProductData.DisplayData;
  if (!titleText || !display) return;
  // A configured title is a key to be looked up; the two fallbacks are set as literal text.
  if (!display->Title || display->Title->empty()) {
    if (display->RewardAmount > 0)
      titleText->SetTextValue(std::to_string(display->RewardAmount));
    else
      titleText->SetTextValue(_data.ProductData.Product.Locale);
    return;
  }
  titleText->SetTextKey(*display->Title);
}

void BaseStoreCellView::ShowPrice(Engyn::TextLabel* priceText) const {
  if (priceText) priceText->SetText(_data.ProductData.Product.FormattedPrice);
}

void BaseStoreCellView::ShowPicture(const Engyn::Ref<Engyn::Image>& image) const {
  const auto& display = _data.ProductData.DisplayData;
  if (!image || !display) return;
  // The callback may run after this call has returned, so it holds its own Ref and checks it
  // before use.
  Engyn::Ref<Engyn::Image> target = image;
  TextureLoadManager::LoadTexture(
      display->ImageName, image, ShowSpinner::TRUE, 0.5f,
      [target] {
        if (target) target->SetEnabled(true);
      },
      nullptr, false);
}
