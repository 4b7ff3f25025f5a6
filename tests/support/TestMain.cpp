// SPDX-License-Identifier: MIT
// The main of every test program: the TestKit pins the world before anything else runs, and
// puts it back before every test.
#include "testkit/GoogleTest.h"

#if defined(__SANITIZE_ADDRESS__)
// Reading a JPEG loads the codec library, whose thread-local storage the sanitizer runtime of
// this toolchain tracks wrongly once the library is loaded at run time: the leak check at exit
// then crashes. Not tracking it is the runtime's own remedy; leaks are still found.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
#endif

int main(int argc, char** argv)
{
    return KestControls::TestKit::runGoogleTests(argc, argv);
}
