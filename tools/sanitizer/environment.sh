# The sanitizers' settings for the programs and tests of build-asan/ and
# build-fuzz/ (sourced by tools/test.sh and tools/fuzz.sh). Any finding ends
# the process with a failure; leaks are looked for, except the ones that
# tools/sanitizer/lsan.supp names inside system libraries.
sanitizer_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$sanitizer_dir/lsan.supp:print_suppressions=0"
