#include "game/level-editor/ui/LevelEditorImportExportController.hpp"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/base/Format.hpp"
#include "framework/base/Log.hpp"
#include "framework/utils/MainThreadActionDispatcher.hpp"
#include "framework/utils/TextCase.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "framework/utils/WorkerPool.hpp"
#include "game/level-editor/EditorJson.hpp"
#include "game/level-editor/LevelValidation.hpp"
#include "game/level-editor/ui/BasicProgressBarController.hpp"
#include "game/level-editor/ui/CollectiblesController.hpp"
#include "game/level-editor/ui/LevelEditorController.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/core/Clipboard.hpp"
#include "platform/engyn/core/Random.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Yield.hpp"

using Lanternfold::Attributes::Attr;
using Lanternfold::Attributes::AttrPtr;
using Lanternfold::Utils::Format;
using Lanternfold::Utils::TextCase;
using Board = std::vector<std::vector<std::string>>;

namespace {

constexpr const char* kNotFound = "Board ID {0} not found! Max board is {1}";
constexpr const char* kDownloadPage = "/#/lf-cli/download";

// Board updates blocked for one load or import, cleared on every exit.
struct BlockUpdates {
  explicit BlockUpdates(LevelEditorController& editor) : _editor(editor), _was(editor.BoardUpdateBlocked) {
    editor.BoardUpdateBlocked = true;
  }
  ~BlockUpdates() { _editor.BoardUpdateBlocked = _was; }
  LevelEditorController& _editor;
  bool _was;
};

// The same across a routine's frames: the editor may be gone when the routine's frame ends.
struct BlockUpdatesAcrossFrames {
  explicit BlockUpdatesAcrossFrames(Engyn::Ref<LevelEditorController> editor)
      : _editor(std::move(editor)), _was(_editor && _editor->BoardUpdateBlocked) {
    if (_editor) _editor->BoardUpdateBlocked = true;
  }
  ~BlockUpdatesAcrossFrames() {
    if (_editor) _editor->BoardUpdateBlocked = _was;
  }
  Engyn::Ref<LevelEditorController> _editor;
  bool _was;
};

double SettingSeconds(const char* key, double fallback) {
  const float value = Engyn::Prefs::Current().GetFloat(key, static_cast<float>(fallback));
  return value > 0 ? value : fallback;
}

std::string Words(const std::vector<CrossWord>& words) {
  std::string out;
  for (const auto& word : words) out += TextCase::ToUpper(word.Word) + ",";
  return out;
}

}  // namespace

void LevelEditorImportExportController::Init(LevelEditorController& levelEditor,
                                             std::shared_ptr<Lanternfold::Utils::IWorkExecutor> worker) {
  if (_redoGrid) _redoGrid->SetActive(false);
  _levelEditor = Engyn::Ref<LevelEditorController>(&levelEditor);
  _worker = worker ? std::move(worker) : std::make_shared<Lanternfold::Utils::WorkerPool>(1);
  _mainThread = std::make_shared<Lanternfold::Base::MainThreadActionDispatcher>();
  ConfigManagerWriter::Settings settings;
  settings.configManagerUrl = Engyn::Prefs::Current().GetString(kUrlSetting);
  settings.connectSeconds = SettingSeconds("config_manager_connect_seconds", settings.connectSeconds);
  settings.downloadSeconds = SettingSeconds("config_manager_download_seconds", settings.downloadSeconds);
  settings.uploadSeconds = SettingSeconds("config_manager_upload_seconds", settings.uploadSeconds);
  const std::weak_ptr<Lanternfold::Base::MainThreadActionDispatcher> mainThread = _mainThread;
  _configManagerWriter = std::make_unique<ConfigManagerWriter>(std::move(settings), _worker,
                                                               [mainThread](std::function<void()> action) {
                                                                 if (auto dispatcher = mainThread.lock())
                                                                   dispatcher->Add(std::move(action));
                                                               });
  _configManagerWriter->Branch = Engyn::Prefs::Current().GetString(ConfigBranch, "master");
  if (_inputBranch) _inputBranch->SetText(_configManagerWriter->Branch);
  LevelGenerationPasses::Hooks hooks;
  hooks.log = [this](const std::string& line) {
    Generation.lines.push_back(line);
    Log(line);
  };
  hooks.generatePyramid = [this] { _levelEditor->GeneratePyramid(false); };
  hooks.showLevel = [this](int32_t level) { ShowLevel(level); };
  Generation.passes = std::make_unique<LevelGenerationPasses>(
      _levelEditor->Board(), _levelEditor->Model.Dictionary, *_configManagerWriter, std::move(hooks));
}

