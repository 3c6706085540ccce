// The test set-up itself: what the test programs are told about their surroundings holds.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QtGlobal>

TEST(TestSetup, ADataFolderNamedByTheEnvironmentExists) {
  const QString data = qEnvironmentVariable("KORVADIN_TEST_DATA");
  if (!data.isEmpty()) {
    EXPECT_TRUE(QFileInfo(data).isDir()) << data.toStdString();
  }
}
