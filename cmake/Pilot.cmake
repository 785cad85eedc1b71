# The test driver, as a library and as a program.

# Every Panel*.h of the game joins the pilot's catalogue, and with it the tests that open all panels.
set(panel_folders foundation services ads ${GAME_FOLDERS} startup)
list(TRANSFORM panel_folders APPEND /Panel*.h OUTPUT_VARIABLE panel_patterns)
file(GLOB_RECURSE panel_headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${panel_patterns})
list(TRANSFORM panel_headers REPLACE "(.+)" "#include \"\\1\"" OUTPUT_VARIABLE PANEL_INCLUDES)
list(TRANSFORM panel_headers REPLACE ".*/(.+)\\.h" "\\1" OUTPUT_VARIABLE PANEL_CLASSES)
list(JOIN PANEL_INCLUDES "\n" PANEL_INCLUDES)
list(JOIN PANEL_CLASSES ", " PANEL_CLASSES)
configure_file(tools/pilot/AllPanels.h.in generated/AllPanels.h)

sources_in(pilot_sources tools/pilot)
list(FILTER pilot_sources EXCLUDE REGEX "/main\\.cpp$")
add_library(pilot_driver STATIC ${pilot_sources})
target_link_libraries(pilot_driver PUBLIC app deal_tools PRIVATE Qt6::QuickPrivate)
add_dependencies(pilot_driver assets)

add_executable(pilot tools/pilot/main.cpp)
target_link_libraries(pilot PRIVATE pilot_driver)
