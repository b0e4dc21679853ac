#include "budget/addons/ui/http_loader.h"

#include <QFile>
#include <QLibrary>
#include <QtDebug>

namespace budget::ui {
namespace {

class UnavailableTransport : public HttpTransport {
 public:
  std::optional<std::string> get(const std::string&) override { return std::nullopt; }
};

}  // namespace

std::unique_ptr<HttpTransport> loadHttpTransport(const std::filesystem::path& modulesDir,
                                                 int timeoutMs, std::size_t maxBytes) {
  // Never unloaded: the transports it made run its code until the end.
  QLibrary module(QFile::decodeName((modulesDir / kHttpModuleFileName).c_str()));
  const auto newTransport =
      reinterpret_cast<NewHttpTransportFunction>(module.resolve("grosiwo_new_http_transport"));
  if (!newTransport) {
    qWarning().noquote() << "Nie można wczytać modułu HTTP:" << module.errorString();
    return std::make_unique<UnavailableTransport>();
  }
  return std::unique_ptr<HttpTransport>(newTransport(timeoutMs, maxBytes));
}

}  // namespace budget::ui
