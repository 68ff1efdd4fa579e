// Test entry for widget tests: a QApplication on the offscreen platform, so that
// windows and dialogs can be created, shown and driven without a display.

#include <QApplication>
#include <QThreadPool>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // Work a test left on the thread pool ends before the application does.
    QThreadPool::globalInstance()->waitForDone();
    return result;
}
