// The window tests' entry: one QApplication for the whole run, and a runtime
// folder of its own so that the single-instance guard meets no other run.
#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Listing the tests happens while building, where there is no display.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  std::string runtime = "/tmp/kaelmoor-shell-tests-XXXXXX";
  if (mkdtemp(runtime.data()) != nullptr) setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
