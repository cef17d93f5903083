/*
 * Writes report pieces to a ReportSink: headings framed by empty lines and labelled values, each
 * line prefixed by kIndent.
 */
#include "reportparts.h"

#include "numbertext.h"

namespace loads::report {

void heading(common::ReportSink& sink, std::string_view title)
{
    sink.appendLine("");
    sink.appendLine(kIndent + std::string(title));
    sink.appendLine("");
}

void value(common::ReportSink& sink, std::string_view label, double x)
{
    sink.appendLine(kIndent + std::string(label) + common::numberTextWithZero(x));
}

}  // namespace loads::report
