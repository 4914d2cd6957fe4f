# `cmake --install` puts the game in PREFIX/bin and its package in PREFIX/share/skyrowan, where the game looks for it
# beside its own folder, with a desktop entry and the icon in every size that the baker drew (`data-sizes` of
# content/files/icon.svg).

install(TARGETS skyrowan RUNTIME DESTINATION bin)
if(SKYROWAN_SHARED)
    install(TARGETS engine foundation game LIBRARY DESTINATION lib)
    set_target_properties(skyrowan PROPERTIES INSTALL_RPATH "$ORIGIN/../lib")
endif()
install(DIRECTORY ${PROJECT_BINARY_DIR}/package/ DESTINATION share/skyrowan PATTERN icons EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/skyrowan.desktop DESTINATION share/applications)
install(CODE "
    set(drawn \"${PROJECT_BINARY_DIR}/package/icons\")
    file(GLOB sizes RELATIVE \"\${drawn}\" \"\${drawn}/*\")
    foreach(size IN LISTS sizes)
        file(INSTALL \"\${drawn}/\${size}/icon.png\" RENAME skyrowan.png
            DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/icons/hicolor/\${size}/apps\")
    endforeach()")
