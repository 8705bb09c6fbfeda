/*
 * Builds the path for the inner manager; an asset starting with '/' replaces a plain local base
 * path.
 */
#include "framework/io/FileManagerWrapper.hpp"

#include "framework/base/Format.hpp"
#include "framework/io/FileUtils.hpp"

namespace Lanternfold::IO {

std::string FileManagerWrapper::GetPath(const std::string& asset) const {
  if (_format) return Utils::Format(_path, asset);
  return FileUtils::Combine(_path, asset);
}

}  // namespace Lanternfold::IO
