# Installation and the Debian package.
#
# The program and its artwork live together in lib/tandrel/, where the banner looks for
# assets/ beside the program (its own path with links resolved); bin/ holds links to it.
include(GNUInstallDirs)
set(TANDREL_APP_ID com.vantrosolmek.tandrel)
set(TANDREL_PRIVATE_DIR lib/tandrel)

install(TARGETS tandrel tandrel-merge RUNTIME DESTINATION ${TANDREL_PRIVATE_DIR})
# The page renderer beside the window program, which starts it; its poppler dependency comes
# into the package's Depends through the shared-library check.
if(TANDREL_RENDERER_BUILT)
    install(TARGETS tandrel-render RUNTIME DESTINATION ${TANDREL_PRIVATE_DIR})
endif()
install(DIRECTORY assets/ DESTINATION ${TANDREL_PRIVATE_DIR}/assets)

set(links ${CMAKE_BINARY_DIR}/install-links)
file(MAKE_DIRECTORY ${links})
foreach(program tandrel tandrel-merge)
    file(CREATE_LINK ../${TANDREL_PRIVATE_DIR}/${program} ${links}/${program} SYMBOLIC)
    install(FILES ${links}/${program} DESTINATION ${CMAKE_INSTALL_BINDIR})
endforeach()

# The man pages and the AppStream metadata take the version and its release date from
# project() above; the desktop entry is copied beside them so data/ in the build is complete.
string(REGEX MATCH "^([0-9]+)-([0-9]+)-" release_day "${TANDREL_RELEASE_DATE}")
math(EXPR month_index "${CMAKE_MATCH_2} - 1")
set(month_names January February March April May June July August September October November
    December)
list(GET month_names ${month_index} month_name)
set(TANDREL_RELEASE_MONTH "${month_name} ${CMAKE_MATCH_1}")
set(TANDREL_DATA_DIR ${CMAKE_BINARY_DIR}/data)
foreach(file tandrel.1 tandrel-merge.1 ${TANDREL_APP_ID}.metainfo.xml)
    configure_file(data/${file} ${TANDREL_DATA_DIR}/${file} @ONLY)
endforeach()
configure_file(data/${TANDREL_APP_ID}.desktop ${TANDREL_DATA_DIR}/${TANDREL_APP_ID}.desktop COPYONLY)

install(FILES ${TANDREL_DATA_DIR}/tandrel.1 ${TANDREL_DATA_DIR}/tandrel-merge.1
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${TANDREL_DATA_DIR}/${TANDREL_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TANDREL_DATA_DIR}/${TANDREL_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# Debian's place for the licence: the copyright file of the package's documentation folder.
install(FILES data/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tandrel)

# The icon theme's sizes, drawn by the same code as the window icon.
add_executable(export-icons tools/export_icons.cpp)
target_link_libraries(export-icons PRIVATE tandrel_app)
set(icons ${CMAKE_BINARY_DIR}/icons)
add_custom_command(OUTPUT ${icons}/256x256/apps/${TANDREL_APP_ID}.png
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:export-icons> ${icons} ${TANDREL_APP_ID}
    DEPENDS export-icons
    COMMENT "Drawing the icon theme's PNGs")
add_custom_target(tandrel_icons ALL DEPENDS ${icons}/256x256/apps/${TANDREL_APP_ID}.png)
install(DIRECTORY ${icons}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tandrel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Vantro Solmek")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Combine several PDF files into one")
set(CPACK_PACKAGE_DESCRIPTION "Tandrel merges PDF files into one new PDF, keeping bookmarks, \
links and form fields. It never replaces an existing file and only reads the original PDFs.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Vantro Solmek <requests@vantrosolmek.com>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# poppler-data gives the page pictures the fonts of Chinese, Japanese and Korean PDFs.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2, xdg-utils, poppler-data")
set(CPACK_STRIP_FILES ON)
include(CPack)
