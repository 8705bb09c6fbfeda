#pragma once
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include "framework/network/tests/backend/LocalBackend.hpp"

namespace Lanternfold::Network::Testing {

// The configuration back end's environment download for the build-time updater:
// GET "/products/{project}/envs/dyn{environment}/download" answers {"builds": {"versions": [one
// build of `version`: every document of the game file's "config" handed to the login, its "user" as
// the initial state]}, then each document under its name}. Built from a game file ({"config",
// "user"}) when first asked; scripted answers come first (tests).
class ConfigEnvironmentRoute {
 public:
  static constexpr std::string_view Prefix = "/products/";

  ConfigEnvironmentRoute(LocalBackend& backend, std::filesystem::path gameFile, std::string version);
  ConfigEnvironmentRoute(const ConfigEnvironmentRoute&) = delete;
  ConfigEnvironmentRoute& operator=(const ConfigEnvironmentRoute&) = delete;

  // The next download gets this answer instead.
  void Script(Engyn::Testing::HttpReply reply);
  // The document as served.
  std::string Document();

  static std::string BuildDocument(const std::string& gameJson, const std::string& version);

 private:
  std::optional<Engyn::Testing::HttpReply> Handle(const Engyn::Testing::HttpExchange& exchange);

  std::filesystem::path _gameFile;
  std::string _version;
  std::mutex _mutex;
  std::optional<std::string> _document;
  std::optional<Engyn::Testing::HttpReply> _scripted;
};

}  // namespace Lanternfold::Network::Testing
