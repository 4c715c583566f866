# The game looks for ../share/nuvo/content from its own folder, so an installation can be moved as a whole.
install(TARGETS nuvo DESTINATION bin)
if(NUVO_SHARED_LAYERS)
  set_target_properties(nuvo PROPERTIES INSTALL_RPATH "$ORIGIN/../lib/nuvo")
  install(TARGETS ${NUVO_LAYERS} LIBRARY DESTINATION lib/nuvo)
endif()
install(DIRECTORY ${NUVO_CONTENT}/ DESTINATION share/nuvo/content)
install(FILES tools/setup/nuvo.desktop DESTINATION share/applications)
install(FILES ${NUVO_CONTENT}/ui/brand/app_icon.png DESTINATION share/icons/hicolor/256x256/apps
        RENAME nuvo.png)
