// The OpenGL device tests' entry: one application for the whole run (fonts
// and contexts need it), made only when tests run, not when they are listed
// at build time with no display.
#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  QGuiApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
