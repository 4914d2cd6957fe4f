/*
 * Hands the command line, without the program's name, to the playtest's verbs.
 */
#include "playtest/Playtest.h"

#include <iostream>

#include <unistd.h>

int main(int count, char** words) {
    using namespace skyrowan;
    return runPlaytest(allVerbs(), {words + 1, words + count}, {std::cout, std::cerr, isatty(STDERR_FILENO) != 0});
}
