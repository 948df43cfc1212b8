# The installed game: bin/tessaly finds its data in ../share/tessaly, wherever the prefix is.

install(TARGETS tessaly DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/bundles DESTINATION share/tessaly)
install(FILES ${PROJECT_BINARY_DIR}/settings.yaml ${PROJECT_BINARY_DIR}/icon.png DESTINATION share/tessaly)
install(FILES ${PROJECT_BINARY_DIR}/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME tessaly.png)
install(FILES ${PROJECT_SOURCE_DIR}/config/tessaly.desktop DESTINATION share/applications)
