#pragma once
#include <string>

#include "framework/network/Environment.hpp"

namespace Lanternfold::AssetBundlesClient {

// The bundle server of each environment: `Name` is the game folder on it, `Url` its address.
struct AssetBundleManagerSettings {
  static constexpr const char* DefaultGameFolder = "basegame";
  static constexpr const char* DefaultServerUrl = "http://127.0.0.1:8787";

  template <class V>
  void Fields(V& v) {
    v("EnvironmentInt", EnvironmentInt);
    v("EnvironmentProdIos", EnvironmentProdIos);
    v("EnvironmentProdAndroid", EnvironmentProdAndroid);
    v("TransformNamesToLowercase", TransformNamesToLowercase);
  }

  // Every environment's bundles from one server (a back end forced for a run serves its own).
  void UseServer(const std::string& url) {
    EnvironmentInt.Url = url;
    EnvironmentProdIos.Url = url;
    EnvironmentProdAndroid.Url = url;
  }

  // The production environment for Production, the development one for every other type.
  const Network::Environment& GetEnvironment(Network::EnvironmentType type) const {
    return type == Network::EnvironmentType::Production ? EnvironmentProdAndroid : EnvironmentInt;
  }

  Network::Environment EnvironmentInt{DefaultGameFolder, DefaultServerUrl,
                                      Network::EnvironmentType::Development};
  Network::Environment EnvironmentProdIos{DefaultGameFolder, DefaultServerUrl,
                                          Network::EnvironmentType::Production};
  Network::Environment EnvironmentProdAndroid{DefaultGameFolder, DefaultServerUrl,
                                              Network::EnvironmentType::Production};
  bool TransformNamesToLowercase = false;
};

}  // namespace Lanternfold::AssetBundlesClient
