/*
 * Downloads the published configuration, picks out the part for one app version, then fetches the
 * level content of each language that configuration names. UpdateConfig drives it all:
 * ReadConfigDownload builds the final data, SaveVersion and DownloadAndSaveLevels derive further
 * files from it, and a Run carries the settings and the list of files through the steps. Files are
 * first written to a staging folder and renamed into place at the end, so an exception during the
 * downloads leaves Resources untouched. The configuration has to come first, because the
 * level-content ids are read from it.
 */
#include "app/tools/config-updater/LocalConfigUpdater.hpp"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <vector>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Format.hpp"
#include "framework/base/Log.hpp"
#include "framework/network/Redaction.hpp"
#include "game/model/GameLoader.hpp"
#include "game/model/LanguageModelCollection.hpp"
#include "game/model/LevelManager.hpp"
#include "platform/engyn/app/AtomicFile.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Text.hpp"
#include "platform/engyn/net/WebRequest.hpp"

namespace QPBuildUtils {

using namespace Lanternfold::Attributes;
using Lanternfold::Utils::Format;
namespace fs = std::filesystem;

namespace {

std::string StatusName(long code) {
  static const std::map<long, std::string> kNames = {{301, "MovedPermanently"},
                                                     {302, "Found"},
                                                     {304, "NotModified"},
                                                     {400, "BadRequest"},
                                                     {401, "Unauthorized"},
                                                     {403, "Forbidden"},
                                                     {404, "NotFound"},
                                                     {405, "MethodNotAllowed"},
                                                     {408, "RequestTimeout"},
                                                     {429, "TooManyRequests"},
                                                     {500, "InternalServerError"},
                                                     {502, "BadGateway"},
                                                     {503, "ServiceUnavailable"},
                                                     {504, "GatewayTimeout"}};
  // A code without a name is logged as its number, so 418 gives "418".
  const auto it = kNames.find(code);
  return it == kNames.end() ? std::to_string(code) : it->second;
}

// The failed answer's first bytes for the log line: secrets masked, control characters shown as
// blanks so the line stays one line.
std::string LoggedBody(const std::vector<uint8_t>& body) {
  std::string text(body.begin(), body.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                    body.size(), LocalConfigUpdater::LoggedBodyBytes)));
  // The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 text, would otherwise
  // compare as negative and be blanked.
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  return Lanternfold::Network::Redaction::Redact(text);
}

// Looks up a required object and raises FormatError naming the key when it is absent, null or of
// another type, so the caller can use the result unchecked. `what` is appended to the message as
// it stands.
AttrPtr<AttrDic> Member(const AttrDic& dic, std::string_view key, std::string_view what) {
  AttrPtr<Attr> node;
  if (!dic.TryGet(key, node) || !node || !node->IsDic())
    throw Engyn::FormatError(Format("The configuration download has no \"{0}\" object{1}", key, what));
  return node->AsDic();
}

}  // namespace

// One update: the staging folder every file goes to first, and the files in the order written.
struct LocalConfigUpdater::Run {
  // A reference, so the Settings given to UpdateConfig must outlive the run; both last for that
  // one call.
  const Settings& settings;
  std::string staging;
  std::vector<std::string> written;  // relative to the staging folder

  // `relative` starts with "Resources/" and serves twice: below the staging folder here, and below
  // DataPath when UpdateConfig moves the files. It is recorded only after the write succeeded, so
  // the list names no file that was not staged.
  void Write(const std::string& relative, std::string_view bytes) {
    const fs::path path = fs::path(staging) / relative;
    Engyn::AtomicFile::CreateFolders(path.parent_path());
    Engyn::AtomicFile::Write(path, bytes);
    written.push_back(relative);
  }
};

// The id goes into a request address and into file paths, so separators and dots must not get
// through: "en_US-2" passes, while "", "a/b", ".." and a name of 33 characters do not. The
// explicit ranges keep the answer independent of the locale.
bool LocalConfigUpdater::IsLevelContentId(std::string_view id) {
  if (id.empty() || id.size() > 32) return false;
  for (char c : id)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
      return false;
  return true;
}

// Fetches one address and waits for it, returning the body as text. Only status 200 counts as
// success; any other raises, even another 2xx. A network error is tested first and raised with its
// own text as IOError.
std::string LocalConfigUpdater::Download(const Run& run, const std::string& url) {
  auto request = Engyn::WebRequest::Get(url);
  request->SendAndWait(run.settings.TimeoutSeconds);
  if (request->IsNetworkError()) throw Engyn::IOError(request->Error());
  if (request->ResponseCode() != 200) {
    // The status and the start of the body go to the log alone; the exception carries just the
    // fixed message.
    Lanternfold::Base::Log::e(
        Format(FailedLog, StatusName(request->ResponseCode()), LoggedBody(request->DownloadedBytes())));
    throw Engyn::InvalidOperationError(FailedMessage);
  }
  return request->Text();
}

