# One calculator program in its own folder:
#   NAME_calc     the calculation from CALC (standard library only, no Qt),
#                 linking CALC_LINKS and common;
#   NAME_tests    its unit tests from TESTS, found by gtest_discover_tests
#                 (with TEST_PREFIX when one is given);
#   NAME_program  the windows and the start function from PROGRAM, as a
#                 library so that the scenario runner starts the same windows;
#   NAME          the program itself, from the folder's main.cpp;
# and the window tests of the folder's scenarios/.
function(add_calculator_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TEST_PREFIX" "CALC;CALC_LINKS;TESTS;PROGRAM")

  add_library(${name}_calc STATIC ${arg_CALC})
  target_include_directories(${name}_calc PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name}_calc PUBLIC ${arg_CALC_LINKS} common)

  add_executable(${name}_tests ${arg_TESTS})
  target_link_libraries(${name}_tests PRIVATE ${name}_calc GTest::gtest_main)
  if(arg_TEST_PREFIX)
    gtest_discover_tests(${name}_tests TEST_PREFIX ${arg_TEST_PREFIX})
  else()
    gtest_discover_tests(${name}_tests)
  endif()

  add_library(${name}_program STATIC ${arg_PROGRAM})
  target_link_libraries(${name}_program PUBLIC ${name}_calc common_qt)
  target_include_directories(${name}_program PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})

  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_program)

  add_scenario_tests(${CMAKE_CURRENT_SOURCE_DIR}/scenarios)
endfunction()
