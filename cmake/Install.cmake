# `cmake --install BUILD --prefix P`: the game and its tools in P/bin, the
# baked Resources in P/share/picture-cross (the programs look there from
# their own folder), the desktop entry, the icons in the hicolor theme and the
# AppStream record.
include(GNUInstallDirs)

set(PC_INSTALLED_PROGRAMS picture-cross picture-cross-view picture-cross-play picture-cross-save
                          picture-cross-level picture-cross-pack picture-cross-replay)
foreach(program ${PC_INSTALLED_PROGRAMS})
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

# The icons are baked with the rest; they live in the theme, not among the data.
install(DIRECTORY ${PC_RUN_DIR}/Resources DESTINATION ${CMAKE_INSTALL_DATADIR}/picture-cross
        PATTERN desktop EXCLUDE)
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${PC_RUN_DIR}/Resources/desktop/icons/${size}x${size}/picture-cross.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

set(PC_APP_ID org.tavrine.PictureCross)
install(FILES ${PROJECT_SOURCE_DIR}/assets/desktop/${PC_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/assets/desktop/${PC_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
