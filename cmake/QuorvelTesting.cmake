# quorvel_add_test(NAME SOURCES ... LIBS ...): one GoogleTest program, its
# tests discovered when CTest runs. Tests run headless and silent.
include(GoogleTest)
# The shared main() sets the headless environment (dummy video and audio).
if(QUORVEL_BUILD_TESTS)
  add_library(quorvel_test_main STATIC ${PROJECT_SOURCE_DIR}/tests/TestMain.cpp)
  target_link_libraries(quorvel_test_main PUBLIC GTest::gtest)
endif()
function(quorvel_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} quorvel_test_main GTest::gtest GTest::gmock quorvel_options)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endfunction()