void LevelEditorImportExportController::Update() {
  if (_mainThread) _mainThread->DispatchPending();
}

void LevelEditorImportExportController::OnDestroy() {
  _life.Revoke();
  _waiting.clear();
}

void LevelEditorImportExportController::Log(const std::string& line) {
  if (Generation.logListener) Generation.logListener(line);
  _levelEditor->AppendLogText(line);
}

void LevelEditorImportExportController::Start(Engyn::Routine routine) {
  StartCoroutine(WhileAlive(_life.Guard(), WhileAlive(_levelEditor->Life().Guard(), std::move(routine))));
}

std::string LevelEditorImportExportController::FieldText(const Engyn::Ref<Engyn::InputField>& field) {
  return field ? field->Text() : std::string();
}

std::optional<int32_t> LevelEditorImportExportController::ReadNumber(
    const Engyn::Ref<Engyn::InputField>& field, const char* name) {
  const std::string text = FieldText(field);
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    Log(Format("The field {0} is not a number: '{1}'", name, text));
    return std::nullopt;
  }
  return value;
}

void LevelEditorImportExportController::SetBoardIdText(int32_t id) {
  if (_inputBoardId) _inputBoardId->SetText(std::to_string(id));
}

void LevelEditorImportExportController::SetBranch() {
  _configManagerWriter->Branch = FieldText(_inputBranch);
  Engyn::Prefs::Current().SetString(ConfigBranch, _configManagerWriter->Branch);
}

void LevelEditorImportExportController::ChangeLanguage(const std::string& language) {
  if (_configManagerWriter->SectionData) Generation.previousTable = _configManagerWriter->SectionData;
  _configManagerWriter->SetTable(language);
}

void LevelEditorImportExportController::LoginConfigManager() {
  std::vector<std::string> parts;
  std::istringstream words(_levelEditor->LogText());
  for (std::string part; words >> part;) parts.push_back(part);
  _levelEditor->CleanLogText();
  if (parts.size() <= 7) {
    Log("Wrong token, copy string from " + Engyn::Prefs::Current().GetString(kConsoleSetting) +
        kDownloadPage);
    return;
  }
  std::string token = parts[7];
  token.pop_back();
  _configManagerWriter->SetToken(std::move(token));
  Log("New token saved");
}

void LevelEditorImportExportController::CheckIfLevelsAreDownloaded(std::function<void()> onLevelsDownloaded) {
  if (_configManagerWriter->SectionData) {
    if (onLevelsDownloaded) onLevelsDownloaded();
  } else if (_configManagerWriter->Downloading()) {
    _waiting.push_back(std::move(onLevelsDownloaded));
  } else {
    DownloadAllLevelsAsyncAndExecute(std::move(onLevelsDownloaded));
  }
}

void LevelEditorImportExportController::DownloadAllLevelsAsyncAndExecute(std::function<void()> onFinish) {
  _levelEditor->CleanLogText();
  Log("Start Downloading Levels...");
  const LifeGuard guard = _life.Guard();
  _configManagerWriter->GetAllLevelsJsonAsync([this, guard, onFinish = std::move(onFinish)] {
    if (!guard || !_levelEditor) return;
    std::vector<std::function<void()>> waiting = std::move(_waiting);
    _waiting.clear();
    ConfigManagerWriter& writer = *_configManagerWriter;
    if (!writer.ErrorMessage().empty()) return Log(writer.ErrorMessage());
    Log("Levels Downloaded. Start Deserializing Levels...");
    LevelEditor::LevelTableRead read = LevelEditor::ReadLevelTable(writer.Result().value_or(""));
    if (!read.table) return Log(read.error);
    for (const auto& line : read.skipped) Log(line);
    writer.SectionData = std::move(read.table);
    Log("Levels Deserialized: " + std::to_string(writer.SectionData->data.size()));
    if (onFinish) onFinish();
    for (auto& action : waiting)
      if (action && writer.SectionData) action();
  });
}

