# Installation. The programs find the template dossier, the spreadsheet
# templates and doc/ beside their own executable, so all of them go together
# into one program folder (lib/tolvane); bin/ holds links to the two programs
# (the programs resolve the link to find their folder). The desktop entry and
# the icon follow the freedesktop layout under share/.
include(GNUInstallDirs)

set(TOLVANE_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/tolvane)
set(laid_out ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})

install(TARGETS tolvane tolvane-cli RUNTIME DESTINATION ${TOLVANE_INSTALL_DIR})
install(FILES ${TOLVANE_TEMPLATE_FILE} DESTINATION ${TOLVANE_INSTALL_DIR})
install(DIRECTORY ${laid_out}/doc DESTINATION ${TOLVANE_INSTALL_DIR} OPTIONAL)

# The spreadsheet templates are whatever .xlt/.xltx files the build laid out
# beside the programs, looked for when installing.
install(CODE "
  file(GLOB templates \"${laid_out}/*.xlt\" \"${laid_out}/*.xltx\")
  if(templates)
    file(INSTALL \${templates} DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${TOLVANE_INSTALL_DIR}\")
  endif()
")

file(RELATIVE_PATH from_bin /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${TOLVANE_INSTALL_DIR})
foreach(program tolvane tolvane-cli)
  install(CODE "
    set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\")
    message(STATUS \"Installing: \${link} -> ${from_bin}/${program}\")
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(CREATE_LINK \"${from_bin}/${program}\" \"\${link}\" SYMBOLIC)
  ")
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/resources/tolvane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/tolvane.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
