// The window tests' entry: one QApplication for the whole run, and a runtime
// folder of its own so that the single-instance guard meets no other run; the
// folder goes when the run ends.
#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

#include "save_test_folder.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Listing the tests happens while building, where there is no display.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  testing_support::TestFolder runtime("shell-tests");
  setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