bool LevelEditorImportExportController::FitsGrid(const Board& board, int32_t level) {
  const size_t columns = board.empty() ? 0 : board.front().size();
  for (const auto& row : board)
    if (row.size() != columns) {
      Log(Format("Level {0} not loaded: its rows differ in length", level));
      return false;
    }
  if (board.size() > size_t(_levelEditor->BoardRows()) || columns > size_t(_levelEditor->BoardColumns())) {
    Log(Format("Level {0} not loaded: its board of {1} x {2} is larger than the editor's grid of {3} x {4}",
               level, board.size(), columns, _levelEditor->BoardRows(), _levelEditor->BoardColumns()));
    return false;
  }
  return true;
}

void LevelEditorImportExportController::PutBoard(const Board& board) {
  _levelEditor->ResetBoard();
  BlockUpdates blocked(*_levelEditor);
  const int32_t columns = board.empty() ? 0 : int32_t(board.front().size());
  _levelEditor->Board().SetBoardCells(board, int32_t(board.size()), columns);
  _levelEditor->ShowCells();
}

void LevelEditorImportExportController::LoadBoard() {
  CheckIfLevelsAreDownloaded([this] {
    const auto id = ReadNumber(_inputBoardId, "Board ID");
    if (!id) return;
    auto& levels = _configManagerWriter->SectionData->data;
    if (*id < 1 || size_t(*id) > levels.size())
      return Log(Format(kNotFound, FieldText(_inputBoardId), levels.size()));
    const LevelEditor::LevelData& level = levels[size_t(*id - 1)];
    if (!level.HasBoard()) return Log(Format("Level {0} has no board", *id));
    if (!FitsGrid(level.layout->board, *id)) return;
    PutBoard(level.layout->board);
    BlockUpdates blocked(*_levelEditor);
    _levelEditor->Board().ValidateBoardWords(false);
    _levelEditor->Board().CheckLettersUsed();
    _levelEditor->ShowWordButtons();
    if (auto& panel = _levelEditor->Parts.CollectiblesController)
      panel->LoadAllCollectibles(level.collectibles);
    _levelEditor->RepaintBoard();
  });
}

void LevelEditorImportExportController::TrySaveCurrentLevel() {
  if (FieldText(_inputBoardId).empty() || !_levelEditor->HasGeneratedBoard()) return;
  UpdateLevel();
}

void LevelEditorImportExportController::LoadNextLevel() {
  TrySaveCurrentLevel();
  CheckIfLevelsAreDownloaded([this] {
    const auto id = ReadNumber(_inputBoardId, "Board ID");
    if (!id) return;
    const int32_t size = int32_t(_configManagerWriter->SectionData->data.size());
    SetBoardIdText(*id >= size ? 1 : *id + 1);
    LoadBoard();
  });
}

void LevelEditorImportExportController::LoadPreviousLevel() {
  TrySaveCurrentLevel();
  CheckIfLevelsAreDownloaded([this] {
    const auto id = ReadNumber(_inputBoardId, "Board ID");
    if (!id) return;
    const int32_t size = int32_t(_configManagerWriter->SectionData->data.size());
    SetBoardIdText(*id <= 1 ? size : *id - 1);
    LoadBoard();
  });
}

void LevelEditorImportExportController::UpdateLevel() {
  if (!_configManagerWriter->SectionData) return;
  const auto id = ReadNumber(_inputBoardId, "Board ID");
  if (!id) return;
  if (*id < 1)
    return Log(Format(kNotFound, FieldText(_inputBoardId), _configManagerWriter->SectionData->data.size()));
  if (!_configManagerWriter->UpdateLevel(*id, _levelEditor->Board().GetCurrentLevelLayoutData()))
    return Log(Format(kNotFound, FieldText(_inputBoardId), _configManagerWriter->SectionData->data.size()));
  Log("Updated board " + FieldText(_inputBoardId));
}

