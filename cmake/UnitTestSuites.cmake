# Run after each link of the test program: lists its tests and writes a
# CTest file with one test per suite (`Suite.*`), so that ctest starts a
# process per suite rather than per test; the three shuffled orders in one
# process show that no test leans on another.
# -D TEST_PROGRAM=... -D CTEST_FILE=... -D WORK_DIR=...
execute_process(COMMAND "${TEST_PROGRAM}" --gtest_list_tests
  WORKING_DIRECTORY "${WORK_DIR}" OUTPUT_VARIABLE listing RESULT_VARIABLE status TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${TEST_PROGRAM} --gtest_list_tests failed (${status}):\n${listing}")
endif()

string(REPLACE "\n" ";" lines "${listing}")
set(script "")
foreach(line IN LISTS lines)
  # A suite's line ends with a dot, its tests follow indented; a typed or
  # parameterized suite carries a comment after it.
  if(line MATCHES "^([^ #]+)\\.( +#.*)?$")
    set(suite "${CMAKE_MATCH_1}")
    string(APPEND script
      "add_test([=[${suite}]=] [=[${TEST_PROGRAM}]=] [=[--gtest_filter=${suite}.*]=] --gtest_brief=1)\n"
      "set_tests_properties([=[${suite}]=] PROPERTIES FIXTURES_REQUIRED program-folder"
      " WORKING_DIRECTORY [=[${WORK_DIR}]=] LABELS unit)\n")
  endif()
endforeach()
file(WRITE "${CTEST_FILE}" "${script}")
