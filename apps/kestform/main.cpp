// SPDX-License-Identifier: MIT
#include "apps/kestform/KestFormProgram.h"

// Passes the process arguments on; run's return value becomes the exit status.
int main(int argc, char** argv)
{
    return KestForm::KestFormProgram::run(argc, argv);
}