void LocalConfigUpdater::UpdateConfig(const Settings& settings) {
  if (settings.BaseUrl.empty()) throw Engyn::ArgumentError("No address of the configuration back end");
  if (settings.DataPath.empty()) throw Engyn::ArgumentError("No data path to write into");
  const std::string version = settings.AppVersion;

  // Everything goes to a staging folder beside Resources first, and is moved into place only once
  // every download succeeded.
  Engyn::AtomicFile::CreateFolders(settings.DataPath);
  // Kept inside DataPath so the later renames normally stay on one file system, which fs::rename
  // requires. mkdtemp replaces the six X's in this very string, so `staging` holds the real folder
  // name afterwards.
  std::string staging = (fs::path(settings.DataPath) / ".config-updater-XXXXXX").string();
  if (!::mkdtemp(staging.data()))
    throw Engyn::IOError("Cannot make a staging folder in " + settings.DataPath);
  // Removes the staging folder on every way out, by return or by exception. It is set up only once
  // mkdtemp has succeeded, and uses the error_code form of remove_all so a failed removal does not
  // throw from the destructor.
  struct Cleanup {
    std::string path;
    ~Cleanup() {
      std::error_code ec;
      fs::remove_all(path, ec);
    }
  } cleanup{staging};
  Run run{settings, staging, {}};

  const std::string url = Format(_kUrl, settings.BaseUrl, settings.Project, ConfigEnvironment);
  JsonAttrParser parser;
  JsonAttrSerializer serializer;
  // An unknown version raises here, before anything is staged or any level content requested.
  const AttrPtr<AttrDic> finalData = ReadConfigDownload(Download(run, url), version);
  const AttrPtr<AttrDic> config = finalData->Get("config")->AsDic();

  SaveVersion(run, *finalData, serializer);
  run.Write("Resources/game.json", serializer.SerializeString(finalData));
  DownloadAndSaveLevels(run, *config, parser, serializer);

  // Every download succeeded: the files go into place in the order written.
  for (const auto& relative : run.written) {
    // The same relative path is resolved against both roots. The rename replaces a file already at
    // the target, and OnFile is told only afterwards, so a reported path is already in place.
    const fs::path target = fs::path(settings.DataPath) / relative;
    Engyn::AtomicFile::CreateFolders(target.parent_path());
    fs::rename(fs::path(staging) / relative, target);
    if (settings.OnFile) settings.OnFile(target.string());
  }
}

// Finds the build whose "version" text equals `version`, then copies into "config" the top-level
// documents that build lists by name. With "login_config_documents" ["a", "b"] and a download that
// has "a" but no "b", "config" holds just "a": an unmatched name is skipped without an error.
// "user" is the build's "initial_state".
AttrPtr<AttrDic> LocalConfigUpdater::ReadConfigDownload(std::string_view text, const std::string& version) {
  const AttrPtr<Attr> downloaded = JsonAttrParser().ParseString(text);
  if (!downloaded || !downloaded->IsDic())
    throw Engyn::FormatError("The configuration download is not a JSON object");
  const AttrPtr<AttrDic> data = downloaded->AsDic();
  const AttrPtr<AttrDic> builds = Member(*data, "builds", "");
  AttrPtr<Attr> versions;
  if (!builds->TryGet("versions", versions) || !versions || !versions->IsList())
    throw Engyn::FormatError("The configuration download has no \"versions\" list in \"builds\"");
  const AttrPtr<AttrList> versionList = versions->AsList();
  AttrPtr<AttrDic> entry;
  for (const auto& item : *versionList) {
    // Entries that are null or not objects are passed over, and the first match ends the search,
    // so a later duplicate of the version has no effect.
    if (item && item->IsDic() && item->AsDic()->GetValue("version")->ToString() == version) {
      entry = item->AsDic();
      break;
    }
  }
  if (!entry) throw Engyn::InvalidOperationError("Config Version " + version + " NOT FOUND");

  auto config = MakeAttr<AttrDic>();
  const AttrPtr<AttrList> names = entry->Get("login_config_documents")->AsList();
  for (const auto& name : *names) {
    const std::string key = name->ToString();
    AttrPtr<Attr> document;
    if (data->TryGet(key, document)) config->Set(key, document);
  }
  auto finalData = MakeAttr<AttrDic>();
  finalData->Set("config", config);
  finalData->Set("user", entry->Get("initial_state"));
  return finalData;
}

