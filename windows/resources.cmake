# Version information (from project()), the manifest and, where given, the icon of a Windows
# program, as a resource script compiled into it.
function(tandrel_windows_resources target description icon)
    set(TANDREL_RC_NAME ${target})
    set(TANDREL_RC_FILE ${target}.exe)
    set(TANDREL_RC_DESCRIPTION ${description})
    set(TANDREL_RC_MANIFEST ${PROJECT_SOURCE_DIR}/windows/program.manifest)
    set(TANDREL_RC_ICON "")
    if(icon)
        # Named as Qt names a program's icon, so that its windows take it too.
        set(TANDREL_RC_ICON "IDI_ICON1 ICON \"${icon}\"")
    endif()
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
    configure_file(${PROJECT_SOURCE_DIR}/windows/program.rc.in ${rc} @ONLY)
    target_sources(${target} PRIVATE ${rc})
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
        ${PROJECT_SOURCE_DIR}/windows/program.manifest)
endfunction()
