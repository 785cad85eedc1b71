# The libraries and programs.

add_library(sqlite_wrapper STATIC engine/storage/Sqlite.cpp)
target_link_libraries(sqlite_wrapper PRIVATE SQLite::SQLite3)

# The rules of the game: standard library only. Optimised in every preset, because making the deals leans on it.
sources_in(rules_sources game/rules)
add_library(rules STATIC ${rules_sources})
target_compile_options(rules PRIVATE -O2)
