/*
 * Hands the command line to KestFormProgram::Run and exits with its result.
 */
#include "apps/kestform/KestFormProgram.h"

int main(int argc, char** argv)
{
    return KestForm::KestFormProgram::Run(argc, argv);
}
