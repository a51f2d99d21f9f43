// The made models' tests: one QGuiApplication (its fonts and pictures) on
// the offscreen platform, no display needed.
#include <QGuiApplication>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
