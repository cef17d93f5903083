/*
 * Hands Stelvan's start function to the shared program runner and returns its exit code.
 */
#include "stelvanprogram.h"
#include "programmain.h"

int main(int argc, char* argv[]) { return platform::runProgram(argc, argv, stelvan::startStelvan); }
