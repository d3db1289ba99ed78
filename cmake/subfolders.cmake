# zr_add_subfolders(): adds every folder below the current one that has a
# CMakeLists.txt, in name order, so that a folder of its own lists its files
# and a new folder is found at the next build without editing this list.
function(zr_add_subfolders)
  file(GLOB entries CONFIGURE_DEPENDS LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(entry ${entries})
    if(IS_DIRECTORY ${entry} AND EXISTS ${entry}/CMakeLists.txt)
      add_subdirectory(${entry})
    endif()
  endforeach()
endfunction()
