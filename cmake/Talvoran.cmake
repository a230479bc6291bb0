# Shared compile settings for every target of the project.
function(talvoran_settings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wno-unused-parameter)
  if(TALVORAN_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(TALVORAN_SANITIZE)
    # GCC's "undefined" leaves out floats converted to integers that cannot hold them.
    set(checks address,undefined,float-cast-overflow)
    target_compile_options(${target} PRIVATE -fsanitize=${checks} -fno-omit-frame-pointer
                           -fno-sanitize-recover=undefined,float-cast-overflow)
    target_link_options(${target} PRIVATE -fsanitize=${checks})
  endif()
endfunction()

# A library made of every source file in the given folders.
function(talvoran_library name)
  set(sources)
  foreach(dir IN LISTS ARGN)
    file(GLOB dir_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${dir_sources})
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  talvoran_settings(${name})
endfunction()
