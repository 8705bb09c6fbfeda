// The back-end environment assets: the build's forced URL ("Environment/Environment") and the
// installer's list of environments. Input: one byte picking the asset, then its text. A file reads
// or fails with SerializationError; an environment list made from what was read has one entry per
// name, and the current environment is the forced one when a URL is forced, else the default.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "framework/network/BackendEnvironment.hpp"
#include "framework/network/BackendEnvironmentsInstaller.hpp"
#include "framework/network/EnvironmentSettings.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"

using namespace Lanternfold::Network;

namespace {
Engyn::HeadlessHost& Host() {
  static Engyn::HeadlessHost* host = [] {
    auto* h = new Engyn::HeadlessHost();
    Engyn::TypeRegistry registry;
    RegisterNetworkTypes(registry);
    return h;
  }();
  return *host;
}

void CheckList(const std::vector<Environment>& envs, const std::string& forced) {
  auto settings = Engyn::ScriptableObject::Create<EnvironmentSettings>();
  settings->SetEnvironmentUrl(forced);
  EnvironmentSettings::SetInstance(settings);
  const std::string first = envs.empty() ? std::string() : envs.front().Name;
  BackendEnvironment list(envs, std::make_shared<DefaultBackendEnvironmentStorage>(first, first, true));
  std::set<std::string> names;
  for (const auto& env : list.Environments())
    FuzzCheck(names.insert(env.Name).second, "a name registered twice");
  const Environment current = list.GetEnvironment();
  if (!forced.empty()) {
    FuzzCheck(current == Environment{BackendEnvironment::ForcedEnvironmentName, forced,
                                     EnvironmentType::Development},
              "the forced URL not honoured");
  } else {
    // The default names the first entry, which is always registered.
    FuzzCheck(envs.empty() ? current == Environment{} : current == list.Environments().front(),
              "the default environment not chosen");
  }
  EnvironmentSettings::SetInstance(nullptr);
  Engyn::Destroy(settings);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  Engyn::HeadlessHost& host = Host();
  const std::string_view json(reinterpret_cast<const char*>(data + 1), size - 1);
  try {
    if (data[0] % 2 == 0) {
      Engyn::Ref<Engyn::ScriptableObject> made =
          Engyn::DataFiles::ReadAsset(json, "Environment", "Environment.asset.json");
      if (auto* settings = dynamic_cast<EnvironmentSettings*>(made.Get()))
        CheckList({}, settings->EnvironmentUrl());
      Engyn::Destroy(made);
    } else {
      Engyn::Ref<Engyn::ScriptableObject> made = Engyn::DataFiles::ReadAsset(
          json, "BackendEnvironmentsInstaller", "BackendEnvironmentsInstaller.asset.json");
      if (auto* installer = dynamic_cast<BackendEnvironmentsInstaller*>(made.Get()))
        CheckList(installer->Settings.Environments, "");
      Engyn::Destroy(made);
    }
  } catch (const Engyn::SerializationError&) {
  }
  host.Step();  // applies the destructions
  return 0;
}
