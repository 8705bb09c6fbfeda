/*
 * Assembles the handlers of a trivia run and passes them to GameModeScreen. The level provider
 * draws on the bucket manager in one constructor and on a ready list of questions in the others.
 * The constructor bodies then set the board factory, so the mode's boards are trivia boards.
 * HasQuestions reaches the provider through the base's definition, so it needs the base to be
 * built first.
 */
#include "game/modes/trivia/ui/TriviaModeHandlers.hpp"

#include "framework/base/Log.hpp"
#include "game/board/ui/HintManager.hpp"
#include "game/map/MapModel.hpp"
#include "game/model/GameTypeUtils.hpp"
#include "game/model/LevelModel.hpp"
#include "game/modes/DoNothingEndLevelSaveHandler.hpp"
#include "game/modes/EmptyContentHandler.hpp"
#include "game/modes/StandardMapConfigProvider.hpp"
#include "game/modes/StandardMusicHandler.hpp"
#include "game/modes/StandardSaveLevelHandler.hpp"
#include "game/modes/trivia/TriviaLevelProvider.hpp"
#include "game/modes/trivia/TriviaLevelTrackingHandler.hpp"
#include "game/modes/trivia/ui/TriviaBoardController.hpp"
#include "game/modes/trivia/ui/TriviaBoardModifier.hpp"
#include "game/modes/trivia/ui/TriviaEndLevelPopupHandler.hpp"
#include "game/modes/ui/EmptyStartLevelPopupHandler.hpp"
#include "game/modes/ui/StandardGameModeFactory.hpp"
#include "game/modes/ui/StandardLevelMapModifier.hpp"

namespace {

// The lambda captures nothing, so it does not depend on the mode object's lifetime. The screen is
// passed as a plain pointer, which gives the board no ownership of it; the bool is ignored.
GameModeScreen::BoardFactory TriviaBoards() {
  return [](std::shared_ptr<HintManager> hints, ::BoardSceneController& screen, bool) {
    return std::make_shared<TriviaBoardController>(std::move(hints), &screen);
  };
}

}  // namespace

// The bucket manager is copied into both the provider and the board modifier. Moving it into
// either would be wrong, because the order in which these arguments are evaluated is unspecified
// and the other could receive null.
TriviaModeHandlers::TriviaModeHandlers(std::shared_ptr<TriviaBucketManager> bucketManager,
                                       const ModeServices& services)
    : GameModeScreen(
          std::make_unique<DoNothingEndLevelSaveHandler>(), std::make_unique<EmptyStartLevelPopupHandler>(),
          std::make_unique<TriviaEndLevelPopupHandler>(), std::make_unique<TriviaEndLevelPopupView>(),
          std::make_unique<TriviaLevelProvider>(bucketManager),
          std::make_unique<StandardSaveLevelHandler>(false), std::make_unique<TriviaLevelTrackingHandler>(),
          {}, std::make_unique<StandardLevelMapModifier>(services), std::make_unique<StandardMusicHandler>(),
          std::make_unique<TriviaBoardModifier>(services, bucketManager),
          std::make_unique<StandardMapConfigProvider>(services.Map),
          std::make_unique<StandardGameModeFactory>(), nullptr, std::make_unique<EmptyContentHandler>()) {
  SetBoardFactory(TriviaBoards());
  // An empty run is logged but still constructed, so a caller has to ask HasQuestions before
  // opening a board.
  if (!HasQuestions()) Lanternfold::Base::Log::e(EmptyRunText);
  // Runs for an empty run too: building the mode from a bucket manager is enough to stamp it as
  // played.
  GameTypeUtils::SetLastPlayedTimeStamp(GameType::TRIVIA);
}

TriviaModeHandlers::TriviaModeHandlers(std::vector<std::shared_ptr<LevelModel>> questions)
    : TriviaModeHandlers(std::move(questions), ModeServices::FromRoot()) {}

// The board modifier gets no bucket manager here, so the background is the default one. This path
// neither logs an empty list nor stamps the game type.
TriviaModeHandlers::TriviaModeHandlers(std::vector<std::shared_ptr<LevelModel>> questions,
                                       const ModeServices& services)
    : GameModeScreen(
          std::make_unique<DoNothingEndLevelSaveHandler>(), std::make_unique<EmptyStartLevelPopupHandler>(),
          std::make_unique<TriviaEndLevelPopupHandler>(), std::make_unique<TriviaEndLevelPopupView>(),
          std::make_unique<TriviaLevelProvider>(std::move(questions)),
          std::make_unique<StandardSaveLevelHandler>(false), std::make_unique<TriviaLevelTrackingHandler>(),
          {}, std::make_unique<StandardLevelMapModifier>(services), std::make_unique<StandardMusicHandler>(),
          std::make_unique<TriviaBoardModifier>(services, nullptr),
          std::make_unique<StandardMapConfigProvider>(services.Map),
          std::make_unique<StandardGameModeFactory>(), nullptr, std::make_unique<EmptyContentHandler>()) {
  SetBoardFactory(TriviaBoards());
}

bool TriviaModeHandlers::HasQuestions() const {
  // A provider of another type gives null and counts as having no questions.
  const auto* provider = dynamic_cast<const TriviaLevelProvider*>(&Definition().LevelProvider());
  return provider && !provider->Questions().empty();
}
