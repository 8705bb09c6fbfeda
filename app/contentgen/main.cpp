/*
 * Hands the arguments, without the program name, to RunContentGen.
 */
#include <iostream>

#include "app/contentgen/ContentGen.hpp"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return RunContentGen(args, std::cout, std::cerr);
}
