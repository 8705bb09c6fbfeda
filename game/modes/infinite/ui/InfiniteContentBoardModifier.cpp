#include "game/modes/infinite/ui/InfiniteContentBoardModifier.hpp"

#include "game/map/InfiniteContentManager.hpp"
#include "game/model/RootServices.hpp"

InfiniteContentBoardModifier::InfiniteContentBoardModifier()
    : StandardBoardModifier(), _infiniteContent(RootServices::TryResolve<InfiniteContentManager>()) {}
