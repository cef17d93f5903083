// fuzz-fields: types engineering, plausible and hostile texts into every
// input field of every calculator window of the suite's programs, presses
// their run commands, and stops at the first fault (crash, sanitizer report,
// a run over its time limits, a non-finite number shown, a message that is
// not on the window's list, a number outside its physical range after a
// completed run). See README, "Fuzz run".
//
//   fuzz-fields [--seed S] [--cases N] [--program NAME] [--window NAME]
//               [--limit-ms MS] [--wall-ms MS] [--restart-every K] [--rules DIR]
#include "fuzzmain.h"
#include "programs.h"

int main(int argc, char* argv[])
{
    return fuzz::fuzzMain(argc, argv, scenario::suitePrograms(), QStringLiteral(RULES_DIR));
}
