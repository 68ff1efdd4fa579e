# The layers of the code and the check that keeps their includes pointing down.
#
# A file's layer is the library it is compiled into; a header takes the layer
# of the source file beside it of the same name, and a header without one is
# listed in its library's sources. Each folder's CMakeLists.txt therefore says
# in one place which of its files belong to which layer.
#
#   foundation  lumora_foundation  Qt Core, ICU: what every layer uses
#   model       lumora_model       Qt Core, libzip, libxml2: formats, tables, settings, logic
#   store       lumora_store       Qt Sql: the comment store's statements (no drawing)
#   render      lumora_render      Qt Gui: drawing, the page path shared by viewer and tool
#   ui          lumora_ui          Qt Widgets: windows, dialogs, controls
#   compose     lumora_compose     the sample-data builder (render and HarfBuzz)
#   cli         lumora             the command-line tool (everything but ui)

set(LUMORA_LAYER_TARGETS
  foundation=lumora_foundation
  model=lumora_model
  store=lumora_store
  render=lumora_render
  ui=lumora_ui
  compose=lumora_compose
  cli=lumora)

# The layers whose headers a file of each layer may include.
set(LUMORA_LAYER_USES_foundation foundation)
set(LUMORA_LAYER_USES_model foundation model)
set(LUMORA_LAYER_USES_render foundation model render)
set(LUMORA_LAYER_USES_store foundation model store)
set(LUMORA_LAYER_USES_ui foundation model store render ui)
set(LUMORA_LAYER_USES_compose foundation model render compose)
set(LUMORA_LAYER_USES_cli foundation model store render compose cli)

# Writes the manifest of every layer's files and adds the target layer_check,
# part of every build, that fails when an include runs up a layer.
function(lumora_add_layer_check)
  set(manifest "")
  set(checked_files "")
  foreach(pair IN LISTS LUMORA_LAYER_TARGETS)
    string(REPLACE "=" ";" pair "${pair}")
    list(GET pair 0 layer)
    list(GET pair 1 target)
    list(JOIN LUMORA_LAYER_USES_${layer} " " uses)
    string(APPEND manifest "uses|${layer}|${uses}\n")
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    foreach(source IN LISTS sources)
      if(source MATCHES "\\$<")
        continue()
      endif()
      get_filename_component(path "${source}" ABSOLUTE BASE_DIR "${source_dir}")
      file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${path}")
      if(relative MATCHES "^\\.\\./" OR NOT relative MATCHES "\\.(h|cpp)$")
        continue()
      endif()
      set(files "${relative}")
      if(relative MATCHES "\\.cpp$")
        string(REGEX REPLACE "\\.cpp$" ".h" header "${relative}")
        if(EXISTS "${PROJECT_SOURCE_DIR}/${header}")
          list(APPEND files "${header}")
        endif()
      endif()
      foreach(file IN LISTS files)
        string(APPEND manifest "file|${layer}|${file}\n")
        list(APPEND checked_files "${PROJECT_SOURCE_DIR}/${file}")
      endforeach()
    endforeach()
  endforeach()

  set(manifest_file ${CMAKE_BINARY_DIR}/layers.txt)
  file(WRITE ${manifest_file}.new "${manifest}")
  configure_file(${manifest_file}.new ${manifest_file} COPYONLY)
  set(stamp ${CMAKE_BINARY_DIR}/layer_check.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DMANIFEST=${manifest_file} -DROOT=${PROJECT_SOURCE_DIR}
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${manifest_file} ${checked_files} ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
    COMMENT "Checking that no include runs up a layer"
    VERBATIM)
  add_custom_target(layer_check ALL DEPENDS ${stamp})
endfunction()
