# Packages the configuration and builds the remote documents that come with the game. docs/configuration.md has more.

set(configSource ${PROJECT_SOURCE_DIR}/content/config)
set(configOut ${STICKLEBACK_SHARE_DIR}/config)

stickleback_program(stickleback-config tools/config engine)

add_custom_command(OUTPUT ${configOut}/default.json ${configOut}/prices.json
    COMMAND ${CMAKE_COMMAND} -E copy ${configSource}/default.json ${configOut}/default.json
    COMMAND ${CMAKE_COMMAND} -E copy ${configSource}/prices.json ${configOut}/prices.json
    DEPENDS ${configSource}/default.json ${configSource}/prices.json
    COMMENT "Packaging the configuration and the store's prices")

# The remote document `name`.json, from the overlays that follow the name.
function(stickleback_remote_document name)
    list(TRANSFORM ARGN REPLACE ".+" "${configSource}/remote/\\0.json" OUTPUT_VARIABLE overlays)
    add_custom_command(OUTPUT ${configOut}/${name}.json
        COMMAND stickleback-config ${configOut}/${name}.json ${configOut}/default.json ${overlays}
        DEPENDS stickleback-config ${configOut}/default.json ${overlays}
        COMMENT "Building the remote document ${name}")
endfunction()

stickleback_remote_document(everything-on ads everything-on)
stickleback_remote_document(variants ads everything-on variants)
add_custom_target(config ALL DEPENDS ${configOut}/everything-on.json ${configOut}/variants.json ${configOut}/prices.json)
