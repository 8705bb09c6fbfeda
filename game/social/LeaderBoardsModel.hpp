#pragma once
#include "platform/engyn/core/Object.hpp"

// The leaderboards of the game data; filled by the social features once they are built.
class LeaderBoardsModel : public Engyn::Object {};
