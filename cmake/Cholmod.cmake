# CHOLMOD (SuiteSparse, Debian's libsuitesparse-dev) for Eigen's CholmodSupport: the target
# Cholmod::Cholmod with the include folder that holds cholmod.h.
if(NOT TARGET Cholmod::Cholmod)
  find_path(CHOLMOD_INCLUDE_DIR cholmod.h PATH_SUFFIXES suitesparse REQUIRED)
  find_library(CHOLMOD_LIBRARY cholmod REQUIRED)
  add_library(Cholmod::Cholmod UNKNOWN IMPORTED GLOBAL)
  set_target_properties(Cholmod::Cholmod PROPERTIES
    IMPORTED_LOCATION "${CHOLMOD_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${CHOLMOD_INCLUDE_DIR}")
endif()