std::string LevelEditorImportExportController::BoardExportLine() {
  LevelEditorBoard& board = _levelEditor->Board();
  board.CheckLettersUsed();
  std::string line = "{\"letters\":[";
  const std::string longest = TextCase::ToUpper(board.LongestBoardWord());
  for (size_t i = 0; i < longest.size(); ++i) {
    if (i > 0) line += ',';
    AppendJsonString(line, longest.substr(i, 1));
  }
  line += "],\"board\":[";
  int32_t minX, minY, maxX, maxY;
  board.GetBoardLimits(minX, minY, maxX, maxY);
  for (int32_t r = minY; r <= maxY; ++r) {
    if (r > minY) line += ',';
    line += '[';
    for (int32_t c = minX; c <= maxX; ++c) {
      if (c > minX) line += ',';
      AppendJsonString(line, TextCase::ToUpper(board.GetCellText(r, c)));
    }
    line += ']';
  }
  line += "]}%";
  AttrPtr<Attr> collectibles;
  if (auto& panel = _levelEditor->Parts.CollectiblesController) collectibles = panel->GetData();
  line += Lanternfold::Attributes::JsonAttrSerializer().SerializeString(collectibles);
  line += Format("%{0}%{1}", board.CrossWords().size() + board.InvalidCrossWords().size(), longest.size());
  line += "%" + Words(board.InvalidCrossWords()) + "%" + Words(board.CrossWords());
  return line;
}

void LevelEditorImportExportController::ExportBoard() {
  const std::string line = BoardExportLine();
  _levelEditor->CleanLogText();
  Log(line);
  Engyn::Clipboard::SetText(line);
}

void LevelEditorImportExportController::ExportBoard(std::ostream& writer) {
  writer << BoardExportLine() << '\n';
}

void LevelEditorImportExportController::ExportAllBoards() {
  if (!_configManagerWriter->SectionData) return;
  Start(ExportBoardsToFile(0, int32_t(_configManagerWriter->SectionData->data.size())));
}

void LevelEditorImportExportController::ExportRangeBoards() {
  if (!_configManagerWriter->SectionData) return;
  const auto from = ReadNumber(_inputFromLevel, "From");
  const auto to = from ? ReadNumber(_inputToLevel, "To") : std::nullopt;
  if (!from || !to) return;
  Start(ExportBoardsToFile(*from - 1, *to - 1));
}

Engyn::Routine LevelEditorImportExportController::ExportBoardsToFile(int32_t start, int32_t end) {
  if (!_configManagerWriter->SectionData) co_return;
  const int32_t first = std::max(0, start);
  const int32_t last = std::min(end, int32_t(_configManagerWriter->SectionData->data.size()));
  if (auto& bar = _levelEditor->Parts.ProgressBar) bar->SetMinMaxValues(float(first), float(last - 1));
  std::error_code error;
  std::filesystem::create_directories(_outFolder, error);
  // Closed on every exit of the routine, also when it is stopped.
  std::ofstream file(_outFolder / kExportFile, std::ios::binary | std::ios::trunc);
  if (!file) {
    Log("Cannot write " + (_outFolder / kExportFile).string());
    co_return;
  }
  for (int32_t i = first; i < last; ++i) {
    if (auto& bar = _levelEditor->Parts.ProgressBar) bar->SetValue(float(i));
    co_yield nullptr;
    if (!_configManagerWriter->SectionData || size_t(i) >= _configManagerWriter->SectionData->data.size())
      break;
    const LevelEditor::LevelData& level = _configManagerWriter->SectionData->data[size_t(i)];
    _levelEditor->EmptyBoard();
    if (level.HasBoard() && FitsGrid(level.layout->board, i + 1)) {
      PutBoard(level.layout->board);
      _levelEditor->Board().ValidateBoardWords(true);
    }
    ExportBoard(file);
  }
}

