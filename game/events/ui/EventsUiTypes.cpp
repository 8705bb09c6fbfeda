/*
 * Makes the component classes of the events screens known to the type registry it is given, one
 * call per class. The function keeps no state of its own and only writes to the registry.
 */
#include "game/events/ui/EventsUiTypes.hpp"

#include "game/events/ui/EventLaunchManager.hpp"
#include "game/events/ui/EventPopup.hpp"
#include "game/events/ui/EventRewardTrophyPopupController.hpp"
#include "game/events/ui/EventsButtonController.hpp"
#include "game/events/ui/EventsPopupController.hpp"
#include "game/events/ui/EventsRankingButtonController.hpp"
#include "game/events/ui/EventsRankingCellController.hpp"
#include "game/events/ui/EventsRankingController.hpp"
#include "game/events/ui/EventsRankingListController.hpp"
#include "game/events/ui/EventsTrophiesListController.hpp"
#include "game/events/ui/GotItPopupController.hpp"
#include "game/events/ui/LevelEndEventPopup.hpp"
#include "game/events/ui/TournamentPreviewButtonController.hpp"
#include "game/events/ui/TrophyListCell.hpp"
#include "game/social/ui/RankingProviders.hpp"
#include "game/social/ui/RankingsPortrait.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"

// Each call has the same shape: the class as template argument, then the registry, 0 and "game".
// The class is named as a type, so a new component needs its header included above as well as its
// own line here.
void RegisterEventsUiTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterComponent<GotItPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<EventsButtonController>(registry, 0, "game");
  Engyn::RegisterComponent<EventLaunchManager>(registry, 0, "game");
  Engyn::RegisterComponent<EventsRankingController>(registry, 0, "game");
  Engyn::RegisterComponent<EventsRankingListController>(registry, 0, "game");
  Engyn::RegisterComponent<EventsRankingCellController>(registry, 0, "game");
  Engyn::RegisterComponent<EventsRankingButtonController>(registry, 0, "game");
  Engyn::RegisterComponent<TournamentPreviewButtonController>(registry, 0, "game");
  Engyn::RegisterComponent<EventRewardTrophyPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<EventPopup>(registry, 0, "game");
  Engyn::RegisterComponent<LevelEndEventPopup>(registry, 0, "game");
  Engyn::RegisterComponent<EventsPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<EventsTrophiesListController>(registry, 0, "game");
  // Goes together with the trophies list: the list looks this cell up with GetComponent on its row
  // template, both to learn the row width and to fill each row. When that lookup finds nothing,
  // rows are one image wide and stay unfilled.
  Engyn::RegisterComponent<TrophyListCell>(registry, 0, "game");
  // The ranking rows' widgets: the tournament ranking is their only screen so far.
  Engyn::RegisterComponent<RankingImageProvider>(registry, 0, "game");
  Engyn::RegisterComponent<RankingFrameProvider>(registry, 0, "game");
  Engyn::RegisterComponent<RankingsPortrait>(registry, 0, "game");
}
