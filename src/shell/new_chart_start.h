#pragma once
// Where the chart of a new bookkeeping comes from, chosen once its period is
// confirmed: an empty chart typed row by row, a chart template, or the chart
// of another bookkeeping. The chart editor then opens on what was filled in.
#include "model/bookkeeping.h"
#include "model/session.h"
#include "shell/chart_template.h"
#include "shell/template_folders.h"

#include <filesystem>
#include <string>
#include <vector>

namespace velmora {

struct NewChartChoices {
    std::vector<TemplateChoice> Templates;
    std::vector<std::string> Bookkeepings; // structure file names, the new one left out
};
NewChartChoices NewChartChoicesFor(const Session& session, const Bookkeeping& bk, const TemplateFolders& folders);

// The new (open, still empty) bookkeeping set up from a template file. A
// file that cannot be used is told with its reason; a check that refuses
// a line tells its message headed by the template's name and line.
TemplateApplied StartChartFromTemplate(Session& session, Bookkeeping& bk, const std::filesystem::path& file);

// ... or from the chart, tax definitions and VAT lines of another
// bookkeeping, read without disturbing the open one. A bookkeeping kept
// with a password, in use or damaged is told and nothing is taken.
TemplateApplied StartChartFromBookkeeping(Session& session, Bookkeeping& bk, const std::string& fileName);

} // namespace velmora