void LevelEditorImportExportController::ImportBoard() {
  const std::string text = _levelEditor->LogText();
  if (_levelEditor->Model.Moles && _levelEditor->Model.Moles->Import(text)) {
    _levelEditor->ShowCells();
    _levelEditor->RepaintBoard();
    return;
  }
  if (text.find("board") == std::string::npos) return;
  const std::string json = text.substr(0, text.find('%'));
  Board board;
  try {
    const AttrPtr<Attr> root = Lanternfold::Attributes::JsonAttrParser().ParseString(json);
    const AttrPtr<Attr> rows = root && root->IsDic() ? root->AsDic()->Get("board") : nullptr;
    if (!rows || !rows->IsList()) return Log("The pasted line has no \"board\" array before its first \"%\"");
    const auto list = rows->AsList();
    for (const auto& item : *list) {
      const AttrPtr<Attr> row(item);
      if (!row || !row->IsList()) return Log("A row of the pasted board is not an array");
      board.emplace_back();
      const auto cells = row->AsList();
      for (const auto& cell : *cells) board.back().push_back(cell ? cell->ToString() : std::string());
    }
  } catch (const std::exception& e) {
    const std::string why = e.what();
    return Log("The pasted line is not JSON before its first \"%\": " + why.substr(0, why.find('\n')));
  }
  size_t columns = 0;
  for (const auto& row : board) columns = std::max(columns, row.size());
  if (board.size() > size_t(_levelEditor->BoardRows()) || columns > size_t(_levelEditor->BoardColumns()))
    return Log(Format("The pasted board of {0} x {1} is larger than the editor's grid of {2} x {3}",
                      board.size(), columns, _levelEditor->BoardRows(), _levelEditor->BoardColumns()));
  _levelEditor->ResetBoard();
  BlockUpdates blocked(*_levelEditor);
  for (size_t r = 0; r < board.size(); ++r)
    for (size_t c = 0; c < board[r].size(); ++c)
      _levelEditor->Board().SetCellText(int32_t(r), int32_t(c), TextCase::ToLower(board[r][c]));
  _levelEditor->ShowCells();
  _levelEditor->Board().ValidateBoardWords(false);
  _levelEditor->Board().CheckLettersUsed();
  _levelEditor->ShowWordButtons();
  _levelEditor->RepaintBoard();
}

void LevelEditorImportExportController::FindWrongWords() {
  if (!_configManagerWriter->SectionData) return;
  int32_t counter = 0;
  for (const auto& level : _configManagerWriter->SectionData->data) {
    ++counter;
    if (!level.HasBoard() || !FitsGrid(level.layout->board, counter)) continue;
    _levelEditor->EmptyBoard();
    PutBoard(level.layout->board);
    _levelEditor->Board().ValidateBoardWords(false);
    if (_levelEditor->Board().IsValidBoard()) continue;
    for (const auto& word : _levelEditor->Board().InvalidCrossWords())
      Log("Level " + std::to_string(counter) + " has te invalid word '" + word.Word + "'");
  }
  _levelEditor->RepaintBoard();
}

Engyn::Routine LevelEditorImportExportController::ValidateLevels() {
  if (!_configManagerWriter->SectionData) co_return;
  auto& levels = _configManagerWriter->SectionData->data;
  if (auto& bar = _levelEditor->Parts.ProgressBar) bar->SetMinMaxValues(0.f, float(levels.size()) - 1.f);
  for (size_t i = 0; i < levels.size(); ++i) {
    if (!levels[i].HasBoard()) continue;
    if (auto& bar = _levelEditor->Parts.ProgressBar) bar->SetValue(float(i));
    co_yield nullptr;
    // The table may have been replaced while the frame passed.
    if (!_configManagerWriter->SectionData || i >= _configManagerWriter->SectionData->data.size()) co_return;
    LevelEditor::LevelData& level = _configManagerWriter->SectionData->data[i];
    if (auto message = LevelValidation::ValidateBoardSize(level)) Log(*message);
    LevelValidation::ValidateMasterWord(level);
    if (level.layout && int32_t(level.layout->letters.size()) > LevelValidation::kMaxLetters)
      Log("Master word for level " + std::to_string(level.level_id) + " has more than 8 letters");
    LevelValidation::ValidateCollectibles(level);
  }
}

