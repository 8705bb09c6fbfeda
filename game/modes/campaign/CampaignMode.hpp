#pragma once
#include "game/modes/GameModeTraits.hpp"

// The campaign, its infinite content and the boards that play like it (duels, the giant and
// growing levels): the traits' defaults.
inline constexpr GameModeTraits CampaignModeTraits{};
