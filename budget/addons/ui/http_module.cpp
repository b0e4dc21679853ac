// The entry point of the HTTP module (libgrosiwo_http.so): the program loads
// it at the first request, see http_loader.h.

#include <QtGlobal>
#include <type_traits>

#include "budget/addons/ui/http_loader.h"
#include "budget/addons/ui/http_transport.h"

extern "C" Q_DECL_EXPORT budget::HttpTransport* grosiwo_new_http_transport(int deadlineMs,
                                                                           std::size_t maxBytes) {
  return new budget::ui::QtHttpTransport(deadlineMs, maxBytes);
}

// The loader and the module agree on the entry point's type.
static_assert(std::is_same_v<decltype(&grosiwo_new_http_transport),
                             budget::ui::NewHttpTransportFunction>);
