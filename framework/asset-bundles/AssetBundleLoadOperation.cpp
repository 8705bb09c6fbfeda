/*
 * Turns an operation's MoveNext into a frame-by-frame wait; a null operation ends at once.
 */
#include "framework/asset-bundles/AssetBundleLoadOperation.hpp"

namespace Lanternfold::AssetBundlesClient {

Engyn::Routine WaitFor(std::shared_ptr<AssetBundleLoadOperation> operation) {
  while (operation && operation->MoveNext()) co_yield nullptr;
}

}  // namespace Lanternfold::AssetBundlesClient
