# Runs at install time, when the prefix is known: writes the desktop entry with
# the installed program's full path, so the menu starts it even when the
# prefix's bin/ is not on PATH, and installs it. Set before it:
# TARNWELDER_DESKTOP_TEMPLATE, TARNWELDER_DESKTOP_STAGE, TARNWELDER_BINDIR,
# TARNWELDER_APPLICATIONS_DIR (the last two relative to the prefix or absolute).
foreach(dir TARNWELDER_BINDIR TARNWELDER_APPLICATIONS_DIR)
  if(NOT IS_ABSOLUTE "${${dir}}")
    set(${dir} "${CMAKE_INSTALL_PREFIX}/${${dir}}")
  endif()
endforeach()
set(program "${TARNWELDER_BINDIR}/tarnwelder")

# A path with a character the Exec key reserves is quoted; inside the quotes
# '"', '`', '$' and '\' take a backslash, and the value's own escaping doubles
# every backslash once more.
set(exec "${program}")
if(exec MATCHES "[^A-Za-z0-9_./+,:@=-]")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" exec "${exec}")
  string(REPLACE "\\" "\\\\" exec "${exec}")
  set(exec "\"${exec}\"")
endif()
string(REPLACE "%" "%%" TARNWELDER_EXEC "${exec}")

configure_file("${TARNWELDER_DESKTOP_TEMPLATE}" "${TARNWELDER_DESKTOP_STAGE}" @ONLY)
file(INSTALL DESTINATION "${TARNWELDER_APPLICATIONS_DIR}" TYPE FILE FILES "${TARNWELDER_DESKTOP_STAGE}")
