#pragma once
// Printing lives in a module of its own (libgrosiwo_print.so), loaded at the
// first print or printer set-up: Qt Print Support costs every start of the
// program about 0.3 MB, and most sessions print nothing.

#include <QString>
#include <filesystem>
#include <memory>
#include <vector>

#include "common/print_table.h"

class QFont;
class QPrinter;
class QWidget;

namespace budget::ui {

// The printer the program prints on, and the jobs it prints.
class PrintModule {
 public:
  virtual ~PrintModule() = default;
  virtual QPrinter& printer() = 0;
  // The printer dialog over parent. It only sets the printer up: the print
  // panel's "&Drukuj" prints.
  virtual void setUpPrinter(QWidget* parent) = 0;
  // Prints the items as one job, each on a new page; throws on any printer
  // failure, after which the items not yet printed are dropped.
  virtual void print(const QString& documentName, const QString& headerText, const QFont& font,
                     const std::vector<common::TitledTable>& items) = 0;
  // The same job into a PDF file; the printer chosen for paper stays as it is.
  virtual void printPdf(const QString& pdfFile, const QString& documentName,
                        const QString& headerText, const QFont& font,
                        const std::vector<common::TitledTable>& items) = 0;
  // True when a job on the printer could not reach any paper: it prints on
  // no file and the system has no printer installed.
  virtual bool lacksPrinter() = 0;
};

// The module's file in the program's modules folder.
inline constexpr const char* kPrintModuleFileName = "libgrosiwo_print.so";
// Its entry point, grosiwo_new_print_module: a new module object with a
// printer of high resolution.
using NewPrintModuleFunction = PrintModule* (*)();

// The module's object; none when the module cannot be loaded (the reason goes
// to the program's warnings).
std::unique_ptr<PrintModule> loadPrintModule(const std::filesystem::path& modulesDir);

}  // namespace budget::ui
