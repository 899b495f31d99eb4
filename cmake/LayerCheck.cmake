# Fails when a lower layer includes a higher one: engine code knows nothing of
# the game, its content or the front end, game code nothing of content or the
# front end, and content nothing of the front end (app -> content -> game ->
# engine).
#   cmake -DROOT=<source tree> -P LayerCheck.cmake
if(NOT ROOT)
  message(FATAL_ERROR "LayerCheck.cmake needs -DROOT=<source tree>")
endif()

# layer, then the folders it may not reach, as include-path prefixes
set(forbidden_engine "game/" "content/" "app/" "autoplay/")
set(forbidden_game "content/" "app/" "autoplay/")
set(forbidden_content "app/" "autoplay/")
# The player bot reads the game and its content but is driven by a front end.
set(forbidden_autoplay "app/")

set(faults "")
foreach(layer engine game content autoplay)
  file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/${layer}/*.h ${ROOT}/${layer}/*.cpp)
  foreach(file ${files})
    file(STRINGS ${ROOT}/${file} lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${lines})
      if(NOT line MATCHES "include[ \t]*[<\"]([^>\"]+)[>\"]")
        continue()
      endif()
      set(included ${CMAKE_MATCH_1})
      # A path that climbs out of its folder could reach any layer.
      set(bad FALSE)
      if(included MATCHES "(^|/)\\.\\./")
        set(bad TRUE)
      endif()
      foreach(prefix ${forbidden_${layer}})
        string(FIND "${included}" "${prefix}" at)
        if(at EQUAL 0)
          set(bad TRUE)
        endif()
      endforeach()
      if(bad)
        string(APPEND faults "  ${file}: includes \"${included}\"\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Layers point one way (app -> content -> game -> engine): engine code may "
    "include only engine headers, game code only game and engine headers, content code and the "
    "bot nothing of the front ends, content nothing of the bot.\n${faults}")
endif()
