# `cmake --install` lays out the game as a package would. The game finds its content from its own binary, in
# ../share/stickleback, so the installed tree may be moved anywhere; hence the fixed folder names.

set(desktopDir ${PROJECT_SOURCE_DIR}/src/host/desktop)

install(TARGETS stickleback RUNTIME DESTINATION bin)
install(DIRECTORY ${STICKLEBACK_SHARE_DIR}/ DESTINATION share/stickleback)
install(FILES LICENCE DESTINATION share/stickleback/licences RENAME Stickleback.txt)
install(FILES ${desktopDir}/stickleback.desktop DESTINATION share/applications)
install(FILES ${desktopDir}/stickleback.svg DESTINATION share/icons/hicolor/scalable/apps)
