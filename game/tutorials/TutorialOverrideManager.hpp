#pragma once
#include <memory>
#include <string>

#include "framework/attributes/AttrList.hpp"

namespace Lanternfold::Hardware {
class IAppInfo;
}
namespace Lanternfold::Tutorial {
class ITutorialManagerConfigSource;
}

// Applies the back end's "tutorials_override" rows ("key", "value", "min_version",
// "max_version") to the tutorial configuration when it is built: the row's JSON object changes
// the named tutorial's fields, or makes a new tutorial from them. The rows come from the server,
// so only the plain fields "_name", "_enabled", "_repeatable" and "_disableStateSyncing" may be
// set; a row naming another, or carrying a version that is not numeric, is skipped with a log line.
class TutorialOverrideManager {
 public:
  // Takes the configuration and the app's version from the services.
  explicit TutorialOverrideManager(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrList>& rows);
  TutorialOverrideManager(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrList>& rows,
      const std::shared_ptr<Lanternfold::Tutorial::ITutorialManagerConfigSource>& configSource,
      const std::string& appVersion);

 private:
  static void Apply(const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrList>& rows,
                    const std::shared_ptr<Lanternfold::Tutorial::ITutorialManagerConfigSource>& configSource,
                    const std::string& appVersion);
};
