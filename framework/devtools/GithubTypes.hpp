#pragma once
#include <cstdint>

namespace Lanternfold::DevTools {

enum class GithubMethodType : int32_t { GET = 0, POST = 1 };

// What a pull filter answers for one pull request.
enum class GithubFilterResponse : int32_t { Include = 0, Exclude = 1, Break = 2 };

}  // namespace Lanternfold::DevTools
