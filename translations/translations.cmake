# The window's catalogues: one Qt Linguist file per language, made into a .qm
# file at build time and built into the program under ":/i18n/". A new
# language is one more line in VRA_TRANSLATION_FILES (and its .ts file here).
set(VRA_TRANSLATION_FILES
  ${CMAKE_CURRENT_LIST_DIR}/research-assistant_de.ts
  ${CMAKE_CURRENT_LIST_DIR}/research-assistant_fr.ts)

find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

# Builds the catalogues into `target` (a library or program of the calling
# folder) as resources ":/i18n/research-assistant_<lang>.qm".
function(vra_add_translations target)
  qt_add_lrelease(${target} TS_FILES ${VRA_TRANSLATION_FILES} QM_FILES_OUTPUT_VARIABLE qm_files)
  qt_add_resources(${target} "${target}_catalogues" PREFIX /i18n BASE ${CMAKE_CURRENT_BINARY_DIR} FILES ${qm_files})
endfunction()
