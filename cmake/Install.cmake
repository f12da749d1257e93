# cmake --install: the programs with their installed content in a folder of their own
# (they find Configuration/ and Templates/ beside themselves), links to them in bin/, and the
# desktop integration (entries, the scheme file's mime type, icons, AppStream metadata).
include(GNUInstallDirs)

set(TINTORA_PROGRAM_DIR "lib/tintora" CACHE STRING "Folder of the programs and their content, under the prefix")
set(TINTORA_PROGRAMS tintora ribbonet nookling tintora-cli)

install(TARGETS ${TINTORA_PROGRAMS} RUNTIME DESTINATION ${TINTORA_PROGRAM_DIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/bin/Configuration ${CMAKE_BINARY_DIR}/bin/Templates
  DESTINATION ${TINTORA_PROGRAM_DIR} OPTIONAL)

# bin/PROGRAM -> ../lib/tintora/PROGRAM (relative, so the tree can move as a whole).
file(RELATIVE_PATH _tintora_link_target "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix/${TINTORA_PROGRAM_DIR}")
foreach(program IN LISTS TINTORA_PROGRAMS)
  install(CODE "
    set(_bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(MAKE_DIRECTORY \"\${_bin}\")
    file(REMOVE \"\${_bin}/${program}\")
    file(CREATE_LINK \"${_tintora_link_target}/${program}\" \"\${_bin}/${program}\" SYMBOLIC)
    message(STATUS \"Installing: \${_bin}/${program} -> ${_tintora_link_target}/${program}\")")
endforeach()

set(_desktop ${CMAKE_SOURCE_DIR}/resources/desktop)
install(FILES ${_desktop}/com.brightvale.Tintora.desktop ${_desktop}/com.brightvale.Ribbonet.desktop
  ${_desktop}/com.brightvale.Nookling.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_desktop}/com.brightvale.Tintora.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${_desktop}/tintora-scheme.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
foreach(size 16 32 48 64 128 256)
  install(FILES ${_desktop}/icons/${size}/tintora.png ${_desktop}/icons/${size}/ribbonet.png
    ${_desktop}/icons/${size}/nookling.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  install(FILES ${_desktop}/icons/${size}/application-x-tintora-scheme.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/mimetypes)
endforeach()
install(FILES ${_desktop}/icons/tintora.svg ${_desktop}/icons/ribbonet.svg ${_desktop}/icons/nookling.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${_desktop}/icons/application-x-tintora-scheme.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes)
