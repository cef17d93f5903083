#pragma once
// Printing on a QPrinter (a printer of the system or Qt's PDF output) or
// into a PDF writer: plain listings, pictures and reports to hand in.
#include <QPrinter>

class QPdfWriter;

#include <memory>

#include "platform.h"

namespace platform {

// A job that paints lines on the printer as it is set up now; nullptr when
// the job cannot start (a PDF file that cannot be written, a printer that
// refuses).
std::unique_ptr<PrintJob> startPainterJob(QPrinter& printer);
// The same job written by a PDF writer (an export, no print dialog).
std::unique_ptr<PrintJob> startPainterJob(QPdfWriter& writer);

// With no printer installed, Qt's printer writes PDF but to no file yet, and
// its print dialog would offer the bare home folder as the file. This gives it
// PROGRAM.pdf in the user's documents folder (the home folder when there is
// none), so that "print to file" works as the dialog opens; a file the user
// has chosen before is kept.
void offerPdfFile(QPrinter& printer);

}  // namespace platform
