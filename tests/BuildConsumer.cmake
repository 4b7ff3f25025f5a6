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
