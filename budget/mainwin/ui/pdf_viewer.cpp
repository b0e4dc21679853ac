#include "budget/mainwin/ui/pdf_viewer.h"

#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace budget::ui {
namespace {

// The desktop's MIME database names the program it opens PDF files with;
// an empty answer means none. Where the question cannot be asked, or gets
// no answer in time, the opener alone decides.
bool pdfViewerRegistered() {
  const QString query = QStandardPaths::findExecutable("xdg-mime");
  if (query.isEmpty()) return true;
  QProcess process;
  process.start(query, {"query", "default", "application/pdf"});
  constexpr int kDeadlineMs = 3000;
  if (!process.waitForFinished(kDeadlineMs)) {
    process.kill();
    process.waitForFinished();
    return true;
  }
  return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 &&
         !process.readAllStandardOutput().trimmed().isEmpty();
}

}  // namespace

bool openPdfInViewer(const std::filesystem::path& file) {
  if (!pdfViewerRegistered()) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QFile::decodeName(file.c_str())));
}

}  // namespace budget::ui
