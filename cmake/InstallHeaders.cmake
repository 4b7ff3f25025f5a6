# SPDX-License-Identifier: MIT
# Installs the public headers under include/KestControls/, keeping their folders. In the source
# tree they include each other by their path from the repository root; the installed copies
# include each other as <KestControls/...>, so a consumer's include path holds include/ alone and
# no generic folder name (foundation/, input/, dialogs/) is on it. Runs at install time.
#
# In: KEST_SOURCE_DIR, KEST_HEADER_LIST (a file, one installed header a line, from the root),
#     KEST_STAGING (a folder of the build tree), KEST_DESTINATION (the installed include/KestControls).
cmake_policy(PUSH)
cmake_policy(VERSION 3.25)
file(STRINGS "${KEST_HEADER_LIST}" headers)
set(generated kestcontrols_export.h kestcontrols_testkit_export.h ProductInfo.h DesignerEnumerators.h)
foreach(header IN LISTS headers)
  file(READ "${KEST_SOURCE_DIR}/${header}" text)
  string(REGEX MATCHALL "#include \"[^\"]+\"" includes "${text}")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "#include \"([^\"]+)\"" "\\1" path "${line}")
    if(NOT path IN_LIST headers AND NOT path IN_LIST generated)
      message(FATAL_ERROR "${header} includes ${path}, which is not installed")
    endif()
    # The umbrella headers are include/KestControls/*.h in the source tree.
    string(REGEX REPLACE "^include/KestControls/" "" installed "${path}")
    string(REPLACE "${line}" "#include <KestControls/${installed}>" text "${text}")
  endforeach()
  string(REGEX REPLACE "^include/KestControls/" "" place "${header}")
  get_filename_component(folder "${place}" DIRECTORY)
  file(WRITE "${KEST_STAGING}/${place}" "${text}")
  file(INSTALL "${KEST_STAGING}/${place}" DESTINATION "${KEST_DESTINATION}/${folder}")
endforeach()
cmake_policy(POP)
