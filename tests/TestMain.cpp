// Test entry: a QGuiApplication on the offscreen platform, so that tests of the
// model, the drawing and the windows can all run without a display.

#include <QGuiApplication>
#include <QThreadPool>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // Work a test left on the thread pool ends before the application does.
    QThreadPool::globalInstance()->waitForDone();
    return result;
}
