#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/board-screens/ui/CollectibleBehaviour.hpp"
#include "game/model/ExtraScoreCollectibleModel.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Transform.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

class GameModel;
class MultiplayerModel;

// A duel's score modifier on a tile ("+3", "x2"), tinted by the tier of its value; the word that
// covers it scores more, and the duel screen flies that score.
class ExtraScoreCollectible : public CollectibleBehaviour {
  ENGYN_TYPE(ExtraScoreCollectible, (CollectibleBehaviour))
 public:
  // The services it is given at its Init (Services::Inject), all optional.
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<ExtraScoreCollectible>& d);
  static constexpr float kCollectEffectLifetime = 1.f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_collectEffect", _collectEffect);
    v("_coloredVisual", _coloredVisual);
    v("_infoLabel", _infoLabel);
    v("_textColorTiers", _textColorTiers);
    v("_valueColorTiers", _valueColorTiers);
    v("Visuals", Visuals);
  }

  BaseCollectibleModel::CollectibleType Type() const override {
    return BaseCollectibleModel::CollectibleType::EXTRA_SCORE;
  }
  void Init(const Engyn::Ref<TileState>& tile, std::shared_ptr<BaseCollectibleModel> model,
            ::BaseBoardController* baseBoardController) override;
  // The collect effect on the tile, and the item hidden (not disabled).
  void OnCollecting() override;
  // The points the word gains from the item; 0 without a model.
  int32_t GetExtraScore(std::string_view word) const;
  // The colour of a tier: the last for an index past the end, white below 0 or without colours.
  static Engyn::Color TierColor(const std::vector<Engyn::Color>& tiers, int32_t index);

  // The item's visuals, which the flying score copies.
  Engyn::Ref<Engyn::RectTransform> Visuals;

  const std::shared_ptr<ExtraScoreCollectibleModel>& ExtraScoreModel() const { return _extraScoreModel; }
  const Engyn::Ref<Engyn::Image>& ColoredVisual() const { return _coloredVisual; }
  const Engyn::Ref<Engyn::TextLabel>& InfoLabel() const { return _infoLabel; }
  void SetColorTiers(std::vector<Engyn::Color> text, std::vector<Engyn::Color> value) {
    _textColorTiers = std::move(text);
    _valueColorTiers = std::move(value);
  }

 private:
  Engyn::Ref<Engyn::Transform> _collectEffect;
  Engyn::Ref<Engyn::Image> _coloredVisual;
  std::shared_ptr<ExtraScoreCollectibleModel> _extraScoreModel;
  Engyn::Ref<Engyn::TextLabel> _infoLabel;
  std::shared_ptr<::MultiplayerModel> _multiplayerModel;
  std::vector<Engyn::Color> _textColorTiers;
  std::vector<Engyn::Color> _valueColorTiers;
  std::shared_ptr<GameModel> _game;
};
