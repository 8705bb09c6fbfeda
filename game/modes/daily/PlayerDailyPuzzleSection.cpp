/*
 * Moves the daily-puzzle state between the player's save document and a PlayerDailyPuzzleModel.
 * Read parses the puzzle in progress and the finish records, then builds a new model from them and
 * the document; Write stores those two parts itself and leaves the month's progression to the
 * model's Serialize.
 */
#include "game/modes/daily/PlayerDailyPuzzleSection.hpp"

#include "game/model/FinishedDailyPuzzleModel.hpp"
#include "game/model/FinishedDailyPuzzleParser.hpp"
#include "game/model/SavedDailyPuzzleModel.hpp"
#include "game/model/SavedDailyPuzzleParser.hpp"
#include "game/model/SavedLevelParser.hpp"
#include "game/modes/daily/PlayerDailyPuzzleModel.hpp"

using namespace Lanternfold::Attributes;

PlayerDailyPuzzleSection::PlayerDailyPuzzleSection() = default;

PlayerDailyPuzzleSection::~PlayerDailyPuzzleSection() = default;

std::string_view PlayerDailyPuzzleSection::Key() const {
  return PlayerDailyPuzzleModel::kKey;
}

void PlayerDailyPuzzleSection::Read(const AttrDic& document) {
  AttrPtr<Attr> node;
  std::shared_ptr<SavedDailyPuzzleModel> saved;
  // A missing entry leaves the pointer null, which the model takes as no puzzle in progress.
  if (document.TryGet(kSavedKey, node) && node)
    saved = SavedDailyPuzzleParser(std::make_shared<SavedLevelParser>()).Deserialize(*node->AsDic());
  PlayerDailyPuzzleModel::FinishedMap finished;
  const FinishedDailyPuzzleParser finishedParser;
  // Held here: a range over a temporary's content would outlive it.
  const AttrPtr<AttrDic> records = document.Get(kFinishedKey)->AsDic();
  for (const auto& [dateId, record] : *records)
    finished.emplace(std::string(dateId), std::make_shared<FinishedDailyPuzzleModel>(
                                              finishedParser.Deserialize(*record->AsDic())));
  // Built last because the model's constructor already counts the month's stars from the finished
  // records.
  SetModel(std::make_shared<PlayerDailyPuzzleModel>(document, std::move(saved), std::move(finished)));
}

void PlayerDailyPuzzleSection::Write(AttrDic& document) const {
  // With no puzzle in progress no entry is set, matching how Read treats a missing one.
  if (_model && _model->SavedDailyPuzzle())
    document.Set(
        kSavedKey,
        SavedDailyPuzzleParser(std::make_shared<SavedLevelParser>()).Serialize(*_model->SavedDailyPuzzle()));
  auto finished = MakeAttr<AttrDic>();
  const FinishedDailyPuzzleParser finishedParser;
  if (_model)
    for (const auto& [dateId, record] : _model->FinishedDailyPuzzleData())
      if (record) finished->Set(dateId, finishedParser.Serialize(*record));
  // Set even when there are no records or no model, as an empty section.
  document.Set(kFinishedKey, finished);
  if (_model) _model->Serialize(document);
}

// Setting the model already held must not detach its player, hence the comparison before the old
// one is released.
void PlayerDailyPuzzleSection::SetModel(std::shared_ptr<PlayerDailyPuzzleModel> model) {
  // The model read before holds the player no longer: the player takes the new one at its Init.
  if (_model && _model != model) _model->SetPlayerModel(nullptr);
  _model = std::move(model);
}
