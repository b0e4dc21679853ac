#pragma once
// The HTTP client lives in a module of its own, loaded at the first request
// of the news or the update check: Qt Network and the libraries it brings
// (Kerberos, the proxy resolver, ...) cost every start of the program about
// 2 MB and a millisecond, and most sessions never go online.

#include <cstddef>
#include <filesystem>
#include <memory>

#include "budget/addons/service_files.h"

namespace budget::ui {

// The module's file in the program's modules folder.
inline constexpr const char* kHttpModuleFileName = "libgrosiwo_http.so";
// Its entry point, grosiwo_new_http_transport: a new transport with these limits.
using NewHttpTransportFunction = HttpTransport* (*)(int deadlineMs, std::size_t maxBytes);

// The module's transport; when the module cannot be loaded, one whose every
// request fails (the windows then say the file could not be fetched) and the
// reason goes to the program's warnings.
std::unique_ptr<HttpTransport> loadHttpTransport(const std::filesystem::path& modulesDir,
                                                 int deadlineMs = kServiceTimeoutMs,
                                                 std::size_t maxBytes = kMaxServiceFileSize);

}  // namespace budget::ui
