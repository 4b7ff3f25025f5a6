# SPDX-License-Identifier: MIT
# Helpers shared by every folder's CMakeLists.txt.

function(kest_strict_warnings target)
  # clang spells the local-shadowing warning differently.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic
    $<IF:$<CXX_COMPILER_ID:GNU>,-Wshadow=local,-Wshadow-uncaptured-local>
    -Wnon-virtual-dtor -Wcast-qual -Wformat=2 -Wimplicit-fallthrough)
  if(KEST_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# kest_precompile(<target> [<header>...]): the Qt and standard headers most sources include,
# compiled once per target (KEST_PCH). Our own headers stay out: a change to one of them must not
# rebuild every source.
set(KEST_PCH_HEADERS
  <QApplication> <QWidget> <QPainter> <QImage> <QString> <QStringList> <QVariant> <QPointer>
  <QStyle> <QMouseEvent> <QKeyEvent> <QDateTime> <QFontMetrics>
  <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <vector>)
function(kest_precompile target)
  if(KEST_PCH)
    target_precompile_headers(${target} PRIVATE ${KEST_PCH_HEADERS} ${ARGN})
  endif()
endfunction()

# kest_sources(<file>...): sources and private headers of the library, relative to the caller.
function(kest_sources)
  target_sources(KestControls PRIVATE ${ARGN})
endfunction()

# kest_public_headers(<file>...): installed headers; they keep their path from the repository root
# under include/KestControls/.
function(kest_public_headers)
  target_sources(KestControls PRIVATE ${ARGN})
  kest_install_headers(${ARGN})
endfunction()

# kest_testkit_sources(<file>...): sources of the TestKit library (KestControls::TestKit), such as a
# service's double beside the service.
function(kest_testkit_sources)
  target_sources(KestControlsTestKit PRIVATE ${ARGN})
endfunction()

# kest_testkit_headers(<file>...): installed headers of the TestKit.
function(kest_testkit_headers)
  target_sources(KestControlsTestKit PRIVATE ${ARGN})
  kest_install_headers(${ARGN})
endfunction()

# Headers are installed together at the end (kest_install_public_headers).
function(kest_install_headers)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(header ${ARGN})
    set_property(GLOBAL APPEND PROPERTY KEST_INSTALLED_HEADERS ${folder}/${header})
  endforeach()
endfunction()

# Installs every header listed with kest_public_headers or kest_testkit_headers (see
# cmake/InstallHeaders.cmake), and writes their list, one a line, to `file` (the layer check reads
# it as well).
function(kest_install_public_headers file)
  get_property(headers GLOBAL PROPERTY KEST_INSTALLED_HEADERS)
  list(JOIN headers "\n" text)
  file(CONFIGURE OUTPUT ${file} CONTENT "${text}\n")
  install(CODE "
    set(KEST_SOURCE_DIR \"${PROJECT_SOURCE_DIR}\")
    set(KEST_HEADER_LIST \"${file}\")
    set(KEST_STAGING \"${PROJECT_BINARY_DIR}/installed-headers\")
    set(KEST_DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_INCLUDEDIR}/KestControls\")
    include(\"${PROJECT_SOURCE_DIR}/cmake/InstallHeaders.cmake\")")
endfunction()
