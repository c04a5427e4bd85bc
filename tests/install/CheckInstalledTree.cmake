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

# The desktop entry starts the installed program and names the installed icon.
file(READ "${PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/tarnwelder.desktop" entry)
foreach(line "Type=Application" "Exec=tarnwelder" "Icon=tarnwelder")
  string(FIND "${entry}" "${line}\n" at)
  if(at LESS 0)
    message(FATAL_ERROR "desktop entry lacks ${line}")
  endif()
endforeach()

file(SIZE "${PREFIX}/${CMAKE_INSTALL_DATADIR}/tarnwelder/examples/FirstSteps.ROM" rom_size)
if(NOT rom_size EQUAL 599040)
  message(FATAL_ERROR "FirstSteps.ROM has ${rom_size} bytes")
endif()
message(STATUS "installed tree complete under ${PREFIX}")
