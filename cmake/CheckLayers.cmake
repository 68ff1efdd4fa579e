# Fails when a file includes a header of a layer above its own.
#
#   cmake -DMANIFEST=<file> -DROOT=<source dir> -P CheckLayers.cmake
#
# The manifest has two kinds of lines, written by the build (src/CMakeLists.txt):
#   uses|<layer>|<layer> <layer> ...   the layers a file of <layer> may include
#   file|<layer>|<path>                a file of <layer>, relative to ROOT
# A quoted include is looked for beside the including file, then under src/.
# An include found in neither place is not ours (Qt, libraries, generated
# files) and is not checked; one found there but in no layer is an error, so
# that every file of ours has its layer.

cmake_minimum_required(VERSION 3.25)

if(NOT MANIFEST OR NOT ROOT)
  message(FATAL_ERROR "CheckLayers.cmake needs -DMANIFEST=<file> -DROOT=<source dir>")
endif()

file(STRINGS "${MANIFEST}" manifest_lines)
set(checked_files "")
foreach(line IN LISTS manifest_lines)
  string(REPLACE "|" ";" fields "${line}")
  list(GET fields 0 kind)
  list(GET fields 1 layer)
  list(GET fields 2 value)
  if(kind STREQUAL "uses")
    string(REPLACE " " ";" allowed "${value}")
    set("USES_${layer}" "${allowed}")
  elseif(kind STREQUAL "file")
    set("LAYER_${value}" "${layer}")
    list(APPEND checked_files "${value}")
  endif()
endforeach()

set(problems "")
foreach(file IN LISTS checked_files)
  set(layer "${LAYER_${file}}")
  if(NOT DEFINED "USES_${layer}")
    list(APPEND problems "${file}: layer \"${layer}\" has no rule")
    continue()
  endif()
  if(NOT EXISTS "${ROOT}/${file}")
    list(APPEND problems "${file}: listed in layer ${layer} but missing")
    continue()
  endif()
  get_filename_component(folder "${file}" DIRECTORY)
  file(STRINGS "${ROOT}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(include IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" name "${include}")
    set(target "")
    foreach(candidate "${folder}/${name}" "src/${name}")
      if(EXISTS "${ROOT}/${candidate}")
        get_filename_component(target "${ROOT}/${candidate}" ABSOLUTE)
        file(RELATIVE_PATH target "${ROOT}" "${target}")
        break()
      endif()
    endforeach()
    if(target STREQUAL "")
      continue()
    endif()
    if(NOT DEFINED "LAYER_${target}")
      list(APPEND problems "${file} includes ${target}, which is in no layer")
      continue()
    endif()
    set(target_layer "${LAYER_${target}}")
    if(NOT target_layer IN_LIST "USES_${layer}")
      list(APPEND problems "${file} (${layer}) includes ${target} (${target_layer})")
    endif()
  endforeach()
endforeach()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "Includes that run up a layer or leave it:\n  ${text}")
endif()
