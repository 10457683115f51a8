# plexa_type_library(IDL GEN_DIR NAME [DEPENDS files...]): compiles IDL with
# widl into GEN_DIR/NAME.h (header), NAME_i.c (GUIDs) and NAME.tlb, and
# writes GEN_DIR/NAME_tlb.rc, which embeds the .tlb as TYPELIB 1.
function(plexa_type_library idl gen name)
  cmake_parse_arguments(TL "" "" "DEPENDS" ${ARGN})
  get_filename_component(_dir ${idl} DIRECTORY)
  set(_flags --win32 -I${_dir} -I/usr/include/wine/wine/windows -L/usr/lib/i386-linux-gnu/wine/i386-windows)
  file(MAKE_DIRECTORY ${gen})
  add_custom_command(
    OUTPUT ${gen}/${name}.h ${gen}/${name}_i.c ${gen}/${name}.tlb
    COMMAND widl ${_flags} -h -H ${gen}/${name}.h ${idl}
    COMMAND widl ${_flags} -u -o ${gen}/${name}_i.c ${idl}
    COMMAND widl ${_flags} -t -o ${gen}/${name}.tlb ${idl}
    DEPENDS ${idl} ${TL_DEPENDS}
    COMMENT "Compiling the type library ${name}")
  # Written only when its text changes, so that configuring again relinks
  # nothing that embeds the library.
  file(CONFIGURE OUTPUT ${gen}/${name}_tlb.rc CONTENT "1 TYPELIB \"${gen}/${name}.tlb\"\n" @ONLY)
  set_source_files_properties(${gen}/${name}_tlb.rc PROPERTIES OBJECT_DEPENDS ${gen}/${name}.tlb)
endfunction()
