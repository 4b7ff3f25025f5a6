# SPDX-License-Identifier: MIT
# Configures, builds and tests examples/consumer against an installed KestControls, as a user would.
file(REMOVE_RECURSE "${BINARY}")
set(flags "${CXX_FLAGS}")
set(link "")
if(SANITIZE)
  set(flags "${flags} -fsanitize=address,undefined")
  set(link "-fsanitize=address,undefined")
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -S "${SOURCE}" -B "${BINARY}" -G Ninja
          "-DCMAKE_PREFIX_PATH=${PREFIX}" "-DCMAKE_CXX_FLAGS=${flags}"
          "-DCMAKE_EXE_LINKER_FLAGS=${link}"
  RESULT_VARIABLE configured)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "the consumer example did not configure against ${PREFIX}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build "${BINARY}" RESULT_VARIABLE built)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "the consumer example did not build")
endif()
# The application's test, built with the TestKit of the installed copy, must pass.
execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir "${BINARY}" --output-on-failure RESULT_VARIABLE tested)
if(NOT tested EQUAL 0)
  message(FATAL_ERROR "the consumer example's test failed")
endif()

# Every installed header compiles with the installed include folder alone on the include path.
set(headers_project "${BINARY}-headers")
file(REMOVE_RECURSE "${headers_project}")
file(GLOB_RECURSE installed RELATIVE "${PREFIX}/include" "${PREFIX}/include/KestControls/*.h")
list(SORT installed)
set(includes "")
foreach(header IN LISTS installed)
  string(APPEND includes "#include <${header}>\n")
endforeach()
file(WRITE "${headers_project}/every_header.cpp" "${includes}")
file(WRITE "${headers_project}/CMakeLists.txt" "cmake_minimum_required(VERSION 3.25)
project(EveryHeader LANGUAGES CXX)
set(CMAKE_CXX_STANDARD 20)
find_package(KestControls REQUIRED COMPONENTS TestKit)
find_package(GTest REQUIRED)
add_library(every_header OBJECT every_header.cpp)
target_link_libraries(every_header PRIVATE KestControls::TestKit GTest::gtest)
")
execute_process(
  COMMAND ${CMAKE_COMMAND} -S "${headers_project}" -B "${headers_project}/build" -G Ninja
          "-DCMAKE_PREFIX_PATH=${PREFIX}" "-DCMAKE_CXX_FLAGS=${flags}"
  RESULT_VARIABLE configured)
execute_process(COMMAND ${CMAKE_COMMAND} --build "${headers_project}/build" RESULT_VARIABLE built)
if(NOT configured EQUAL 0 OR NOT built EQUAL 0)
  message(FATAL_ERROR "the installed headers do not compile on their own include path")
endif()
