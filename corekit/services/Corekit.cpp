/*
 * Builds the one library object and holds the settings kept beside it. Init calls the printing
 * maker once, then loads the resources, builds the options over their options table and takes the
 * options handle, in that order because each step needs the one before. SaveOptions and
 * GetReportNames do nothing until the options exist.
 */
#include "corekit/services/Corekit.h"

#include <algorithm>
#include <wx/object.h>

#include "corekit/services/BOpts.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Failure.h"
#include "corekit/services/NumberFormat.h"

namespace {
struct LibrarySettings {
    bool initialised = false;
    bool showFieldStatus = false;
    bool showMenuIcons = false;
    int previewUrlOption = 0;
    Corekit::PrintingMaker printingMaker;
};

LibrarySettings& State() {
    static LibrarySettings settings;
    return settings;
}
}  // namespace

Corekit& Corekit::Get() {
    static Corekit corekit;
    return corekit;
}

void Corekit::SetPrintingMaker(PrintingMaker maker) { State().printingMaker = std::move(maker); }

void Corekit::Init(const wxString& appName) {
    if (State().initialised) return;
    // Set before the work below, so that a call made while it runs also returns at once.
    State().initialised = true;
    Corekit& self = Get();
    self.m_appName = appName;
    SetSplashHider(nullptr);
    self.m_xpix = 8;
    self.m_ypix = 16;
    InitLocaleFormat();
    if (State().printingMaker) self.m_printing = State().printingMaker();
    self.m_resource = new BResource;
    self.m_resource->LoadResources();
    self.m_opts = new BOpts(BData(self.m_resource, self.m_resource->GetTable(BResource::kOptions)));
    self.m_options = self.m_opts->GetOptions();
}

void Corekit::SaveOptions() {
    if (Get().m_opts) Get().m_opts->SaveAll();
}

void Corekit::GetReportNames(const wxString& schemaName, std::vector<wxString>& names) {
    if (Get().m_opts) Get().m_opts->GetReportNames(schemaName, names);
}

Corekit::~Corekit() {
    // Detached by hand because members are destroyed only after this body, when the databases
    // behind the handle are already deleted.
    m_options.Detach();
    delete m_opts;
    delete m_resource;
    delete m_printing;
}

void SetShowFieldStatus(bool show) { State().showFieldStatus = show; }
bool GetShowFieldStatus() { return State().showFieldStatus; }
void SetShowMenuIcons(bool show) { State().showMenuIcons = show; }
bool GetShowMenuIcons() { return State().showMenuIcons; }
void SetPreviewUrlOption(int optionId) { State().previewUrlOption = optionId; }

bool UsePreviewFileUrl() {
    const int option = State().previewUrlOption;
    // Id 0 means no option is registered; testing it first leaves the options record unread.
    return option != 0 && Corekit::GetOptions().GetInt(option) != 0;
}

void EnsureMinSize(int& width, int& height, int n) {
    width = std::max(width, n);
    height = std::max(height, n);
}
