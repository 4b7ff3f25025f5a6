# SPDX-License-Identifier: MIT
# Installs the build in BINARY into PREFIX, from scratch, so that nothing left from an earlier
# install hides a header or library that is no longer installed.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BINARY}" --prefix "${PREFIX}"
  OUTPUT_QUIET RESULT_VARIABLE installed)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install ${BINARY} --prefix ${PREFIX} failed")
endif()
