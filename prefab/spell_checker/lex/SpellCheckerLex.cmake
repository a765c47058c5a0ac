include_guard(GLOBAL)

# Global: programs in other folders call the function below.
set(SPELL_CHECKER_LEX_TOOLS ${CMAKE_CURRENT_LIST_DIR} CACHE INTERNAL "The spell checker's dictionary table and its script")

# Makes lex/<name>/ beside the program of target at every build, with links
# to the system's Hunspell files of every dictionary in dictionaries.tsv that
# is installed. Nothing is copied into the build or the repository.
function(spell_checker_add_lex_folder target)
  get_target_property(out_dir ${target} BINARY_DIR)
  add_custom_target(${target}_lex
    COMMAND ${CMAKE_COMMAND}
      -DTABLE=${SPELL_CHECKER_LEX_TOOLS}/dictionaries.tsv
      -DSYSTEM_DIR=/usr/share/hunspell
      -DLEX_DIR=${out_dir}/lex
      -P ${SPELL_CHECKER_LEX_TOOLS}/make_lex_folder.cmake
    DEPENDS ${SPELL_CHECKER_LEX_TOOLS}/dictionaries.tsv ${SPELL_CHECKER_LEX_TOOLS}/make_lex_folder.cmake
    COMMENT "Linking the installed dictionaries into lex/ beside ${target}"
    VERBATIM)
  add_dependencies(${target} ${target}_lex)
endfunction()
