/*
 * Hands the command line and the program's start function to the shared runner.
 */
#include "dravokprogram.h"
#include "programmain.h"

int main(int argc, char* argv[]) { return platform::runProgram(argc, argv, dravok::startDravok); }
