/*
 * Obtains the default modifier's services from ModeServices::FromRoot() and hands them to the
 * services constructor.
 */
#include "game/modes/infinite/ui/InfiniteContentBoardModifier.hpp"

#include "game/modes/infinite/InfiniteContentManager.hpp"

InfiniteContentBoardModifier::InfiniteContentBoardModifier()
    : InfiniteContentBoardModifier(ModeServices::FromRoot()) {}
