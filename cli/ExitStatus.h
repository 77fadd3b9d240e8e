// What the tool's exit status tells a script.
#pragma once

enum TExitStatus : int {
  esSuccess = 0,
  esFailure = 1,  // the command ran and found a fault: a conversion error, a data file fault, problems
  esUsage =
      2,  // bad arguments: an unknown option, command, category or unit, an expression that does not build
  esEvaluation = 3,  // an expression built but failed while its value was read
};
