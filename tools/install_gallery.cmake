# Copies the gallery PRISTINE to INSTALLED, unless the user has changed the one that is there. A checksum of the
# last copy tells the two cases apart.
set(record ${PRISTINE}.installed)
if(EXISTS ${INSTALLED})
    if(NOT EXISTS ${record})
        return()
    endif()
    file(READ ${record} last_copy)
    file(SHA256 ${INSTALLED} present)
    if(NOT present STREQUAL last_copy)
        return()
    endif()
endif()

get_filename_component(directory ${INSTALLED} DIRECTORY)
file(MAKE_DIRECTORY ${directory})
file(COPY_FILE ${PRISTINE} ${INSTALLED} ONLY_IF_DIFFERENT)
file(SHA256 ${INSTALLED} copied)
file(WRITE ${record} ${copied})