Engyn::Routine LevelEditorImportExportController::SaveAllLevels() {
  TrySaveCurrentLevel();
  Log("Validating levels before saving...");
  co_yield ValidateLevels();
  Log("Saving levels...");
  co_yield nullptr;
  Generation.lastSaveOk = _configManagerWriter->SaveLevels();
  if (Generation.lastSaveOk)
    Log("All Levels Saved!");
  else
    Log(_configManagerWriter->ErrorMessage());
}

std::optional<std::pair<int32_t, int32_t>> LevelEditorImportExportController::ReadRange() {
  const auto from = ReadNumber(_inputFromLevel, "From");
  const auto to = from ? ReadNumber(_inputToLevel, "To") : std::nullopt;
  if (!from || !to) return std::nullopt;
  if (*from >= *to) {
    Log(Format("Nothing to generate from {0} to {1}", *from, *to));
    return std::nullopt;
  }
  return std::make_pair(*from, *to);
}

void LevelEditorImportExportController::ShowLevel(int32_t level) {
  SetBoardIdText(level);
  _levelEditor->ShowCells();
  _levelEditor->Board().CheckLettersUsed();
  _levelEditor->ShowWordButtons();
  const auto& table = _configManagerWriter->SectionData;
  if (auto& panel = _levelEditor->Parts.CollectiblesController;
      panel && table && level >= 1 && size_t(level) <= table->data.size())
    panel->LoadAllCollectibles(table->data[size_t(level - 1)].collectibles);
  _levelEditor->RepaintBoard();
}

void LevelEditorImportExportController::UpdateLanguage() {
  Generation.passes->Rules = LevelGenerationPasses::kUpdateLanguage;
  LaunchLanguageUpdate();
}

void LevelEditorImportExportController::UpdateLanguageFast() {
  Generation.passes->Rules = LevelGenerationPasses::kUpdateLanguageFast;
  LaunchLanguageUpdate();
}

void LevelEditorImportExportController::LaunchLanguageUpdate() {
  CheckIfLevelsAreDownloaded([this] {
    if (_redoGrid) _redoGrid->SetActive(true);
    Start(DoRedoLevelsKeepingLayoutAsync());
  });
}

void LevelEditorImportExportController::DoUpdateLanguage() {
  const auto& loaded = _configManagerWriter->SectionData;
  if (loaded || Generation.previousTable)
    Generation.passes->ReferenceSectionData = loaded ? loaded : Generation.previousTable;
  if (!Generation.passes->ReferenceSectionData) return Log(LevelGenerationPasses::kNoReference);
  if (!ReadRange()) return;
  Generation.finished = Generation.saved = false;
  Generation.report.reset();
  // One download feeds both passes: nothing replaces the table while they write into it.
  _configManagerWriter->SetTable(_levelEditor->Model.Dictionary.Language());
  DownloadAllLevelsAsyncAndExecute([this] { Start(DoUpdateLanguageAsync()); });
}

