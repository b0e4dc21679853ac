# Which folder may include which: run as `cmake -DROOT=<source> -P layer_rules.cmake`.
#  - no subsystem includes the main window: only budget/mainwin includes
#    budget/mainwin, the rest of the program stands beside or below it;
#  - the common code includes nothing of either program, and the meter
#    register nothing of the budget program;
#  - a core file (outside every ui/ folder) includes no Qt header. The build
#    target core_qt_guard shows the same rule from the compiler's side.
set(violations "")

function(check_folder folder forbidden_regex why)
  file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  foreach(source IN LISTS sources)
    file(STRINGS ${ROOT}/${source} lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
      if(line MATCHES "${forbidden_regex}")
        list(APPEND violations "${source}: ${line} (${why})")
      endif()
    endforeach()
  endforeach()
  set(violations "${violations}" PARENT_SCOPE)
endfunction()

file(GLOB subsystems LIST_DIRECTORIES true RELATIVE ${ROOT} ${ROOT}/budget/*)
foreach(subsystem IN LISTS subsystems)
  if(IS_DIRECTORY ${ROOT}/${subsystem} AND NOT subsystem STREQUAL "budget/mainwin")
    check_folder(${subsystem} "[\"<]budget/mainwin/" "a subsystem never includes the main window")
  endif()
endforeach()
check_folder(common "[\"<](budget|verozize)/" "common code belongs to neither program")
check_folder(verozize "[\"<]budget/" "the meter register stands apart from the budget program")

file(GLOB_RECURSE core_sources RELATIVE ${ROOT}
  ${ROOT}/common/*.h ${ROOT}/common/*.cpp ${ROOT}/budget/*.h ${ROOT}/budget/*.cpp
  ${ROOT}/verozize/*.h ${ROOT}/verozize/*.cpp)
foreach(source IN LISTS core_sources)
  if(NOT source MATCHES "/ui/")
    file(STRINGS ${ROOT}/${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*<Q")
    foreach(line IN LISTS lines)
      list(APPEND violations "${source}: ${line} (the core uses no Qt)")
    endforeach()
  endif()
endforeach()

if(violations)
  list(JOIN violations "\n" report)
  message(FATAL_ERROR "Includes across the layers:\n${report}")
endif()
