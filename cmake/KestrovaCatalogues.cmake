# The program's translations: the languages of po/LINGUAS, and their catalogues compiled from
# po/<language>.po into gettext's folders for the Linux program (the Windows program embeds
# its own: cmake/MoCatalogues.cmake).
set(KESTROVA_PO_DIR ${PROJECT_SOURCE_DIR}/po)
# A language added to or removed from LINGUAS configures the build again.
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${KESTROVA_PO_DIR}/LINGUAS)

# kestrova_languages(<variable>): sets <variable> to the languages of po/LINGUAS, in its order
# (one a line; blank lines and "#" comments are skipped).
function(kestrova_languages variable)
  file(STRINGS ${KESTROVA_PO_DIR}/LINGUAS lines)
  set(languages)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "#.*" "" line "${line}")
    string(STRIP "${line}" line)
    if(line)
      list(APPEND languages ${line})
    endif()
  endforeach()
  set(${variable} ${languages} PARENT_SCOPE)
endfunction()

# kestrova_compile_catalogues(<target> OUTPUT_DIRECTORY <folder> [LANGUAGES <variable>]
#                             [CATALOGUES <variable>])
# Adds the target <target>, which compiles po/<language>.po of each language of po/LINGUAS
# with `msgfmt --check` into <folder>/<language>/LC_MESSAGES/kestrova.mo, where gettext looks
# when its domain "kestrova" is bound to <folder>. Sets <LANGUAGES> to the languages and <CATALOGUES> to their .mo files, in the same order
# (walk both with `foreach(language catalogue IN ZIP_LISTS ...)`), for a build that installs or
# embeds them; make the target that uses them depend on <target>. A language of LINGUAS
# without its .po stops the configuration, as does a machine without msgfmt (gettext), whose
# path the function leaves in KESTROVA_MSGFMT.
function(kestrova_compile_catalogues target)
  find_program(KESTROVA_MSGFMT msgfmt REQUIRED)
  cmake_parse_arguments(arg "" "OUTPUT_DIRECTORY;LANGUAGES;CATALOGUES" "" ${ARGN})
  if(NOT arg_OUTPUT_DIRECTORY)
    message(FATAL_ERROR "kestrova_compile_catalogues: OUTPUT_DIRECTORY is needed")
  endif()
  kestrova_languages(languages)
  set(catalogues)
  foreach(language IN LISTS languages)
    set(po ${KESTROVA_PO_DIR}/${language}.po)
    if(NOT EXISTS ${po})
      message(FATAL_ERROR "po/LINGUAS lists ${language}, but there is no po/${language}.po: "
                          "copy po/kestrova.pot to it and translate it")
    endif()
    set(mo ${arg_OUTPUT_DIRECTORY}/${language}/LC_MESSAGES/kestrova.mo)
    get_filename_component(folder ${mo} DIRECTORY)
    add_custom_command(
      OUTPUT ${mo}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
      COMMAND ${KESTROVA_MSGFMT} --check --output-file=${mo} ${po}
      DEPENDS ${po}
      COMMENT "Compiling the ${language} catalogue"
      VERBATIM)
    list(APPEND catalogues ${mo})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${catalogues})
  if(arg_LANGUAGES)
    set(${arg_LANGUAGES} ${languages} PARENT_SCOPE)
  endif()
  if(arg_CATALOGUES)
    set(${arg_CATALOGUES} ${catalogues} PARENT_SCOPE)
  endif()
endfunction()
