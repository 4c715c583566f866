# The game looks for ../share/nuvo/content from its own folder, so an installation can be moved as a whole.
install(TARGETS nuvo DESTINATION bin)
if(NUVO_SHARED_LAYERS)
  set_target_properties(nuvo PROPERTIES INSTALL_RPATH "$ORIGIN/../lib/nuvo")
  install(TARGETS ${NUVO_LAYERS} LIBRARY DESTINATION lib/nuvo)
endif()
install(DIRECTORY ${NUVO_CONTENT}/ DESTINATION share/nuvo/content)
install(FILES tools/setup/nuvo.desktop DESTINATION share/applications)
install(FILES tools/setup/nuvo.metainfo.xml DESTINATION share/metainfo RENAME example.nuvo.Nuvo.metainfo.xml)
install(FILES ${NUVO_CONTENT}/ui/brand/app_icon.png DESTINATION share/icons/hicolor/256x256/apps
        RENAME nuvo.png)

# Software centres read the metainfo. Its check needs Debian's package appstream, and no network. The script has no
# semicolons, which CMake would take for list separators.
set(check_metainfo [[
if ! command -v appstreamcli >/dev/null
then echo "skipped: there is no appstreamcli (Debian's package appstream)" && exit 77
fi
exec appstreamcli validate --no-net "$0"]])
add_test(NAME install/metainfo COMMAND sh -c ${check_metainfo} ${PROJECT_SOURCE_DIR}/tools/setup/nuvo.metainfo.xml)
set_tests_properties(install/metainfo PROPERTIES SKIP_RETURN_CODE 77)
