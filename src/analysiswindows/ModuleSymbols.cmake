# Writes the linker options that make a program hold and export every function and object of
# our own that the module leaves for the program to give (nm's undefined symbols of the hw
# namespace): the program links in those parts of its static layers and exports those symbols
# alone (OUTPUT, a response file, and OUTPUT.list, its dynamic list).
#   cmake -DNM=nm -DMODULE=libx.so -DOUTPUT=file.rsp -P ModuleSymbols.cmake
execute_process(COMMAND ${NM} -D --undefined-only ${MODULE}
                OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} could not list the symbols of ${MODULE}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(options "-Wl,--dynamic-list=${OUTPUT}.list\n")
set(exported "{\n")
foreach(line IN LISTS lines)
  if(line MATCHES "^ *U ([^ @]*2hw[^ @]*)")
    string(APPEND options "-Wl,--undefined=${CMAKE_MATCH_1}\n")
    string(APPEND exported "  ${CMAKE_MATCH_1};\n")
  endif()
endforeach()
string(APPEND exported "};\n")
# Rewritten only when changed, so that the program is linked again only then.
function(write_if_changed file text)
  file(WRITE ${file}.new "${text}")
  file(COPY_FILE ${file}.new ${file} ONLY_IF_DIFFERENT)
  file(REMOVE ${file}.new)
endfunction()
write_if_changed(${OUTPUT}.list "${exported}")
write_if_changed(${OUTPUT} "${options}")
