/*
 * Creates the news and update windows lazily. Each window gets a fetch whose run builds a
 * ServiceFiles over the news address, the writable download folder, the transport and the window,
 * and whose cancel cancels the transport. The transport comes from the constructor or is loaded
 * from the modules folder on first need, and it is then kept for the object's lifetime.
 */
#include "budget/addons/ui/online_services.h"

#include "budget/addons/ui/http_loader.h"
#include "budget/addons/ui/news.h"
#include "budget/addons/update_check.h"

namespace budget::ui {

OnlineServices::OnlineServices(SettingsFile& settings, const common::ProgramFolders& folders,
                               QWidget* dialogParent, std::unique_ptr<HttpTransport> transport)
    : QObject(dialogParent),
      settings_(settings),
      folders_(folders),
      dialogParent_(dialogParent),
      transport_(std::move(transport)) {}

OnlineServices::~OnlineServices() = default;

HttpTransport& OnlineServices::transport() {
  // A null transport, the constructor's default, is loaded here at its first use, whether a
  // request or a cancel.
  if (!transport_) {
    transport_ = loadHttpTransport(folders_.modulesDir);
  }
  return *transport_;
}

ServiceFiles OnlineServices::serviceFiles(ServiceWindow& window) {
  return ServiceFiles(settings_.values.config.newsURL, folders_.writableFile(kDownloadFolder),
                      transport(), window);
}

TNews& OnlineServices::newsWindow() {
  // news_ is a QPointer: if the window was deleted, for example with its parent, it reads null and
  // a new one is built; otherwise the same window is reused.
  if (!news_) {
    news_ = new TNews({[this](ServiceWindow& window) {
                         ServiceFiles files = serviceFiles(window);
                         runNewsFetch(window, files, settings_.values.config.newsFileName);
                       },
                       [this] { transport().cancel(); }},
                      dialogParent_);
  }
  return *news_;
}

Taktualizacja& OnlineServices::updateWindow() {
  if (!update_) {
    update_ = new Taktualizacja({[this](ServiceWindow& window) {
                                   ServiceFiles files = serviceFiles(window);
                                   runUpdateCheck(window, files, settings_, folders_);
                                 },
                                 [this] { transport().cancel(); }},
                                dialogParent_);
  }
  return *update_;
}

// exec runs the window's own event loop; the fetch starts only once the window paints.
void OnlineServices::showNews() { newsWindow().exec(); }

void OnlineServices::checkForUpdates() { updateWindow().exec(); }

}  // namespace budget::ui
