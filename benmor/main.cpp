/*
 * Runs Benmor by passing its starter to the shared program runner.
 */
#include "benmorprogram.h"
#include "programmain.h"

int main(int argc, char* argv[]) { return platform::runProgram(argc, argv, benmor::startBenmor); }
