/*
 * Resolves the HTTP module's entry point in the modules folder and builds a transport from it with
 * the given limits.
 */
#include "budget/addons/ui/http_loader.h"

#include "common/ui/program_modules.h"

namespace budget::ui {
namespace {

class UnavailableTransport : public HttpTransport {
 public:
  std::optional<std::string> get(const std::string&) override { return std::nullopt; }
  void cancel() override {}
};

}  // namespace

std::unique_ptr<HttpTransport> loadHttpTransport(const std::filesystem::path& modulesDir,
                                                 int deadlineMs, std::size_t maxBytes) {
  const auto newTransport = reinterpret_cast<NewHttpTransportFunction>(
      common::ui::moduleEntryPoint(modulesDir, kHttpModuleFileName, "grosiwo_new_http_transport",
                                   "Nie można wczytać modułu HTTP:"));
  // A null entry point gives an UnavailableTransport, whose get always returns nullopt and whose
  // cancel does nothing, so callers never hold a null pointer on this path.
  if (!newTransport) return std::make_unique<UnavailableTransport>();
  return std::unique_ptr<HttpTransport>(newTransport(deadlineMs, maxBytes));
}

}  // namespace budget::ui
