// The main of every test program: pins the test world before anything else runs.
#include "support/TestWorld.h"

#include <QApplication>
#include <gtest/gtest.h>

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
