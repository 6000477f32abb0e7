#pragma once
#include <functional>
#include <vector>
#include <wx/string.h>

#include "corekit/data/BData.h"
#include "corekit/services/NumberFormat.h"

class BOpts;
class BResource;
class wxObject;

// The process-wide library object: character cell, application name, the resource database,
// the options database and the HTML printing object.
class Corekit {
public:
    static Corekit& Get();
    // Once per process: the name, the printing object, the resources from the resources folder
    // (with its Lang.xml) and the options record at its defaults. A second call does nothing.
    static void Init(const wxString& appName);
    static BResource* GetResource() { return Get().m_resource; }
    // The options record: every option is read and written through it by option id.
    static BData& GetOptions() { return Get().m_options; }
    static void SaveOptions();
    static void GetReportNames(const wxString& schemaName, std::vector<wxString>& names);

    // The printing object needs the window toolkit, which this library does not link: the
    // window layer installs its maker before Init.
    using PrintingMaker = std::function<wxObject*()>;
    static void SetPrintingMaker(PrintingMaker maker);

    virtual ~Corekit();

    int m_xpix = 8;
    int m_ypix = 16;
    int m_scale = 1000;
    wxString m_appName;
    BOpts* m_opts = nullptr;          // owned
    BResource* m_resource = nullptr;  // owned
    bool m_enterEscape = false;
    wxObject* m_printing = nullptr;  // owned; the HTML easy-printing object named "Printing"
    BData m_options;  // a handle on the options record; invalid until the options are built
    NumberFormat m_numberFormat;
};

// Settings the application takes from its options at start-up.
void SetShowFieldStatus(bool show);
bool GetShowFieldStatus();
void SetShowMenuIcons(bool show);
bool GetShowMenuIcons();
void SetPreviewUrlOption(int optionId);
// Whether report previews open their page in the browser by file URL; false until registered.
bool UsePreviewFileUrl();

// Raises both sides of a size to at least n.
void EnsureMinSize(int& width, int& height, int n);