LocalConfigUpdater::LevelTab LocalConfigUpdater::ReadLevelTab(const AttrPtr<Attr>& body,
                                                              const std::string& language,
                                                              const std::string& tab) {
  if (!body || !body->IsDic())
    throw Engyn::FormatError("The level content of " + language + " is not a JSON object");
  const AttrPtr<AttrDic> response = body->AsDic();
  std::vector<std::string> hashes;
  std::vector<AttrPtr<AttrDic>> contents;
  // Only this tab is asked for, and only the hashes are used from the result; the content is taken
  // from the response directly.
  LevelManager::GetHashesAndData(*response, hashes, contents, {tab});
  // The content is written as it came (the daily puzzles are a list), so the files are those the
  // content tool writes.
  LevelTab read;
  const AttrPtr<Attr> contentNode = response->Get("content");
  // The order of the tests matters: the node must be known to be an object before AsDic, and the
  // final TryGet also fills read.Content.
  if (hashes.empty() || !contentNode || !contentNode->IsDic() ||
      !contentNode->AsDic()->TryGet(tab, read.Content))
    throw Engyn::OutOfRangeError("The level content of " + language + " has no tab " + tab);
  read.Hash = hashes.front();
  return read;
}

void LocalConfigUpdater::SaveVersion(Run& run, const AttrDic& finalData,
                                     const JsonAttrSerializer& serializer) {
  // GetConfigVersion gets the configuration under a "config" key, as in the final data, but
  // without "user", so the initial state is not part of what it is given.
  auto holder = MakeAttr<AttrDic>();
  holder->Set("config", finalData.Get("config"));
  auto document = MakeAttr<AttrDic>();
  document->SetValue("config_version", GameLoader::GetConfigVersion(holder));
  run.Write("Resources/config_version.json", serializer.SerializeString(document));
}

void LocalConfigUpdater::DownloadAndSaveLevels(Run& run, const AttrDic& data, JsonAttrParser& jsonAttrParser,
                                               const JsonAttrSerializer& serializer) {
  const LanguageModelCollection languages(data);
  for (const auto& [id, language] : languages.LanguageModels()) {
    // A language without a level-content id is skipped. A malformed id instead raises and ends the
    // whole update, before that id reaches an address or a path.
    if (!language || language->Config.empty()) continue;
    if (!IsLevelContentId(language->Config))
      throw Engyn::ArgumentError("The level-content id of language " + Engyn::LoggedText(id) +
                                 " is not a plain name: " + Engyn::LoggedText(language->Config));
    DownloadLanguage(run, "Resources", language->Config, jsonAttrParser, serializer);
  }
}

void LocalConfigUpdater::DownloadLanguage(Run& run, const std::string& appDataPath,
                                          const std::string& language, JsonAttrParser& jsonAttrParser,
                                          const JsonAttrSerializer& serializer) {
  const std::string base =
      run.settings.LevelsBaseUrl.empty() ? run.settings.BaseUrl : run.settings.LevelsBaseUrl;
  // With base "B", language "en" and tab "t", the full address becomes
  // "B/api/v3/0/0/query/partial_config?session_id=0&id=en&nodes[t]=0"; the last part is added for
  // each tab, so each tab is a request of its own.
  const std::string baseUrl = Format(_kBaseLevelsUrl, base, language);
  for (const auto& tab : LevelManager::CreateTabArray())
    DownloadLanguageTab(run, appDataPath, jsonAttrParser, serializer, baseUrl, language, tab);
}

void LocalConfigUpdater::DownloadLanguageTab(Run& run, const std::string& appDataPath,
                                             JsonAttrParser& jsonAttrParser,
                                             const JsonAttrSerializer& serializer, const std::string& baseUrl,
                                             const std::string& language, const std::string& tab) {
  const LevelTab read = ReadLevelTab(
      jsonAttrParser.ParseString(Download(run, baseUrl + Format(_kLanguageFormat, tab))), language, tab);
  // ReadLevelTab has already raised if the hash or the content is missing, so the two files are
  // staged as a pair, hash first, and later moved in that order.
  run.Write(LevelManager::GetBundleHashPath(language, tab, true, appDataPath), read.Hash);
  run.Write(LevelManager::GetBundleDataPath(language, tab, true, appDataPath),
            serializer.SerializeString(read.Content));
}

}  // namespace QPBuildUtils
