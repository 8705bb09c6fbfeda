#include "game/modes/infinite/ui/InfiniteContentBoardModifier.hpp"

#include "game/model/RootServices.hpp"
#include "game/modes/infinite/InfiniteContentManager.hpp"

InfiniteContentBoardModifier::InfiniteContentBoardModifier()
    : StandardBoardModifier(), _infiniteContent(RootServices::TryResolve<InfiniteContentManager>()) {}
