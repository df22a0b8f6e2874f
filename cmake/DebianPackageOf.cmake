# nameart_debian_package_of(TARGET VARIABLE): sets VARIABLE to the Debian package that holds the
# file of the imported TARGET on this system, as dpkg knows it. Stops when none does: the
# package's dependencies would be wrong.
function(nameart_debian_package_of target variable)
    if(NOT TARGET ${target})
        message(FATAL_ERROR "${target} is not known: no such library or plugin is installed")
    endif()
    get_target_property(file ${target} LOCATION)
    execute_process(COMMAND dpkg-query --search "${file}"
        OUTPUT_VARIABLE owner ERROR_QUIET RESULT_VARIABLE failed)
    # "libqt6svg6:amd64: /usr/lib/…": the name before the first colon.
    string(REGEX MATCH "^[^:,]+" owner "${owner}")
    if(failed OR NOT owner)
        message(FATAL_ERROR "no installed Debian package holds ${file} (${target})")
    endif()
    set(${variable} ${owner} PARENT_SCOPE)
endfunction()
