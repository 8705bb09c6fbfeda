#pragma once
#include <string>

#include "framework/attributes/AttrDic.hpp"

// The trivia questions of content-src/trivia.json laid out as crosswords, each from its own seed
// with the level editor's generator, into their tab of the configuration's trivia table. Throws
// naming the question whose words fit no board, or a table the configuration lacks.
void LayOutTriviaQuestions(const std::string& triviaFile, Lanternfold::Attributes::AttrDic& config);
