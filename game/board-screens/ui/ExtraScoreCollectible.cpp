/*
 * Shows a score modifier on a tile and answers how much it adds to a word. Init takes the value
 * and function from the model, writes them as text and asks the multiplayer model for the tier
 * that picks the two colours. The scoring itself is left to the model.
 */
#include "game/board-screens/ui/ExtraScoreCollectible.hpp"

#include <algorithm>
#include <string>

#include "framework/dependency/Services.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/model/GameModel.hpp"
#include "game/multiplayer/MultiplayerModel.hpp"
#include "game/shell/ui/TransformFxExtension.hpp"

using Function = ExtraScoreCollectibleModel::Function;

void ExtraScoreCollectible::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<ExtraScoreCollectible>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&ExtraScoreCollectible::_game, OptionalDependency());
}

void ExtraScoreCollectible::Init(const Engyn::Ref<TileState>& tile,
                                 std::shared_ptr<BaseCollectibleModel> model,
                                 ::BaseBoardController* baseBoardController) {
  CollectibleBehaviour::Init(tile, model, baseBoardController);
  Lanternfold::Dependency::Services::Inject(*this);
  if (_game) _multiplayerModel = _game->MultiplayerModel();
  _extraScoreModel = std::dynamic_pointer_cast<ExtraScoreCollectibleModel>(model);
  // A model of another kind leaves the label and colours as they were, and GetExtraScore then
  // returns 0.
  if (!_extraScoreModel) return;
  const int32_t value = _extraScoreModel->ModifierValue;
  const Function function = _extraScoreModel->ModifierFunction;
  if (_infoLabel) _infoLabel->SetText((function == Function::Mult ? "x" : "+") + std::to_string(value));
  // Without a multiplayer model the tier is -1, which TierColor turns into white.
  const int32_t tier = _multiplayerModel ? _multiplayerModel->GetTierIndex(value, function) : -1;
  if (_coloredVisual) _coloredVisual->SetColor(TierColor(_valueColorTiers, tier));
  if (_infoLabel) _infoLabel->SetColor(TierColor(_textColorTiers, tier));
}

Engyn::Color ExtraScoreCollectible::TierColor(const std::vector<Engyn::Color>& tiers, int32_t index) {
  if (index < 0 || tiers.empty()) return Engyn::Color::white();
  // With 3 colours, index 1 gives the second and index 5 gives min(5, 2) = 2, the last.
  return tiers[std::min(static_cast<size_t>(index), tiers.size() - 1)];
}

int32_t ExtraScoreCollectible::GetExtraScore(std::string_view word) const {
  return _extraScoreModel ? _extraScoreModel->GetExtraScore(word) : 0;
}

void ExtraScoreCollectible::OnCollecting() {
  Tile* tile = DrawnTile();
  // The effect is parented to the tile's container, not to this item, which is hidden next.
  if (_collectEffect && tile && tile->FxContainer())
    TransformFxExtension::InstantiateFx(*tile->FxContainer(), _collectEffect, kCollectEffectLifetime);
  Hide();
}
