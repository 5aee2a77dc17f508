# quorvel_add_test(NAME SOURCES ... LIBS ... LABEL unit|e2e|bot [E2E PATTERN...] [BOT PATTERN...]):
# one GoogleTest program. Tests run headless and silent, from the program's build directory (content is
# found through the game's content lookup, never relative to the working directory).
#
# Every CTest test carries exactly one label:
#   unit  fast checks of one part; the whole program runs as one CTest test in one process (seconds)
#   e2e   the booted game driven through its screens, and sweeps over every shipped asset (minutes)
#   bot   the bot plays runs on the virtual clock
# A unit program's `unit` test is named after the program. Cases of an e2e or bot program are CTest tests of
# their own, discovered when CTest runs, so that each gets a fresh process and they spread over the jobs.
# E2E and BOT take GoogleTest filter patterns ("Suite.Case", "Suite.*") naming the cases of the program
# that carry that label instead of the program's; they are discovered one by one.
include(GoogleTest)
set(QUORVEL_TEST_LABELS unit e2e bot)
# The shared main() sets the headless environment (dummy video and audio).
if(QUORVEL_BUILD_TESTS)
  add_library(quorvel_test_main STATIC ${PROJECT_SOURCE_DIR}/tests/TestMain.cpp)
  target_link_libraries(quorvel_test_main PUBLIC GTest::gtest)
endif()
function(quorvel_add_test name)
  cmake_parse_arguments(T "" "LABEL" "SOURCES;LIBS;E2E;BOT" ${ARGN})
  if(NOT T_LABEL IN_LIST QUORVEL_TEST_LABELS)
    message(FATAL_ERROR "quorvel_add_test(${name}): LABEL must be one of ${QUORVEL_TEST_LABELS}, got '${T_LABEL}'")
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} quorvel_test_main GTest::gtest GTest::gmock quorvel_options)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)

  set(moved "")
  foreach(label e2e bot)
    string(TOUPPER ${label} key)
    if(NOT T_${key})
      continue()
    endif()
    if(label STREQUAL T_LABEL)
      message(FATAL_ERROR "quorvel_add_test(${name}): ${key} patterns in a program labelled ${label}")
    endif()
    list(JOIN T_${key} ":" filter)
    gtest_discover_tests(${name}
      TEST_FILTER "${filter}"
      DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      PROPERTIES LABELS ${label})
    list(APPEND moved ${T_${key}})
  endforeach()
  list(JOIN moved ":" moved_filter)

  if(T_LABEL STREQUAL "unit")
    set(filter_arg "")
    if(moved_filter)
      set(filter_arg "--gtest_filter=-${moved_filter}")
    endif()
    add_test(NAME ${name} COMMAND ${name} ${filter_arg} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${name} PROPERTIES LABELS unit)
  else()
    set(filter_opt "")
    if(moved_filter)
      set(filter_opt TEST_FILTER "-${moved_filter}")
    endif()
    gtest_discover_tests(${name}
      ${filter_opt}
      DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      PROPERTIES LABELS ${T_LABEL})
  endif()
endfunction()
