#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"

namespace QPBuildUtils {

// The build-time refresh of the app's shipped configuration, initial state and level content:
// the configuration published for the app's version is downloaded from the configuration back
// end, the level content of each language from the development back end, and every file is
// written into "{data path}/Resources". Nothing changes there unless every download succeeded.
class LocalConfigUpdater {
 public:
  // The build environment's settings: none has a built-in address.
  struct Settings {
    std::string BaseUrl;        // the configuration back end
    std::string LevelsBaseUrl;  // the development back end (BaseUrl when empty)
    std::string Project;        // the game's project code
    std::string DataPath;       // the folder that holds Resources/
    std::string AppVersion;
    double TimeoutSeconds = 60;
    // Told of each file once it is in place, in the order written.
    std::function<void(const std::string& path)> OnFile;
  };

  static constexpr const char* ConfigEnvironment = "dev01";
  static constexpr const char* _kUrl = "{0}/products/{1}/envs/dyn{2}/download";
  static constexpr const char* _kPathFormat = "{0}/Resources/game.json";
  static constexpr const char* _kConfigVersionFormat = "{0}/Resources/config_version.json";
  static constexpr const char* _kBaseLevelsUrl = "{0}/api/v3/0/0/query/partial_config?session_id=0&id={1}";
  static constexpr const char* _kLanguageFormat = "&nodes[{0}]=0";
  static constexpr const char* FailedLog = "Download of config FAILED! error [{0}:{1}]";
  static constexpr const char* FailedMessage = "Could not download the JSONs from config manager";
  // How much of a failed answer's body the log line shows.
  static constexpr size_t LoggedBodyBytes = 200;

  // Raises on every failure; the resource folder is then as it was.
  static void UpdateConfig(const Settings& settings);

  // The final data {"config", "user"} of the download's first build of the version; raises
  // naming what is wrong.
  static Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> ReadConfigDownload(
      std::string_view text, const std::string& version);
  // One tab of a level-content answer: its hash and its content as it came; raises when missing.
  struct LevelTab {
    std::string Hash;
    Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> Content;
  };
  static LevelTab ReadLevelTab(const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& body,
                               const std::string& language, const std::string& tab);

  // A level-content id becomes part of file names: [A-Za-z0-9_-]{1,32} only.
  static bool IsLevelContentId(std::string_view id);

 private:
  struct Run;
  static void SaveVersion(Run& run, const Lanternfold::Attributes::AttrDic& finalData,
                          const Lanternfold::Attributes::JsonAttrSerializer& serializer);
  static void DownloadAndSaveLevels(Run& run, const Lanternfold::Attributes::AttrDic& data,
                                    Lanternfold::Attributes::JsonAttrParser& jsonAttrParser,
                                    const Lanternfold::Attributes::JsonAttrSerializer& serializer);
  static void DownloadLanguage(Run& run, const std::string& appDataPath, const std::string& language,
                               Lanternfold::Attributes::JsonAttrParser& jsonAttrParser,
                               const Lanternfold::Attributes::JsonAttrSerializer& serializer);
  static void DownloadLanguageTab(Run& run, const std::string& appDataPath,
                                  Lanternfold::Attributes::JsonAttrParser& jsonAttrParser,
                                  const Lanternfold::Attributes::JsonAttrSerializer& serializer,
                                  const std::string& baseUrl, const std::string& language,
                                  const std::string& tab);
  static std::string Download(const Run& run, const std::string& url);
};

}  // namespace QPBuildUtils
