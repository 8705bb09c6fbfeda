#pragma once
#include "game/map/ILevelProvider.hpp"
#include "platform/engyn/core/Object.hpp"

// The campaign's levels for the map's cells; the map asks nothing of it yet.
class StandardLevelProvider : public Engyn::Object, public ILevelProvider {};
