/*
 * Builds the funnel operation for a tutorial moment from its configured texts and the player's
 * level. The step moments pass the step's name to Make, which puts it into the pattern; the
 * simpler moments in the header use Make without formatting. Make stores nothing, so each call
 * reads the level afresh.
 */
#include "game/tutorials/TutorialAdditionalDataSource.hpp"

#include "framework/base/Format.hpp"
#include "framework/tutorial/ITutorialStep.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/RootServices.hpp"

namespace Lanternfold::Tutorial {

using namespace Attributes;

std::optional<ServerSync::FunnelOperation> TutorialAdditionalDataSource::OnStepStarted(ITutorial*,
                                                                                       ITutorialStep* step) {
  // A null step gives an empty name, so {0} in the pattern is replaced by nothing. The default
  // text "step_started" has no {0} and comes out unchanged.
  return Make(_onStepStarted, step ? step->Name() : std::string(), true);
}

std::optional<ServerSync::FunnelOperation> TutorialAdditionalDataSource::OnStepCompleted(
    ITutorial*, ITutorialStep* step) {
  return Make(_onStepCompleted, step ? step->Name() : std::string(), true);
}

ServerSync::FunnelOperation TutorialAdditionalDataSource::Make(const Moment& moment,
                                                               const std::string& stepName,
                                                               bool formatted) const {
  ServerSync::FunnelOperation op;
  // The configured text is the pattern here: {0} stands for the step's name.
  op.Step = formatted ? Utils::Format(moment.Step, stepName) : moment.Step;
  op.Type = moment.Type;
  op.System = _forceSystemEvent;
  // A data source lives in configuration data, which the container does not make.
  auto player = RootServices::TryResolve<PlayerModel>();
  auto basic = MakeAttr<AttrDic>();
  // Without a player model the level is sent as 0 and the operation is still made.
  basic->SetValue("level", player ? player->HighestLevelNotCompleted() : 0);
  auto game = MakeAttr<AttrDic>();
  game->Set("basic", basic);
  op.AdditionalData = MakeAttr<AttrDic>();
  op.AdditionalData->Set("game", game);
  return op;
}

}  // namespace Lanternfold::Tutorial
