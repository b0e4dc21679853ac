# The tests and benchmarks are not part of "all", so that building the
# programs (the run command, a package) does not build them; the target
# "checks" builds every one of them:
#   cmake --build build --target all checks
# A target that must never be built (the Qt guard, whose compilation is
# meant to fail) carries the property GROSIWO_NEVER_BUILT.

function(grosiwo_collect_buildable dir out)
  set(found "")
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(never ${target} GROSIWO_NEVER_BUILT)
    if(type MATCHES "EXECUTABLE|LIBRARY" AND NOT never)
      list(APPEND found ${target})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    grosiwo_collect_buildable(${subdir} below)
    list(APPEND found ${below})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(grosiwo_add_checks_target)
  set(all_checks "")
  foreach(dir IN LISTS ARGN)
    grosiwo_collect_buildable(${dir} found)
    list(APPEND all_checks ${found})
  endforeach()
  add_custom_target(checks)
  if(all_checks)
    add_dependencies(checks ${all_checks})
  endif()
endfunction()
