#pragma once
#include <functional>
#include <vector>

#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/store/ui/SimpleResourceWidget.hpp"
#include "game/store/ui/StoreListData.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Vector2.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/LayoutGroup.hpp"

// The base of every store row: the row it shows, its purchase button and its reward widgets.
class BaseStoreCellView : public Engyn::Behaviour {
  ENGYN_TYPE(BaseStoreCellView, (Engyn::Behaviour))
 public:
  static constexpr int _kLeftPaddingOneReward = 60;
  static constexpr int _kLeftPaddingTwoReward = 60;
  static constexpr int _kLeftPaddingFourReward = 26;
  static inline const Engyn::Vector2 _kSizeFourReward{136.f, 46.f};
  static inline const Engyn::Vector2 _kSizeOneReward{164.f, 56.f};
  static inline const Engyn::Vector2 _kSizeTwoReward{150.f, 48.f};

  using PurchaseSelected = std::function<void(const ProductData&)>;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_purchaseButton", _purchaseButton);
    v("_rewardPrefab", _rewardPrefab);
    v("_rewardsContainer", _rewardsContainer);
  }

  // The row kind this cell shows.
  virtual StoreListData::DataType StoreDataType() const = 0;
  // Shows the row's content.
  virtual void SetupItem() = 0;

  void SetData(const StoreListData& data, PurchaseSelected onPurchaseSelected,
               std::function<void()> onPurchaseDisabled);
  // The display data's rewards, the no-ads resource left out, laid out by how many show.
  void SetRewards();
  void IncreaseGridPaddingLeft(int size);
  void OnPurchaseSelected();
  void OnPurchaseDisabled();

  const StoreListData* Data() const { return _hasData ? &_data : nullptr; }
  const std::vector<Engyn::Ref<SimpleResourceWidget>>& ResourceWidgets() const { return _resourceWidgets; }
  const Engyn::Ref<Engyn::GridLayoutGroup>& Grid() const { return _gridLayoutGroup; }
  const Engyn::Ref<Engyn::Button>& PurchaseButton() const { return _purchaseButton; }

 protected:
  // The product's title: the configured key, else the gold amount, else the store's own title.
  void ShowProductTitle(Lanternfold::Locale::LocalizedTextMesh* titleText) const;
  void ShowPrice(Engyn::TextLabel* priceText) const;
  void ShowPicture(const Engyn::Ref<Engyn::Image>& image) const;

  std::vector<Engyn::Ref<SimpleResourceWidget>> _resourceWidgets;
  StoreListData _data{StoreListData::DataType::NONE, std::string()};
  bool _hasData = false;
  Engyn::Ref<Engyn::GridLayoutGroup> _gridLayoutGroup;
  std::function<void()> _onPurchaseDisabledCallback;
  PurchaseSelected _onPurchaseSelectedCallback;
  Engyn::Ref<Engyn::Button> _purchaseButton;
  Engyn::Ref<SimpleResourceWidget> _rewardPrefab;
  Engyn::Ref<Engyn::RectTransform> _rewardsContainer;
};
