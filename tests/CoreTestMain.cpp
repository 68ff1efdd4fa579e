// Test entry for the foundation and the model: a QCoreApplication only, so
// that these tests prove the two lower layers need neither Qt Gui nor a
// display.

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
