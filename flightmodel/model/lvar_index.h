// Numbers of the cockpit's named variables in the systems module's list,
// through which this module reads and writes them by index.
#pragma once

enum LVarIndex : int {
    kLVarWarnTest = 43,
    kLVarWarnTestRear = 178,
};
