# cmake -DBUILD_DIR=<build> -DPREFIX=<empty folder> -P CheckInstalledTree.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}" RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

include(GNUInstallDirs)
set(expected
    "${CMAKE_INSTALL_BINDIR}/tarnwelder"
    "${CMAKE_INSTALL_DATADIR}/applications/tarnwelder.desktop"
    "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps/tarnwelder.svg"
    "${CMAKE_INSTALL_DATADIR}/tarnwelder/examples/FirstSteps.ROM"
    "${CMAKE_INSTALL_DATADIR}/tarnwelder/examples/FirstSteps.RAM"
    "${CMAKE_INSTALL_DATADIR}/tarnwelder/examples/CircleArea.ROM"
    "${CMAKE_INSTALL_DATADIR}/tarnwelder/examples/CircleArea.RAM"
    "${CMAKE_INSTALL_DATADIR}/tarnwelder/examples/Interrupt.ROM"
    "${CMAKE_INSTALL_DATADIR}/tarnwelder/examples/Interrupt.RAM")
foreach(path IN LISTS expected)
  if(NOT EXISTS "${PREFIX}/${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()
if(NOT IS_DIRECTORY "${PREFIX}/${CMAKE_INSTALL_BINDIR}" OR IS_DIRECTORY "${PREFIX}/${CMAKE_INSTALL_BINDIR}/tarnwelder")
  message(FATAL_ERROR "the program is not a file")
endif()

# The desktop entry starts the installed program by its full path, so the menu
# finds it when the prefix's bin/ is not on PATH, and names the installed icon.
function(expect_entry_lines prefix)
  file(READ "${prefix}/${CMAKE_INSTALL_DATADIR}/applications/tarnwelder.desktop" entry)
  foreach(line IN LISTS ARGN)
    string(FIND "${entry}" "${line}\n" at)
    if(at LESS 0)
      message(FATAL_ERROR "desktop entry under ${prefix} lacks ${line}")
    endif()
  endforeach()
endfunction()
expect_entry_lines("${PREFIX}" "Type=Application" "Exec=${PREFIX}/${CMAKE_INSTALL_BINDIR}/tarnwelder" "Icon=tarnwelder")

# A prefix with a blank and a dollar sign: the path is quoted, the dollar escaped.
set(odd_prefix "${PREFIX}/my $apps")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${odd_prefix}" RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install into '${odd_prefix}' failed: ${result}")
endif()
expect_entry_lines("${odd_prefix}" "Exec=\"${PREFIX}/my \\\\$apps/${CMAKE_INSTALL_BINDIR}/tarnwelder\"")

# The example works are read-only, so that saving a run example over itself
# is refused and never replaces the shipped work.
file(GLOB examples "${PREFIX}/${CMAKE_INSTALL_DATADIR}/tarnwelder/examples/*")
foreach(example IN LISTS examples)
  execute_process(COMMAND stat -c %a "${example}" OUTPUT_VARIABLE mode OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT mode STREQUAL "444")
    message(FATAL_ERROR "${example} has mode ${mode}, not 444")
  endif()
endforeach()

file(SIZE "${PREFIX}/${CMAKE_INSTALL_DATADIR}/tarnwelder/examples/FirstSteps.ROM" rom_size)
if(NOT rom_size EQUAL 599040)
  message(FATAL_ERROR "FirstSteps.ROM has ${rom_size} bytes")
endif()
message(STATUS "installed tree complete under ${PREFIX}")
