# Include roots: each library sees only the folders of what it links. A library's folder is published
# under an include root of its own (a link in the build tree, so that "engine/core/Runtime.h" keeps its
# path), and a root reaches another target only through target_link_libraries. An include that runs up
# the layers names a header that is not on that target's path, and the build stops there.

# kel_include_root(target FOLDERS folder...): publishes source folders (relative to the source root, e.g.
# "engine" or "tools/stage") to target and to whatever links it.
function(kel_include_root target)
  cmake_parse_arguments(ARG "" "" "FOLDERS" ${ARGN})
  set(root ${PROJECT_BINARY_DIR}/include_roots/${target})
  foreach(folder ${ARG_FOLDERS})
    set(link ${root}/${folder})
    get_filename_component(parent ${link} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT IS_SYMLINK ${link})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${link} SYMBOLIC)
    endif()
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
