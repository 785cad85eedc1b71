# The game finds its assets in ../share/solitaire from its own folder, so the installed tree runs from anywhere.
install(TARGETS solitaire RUNTIME DESTINATION bin)
install(DIRECTORY ${SOLITAIRE_SHARE_DIR} DESTINATION share)
install(FILES ${SOLITAIRE_SHARE_DIR}/art/common/img_app_icon.png
        DESTINATION share/icons/hicolor/512x512/apps RENAME solitaire.png)
install(FILES docs/settings.example.toml DESTINATION share/doc/solitaire)

# The entry names the program by its full path, which is known only once `--prefix` is.
install(CODE "
  cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
  set(INSTALLED_PROGRAM \"\${prefix}/bin/solitaire\")
  configure_file(\"${PROJECT_SOURCE_DIR}/app/solitaire.desktop.in\" \"${PROJECT_BINARY_DIR}/solitaire.desktop\")")
install(FILES ${PROJECT_BINARY_DIR}/solitaire.desktop DESTINATION share/applications)
