#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "framework/base/Liveness.hpp"
#include "game/level-editor/ConfigManagerWriter.hpp"
#include "game/level-editor/LevelGenerationPasses.hpp"
#include "platform/engyn/controls/InputField.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Routine.hpp"

class LevelEditorController;
namespace Lanternfold::Base {
class MainThreadActionDispatcher;
}

// The editor's link to the per-language level tables: downloads the table of the editor's
// language through the configuration writer, shows and updates its levels on the editor board,
// copies boards to and from the clipboard, writes ranges to a file, and runs the validation and
// save pass. One download at a time: what needs the table while one runs waits for it.
class LevelEditorImportExportController : public Engyn::Behaviour {
  ENGYN_TYPE(LevelEditorImportExportController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_inputBranch", _inputBranch);
    v("_inputBoardId", _inputBoardId);
    v("_inputFromLevel", _inputFromLevel);
    v("_inputToLevel", _inputToLevel);
    v("_redoGrid", _redoGrid);
  }
  template <class M>
  static void Methods(M& m) {
    using C = LevelEditorImportExportController;
    m("SetBranch", &C::SetBranch);
    m("LoginConfigManager", &C::LoginConfigManager);
    m("LoadBoard", &C::LoadBoard);
    m("LoadNextLevel", &C::LoadNextLevel);
    m("LoadPreviousLevel", &C::LoadPreviousLevel);
    m("UpdateLevel", &C::UpdateLevel);
    m("ExportBoard", static_cast<void (C::*)()>(&C::ExportBoard));
    m("ImportBoard", &C::ImportBoard);
    m("ExportAllBoards", &C::ExportAllBoards);
    m("ExportRangeBoards", &C::ExportRangeBoards);
    m("FindWrongWords", &C::FindWrongWords);
    m("SaveAllLevels", &C::StartSaveAllLevels);
    m("UpdateLanguage", &C::UpdateLanguage);
    m("UpdateLanguageFast", &C::UpdateLanguageFast);
    m("DoUpdateLanguage", &C::DoUpdateLanguage);
    m("RedoLevelsKeepingLayout", &C::StartRedoLevelsKeepingLayout);
    m("GenerateBoardKeepingRules", &C::StartGenerateBoardKeepingRules);
    m("RandomizeCollectibles", &C::RandomizeCollectibles);
  }
  static constexpr const char* ConfigBranch = "ConfigBranch";
  static constexpr const char* kExportFile = "exported_levels.txt";
  // Settings of the editor build: the store's and the console's addresses, the time-outs.
  static constexpr const char* kUrlSetting = "config_manager_url";
  static constexpr const char* kConsoleSetting = "config_console_url";

  Engyn::Ref<Engyn::InputField> _inputBranch;
  Engyn::Ref<Engyn::InputField> _inputBoardId;
  Engyn::Ref<Engyn::InputField> _inputFromLevel;
  Engyn::Ref<Engyn::InputField> _inputToLevel;
  Engyn::Ref<Engyn::SceneObject> _redoGrid;

  // The writer's worker and its settings; by default one thread and the engine's preferences.
  void Init(LevelEditorController& levelEditor,
            std::shared_ptr<Lanternfold::Utils::IWorkExecutor> worker = nullptr);
  ConfigManagerWriter& Writer() { return *_configManagerWriter; }
  void SetOutputFolder(std::filesystem::path folder) { _outFolder = std::move(folder); }

  // Designer actions.
  void SetBranch();
  void ChangeLanguage(const std::string& language);
  void LoginConfigManager();
  void CheckIfLevelsAreDownloaded(std::function<void()> onLevelsDownloaded);
  void DownloadAllLevelsAsyncAndExecute(std::function<void()> onFinish);
  void LoadBoard();
  void TrySaveCurrentLevel();
  void LoadNextLevel();
  void LoadPreviousLevel();
  void UpdateLevel();
  void ExportBoard();
  void ExportBoard(std::ostream& writer);
  void ExportAllBoards();
  void ExportRangeBoards();
  Engyn::Routine ExportBoardsToFile(int32_t start, int32_t end);
  void ImportBoard();
  void FindWrongWords();
  Engyn::Routine SaveAllLevels();
  void StartSaveAllLevels() { Start(SaveAllLevels()); }
  Engyn::Routine ValidateLevels();

  std::string BoardExportLine();

  // Level generation: the stop rules, then the redo pass on the loaded table (UpdateLanguage*);
  // the generation pass into the dictionary's table, then the redo pass and the save
  // (DoUpdateLanguage); the shown level again (GenerateBoardKeepingRules).
  void UpdateLanguage();
  void UpdateLanguageFast();
  void LaunchLanguageUpdate();
  void DoUpdateLanguage();
  Engyn::Routine DoUpdateLanguageAsync();
  Engyn::Routine DoRedoLevelsKeepingLayoutAsync();
  void StartRedoLevelsKeepingLayout() { Start(DoRedoLevelsKeepingLayoutAsync()); }
  Engyn::Routine GenerateBoardKeepingRules();
  void StartGenerateBoardKeepingRules() { Start(GenerateBoardKeepingRules()); }
  void RandomizeCollectibles();
  LevelGenerationPasses& Passes() { return *Generation.passes; }
  // The redo pass over the range, then the save (the batch tool's "redo").
  Engyn::Routine RedoLevelsAndSave();
  // The generation runs' settings and state.
  struct GenerationRun {
    // The generator's seed instead of the clock's milliseconds.
    std::optional<int32_t> seed;
    // Every line the component writes to the log box, as it is written.
    std::function<void(const std::string&)> logListener;
    // The last pass: finished, its report, whether the table was saved.
    bool finished = false;
    bool saved = false;
    std::optional<std::filesystem::path> report;

    std::unique_ptr<LevelGenerationPasses> passes;
    // The table loaded before the language changed: the reference of the next language update.
    std::optional<LevelEditor::SectionData> previousTable;
    std::vector<std::string> lines;
    bool lastSaveOk = false;
  };
  GenerationRun Generation;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  // The field's whole number; none (one log line) for another text.
  std::optional<int32_t> ReadNumber(const Engyn::Ref<Engyn::InputField>& field, const char* name);
  // The board checks before a board goes on the grid; false with one log line.
  bool FitsGrid(const std::vector<std::vector<std::string>>& board, int32_t level);
  void PutBoard(const std::vector<std::vector<std::string>>& board);
  void Log(const std::string& line);
  void Start(Engyn::Routine routine);
  void SetBoardIdText(int32_t id);
  static std::string FieldText(const Engyn::Ref<Engyn::InputField>& field);

  // The range fields; none (one line) when either is no number or from is not below to.
  std::optional<std::pair<int32_t, int32_t>> ReadRange();
  void ShowLevel(int32_t level);
  void RestoreShownLevel();

  std::unique_ptr<ConfigManagerWriter> _configManagerWriter;
  // The table loaded before the language changed: the reference of the next language update.
  Engyn::Ref<LevelEditorController> _levelEditor;
  std::shared_ptr<Lanternfold::Utils::IWorkExecutor> _worker;
  std::shared_ptr<Lanternfold::Base::MainThreadActionDispatcher> _mainThread;
  // Asked for while a download ran: run on its table when it arrives.
  std::vector<std::function<void()>> _waiting;
  std::filesystem::path _outFolder;
  Liveness _life;
};
