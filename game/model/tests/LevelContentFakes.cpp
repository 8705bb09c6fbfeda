/*
 * Hands a made-up response to a held request's delegate; an index never sent throws, and an empty
 * delegate is skipped.
 */
#include "game/model/tests/LevelContentFakes.hpp"

#include "framework/network/FakeHttpClient.hpp"

namespace ModelTest {

void HoldingHttpClient::Answer(size_t index, int32_t status, std::string_view body) {
  auto response = Lanternfold::Network::FakeHttpClient::MakeResponse(status, body);
  if (Sent.at(index)->Delegate) Sent.at(index)->Delegate(response);
}

}  // namespace ModelTest