Engyn::Routine LevelEditorImportExportController::DoUpdateLanguageAsync() {
  // The millisecond part of the clock, unless a seed was given.
  Engyn::Random::InitState(Generation.seed
                               ? *Generation.seed
                               : int32_t(Lanternfold::Utils::TimeUtils::TimestampMilliseconds() % 1000));
  const auto range = ReadRange();
  if (!range || !Generation.passes->BeginGeneration(range->first, range->second)) co_return;
  const auto [from, to] = *range;
  auto& bar = _levelEditor->Parts.ProgressBar;
  if (bar) bar->SetMinMaxValues(float(from), float(to - 1));
  std::vector<BestGeneratedGrid> grids;
  Generation.lines.clear();
  {
    BlockUpdatesAcrossFrames blocked(_levelEditor);
    for (int32_t level = from; level < to; ++level) {
      if (bar) bar->SetValue(float(level));
      co_yield nullptr;
      if (!_configManagerWriter->SectionData) co_return;
      grids.push_back(Generation.passes->GenerateLevel(level, nullptr));
      // Building boards clears the log box: the pass's own lines are shown again.
      Generation.lines.push_back(Format("Level {0}: {1}", level, grids.back().GenerateReportString()));
      if (Generation.logListener) Generation.logListener(Generation.lines.back());
      _levelEditor->CleanLogText();
      for (const auto& line : Generation.lines) _levelEditor->AppendLogText(line);
    }
  }
  if (!grids.empty()) {
    Generation.report = Generation.passes->WriteReport(_outFolder, std::move(grids));
    if (Generation.report) Log("Report written to " + Generation.report->string());
  }
  RestoreShownLevel();
  co_yield DoRedoLevelsKeepingLayoutAsync();
  co_yield SaveAllLevels();
  Generation.saved = Generation.lastSaveOk;
  Generation.finished = true;
}

Engyn::Routine LevelEditorImportExportController::DoRedoLevelsKeepingLayoutAsync() {
  if (!_configManagerWriter->SectionData) co_return;
  const auto range = ReadRange();
  if (!range) co_return;
  auto [from, to] = *range;
  const int32_t size = int32_t(_configManagerWriter->SectionData->data.size());
  if (to >= size) {
    to = size;
    if (_inputToLevel) _inputToLevel->SetText(std::to_string(to));
  }
  auto& bar = _levelEditor->Parts.ProgressBar;
  if (bar) bar->SetMinMaxValues(float(from), float(to - 1));
  {
    BlockUpdatesAcrossFrames blocked(_levelEditor);
    for (int32_t index = from; index < to; ++index) {
      if (bar) bar->SetValue(float(index));
      co_yield nullptr;
      if (!_configManagerWriter->SectionData) co_return;
      if (Generation.passes->RedoLevelKeepingLayout(index)) ShowLevel(index);
    }
  }
  RestoreShownLevel();
}

void LevelEditorImportExportController::RestoreShownLevel() {
  // The passes leave other boards on the editor: the shown level goes back, so that saving the
  // current level writes it unchanged.
  const auto& table = _configManagerWriter->SectionData;
  const std::string text = FieldText(_inputBoardId);
  int32_t id = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  if (!table || error != std::errc() || end != text.data() + text.size() || id < 1 ||
      size_t(id) > table->data.size() || Generation.passes->BoardProblem(table->data[size_t(id - 1)]))
    return _levelEditor->EmptyBoard();
  Generation.passes->PutBoard(table->data[size_t(id - 1)].layout->board);
  ShowLevel(id);
}

Engyn::Routine LevelEditorImportExportController::RedoLevelsAndSave() {
  Generation.finished = Generation.saved = false;
  Generation.report.reset();
  co_yield DoRedoLevelsKeepingLayoutAsync();
  co_yield SaveAllLevels();
  Generation.saved = Generation.lastSaveOk;
  Generation.finished = true;
}

Engyn::Routine LevelEditorImportExportController::GenerateBoardKeepingRules() {
  if (FieldText(_inputBoardId).empty()) co_return;
  const auto id = ReadNumber(_inputBoardId, "Board ID");
  if (!id || !_configManagerWriter->SectionData) co_return;
  co_yield nullptr;
  if (!_configManagerWriter->SectionData) co_return;
  Generation.passes->GenerateBoardKeepingRules(*id);
  RestoreShownLevel();
}

void LevelEditorImportExportController::RandomizeCollectibles() {
  if (FieldText(_inputBoardId).empty()) return;
  const auto id = ReadNumber(_inputBoardId, "Board ID");
  if (!id) return;
  if (!Generation.passes->ReferenceSectionData) return Log(LevelGenerationPasses::kNoReference);
  if (Generation.passes->SetReferenceLevelData(*id)) Generation.passes->RandomizeCollectibles(*id);
}
