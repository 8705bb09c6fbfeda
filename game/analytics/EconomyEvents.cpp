/*
 * Turns one resource change into a tracking operation with the player's balance and game progress
 * attached. The local sink gets the change first, then the operation is built and sent if there is
 * a tracker.
 */
#include "game/analytics/EconomyEvents.hpp"

#include "framework/attributes/AttrValue.hpp"
#include "framework/server-sync/IEventTracker.hpp"
#include "game/analytics/TrackingContext.hpp"
#include "game/board/IBoardTrackingInfoHelper.hpp"
#include "game/collection/SavingAnimalModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"

using Lanternfold::Attributes::AttrDic;
using Lanternfold::Attributes::MakeAttr;

void EconomyEvents::EconomyTrack(EconomyTrackData change) {
  // Done before the sink runs, so that the sink and the balance lookup below both get a resource
  // name.
  if (change.Resource.empty()) change.Resource = QPResourcesUtils::ResourceTypeToName(change.ResourceType);
  if (_sink) _sink(change);
  const auto& tracker = _context.Tracker();
  // Comes after the sink, which therefore hears of changes even without a tracker.
  if (!tracker) return;
  const auto& player = _context.Player();
  Lanternfold::ServerSync::ResourceOperation op;
  op.ResourceName = QPResourcesUtils::ResourceTypeToTrackName(change.ResourceType, change.Resource);
  op.Amount = TrackingContext::Saturated(change.Amount);
  op.Category = change.Category;
  op.Subcategory = change.Subcategory;
  op.ItemId = change.ItemReference;
  op.AdditionalData = MakeAttr<AttrDic>();
  auto operation = MakeAttr<AttrDic>();
  // The balance at the moment of tracking, or 0 without a player.
  operation->SetValue("current_amount", player ? player->Resources().Get(change.Resource) : int64_t{0});
  op.AdditionalData->Set("operation", operation);
  auto game = MakeAttr<AttrDic>();
  game->SetValue("max_level", _context.MaxLevel());
  // Other resources send an empty string, so the key is present either way.
  game->SetValue("booster_type", QPResourcesUtils::IsPowerUp(change.ResourceType)
                                     ? QPResourcesUtils::ResourceTypeToName(change.ResourceType)
                                     : std::string());
  const auto typeValue = static_cast<int32_t>(change.ResourceType);
  // Compares the enum's number with both ends included: 0 and 3 get the region and animal, -1 and
  // 4 don't. Renumbering ResourceType would change which resources carry them.
  if (typeValue >= 0 && typeValue <= 3) {
    game->SetValue("region_id", _context.CurrentRegionId());
    const auto* saving = _context.SavingAnimal();
    game->SetValue("animal_id", saving ? saving->AnimalId : std::string());
  }
  // The board writes into the same dictionary, after the values above are in it.
  if (change.BaseBoard) change.BaseBoard->FillGameTrackingInformation(*game);
  op.AdditionalData->Set("game", game);
  tracker->TrackResource(op);
}
