#pragma once
// The harness's command line, shared by fuzz-fields (the suite's programs)
// and the test build's harness over planted faults.
#include <QString>

#include <map>

#include "programs.h"

namespace fuzz {

// Parses the options, starts each program of `programs` in turn and fuzzes
// its calculator windows with the rules found in rulesFolder (unless
// --rules says otherwise). Returns the exit status: 0 no fault, 1 a fault
// (printed with its scenario), 2 a usage error.
int fuzzMain(int argc, char* argv[], const std::map<QString, scenario::ProgramStart>& programs,
             const QString& rulesFolder);

}  // namespace fuzz
