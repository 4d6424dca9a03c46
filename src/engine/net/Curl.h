#pragma once

// The libcurl functions that the transfer thread uses, resolved from the shared library when the first request is
// sent, so that a game that stays offline never loads it, nor the many libraries that it brings in. Only this folder
// includes it.

#include <curl/curl.h>

namespace engine {

#define STICKLEBACK_CURL_FUNCTIONS(X)                                                                                  \
    X(global_init)                                                                                                     \
    X(easy_init)                                                                                                       \
    X(easy_cleanup)                                                                                                    \
    X(easy_setopt)                                                                                                     \
    X(easy_getinfo)                                                                                                    \
    X(easy_strerror)                                                                                                   \
    X(multi_init)                                                                                                      \
    X(multi_cleanup)                                                                                                   \
    X(multi_add_handle)                                                                                                \
    X(multi_remove_handle)                                                                                             \
    X(multi_perform)                                                                                                   \
    X(multi_info_read)                                                                                                 \
    X(multi_poll)                                                                                                      \
    X(multi_wakeup)                                                                                                    \
    X(slist_append)                                                                                                    \
    X(slist_free_all)

/// Pointers to the functions, named as libcurl names them without its `curl_` (whose headers make some of those names
/// macros).
struct Curl {
#define STICKLEBACK_CURL_POINTER(name) decltype(&::curl_##name) name = nullptr;
    STICKLEBACK_CURL_FUNCTIONS(STICKLEBACK_CURL_POINTER)
#undef STICKLEBACK_CURL_POINTER
};

/// Loads and sets up the library the first time it is called, from any thread. Throws std::runtime_error when it is
/// missing.
const Curl& LoadCurl();

} // namespace engine
