# Cases of the layer check: each writes a tiny tree of files and a manifest,
# runs the checker on it and compares the outcome with what is expected.
cmake_minimum_required(VERSION 3.25)

set(rules "uses|foundation|foundation\nuses|model|foundation model\nuses|ui|foundation model ui\n")
set(failures "")

# check_case(<name> <expected: pass | text the failure must name> <file>=<content> ... MANIFEST <lines>)
function(check_case name expected)
  cmake_parse_arguments(ARG "" "" "FILES;MANIFEST" ${ARGN})
  set(root ${WORK}/${name})
  file(REMOVE_RECURSE ${root})
  foreach(entry IN LISTS ARG_FILES)
    string(FIND "${entry}" "=" at)
    string(SUBSTRING "${entry}" 0 ${at} path)
    math(EXPR at "${at} + 1")
    string(SUBSTRING "${entry}" ${at} -1 content)
    file(WRITE ${root}/${path} "${content}\n")
  endforeach()
  list(JOIN ARG_MANIFEST "\n" manifest)
  file(WRITE ${root}/layers.txt "${rules}${manifest}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DMANIFEST=${root}/layers.txt -DROOT=${root} -P ${CHECKER}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(expected STREQUAL "pass")
    if(NOT code EQUAL 0)
      set(failures "${failures}\n${name}: expected to pass, failed with: ${out}" PARENT_SCOPE)
    endif()
  elseif(code EQUAL 0)
    set(failures "${failures}\n${name}: expected to fail naming \"${expected}\", passed" PARENT_SCOPE)
  else()
    string(FIND "${out}" "${expected}" found)
    if(found EQUAL -1)
      set(failures "${failures}\n${name}: the failure does not name \"${expected}\": ${out}" PARENT_SCOPE)
    endif()
  endif()
endfunction()

# Includes that point down or stay in the layer, beside the file or from src/.
check_case(down pass
  FILES "src/base/Error.h=#pragma once" "src/doc/Book.h=#include \"base/Error.h\""
        "src/doc/Book.cpp=#include \"Book.h\"\n#include <QString>\n#include \"generated/ui_Book.h\""
        "src/app/Window.cpp=  #  include \"doc/Book.h\""
  MANIFEST "file|foundation|src/base/Error.h" "file|model|src/doc/Book.h" "file|model|src/doc/Book.cpp"
           "file|ui|src/app/Window.cpp")

# The foundation including a window, however the directive is spaced.
check_case(up "src/base/Utils.cpp (foundation) includes src/app/Window.h (ui)"
  FILES "src/base/Utils.cpp=# include \"app/Window.h\"" "src/app/Window.h=#pragma once"
  MANIFEST "file|foundation|src/base/Utils.cpp" "file|ui|src/app/Window.h")

# A header of ours that belongs to no layer.
check_case(unassigned "src/doc/Page.h, which is in no layer"
  FILES "src/doc/Book.cpp=#include \"doc/Page.h\"" "src/doc/Page.h=#pragma once"
  MANIFEST "file|model|src/doc/Book.cpp")

# A layer the rules do not know.
check_case(unknown_layer "layer \"widgets\" has no rule"
  FILES "src/app/A.cpp=" MANIFEST "file|widgets|src/app/A.cpp")

if(failures)
  message(FATAL_ERROR "Layer check cases failed:${failures}")
endif()
