// The main of every test program: pins the test world before anything else runs.
#include "testkit/TestWorld.h"

#include <QApplication>
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
// Reading a JPEG loads the codec library, whose thread-local storage the sanitizer runtime of
// this toolchain tracks wrongly once the library is loaded at run time: the leak check at exit
// then crashes. Not tracking it is the runtime's own remedy; leaks are still found.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

namespace {

class ResetWorld : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo&) override { KestTest::ResetBetweenTests(); }
};

} // namespace

int main(int argc, char** argv)
{
    KestTest::PinEnvironment(argv[0]);
    QApplication app(argc, argv);
    KestTest::PinApplication();

    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetWorld);
    return RUN_ALL_TESTS();
}
